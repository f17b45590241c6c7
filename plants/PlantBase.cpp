/*
 * Gives plants their common life: set-up as a preview, an almanac picture or a placed plant, then
 * damage, chill and ice, sleep, death, and the tints and glows that show them. Each set-up starts
 * with InitForAll, which wipes what a former life in the pool left, and the kind's own hooks run
 * at fixed points inside these methods. Play rate follows from baseAnimSpeed, speedRate and
 * isIcetrap, and tint from frozenLevel and needHypnoPurple, so a change to one of them has to be
 * followed by ResetAnimationSpeed or ResetColor. The server decides sleep, death, ice and turning
 * and sends a record; on a client OnlineSynPlant replays it with the flag that passes the client
 * guards.
 */
#include "plants/PlantBase.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "plants/Blasts.h"
#include "plants/PlantHooks.h"
#include "plants/PlantManager.h"

namespace {

// Sub-codes of the base plant records (SynCode[0] = 1, sub-code in SynCode[1]).
enum BaseCode : int { kDeath = 0, kSleep = 1, kWake = 2, kChill = 3, kIce = 4, kTurn = 5, kEvolve = 6 };

// One period of ice; when it ends, UnIce decides whether the ice goes or holds for another.
constexpr float kIceSeconds = 4.0f;

// Without a sky manager it counts as not snowing, so ice and chill wear off normally.
bool Snowing() {
    SkyManager* sky = SkyManager::Instance();
    return sky && sky->snowScale > 0;
}

}  // namespace

PlantBase::PlantBase() = default;
PlantBase::~PlantBase() = default;

// --- stat properties ------------------------------------------------------------------------

const PlantStats& PlantBase::Stats() const {
    // The row is looked up once and kept. Without a game object there is no world to ask, so the
    // general table answers and nothing is kept; the world's own row is still picked up later.
    if (!stats_) {
        if (!gameObject()) return PlantStatTable::Of(plantType());
        stats_ = &PlantStatTable::In(world()).Row(plantType());
    }
    return *stats_;
}

int PlantBase::attackValue() const { return Stats().attackValue; }
bool PlantBase::isShroom() const { return Stats().isShroom; }
bool PlantBase::isHaveSpecialCheck() const { return Stats().isHaveSpecialCheck; }
bool PlantBase::isProtectPlant() const { return Stats().isProtectPlant; }
PlantType PlantBase::BasePlant() const { return Stats().BasePlant; }
int PlantBase::BasePlantSunNum() const { return Stats().BasePlantSunNum; }
eng::Vec2 PlantBase::offSet() const { return Stats().offSet; }
bool PlantBase::ZombieCanEat() const { return Stats().ZombieCanEat; }
bool PlantBase::CanPlaceOnWaterCarry() const { return Stats().CanPlaceOnWaterCarry; }
bool PlantBase::CanPlaceOnGrass() const { return Stats().CanPlaceOnGrass; }
bool PlantBase::CanPlaceOnWater() const { return Stats().CanPlaceOnWater; }
bool PlantBase::CanPlaceOnHardGround() const { return Stats().CanPlaceOnHardGround; }
bool PlantBase::CanCarryed() const { return Stats().CanCarryed; }
bool PlantBase::CanCarryOtherPlant() const { return Stats().CanCarryOtherPlant; }
bool PlantBase::CanProtect() const { return Stats().CanProtect; }
eng::Vec2 PlantBase::CarryOffset() const { return Stats().CarryOffset; }
bool PlantBase::IsZombiePlant() const { return Stats().IsZombiePlant; }
bool PlantBase::SnowHurt() const { return Stats().SnowHurt; }
PlantType PlantBase::FrozenEvolution() const { return Stats().FrozenEvolution; }
bool PlantBase::IsLowPlant() const { return Stats().IsLowPlant; }
float PlantBase::MaxHp() const { return Stats().MaxHp; }
bool PlantBase::HaveShadow() const { return Stats().HaveShadow; }

// By default a kind adds no placement rule of its own; Mint is one that overrides this.
bool PlantBase::SpecialPlantCheck(Grid* /*grid*/, int /*NeedSun*/, const std::string& /*Player*/) {
    return true;
}

// The answer is no for any record and sender, so a kind has to override this to accept one.
bool PlantBase::AcceptGuestRecord(const SynItem& /*syn*/, const std::string& /*player*/) const {
    return false;
}

// --- hooks with a base body -------------------------------------------------------------------

void PlantBase::OpenBlackAndWhite(bool isOpen) {
    if (eng::Renderer* r = REnderer.Get()) r->SetInt("_OpenGray", isOpen ? 1 : 0);
    if (eng::ClipPlayer* x = ExtraREnderer.Get()) x->SetInt("_OpenGray", isOpen ? 1 : 0);
}

float PlantBase::HandleHurt(float hurt, bool /*isFlat*/) {
    // The penalties add up rather than multiply: asleep or iced doubles the hurt, both together
    // triple it, so 20 becomes 60.
    float k = 1.0f;
    if (isSleeping) k += 1.0f;
    if (isIcetrap) k += 1.0f;
    return hurt * k;
}

void PlantBase::HurtAudio() {
    const AudioConf& conf = AudioConf::Get();
    eng::Vec2 at = transform()->position();
    MyTool::RandomOne({[&] { Blasts::PlayAt(conf.EatPlant1, at); },
                       [&] { Blasts::PlayAt(conf.EatPlant2, at); },
                       [&] { Blasts::PlayAt(conf.EatPlant3, at); }});
}

// --- accessors --------------------------------------------------------------------------------

Grid* PlantBase::currGrid() const { return currGrid_.Get(); }
void PlantBase::currGrid(Grid* grid) { currGrid_ = grid; }

void PlantBase::Hp(float value) {
    // An equal value counts as a hit too, so a blow of zero damage still flashes; only a rise in
    // health does not. The value is not clamped and may drop below zero, which Hurt reads as
    // death.
    if (value <= hp) {
        StopRoutine(BrightCoroutine);
        BrightCoroutine = BrightnessEffect(1.5f, nullptr);
    }
    hp = value;
}

void PlantBase::FrozenLevel(int value) {
    // Every call restarts the thaw timer, even at an unchanged level; UnFrozen relies on this to
    // hold a chill in the snow.
    frozenLevel = std::clamp(value, 0, 10);
    isFrozen = value > 0;
    StopRoutine(frozenCoroutine);
    // A deeper chill loses its next level sooner: 4.1 s at level 1, 2.5 s at level 5, 0.5 s at
    // level 10.
    if (frozenLevel > 0)
        frozenCoroutine =
            DoFuncWait([this] { UnFrozenOne(); }, 4.5f - 0.4f * static_cast<float>(frozenLevel));
    // Replaces whatever SpeedRate set before. Level 4 gives 0.8 and level 10 gives 0.5, so chill
    // alone never stops a plant; ice does.
    speedRate = 1.0f - 0.05f * static_cast<float>(frozenLevel);
    ResetAnimationSpeed();
    ResetColor();
}

int PlantBase::SortingOrder() const {
    const eng::ClipPlayer* c = clipController.Get();
    return c ? c->sortingOrder() : 0;
}

void PlantBase::BaseAnimSpeed(float value) {
    baseAnimSpeed = value;
    ResetAnimationSpeed();
}

void PlantBase::SpeedRate(float value) {
    // Zero is ignored, so a plant cannot be stopped this way; a baseAnimSpeed of zero or the ice
    // does that.
    if (value == 0.0f) return;
    speedRate = value;
    ResetAnimationSpeed();
}

void PlantBase::IsFacingLeft(bool value) {
    // The flag and the sign of the x scale must stay in step. Without this return, setting the
    // same side twice would mirror the plant back while the flag stayed put.
    if (value == isFacingLeft) return;
    isFacingLeft = value;
    eng::Vec2 s = transform()->localScale();
    transform()->SetLocalScale({-s.x, s.y});
    ChangeFacingEvent();
}

int PlantBase::GetBulletSortOrder(int line) const { return (line + SortingOrder() / 200) * 200 + 199; }

bool PlantBase::NormalProduceCondition() const {
    // Without a level manager the booty counts as not yet appeared, so production goes on.
    const LVManager* lvm = LVManager::Instance();
    return !isSleeping && !isIcetrap && !(lvm && lvm->BootyIsAppeared);
}

void PlantBase::ResetAnimationSpeed() {
    eng::ClipPlayer* body = clipController.Get();
    eng::ClipPlayer* extra = ExtraREnderer.Get();
    // The body runs at both factors, the extra clip at speedRate alone: with baseAnimSpeed 1.5 and
    // chill level 4 the body plays at 1.2 and the extra clip at 0.8. Rates set directly on a clip
    // last only until the next call of this method.
    if (!isIcetrap && baseAnimSpeed != 0.0f) {
        if (body) body->SetPlayRate(baseAnimSpeed * speedRate);
        if (extra) extra->SetPlayRate(speedRate);
    } else {
        if (body) body->SetPlayRate(0.0f);
        if (extra) extra->SetPlayRate(0.0f);
    }
    // Comes last so that a kind can adjust the rates just set.
    ResetAnimSpeedEvent();
}

// --- life cycle -------------------------------------------------------------------------------

// The parts are found at the first set-up: a template adds its behaviours before it builds the
// children.
void PlantBase::Awake() {}

void PlantBase::OnDisable() {
    // Routines end with the disable; their handles must not outlive them.
    FlashCoroutine = {};
    BrightCoroutine = {};
    frozenCoroutine = {};
    icetrapCoroutine = {};
    // The blink routine that would clear this flag has ended; left true, it would make BlinkRoll
    // refuse further blinks.
    isClosingEye = false;
}

void PlantBase::FindParts() {
    // The search runs once per object and its results serve later lives. Without a game object the
    // flag stays false, so a later call tries again. A child the template lacks leaves its
    // reference null, which is why users of the parts test them.
    if (partsFound_ || !gameObject()) return;
    partsFound_ = true;
    eng::Transform* t = transform();
    if (eng::Transform* ice = t->Find("icetrap"))
        Icetrap = ice->gameObject()->GetComponent<eng::SpriteRenderer>();
    if (eng::Transform* sh = t->Find("Shadow"))
        Shadow = sh->gameObject()->GetComponent<eng::SpriteRenderer>();
    if (eng::Transform* anim = t->Find("Animation")) {
        clipController = anim->gameObject()->GetComponent<eng::ClipPlayer>();
        // The clip player is itself the body's renderer, so colours and textures set through
        // REnderer reach the body clip.
        REnderer = clipController.Get();
    }
    if (eng::Transform* z = t->Find("ZZZ")) ZZZ = z->gameObject();
}

void PlantBase::InitForAll() {
    FindParts();
    isFlash = false;
    needFlatDead = true;
    closeEyeFrame = -1;
    transform()->SetLocalScale({1.0f, 1.0f});
    dead_ = false;
    removed_ = false;
    isClosingEye = false;
    hp = 0.0f;  // so the full health of a placement is no hit (no flash)

    // Listeners end with every pool return, so each life subscribes again.
    if (eng::ClipPlayer* body = clipController.Get()) {
        // A second set-up without a pool return in between would otherwise leave two listeners,
        // and FrameChangeEvent would run twice per frame.
        if (frameListener_) body->onFrameChanged.Remove(frameListener_);
        frameListener_ =
            body->onFrameChanged.Add(this, [this](eng::ClipPlayer& clip) { FrameChangeEvent(clip); });
        body->SetFloat("_Brightness", 1.0f);
        body->SetSequence("idel");
        body->SetCurrentFrame(0);
        body->Play();
        ClearEyeTex();
    }
    if (eng::ClipPlayer* extra = ExtraREnderer.Get()) {
        extra->SetFloat("_Brightness", 1.0f);
        extra->SetCurrentFrame(0);
    }
    OpenBlackAndWhite(false);
    if (eng::SpriteRenderer* ice = Icetrap.Get()) {
        ice->SetSortingOrder(SortingOrder() + 1);
        ice->SetEnabled(false);
    }
    // Must be cleared before the speeds are set below, because ResetAnimationSpeed holds both
    // clips at zero while it is true.
    isIcetrap = false;
    if (eng::SpriteRenderer* sh = Shadow.Get()) sh->SetEnabled(false);
    if (eng::GameObject* z = ZZZ.Get()) z->SetActive(false);
    isSleeping = false;

    // These three flags are copied into the plant instead of being read through the row, so they
    // can differ for one life without touching the shared stats.
    const PlantStats& stats = Stats();
    needFlatDead = stats.needFlatDead;
    canFrozen = stats.canFrozen;
    canIce = stats.canIce;
    SpeedRate(1.0f);
    BaseAnimSpeed(stats.animSpeed);
    // Written directly because the scale was already reset above; going through the setter would
    // mirror a plant that last faced left.
    isFacingLeft = false;
    needHypnoPurple = false;
    isHypno = false;
    // Ends an old thaw timer and resets the tint. needHypnoPurple has to be false by now, or
    // ResetColor would paint the new plant purple.
    FrozenLevel(0);
    OnInitForAll();
}

void PlantBase::InitForCreate(bool inGrid, Grid* grid, bool isBlcWhi) {
    // A preview stands still, has no health and is not tied to a cell. Its rate, order, colour and
    // grey look are set after InitForAll, which would reset them.
    InitForAll();
    if (grid) UpdateForCreate(grid);
    eng::ClipPlayer* body = clipController.Get();
    eng::ClipPlayer* extra = ExtraREnderer.Get();
    if (body) body->SetPlayRate(0.0f);
    if (extra) extra->SetPlayRate(0.0f);
    // Both orders lie above the bands of rows 0 to 9, which end at 1999. The preview standing in a
    // cell draws below the other one and is see-through.
    int order = inGrid ? 2011 : 2013;
    if (body) body->SetSortingOrder(order);
    if (extra) extra->SetSortingOrder(order - 1);
    SetColor(inGrid ? eng::Color{1, 1, 1, 0.7f} : eng::Color{1, 1, 1, 1});
    OpenBlackAndWhite(isBlcWhi);
    OnInitForCreate();
}

void PlantBase::UpdateForCreate(Grid* grid) {
    if (!grid) return;
    eng::Vec2 pos = grid->Position + offSet();
    // Over an occupied cell the preview stands where the main plant would carry it, matching the
    // position InitForPlace computes.
    if (const PlantBase* main = grid->currPlantBase.Get()) pos = pos + main->CarryOffset();
    transform()->SetPosition(pos);
}

void PlantBase::InitForAlmanac(eng::Vec2 pos) {
    InitForAll();
    if (HaveShadow())
        if (eng::SpriteRenderer* sh = Shadow.Get()) sh->SetEnabled(true);
    transform()->SetPosition(pos);
    currGrid_ = nullptr;
    // Plays at speedRate alone, which is 1 after the set-up; baseAnimSpeed counts again from the
    // next ResetAnimationSpeed.
    if (eng::ClipPlayer* body = clipController.Get()) body->SetPlayRate(speedRate);
    if (eng::ClipPlayer* extra = ExtraREnderer.Get()) extra->SetPlayRate(speedRate);
    SetColor(eng::Color::White());
    OnInitForAlmanac();
}

void PlantBase::InitForPlace(Grid* grid, int orderNum, bool PlaceEff) {
    // Sets the plant up on its cell but does not enter it in the cell's slots or in a carrier's
    // stack; that is left to the caller.
    InitForAll();
    Hp(MaxHp());
    currGrid_ = grid;
    eng::Vec2 cell = grid ? grid->Position : transform()->position();
    eng::Vec2 pos = cell + offSet();
    // The test against this covers a plant already entered as the cell's main plant, which must
    // not be raised by its own CarryOffset.
    if (grid)
        if (const PlantBase* main = grid->currPlantBase.Get(); main && main != this)
            pos = pos + main->CarryOffset();
    transform()->SetPosition(pos);

    eng::ClipPlayer* body = clipController.Get();
    if (body) body->SetPlayRate(speedRate);
    // A carrier gets 11 whatever the caller asked for, low in the row's band, so that what it
    // carries can be drawn over it.
    CheckOrder(CanCarryOtherPlant() ? 11 : orderNum);
    ProtectPlant = nullptr;
    SetColor(eng::Color::White());
    if (eng::ClipPlayer* extra = ExtraREnderer.Get()) extra->SetPlayRate(speedRate);

    const bool openWater = grid && grid->isNoIceWater();
    if (PlaceEff) {
        const AudioConf& conf = AudioConf::Get();
        if (openWater)
            Blasts::PlayAt(conf.PlantWater, pos);
        else
            Blasts::PlayAt(world().random().Range(1, 3) == 1 ? conf.Plant1 : conf.Plant2, pos);
    }
    if (HaveShadow()) {
        if (eng::SpriteRenderer* sh = Shadow.Get()) {
            sh->SetEnabled(true);
            // Rounds down to the row's band: order 431 gives 412, one above a carrier in the same
            // row (411), so the shadow of a carried plant shows on its carrier.
            sh->SetSortingOrder(SortingOrder() / 200 * 200 + 12);
            sh->SetMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
        }
        if (PlaceEff) {
            const GameConf& conf = GameConf::Get();
            Blasts::EffectAt(openWater ? conf.SmallWaterParticle : conf.SmallDirtParticle,
                             {cell.x, cell.y - 0.3f}, 1.5f);
        }
    }

    // The frame count is that of the current sequence, so "idel" has to be set before it is read;
    // the blink frames are drawn from this count.
    if (body) {
        body->SetSequence("idel");
        idelFrameCount = body->frameCount();
    }
    // With no idle frames, -1 matches no frame and the plant never blinks through IdleBlink.
    closeEyeFrame = idelFrameCount > 0 ? world().random().Range(0, idelFrameCount) : -1;
    if (eng::SpriteRenderer* ice = Icetrap.Get()) ice->SetSortingOrder(SortingOrder() + 1);

    // On a client the preview hook runs as well, ahead of the placement hook, so OnInitForPlace
    // has the last word.
    if (Role::IsClient()) OnInitForCreate();
    OnInitForPlace();

    // Sleep is rolled here only: day and night turning later wakes or lulls nobody.
    SkyManager* sky = SkyManager::Instance();
    const bool day = !sky || sky->GetIsDay();
    // Comes after OnInitForPlace so that GoSleepSpecial works on a plant already set up. Mushrooms
    // sleep by day without a roll, other plants at night only on a draw above 6. On a client
    // GoSleep(false) does nothing, and the server's record brings the sleep.
    if (isShroom()) {
        if (day) GoSleep(false);
    } else if (!day && world().random().Range(0, 8) > 6) {
        GoSleep(false);
    }
}

void PlantBase::CheckOrder(int orderNum) {
    const Grid* g = currGrid_.Get();
    // Row 3 with orderNum 31 gives 631 for the body, 630 for the extra clip behind it and 632 for
    // the ice in front. Without a cell the plant is ordered as in row 0. The shadow is not moved
    // here.
    int order = orderNum + (g ? g->Point.y : 0) * 200;
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSortingOrder(order);
    if (eng::ClipPlayer* extra = ExtraREnderer.Get()) extra->SetSortingOrder(order - 1);
    if (eng::SpriteRenderer* ice = Icetrap.Get()) ice->SetSortingOrder(order + 1);
}

void PlantBase::GoSleep(bool synClient) {
    // This switch is tested before the role, so it also holds back a sleep record from the server.
    if (const PlantManager* pm = PlantManager::Instance(); pm && pm->PlantDontSleep) return;
    if (Role::IsClient() && !synClient) return;
    isSleeping = true;
    if (eng::GameObject* z = ZZZ.Get()) z->SetActive(true);
    // Returning to "idel" cuts short any other sequence, such as a shooter's "shoot".
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("idel");
    SetEyeTex(eye2);
    GoSleepSpecial();
    if (Role::IsServer()) SendBaseRecord(kSleep, 0);
}

void PlantBase::GoAwake(bool synClient) {
    // There is no test for being asleep: waking a plant that is awake still restarts its idle
    // sequence, runs the hook and sends a record.
    if (Role::IsClient() && !synClient) return;
    isSleeping = false;
    if (eng::GameObject* z = ZZZ.Get()) z->SetActive(false);
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("idel");
    ClearEyeTex();
    GoAwakeSpecial();
    if (Role::IsServer()) SendBaseRecord(kWake, 0);
}

bool PlantBase::BlinkRoll() {
    // With 40 idle frames a draw of 10 or less passes, roughly one try in four. A failed roll
    // keeps closeEyeFrame; a passed one moves it, so blinks do not settle on one frame. On true
    // the caller must start the blink, because isClosingEye is already set and only the routine's
    // end or a reset clears it.
    if (isSleeping || idelFrameCount <= 0) return false;
    eng::Random& rng = world().random();
    if (rng.Range(0, idelFrameCount) > idelFrameCount / 4) return false;
    closeEyeFrame = rng.Range(0, idelFrameCount);
    if (isClosingEye) return false;
    isClosingEye = true;
    return true;
}

void PlantBase::StartCloseEyes() {
    if (BlinkRoll()) StartRoutine(BlinkRoutine());
}

void PlantBase::IdleBlink(const eng::ClipPlayer& clip) {
    // The sequence is tested too, because closeEyeFrame was drawn from the frames of "idel" and
    // means nothing in another one.
    if (clip.currentFrame() == closeEyeFrame && clip.sequenceName() == "idel") StartCloseEyes();
}

eng::Routine PlantBase::BlinkRoutine() {
    // The eyes go eye1, eye2, eye1 at 0.1, 0.2 and 0.3 s and are settled at 0.4 s; eye2 is the
    // shut one that GoSleep uses.
    co_await eng::Wait(0.1f);
    SetEyeTex(eye1);
    co_await eng::Wait(0.1f);
    SetEyeTex(eye2);
    co_await eng::Wait(0.1f);
    SetEyeTex(eye1);
    co_await eng::Wait(0.1f);
    // A plant that fell asleep meanwhile keeps its shut eyes.
    if (isSleeping)
        SetEyeTex(eye2);
    else
        ClearEyeTex();
    isClosingEye = false;
}

eng::RoutineHandle PlantBase::DoFuncWait(std::function<void()> fun, float time) {
    // On an inactive plant nothing is scheduled: the handle is empty and `fun` never runs.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return {};
    return StartRoutine(WaitRoutine(std::move(fun), time));
}

eng::Routine PlantBase::WaitRoutine(std::function<void()> fun, float time) {
    co_await eng::Wait(time);
    if (fun) fun();
}

void PlantBase::Dead(const DeadHow& how) {
    const bool isFlat = how.isFlat;
    const float waitTime = how.waitTime;
    const bool synClient = how.synClient;
    const bool deadRattle = how.deadRattle;
    // The plant leaves its cell within this call, while its object may stay on screen until
    // Remove. dead_ marks the first moment and removed_ the second.
    if (Role::IsClient() && !synClient) return;
    if (!gameObject() || !gameObject()->activeInHierarchy() || removed_) return;
    dead_ = true;

    if (Grid* cell = currGrid_.Get()) {
        eng::Transform* myParent = transform()->parent();
        PlantBase* main = cell->currPlantBase.Get();
        // Out of the main plant's stack, if it held this one.
        if (main && main != this && (main->CarryPlant || main->ProtectPlant)) {
            // The plant is hung on the main plant's own parent before the link is cleared, so it
            // no longer moves or disappears with the main plant.
            if (main->CarryPlant.Get() == this) {
                transform()->SetParent(main->transform()->parent());
                main->CarryPlant = nullptr;
            } else if (main->ProtectPlant.Get() == this) {
                transform()->SetParent(main->transform()->parent());
                main->ProtectPlant = nullptr;
            }
            myParent = transform()->parent();
        }
        // A carried plant falls with its carrier.
        if (PlantBase* carried = CarryPlant.Get()) {
            // Detached and unlinked before its own Dead, so that the nested call does not find
            // itself in this plant's stack. synClient is not handed down to it.
            carried->transform()->SetParent(myParent);
            CarryPlant = nullptr;
            carried->Dead({.isFlat = isFlat, .deadRattle = true});
        }
        if (PlantBase* protect = ProtectPlant.Get()) {
            // On a carrier the pumpkin has nothing left to stand on and dies too. Around an
            // ordinary plant it survives, unless the blow was a squash, and becomes the cell's
            // main plant.
            if (CanCarryOtherPlant()) {
                ProtectPlant = nullptr;
                protect->Dead({.isFlat = isFlat, .deadRattle = true});
            } else {
                protect->transform()->SetParent(myParent);
                ProtectPlant = nullptr;
                if (isFlat) {
                    protect->Dead({.isFlat = true, .deadRattle = true});
                } else if (cell->currPlantBase.Get() == this && !protect->isDead()) {
                    cell->currPlantBase = protect;
                }
            }
        }
        // The test matters: when a surviving pumpkin has just taken the slot, it must keep it.
        if (cell->currPlantBase.Get() == this) cell->currPlantBase = nullptr;
        if (cell->currFloatPlant.Get() == this) cell->currFloatPlant = nullptr;
        // The slots are settled by now, so the hooks see the cell as this plant leaves it. Both
        // hooks run only for a plant that has a cell, and the second only when deadRattle is set.
        DeadEvent();
        if (deadRattle) DeadrattleEvent();
        // Written past the setter so that no hit flash starts on a dead plant.
        hp = 0.0f;
        cell->CheckLadder();
    }

    if (eng::SpriteRenderer* sh = Shadow.Get()) sh->SetEnabled(false);
    ClearEyeTex();

    if (Role::IsServer() && !synClient) {
        // Packs the two flags into one number: 2 is a death without rattle, 1 a squash, 0 an
        // ordinary death. A squash of a kind that is never shown flat goes out as 0.
        // OnlineSynPlant unpacks it.
        int arg = !deadRattle ? 2 : (isFlat && needFlatDead ? 1 : 0);
        SendBaseRecord(kDeath, arg, waitTime);
    }

    const Grid* cell = currGrid_.Get();
    const bool openWater = cell && cell->isNoIceWater();
    // The flattened plant lies for one second, whatever waitTime says. Open water has nothing to
    // be pressed against, so there the plant goes the ordinary way.
    if (isFlat && needFlatDead && !openWater) {
        if (eng::GameObject* z = ZZZ.Get()) z->SetActive(false);
        transform()->Translate({0.0f, -0.2f});
        eng::Vec2 s = transform()->localScale();
        transform()->SetLocalScale({s.x, 0.4f});
        if (eng::ClipPlayer* body = clipController.Get()) body->SetPlayRate(0.0f);
        if (eng::SpriteRenderer* sh = Shadow.Get()) sh->SetEnabled(false);
        HurtAudio();
        StartRoutine(RemoveAfter(1.0f, Life()));
    } else if (waitTime > 0.0f) {
        StartRoutine(RemoveAfter(waitTime, Life()));
    } else {
        Remove();
    }
}

eng::Routine PlantBase::RemoveAfter(float wait, uint32_t life) {
    co_await eng::Wait(wait);
    // The object may have been removed and set up as a new plant during the wait; the life number
    // taken at the start keeps this old wait from removing it.
    if (Life() == life) Remove();
}

void PlantBase::Remove() {
    // RemoveAfter and a direct call can both arrive here; the flag makes sure the object is handed
    // back once per life.
    if (removed_) return;
    removed_ = true;
    if (eng::ClipPlayer* body = clipController.Get()) body->SetPlayRate(0.0f);
    currGrid_ = nullptr;
    StopAllRoutines();
    CancelInvoke();
    if (PlantManager* pm = PlantManager::Instance())
        pm->PlantDeadRemove(this);
    else
        world().Destroy(gameObject());
}

void PlantBase::GameOverFakeDeath() {
    if (eng::ClipPlayer* extra = ExtraREnderer.Get()) extra->SetPlayRate(0.0f);
    // The hook runs before the body is stopped, so a rate it sets on the body does not last. The
    // plant keeps its cell and is not marked dead.
    GameOverSpecial();
    if (eng::ClipPlayer* body = clipController.Get()) body->SetPlayRate(0.0f);
    CancelInvoke();
    StopAllRoutines();
}

// --- damage ---------------------------------------------------------------------------------

void PlantBase::Hurt(float hurtValue, eng::Vec2 dirction, ZombieBase* zombie, bool isFlat) {
    const PlantManager* pm = PlantManager::Instance();
    const bool invincible = pm && pm->PlantInvincible;
    // A squash kills at any health; the computed damage only decides whether it works at all, and
    // zero or less from HandleHurt cancels it. The pumpkin and the carried plant get the value
    // already scaled by this plant and scale it again: 100 on a sleeping carrier reaches them as
    // 200.
    if (isFlat) {
        if (invincible) return;
        float d = HandleHurt(hurtValue, true);
        if (d <= 0.0f) return;
        if (PlantBase* protect = ProtectPlant.Get()) protect->Hurt(d, dirction, zombie, true);
        if (PlantBase* carried = CarryPlant.Get()) carried->Hurt(d, dirction, zombie, true);
        HpUpdateEvents(zombie, true);
        Dead({.isFlat = true, .deadRattle = true});
        return;
    }
    // Find the layer of the stack that takes the blow: a blow from the side hits the pumpkin,
    // anything else that reaches a carrier hits the plant on it.
    PlantBase* taker = this;
    // Take a lily pad holding a pea shooter and a pumpkin: a blow with dirction.x of 1 goes to the
    // pumpkin, one with 0 to the pea shooter. A pad with only a pumpkin passes both to it, whereas
    // an ordinary plant inside a pumpkin takes the straight blow itself.
    for (;;) {
        if (PlantBase* protect = taker->ProtectPlant.Get(); protect && dirction.x != 0.0f) {
            taker = protect;
        } else if (PlantBase* carried = taker->CarryPlant.Get()) {
            taker = carried;
        } else if (PlantBase* p = taker->ProtectPlant.Get(); p && taker->CanCarryOtherPlant()) {
            taker = p;
        } else {
            break;
        }
    }
    // The layer that was hit applies its own sleep and ice factors. An invincible plant takes zero
    // but still goes through Hp, so it flashes and sounds as if hit.
    float d = invincible ? 0.0f : taker->HandleHurt(hurtValue, false);
    taker->Hp(taker->hp - d);
    if (zombie) {
        if (taker->hp <= 0.0f)
            Blasts::PlayAt(AudioConf::Get().gulp, taker->transform()->position());
        else
            taker->HurtAudio();
    }
    // Taken after the damage but ahead of the hook, so a change of hp inside HpUpdateEvents
    // neither prevents nor causes this death.
    const float before = taker->hp;
    taker->HpUpdateEvents(zombie, false);
    if (before <= 0.0f) taker->Dead({.deadRattle = true});
}

void PlantBase::Frozen(eng::Vec2 dirction, bool isAudio, int frozenLvl) {
    // A client gets the resulting level through the chill record instead.
    if (Role::IsClient()) return;
    PlantBase* p = this;
    // Unlike a blow, a chill passes over an iced pumpkin, and an iced layer hands it on to what it
    // holds. A chill with dirction.y above zero and no sideways part stays on the carrier unless
    // that is iced.
    for (;;) {
        PlantBase* protect = p->ProtectPlant.Get();
        PlantBase* carried = p->CarryPlant.Get();
        if (protect && !protect->isIcetrap && (dirction.x != 0.0f || p->isIcetrap))
            p = protect;
        else if (carried && (dirction.y <= 0.0f || p->isIcetrap))
            p = carried;
        else
            break;
    }
    // Only the chosen layer is asked; if it cannot be chilled, the effect is lost and no other
    // layer gets it.
    if (!p->canFrozen) return;
    const AudioConf& audio = AudioConf::Get();
    if (isAudio && p->frozenLevel == 0) Blasts::PlayAt(audio.Frozen, p->transform()->position());
    p->FrozenLevel(p->frozenLevel + frozenLvl);
    eng::Random& rng = p->world().random();
    // A stronger chill ices more readily: with frozenLvl 1 the draw must exceed 8, with 3 it must
    // exceed 6.
    if (p->frozenLevel >= 9 && rng.Range(0, 10) > 9 - frozenLvl) p->Ice(false);
    // Ice sets the level to 10, outside the 7 to 9 tested here, so a plant iced a moment ago does
    // not evolve in the same call.
    const PlantType evolution = p->FrozenEvolution();
    if (evolution != PlantType::Nope && p->frozenLevel >= 7 && p->frozenLevel <= 9 && rng.Range(0, 2) == 1) {
        // Sent before the replacement, while this plant and its OnlineId are still in play.
        if (Role::IsServer()) p->SendBaseRecord(kEvolve, 0);
        eng::Vec2 at = p->transform()->position();
        Blasts::PlayAt(audio.Frozen, at);
        Blasts::EffectAt(GameConf::Get().FrozenEvolutionParticle, {at.x, at.y + 0.1f}, 1.5f);
        // After a successful replacement there is no plant left to report a chill for. If there is
        // no hook or it declines, the chill record below is sent as usual.
        PlantHooks* hooks = PlantHooks::Find();
        if (hooks && hooks->replacePlant && hooks->replacePlant(p, evolution)) return;
    }
    // Carries the level reached, not the amount added, so a client ends at the same level whatever
    // it had before.
    if (Role::IsServer()) p->SendBaseRecord(kChill, p->frozenLevel);
}

void PlantBase::UnFrozen(int UnLvl) {
    // Chill does not wear off under ice; ClearIce takes the first step once the ice is gone.
    if (isIcetrap) return;
    const Grid* cell = currGrid_.Get();
    // Snow holds back only the single-level step, and only where no heat reaches the cell. A
    // larger thaw, such as the 10 of BurnEvent, always goes through.
    if (UnLvl == 1 && Snowing() && (!cell || cell->HotNum == 0)) {
        FrozenLevel(frozenLevel);  // the cold holds: the timer starts again at the same level
        return;
    }
    // Going below zero is harmless to the level: 3 - 10 is clamped to 0 by the setter.
    FrozenLevel(frozenLevel - UnLvl);
}

void PlantBase::Ice(bool isSyn) {
    if (Role::IsClient() && !isSyn) return;
    if (!canIce) return;
    // Must be set before FrozenLevel, whose call of ResetAnimationSpeed then stops both clips
    // instead of slowing them.
    isIcetrap = true;
    StopRoutine(icetrapCoroutine);
    icetrapCoroutine = DoFuncWait([this] { UnIce(); }, kIceSeconds);
    // The thaw timer this starts runs out after 0.5 s without effect, since UnFrozen ignores an
    // iced plant.
    FrozenLevel(10);
    if (eng::SpriteRenderer* ice = Icetrap.Get()) {
        ice->SetSortingOrder(SortingOrder() + 1);
        ice->SetEnabled(true);
    }
    OnIceEvent();
    if (Role::IsServer()) SendBaseRecord(kIce, 0);
}

void PlantBase::UnIce() {
    const Grid* cell = currGrid_.Get();
    // In snow the ice holds for another period, over and over, until the snow ends or the cell is
    // heated. A plant without a cell counts as unheated.
    if (!Snowing() || (cell && cell->HotNum > 0)) {
        ClearIce();
        return;
    }
    icetrapCoroutine = DoFuncWait([this] { UnIce(); }, kIceSeconds);
}

void PlantBase::ClearIce() {
    // Cleared first, because both the play rate and UnFrozen below depend on it.
    isIcetrap = false;
    StopRoutine(icetrapCoroutine);
    ResetAnimationSpeed();
    ResetColor();
    if (eng::SpriteRenderer* ice = Icetrap.Get()) ice->SetEnabled(false);
    // Starts the thaw again, as the timer set by Ice has run out unheeded. Level 10 drops to 9,
    // whose timer is 0.9 s; in snow on an unheated cell it stays at 10.
    UnFrozen(1);
}

void PlantBase::BurnEvent() {
    // The order matters: UnFrozen does nothing while the plant is iced. Ten levels then clear any
    // chill, snow or not.
    ClearIce();
    UnFrozen(10);
    OnBurnEvent();
}

void PlantBase::Hypno(bool synClient) {
    if (Role::IsClient() && !synClient) return;
    // Set before hypPlant, which reads it to tell the clients which of the two ways the plant was
    // turned.
    needHypnoPurple = true;
    ResetColor();
    hypPlant(synClient);
}

void PlantBase::RatThis(bool synClient) {
    if (Role::IsClient() && !synClient) return;
    // Turns the plant just as Hypno does, but without the purple tint.
    needHypnoPurple = false;
    ResetColor();
    hypPlant(synClient);
}

void PlantBase::hypPlant(bool synClient) {
    GoBack();
    // Set rather than toggled, so a further call leaves it true.
    isHypno = true;
    if (Role::IsServer() && !synClient) SendBaseRecord(kTurn, needHypnoPurple ? 1 : 0);
}

// --- looks ------------------------------------------------------------------------------------

void PlantBase::ResetColor() {
    // The current alpha is kept, so a see-through plant stays see-through when its tint changes.
    const eng::Renderer* r = REnderer.Get();
    float alpha = r ? r->GetMaterialColor("_Color").a : 1.0f;
    const float L = static_cast<float>(frozenLevel);
    eng::Color c{1, 1, 1, alpha};
    // Chill hides the purple, which returns once the level is back to 0. Level 10 gives 0.45, 0.5,
    // 0.95, a strong blue.
    if (frozenLevel > 0)
        c = {1.0f - 0.055f * L, 1.0f - 0.05f * L, 1.0f - 0.005f * L, alpha};
    else if (needHypnoPurple)
        c = {0.88f, 0.39f, 1.0f, alpha};
    SetColor(c);
}

void PlantBase::SetColor(eng::Color color) {
    if (eng::Renderer* r = REnderer.Get()) r->SetMaterialColor("_Color", color);
    if (eng::ClipPlayer* x = ExtraREnderer.Get()) x->SetMaterialColor("_Color", color);
    // Lets a kind tint parts that are neither the body nor the extra clip.
    OwnerSetColor(color);
}

void PlantBase::SetBrightness(float b) {
    if (eng::Renderer* r = REnderer.Get()) r->SetFloat("_Brightness", b);
    if (eng::ClipPlayer* x = ExtraREnderer.Get()) x->SetFloat("_Brightness", b);
}

void PlantBase::SetEyeTex(const eng::Sprite& eye) {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_EyeTex", eye);
}

void PlantBase::ClearEyeTex() { SetEyeTex(eng::Sprite{"", {0, 0}, {0.5f, 0.5f}}); }

void PlantBase::StartFlash() {
    if (CarryPlant) return;
    StopRoutine(FlashCoroutine);
    // Has to be true before the routine starts, as its loops run on it; while it is set,
    // ColorEffect refuses to start.
    isFlash = true;
    FlashCoroutine = StartRoutine(FlashRoutine());
}

void PlantBase::StopFlash() {
    StopRoutine(FlashCoroutine);
    // The routine may have been cut off at a dark step, so the colour is rebuilt from chill and
    // purple.
    ResetColor();
    isFlash = false;
}

eng::Routine PlantBase::FlashRoutine() {
    // Pulses from 1 down to about 0.5, then between there and about 0.95, roughly 0.4 s each way.
    // Clearing isFlash without stopping the routine lets it finish on white.
    float v = 1.0f;
    while (isFlash) {
        while (isFlash && v > 0.5f) {
            v -= 0.05f;
            SetColor({v, v, v, 1.0f});
            co_await eng::Wait(0.04f);
        }
        while (isFlash && v < 0.95f) {
            v += 0.05f;
            SetColor({v, v, v, 1.0f});
            co_await eng::Wait(0.04f);
        }
    }
    SetColor(eng::Color::White());
    FlashCoroutine = {};
}

eng::RoutineHandle PlantBase::BrightnessEffect(float targetBright, std::function<void()> fun) {
    // On an inactive plant no effect starts and `fun` is not called.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return {};
    return StartRoutine(BrightRoutine(targetBright, std::move(fun)));
}

eng::Routine PlantBase::BrightRoutine(float target, std::function<void()> fun) {
    const eng::Renderer* r = REnderer.Get();
    // Starts from the brightness shown now, so a hit during an earlier flash carries on without a
    // jump. At 5 per second the 1.5 of a hit takes about 0.1 s up and 0.1 s down.
    float b = r ? r->GetFloat("_Brightness") : 1.0f;
    while (b < target) {
        float dt = co_await eng::FixedStep();
        b += 5.0f * dt;
        SetBrightness(std::min(b, target));
    }
    // Drops the overshoot of the last step, so the way down starts exactly at the target.
    b = target;
    while (b > 1.0f) {
        float dt = co_await eng::FixedStep();
        b -= 5.0f * dt;
        SetBrightness(std::max(b, 1.0f));
    }
    SetBrightness(1.0f);
    if (fun) fun();
    BrightCoroutine = {};
}

eng::RoutineHandle PlantBase::BrightnessEffect2(float wantBright, std::function<void()> fun) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return {};
    return StartRoutine(Bright2Routine(wantBright, std::move(fun)));
}

eng::Routine PlantBase::Bright2Routine(float want, std::function<void()> fun) {
    // Unlike BrightRoutine this always starts at 1, climbs slowly by 0.05 every 0.05 s and then
    // snaps back: a glow to 1.5 lasts about half a second. `fun` runs after the glow has ended.
    float b = 1.0f;
    SetBrightness(b);
    while (b < want) {
        co_await eng::Wait(0.05f);
        b += 0.05f;
        SetBrightness(b);
    }
    SetBrightness(1.0f);
    if (fun) fun();
}

eng::RoutineHandle PlantBase::ColorEffect(float wantTime, eng::Color targetColor, float delayTime,
                                          std::function<void()> fun) {
    if (isFlash || !gameObject() || !gameObject()->activeInHierarchy()) return {};
    return StartRoutine(ColorRoutine(wantTime, targetColor, delayTime, std::move(fun)));
}

eng::Routine PlantBase::ColorRoutine(float wantTime, eng::Color target, float delayTime,
                                     std::function<void()> fun) {
    // This counts steps of 0.05, not seconds, so the real length depends on delayTime: wantTime 1
    // makes about 20 steps, which take 2 s at a delay of 0.1. With wantTime 0 there is no fade and
    // `fun` runs at once.
    float t = 0.0f;
    while (t < wantTime) {
        float k = wantTime > 0.0f ? std::clamp(t / wantTime, 0.0f, 1.0f) : 1.0f;
        SetColor({1.0f + (target.r - 1.0f) * k, 1.0f + (target.g - 1.0f) * k, 1.0f + (target.b - 1.0f) * k,
                  1.0f + (target.a - 1.0f) * k});
        t += 0.05f;
        co_await eng::Wait(delayTime);
    }
    SetColor(eng::Color::White());
    if (fun) fun();
}

// --- records ----------------------------------------------------------------------------------

void PlantBase::SendBaseRecord(int subCode, int arg, float wait) const {
    // Has no role test of its own; callers check for the server first. The leading 1 in SynCode
    // marks a record that the base class replays.
    SocketServer* server = SocketServer::Instance();
    if (!server) return;
    SynItem syn;
    syn.OnlineId = OnlineId;
    syn.Type = 1;
    syn.Twofloat = {wait, 0.0f};
    syn.SynCode = {1, subCode, arg, 0};
    server->SendSynBag(syn);
}

void PlantBase::SendKindRecord(int code1, int code2, int code3) const {
    if (!Role::IsServer()) return;
    SocketServer* server = SocketServer::Instance();
    if (!server) return;
    SynItem syn;
    syn.OnlineId = OnlineId;
    syn.Type = 1;
    // The leading 0 makes the base OnlineSynPlant ignore the record, so the kind's override has to
    // read the three codes.
    syn.SynCode = {0, code1, code2, code3};
    server->SendSynBag(syn);
}

void PlantBase::SendKindRecordTo(int conn, int code1, int code2, int code3) const {
    if (!Role::IsServer()) return;
    SocketServer* server = SocketServer::Instance();
    if (!server) return;
    SynItem syn;
    syn.OnlineId = OnlineId;
    syn.Type = 1;
    syn.SynCode = {0, code1, code2, code3};
    // Same record as SendKindRecord, but `conn` selects who receives it.
    server->SendMsg<net::HostMsg::SynBag>(syn, net::Target::OneOrAll(conn));
}

void PlantBase::OnlineSynPlant(const SynItem& syn) {
    // Other leading codes belong to the kinds, which handle them in their overrides.
    if (syn.SynCode[0] != 1) return;
    const int arg = syn.SynCode[2];
    switch (syn.SynCode[1]) {
        case kDeath: {
            float wait = syn.Twofloat.x;
            // A wait that is not a sane number removes the plant at once.
            if (!std::isfinite(wait) || wait < 0.0f) wait = 0.0f;
            // Reverses the packing done in Dead, and cuts the wait to 60 s at most so that a dead
            // plant cannot linger.
            Dead({.isFlat = arg == 1,
                  .waitTime = std::min(wait, 60.0f),
                  .synClient = true,
                  .deadRattle = arg != 2});
            break;
        }
        case kSleep:
            GoSleep(true);
            break;
        case kWake:
            GoAwake(true);
            break;
        case kChill:
            // The setter clamps the received level to 0..10 and starts this peer's own thaw timer,
            // so the single steps down need no records.
            FrozenLevel(arg);
            break;
        case kIce:
            Ice(true);
            break;
        case kTurn:
            if (arg == 1)
                Hypno(true);
            else
                RatThis(true);
            break;
        // Only the sound and the particles are played here; the plant itself is not replaced by
        // this record.
        case kEvolve: {
            eng::Vec2 at = transform()->position();
            Blasts::PlayAt(AudioConf::Get().Frozen, at);
            Blasts::EffectAt(GameConf::Get().FrozenEvolutionParticle, {at.x, at.y + 0.1f}, 1.5f);
            break;
        }
        default:
            break;
    }
}
