/*
 * Turns a target in reach into one leap and one crush. Attack picks the target and Emmm commits to
 * it; from there the clips drive the sequence: a look clip, then "jumpup", whose rise frame starts
 * DoFly, which hands over to DoDown. DoDown lands through Land and ends the plant. The target is
 * held as a reference that may go empty, so targetPos_ keeps its last seen place and the leap
 * finishes without it. LineNum and homeCell_ are stored at placement because the flight needs them
 * after the plant has given up its cell.
 */
#include "plants/Squash.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/CameraControl.h"
#include "core/EFObj.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "net/NetRecords.h"
#include "plants/Blasts.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Squash)

void Squash::BindFields(eng::BehaviourBinder<Squash>& b) { b.Field("eyeBrow", &Squash::eyeBrow); }

namespace {
// Empty sprite used to take a face layer off.
const eng::Sprite kNoTex{"", {0, 0}, {0.5f, 0.5f}};
}

void Squash::OnInitForAll() {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", eyeBrow);
}

void Squash::OnInitForPlace() {
    isAttack = false;
    Target = nullptr;
    const Grid* g = currGrid();
    LineNum = g ? g->Point.y : 0;
    // Kept apart from currGrid(), since DoDown still needs the home cell to find the yard.
    homeCell_ = currGrid();
    BaseAnimSpeed(1.0f);
    if (eng::ClipPlayer* body = clipController.Get()) body->SetLoop(true);
}

void Squash::GoAwakeSpecial() {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", eyeBrow);
}

void Squash::GoSleepSpecial() {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", kNoTex);
}

void Squash::PlaceOverEvent() {
    // A guest does not choose by itself here; it waits for the host's record.
    if (!Role::IsClient()) Attack();
}

void Squash::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    if (syn.SynCode[0] != 0) return;
    const eng::ClipPlayer* body = clipController.Get();
    // The idle test keeps a record from starting a second leap while a look or jump clip is
    // running.
    if (body && body->sequenceName() == "idel" && currGrid()) Attack();
}

void Squash::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "lookleft" || seq == "lookright") {
        if (last) clip.SetSequence("jumpup");
    } else if (seq == "jumpup") {
        if (frame == 0) clip.SetPlayRate(speedRate * 1.5f);
        if (frame == kRiseFrame) FlytoHigh();
    } else if (seq == "idel") {
        if (frame == closeEyeFrame) OwnerCloseEyes();
        // Two looks per idle pass, so a target is noticed before the clip ends.
        if ((frame == 1 || frame == 45) && !Role::IsClient()) Attack();
    }
}

void Squash::Attack() {
    const Grid* g = currGrid();
    // isAttack makes the commitment final: once set, no later call can pick another target.
    if (!g || isSleeping || isAttack) return;
    Target = nullptr;
    const eng::Vec2 me = transform()->position();
    const int lane = g->Point.y;
    ZombieBase* zombie = nullptr;
    if (const ZombieManager* zm = ZombieManager::Instance())
        zombie = zm->GetZombieByLineMinDisNoDir(lane, me, isHypno, true);
    PlantBase* plant = nullptr;
    if (const MapManager* maps = MapManager::Instance()) plant = maps->GetMinDisPlant(me, lane, !isHypno);

    eng::GameObject* target = nullptr;
    // The nearer of the two wins by distance in x, and a tie goes to the plant. With a zombie 1.5
    // away and a plant 2.0 away, the zombie is chosen.
    if (zombie && plant)
        target = std::fabs(me.x - plant->transform()->position().x) > std::fabs(me.x - zombie->Position().x)
                     ? zombie->gameObject()
                     : plant->gameObject();
    else if (zombie)
        target = zombie->gameObject();
    else if (plant)
        target = plant->gameObject();
    if (!target) return;

    const float dx = target->transform()->position().x - me.x;
    const char* look = nullptr;
    // The clips are named for the unmirrored picture, so a left-facing squash uses the opposite
    // one. A target exactly 2.4 away is out of reach; one at 0 counts as being on the right.
    if (dx >= 0.0f && dx < kReach)
        look = isFacingLeft ? "lookleft" : "lookright";
    else if (dx < 0.0f && dx > -kReach)
        look = isFacingLeft ? "lookright" : "lookleft";
    if (!look) return;
    // Must be set before Emmm, whose Aim reads both the target and its last position.
    Target = target;
    targetPos_ = target->transform()->position();
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence(look);
    Emmm();
}

void Squash::Aim() {
    // A target that is gone or inactive leaves the last seen position in use.
    if (eng::GameObject* t = Target.Get(); t && t->activeInHierarchy())
        targetPos_ = t->transform()->position();
    const eng::Vec2 d = targetPos_ + eng::Vec2{0.0f, kAim} - transform()->position();
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // The length test avoids a division by zero when the squash is already at the aim point.
    direction = len > 0.00001f ? eng::Vec2{d.x / len, d.y / len} : eng::Vec2{0.0f, 0.0f};
}

// The first Dead call, with its 10 s wait, comes before the jump has been played; the leap runs on
// after it, and DoDown calls Dead again on landing.
void Squash::Emmm() {
    Aim();
    const AudioConf& audio = AudioConf::Get();
    const eng::Vec2 at = transform()->position();
    MyTool::RandomOne(
        {[&] { Blasts::PlayAt(audio.Squashemm1, at); }, [&] { Blasts::PlayAt(audio.Squashemm2, at); }});
    isAttack = true;
    BaseAnimSpeed(2.0f);
    SendKindRecord(0, 0, 0);
    UnFrozen(10);
    Dead({.waitTime = 10.0f, .deadRattle = true});
}

void Squash::FlytoHigh() {
    if (eng::ClipPlayer* body = clipController.Get()) body->SetLoop(false);
    StartRoutine(DoFly());
}

eng::Routine Squash::DoFly() {
    if (eng::GameObject* t = Target.Get(); t && t->activeInHierarchy())
        targetPos_ = t->transform()->position();
    // Fixed once at the start: a target at y 1 gives a top of 3, even if it moves later. The aim
    // point lies 2.1 above the target, slightly over this top, so the direction to a target that
    // keeps its height still points upward until the climb ends.
    const float top = targetPos_.y + kRise;
    while (transform()->position().y < top) {
        co_await eng::FixedStep();
        eng::GameObject* t = Target.Get();
        // Corrects the course while the target is within 3 units; beyond that the squash keeps its
        // last direction.
        if (t && t->activeInHierarchy() &&
            eng::Vec2::Distance(t->transform()->position(), transform()->position()) < 3.0f)
            Aim();
        // A leap with no upward part would never reach the top: it goes straight up instead.
        eng::Vec2 step = direction.y > 0.0f ? direction : eng::Vec2{0.0f, 1.0f};
        transform()->Translate({step.x * kFlyStep, step.y * kFlyStep});
    }
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSortingOrder(GetBulletSortOrder(0));
    co_await eng::Wait(0.2f);
    if (eng::ClipPlayer* body = clipController.Get()) {
        body->SetSequence("jumpdown");
        body->SetCurrentFrame(0);
        body->SetPlayRate(2.0f);
    }
    StartRoutine(DoDown());
}

eng::Routine Squash::DoDown() {
    const MapManager* maps = MapManager::Instance();
    const Grid* home = homeCell_.Get();
    MapBase* yard = maps ? maps->GetCurrMap(home ? home->Position : transform()->position()) : nullptr;
    // The column comes from where the squash is now, but the row stays LineNum, so a sideways leap
    // cannot end in another lane.
    eng::Ref<Grid> landing = maps ? maps->GetGridByWorldPos(yard, transform()->position(), LineNum) : nullptr;
    // With no cell found, the floor is the current height: the fall is skipped and it lands where
    // it is.
    const float floorY = landing ? landing->Position.y : transform()->position().y;
    float v = -0.15f;
    while (transform()->position().y > floorY) {
        co_await eng::FixedStep();
        // Speed grows before each move, so the steps are 0.17, 0.19, 0.21 and so on; a drop of 2
        // units takes nine.
        v -= 0.02f;
        transform()->Translate({0.0f, v});
    }
    const eng::Vec2 at = transform()->position();
    // The last step usually overshoots, so the height is set back to the floor before anything is
    // hit.
    transform()->SetPosition({at.x, floorY});
    Land();
    const Grid* cell = landing.Get();
    const eng::Vec2 pos = transform()->position();
    // Over water the squash splashes and ends at once; elsewhere it stays visible for half a
    // second. The crush has been dealt by then in both cases.
    if (cell && cell->isNoIceWater() && std::fabs(cell->Position.x - pos.x) < 1.3f) {
        const AudioConf& audio = AudioConf::Get();
        MyTool::RandomOne({[&] { Blasts::PlayAt(audio.DropWater, pos); },
                           [&] { Blasts::PlayAt(audio.ZombieEnteringWater, pos); }});
        if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().EFObj))
            if (auto* splash = obj->GetComponent<EFObj>())
                splash->CreateInit(pos.x - 0.75f, pos.y + 0.95f, 3, {1, 1, 1, 1}, GetBulletSortOrder(0));
        Dead({.deadRattle = true});
        co_return;
    }
    co_await eng::Wait(0.5f);
    Dead({.deadRattle = true});
}

void Squash::Land() {
    const eng::Vec2 at = transform()->position();
    std::vector<ZombieBase*> zombies;
    if (const ZombieManager* zm = ZombieManager::Instance())
        zombies = zm->GetZombiesByLine(LineNum, at, kCrush, isHypno, true);
    // Held as references because one Hurt may remove others in the list; those then read as null
    // and are skipped.
    std::vector<eng::Ref<ZombieBase>> zs(zombies.begin(), zombies.end());
    for (auto& r : zs)
        if (ZombieBase* z = r.Get()) z->Hurt(attackValue(), {0.0f, -1.0f}, true, true);
    std::vector<PlantBase*> plants;
    if (const MapManager* maps = MapManager::Instance())
        plants = maps->GetLinePlant(at, LineNum, kCrush, !isHypno);
    std::vector<eng::Ref<PlantBase>> ps(plants.begin(), plants.end());
    for (auto& r : ps)
        if (PlantBase* p = r.Get(); p && !p->isDead())
            p->Hurt(static_cast<float>(attackValue()), {0.0f, -1.0f}, nullptr, true);
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(at);
    Blasts::PlayAt(AudioConf::Get().gargantuar_thump, at);
    if (eng::GameObject* fx = Blasts::EffectAt(GameConf::Get().SquashParticle, {at.x, at.y - 0.5f}, 1.5f))
        if (auto* g = fx->GetComponent<eng::SortingGroup>()) g->SetSortingOrder(GetBulletSortOrder(0));
}

void Squash::OwnerCloseEyes() {
    if (BlinkRoll()) StartRoutine(CloseEyes());
}

// Four steps of 0.1 s: half closed, closed, half closed, then clear. The brow returns just when
// the plant is awake, since it may have fallen asleep during the blink.
eng::Routine Squash::CloseEyes() {
    eng::Renderer* r = REnderer.Get();
    co_await eng::Wait(0.1f);
    if (r) {
        r->SetTexture("_SpecialTex", kNoTex);
        r->SetTexture("_EyeTex", eye1);
    }
    co_await eng::Wait(0.1f);
    if (r) r->SetTexture("_EyeTex", eye2);
    co_await eng::Wait(0.1f);
    if (r) r->SetTexture("_EyeTex", eye1);
    co_await eng::Wait(0.1f);
    if (r) {
        r->SetTexture("_EyeTex", kNoTex);
        if (!isSleeping) r->SetTexture("_SpecialTex", eyeBrow);
    }
    isClosingEye = false;
}
