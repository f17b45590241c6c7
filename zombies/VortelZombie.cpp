/*
 * Runs a king that moonwalks in, then turns round to dance and leads a troupe of dancers he
 * summons into the lanes. FirstPoint splits the two phases; after it, animator events count walk
 * steps and raise beats, start summons and hand control back to walking. The host owns the
 * counters and the dancers list and sends its decisions as SendSyn(2, n), which OnlineSyn()
 * replays on guests. EatingDancers couples the group: while a dancer in it is eating, the king
 * stands and the troupe is held.
 */
#include "zombies/VortelZombie.h"

#include <algorithm>

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "zombies/CharredZombie.h"
#include "zombies/DancerZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.66f, 1.426f};

// Status of the troupe sent with code {2, 3, s}.
constexpr int kTroupeHeld = 1;
constexpr int kTroupeFree = 2;
// Sent when no dancer eats but the king himself is eating or pointing: guests then fall back on
// the last held or free they were told.
constexpr int kTroupeUnchanged = 0;

// The spotlight's colour steps (out of 255): the cone, the spot light, the circle light.
struct SpotStep {
    eng::Color cone, spot, circle;
};
// Scales 0-255 to 0-1: Rgb(255, 127, 127, 180) gives about 1, 0.5, 0.5 and an alpha of 0.71.
eng::Color Rgb(float r, float g, float b, float a = 255.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
const SpotStep kSteps[] = {
    {Rgb(255, 127, 127, 180), Rgb(255, 127, 127), Rgb(255, 178, 127)},  // red
    {Rgb(135, 255, 120, 180), Rgb(135, 255, 120), Rgb(135, 255, 120)},  // green
    {Rgb(120, 180, 255, 180), Rgb(120, 180, 255), Rgb(100, 240, 255)},  // blue
    {Rgb(255, 255, 120, 180), Rgb(255, 255, 120), Rgb(255, 255, 120)},  // yellow
};
constexpr float kSpotStepSeconds = 1.0f;

void ShowSpotlight(eng::SpriteRenderer* s, bool shown) {
    if (s) s->gameObject()->SetActive(shown);
}
}  // namespace

// --- set-up ----------------------------------------------------------------------------------------

void VortelZombie::InitZombieHpState() {
    BindBodyParts();
    StopRoutine(spotlightRoutine_);
    walkNum = 0;
    armRaiseNum = 0;
    walkGridNum = 0;
    FirstPoint = false;
    isPointing = false;
    ClientCanMove = true;
    ShowWholeArm(arm);
    dancers.clear();
    Spawngrids.clear();
    EatingDancers.clear();
    ShowSpotlight(spotlight.Get(), false);
    ClearStages();
    EquipRenderer = {};
    // The moonwalk's speeds are the row's; a figure outside a fight is only drawn, facing left.
    ownerSpeed = Stats().speed;
    ownerAnSpeed = Stats().AnToSpeed;
    if (!GameIsStart()) return;
    ToTurn(false);  // the drawing faces right while the king walks left
    if (eng::SpriteRenderer* s = spotlight.Get()) s->SetSortingOrder(SortOrder() + 1);
}

void VortelZombie::ToTurn(bool isLeft) { FaceDrawing(anim.Get(), isLeft); }

void VortelZombie::ToTurn() { MirrorDrawing(anim.Get()); }

// --- the moonwalk --------------------------------------------------------------------------------

void VortelZombie::CurrGridChangeEvent(Grid* /*lastGrid*/) {
    // The test is strictly greater, so the moonwalk ends on change number kMoonwalkCells + 1: were
    // the constant 3, the fourth change would end it. FirstPoint keeps later changes from ending
    // it again.
    ++walkGridNum;
    if (walkGridNum > kMoonwalkCells && !FirstPoint) {
        FirstPoint = true;
        StopMoonWalk();
    }
}

// Each caller tests and sets FirstPoint first, so this runs once per set-up. On a guest the
// facing, light and music change here, but CheckDancers() returns at once and the pointing waits
// for the host's message.
void VortelZombie::StopMoonWalk() {
    ownerSpeed = Stats().Own("danceSpeed");
    ownerAnSpeed = Stats().Own("danceAnToSpeed");
    Speed(DefSpeed());
    ToTurn(true);
    ShowSpotlight(spotlight.Get(), true);
    StartSpotlight();
    CheckDancers();
    PlayAudio(AudioConf::Get().danceMusic);
}

// --- summoning -------------------------------------------------------------------------------------

void VortelZombie::CheckDancers() {
    if (IsClient() || state == ZombieState::Dead) return;
    MapManager* mm = MapManager::Instance();
    MapBase* map = CurrMap();
    if (!mm || !map) return;
    // Dead entries go first, so a lane whose dancer has died counts as open. With cells in lanes
    // 0, 1 and 2 and a living dancer in lane 1, lanes 0 and 2 are kept.
    eng::PruneDead(dancers);
    std::vector<eng::Ref<Grid>> cells;
    for (Grid* g : mm->GetColumnGrids(map, Position().x + CreateX())) {
        const bool taken = std::any_of(dancers.begin(), dancers.end(), [g](const eng::Ref<DancerZombie>& d) {
            return d && d->Lane() == g->Point.y;
        });
        if (!taken) cells.emplace_back(g);
    }
    // The cells wait here until SpecialAnimEvent2() creates the dancers in them. With every lane
    // taken there is no pointing and the king carries on as he was.
    Spawngrids = std::move(cells);
    if (Spawngrids.empty()) return;
    isPointing = true;
    anCanMove = false;
    SetAnimatorChange(ZombieChange::Special);
    dontChangeState = true;
    AllKingEat(true);
    SendSyn(2, 0);
}

void VortelZombie::CreateDancers() {
    if (IsClient() || state == ZombieState::Dead) return;
    ZombieManager* zm = ZombieManager::Instance();
    if (!zm) return;
    const float x = Position().x + CreateX();
    for (const eng::Ref<Grid>& ref : Spawngrids) {
        Grid* g = ref.Get();
        if (!g) continue;
        ZombieBase* z = zm->OutGround(ZombieType::DancerZombie, {x, g->Position.y}, PlacePlayer, false,
                                      isHypno, needHypnoPurple, false);
        auto* dancer = dynamic_cast<DancerZombie*>(z);
        // One failed creation gives up the remaining cells; a later CheckDancers() finds those
        // lanes still open.
        if (!dancer) break;
        dancer->theKing = this;
        dancer->summonLine = g->Point.y;
        dancers.emplace_back(dancer);
        // A new dancer starts held, as the king is still pointing; SpecialAnimEvent3() lets the
        // troupe go unless one of them is eating.
        dancer->KingEat(true);
    }
}

void VortelZombie::SpecialAnimEvent2() { CreateDancers(); }

void VortelZombie::SpecialAnimEvent3() {
    if (state == ZombieState::Dead) return;
    eng::PruneDead(EatingDancers);
    if (EatingDancers.empty()) AllKingEat(false);
    isPointing = false;
    dontChangeState = false;
    State(ZombieState::Walk);
}

void VortelZombie::SpecialAnimEvent6() { CheckDancers(); }

// --- the dance ---------------------------------------------------------------------------------------

void VortelZombie::SpecialAnimEvent4() {
    // The walk serves the moonwalk too: its steps count, and turn the drawing, once it is over.
    if (!FirstPoint || state == ZombieState::Dead) return;
    ToTurn(true);
    if (IsClient()) return;
    ++walkNum;
    // Equality makes this one check a cycle. A summon does not reset walkNum, so the count towards
    // kCycleSteps resumes after the pointing.
    if (walkNum == kSummonStep) CheckDancers();
    if (walkNum < kCycleSteps) return;
    walkNum = 0;
    anCanMove = false;
    dontChangeState = true;
    SetAnimatorChange(ZombieChange::SecondSpecial);
    eng::PruneDead(dancers);
    // The loop runs over a copy, because a call that leads back to DancerDead() would erase from
    // dancers in mid-loop. Only walking dancers join in; those in another state are left alone.
    for (const eng::Ref<DancerZombie>& d : std::vector(dancers))
        if (DancerZombie* dancer = d.Get(); dancer && dancer->State() == ZombieState::Walk) {
            dancer->KingEating = true;
            dancer->ToArmRaise();
        }
    SendSyn(2, 2);
}

void VortelZombie::SpecialAnimEvent1() {
    if (state == ZombieState::Dead) return;
    ToTurn();
    if (IsClient()) return;
    anCanMove = false;
    if (++armRaiseNum < kRaiseBeats) return;
    armRaiseNum = 0;
    // Each beat mirrored the drawing, so an odd number of beats would leave it facing the other
    // way; the facing is set outright before walking.
    ToTurn(true);
    dontChangeState = false;
    State(ZombieState::Walk);
    eng::PruneDead(dancers);
    for (const eng::Ref<DancerZombie>& d : std::vector(dancers))
        if (DancerZombie* dancer = d.Get(); dancer && dancer->State() == ZombieState::Walk) {
            dancer->KingEating = false;
            dancer->ToWalk(true);
        }
    SendSyn(2, 1);
}

void VortelZombie::SpecialAnimEvent5() {
    if (state == ZombieState::Dead) return;
    eng::PruneDead(EatingDancers);
    // The host asks the list itself; a guest relies on ClientCanMove, the last answer the host
    // sent, and stays put while pointing.
    if (!IsClient()) {
        if (EatingDancers.empty()) anCanMove = true;
    } else if (ClientCanMove && !isPointing) {
        anCanMove = true;
    }
}

// --- eating holds the troupe ---------------------------------------------------------------------------

void VortelZombie::AllKingEat(bool isEat) {
    eng::PruneDead(dancers);
    for (const eng::Ref<DancerZombie>& d : std::vector(dancers))
        if (DancerZombie* dancer = d.Get()) dancer->KingEat(isEat);
}

void VortelZombie::CheckState() {
    ZombieBase::CheckState();
    switch (state) {
        case ZombieState::Attack:
            if (!FirstPoint) {
                // Meeting a plant ends the moonwalk at once: it points before it eats.
                FirstPoint = true;
                StopMoonWalk();
                // Going on would replace the pointing just started with the attack animation.
                return;
            }
            AllKingEat(true);
            SetAnimatorChange(ZombieChange::Attack);
            break;
        case ZombieState::Walk:
            // The king finishing his own meal is not enough: a dancer still eating keeps the whole
            // troupe held.
            eng::PruneDead(EatingDancers);
            if (EatingDancers.empty()) AllKingEat(false);
            SetAnimatorChange(ZombieChange::Walk);
            break;
        default:
            break;
    }
}

void VortelZombie::DancerEat(bool isEat, DancerZombie* dancer) {
    if (!dancer) return;
    eng::PruneDead(EatingDancers);
    auto it = std::find_if(EatingDancers.begin(), EatingDancers.end(),
                           [dancer](const eng::Ref<DancerZombie>& r) { return r.Get() == dancer; });
    if (isEat && it == EatingDancers.end()) EatingDancers.emplace_back(dancer);
    if (!isEat && it != EatingDancers.end()) EatingDancers.erase(it);
    ResetEating();
}

void VortelZombie::DancerDead(DancerZombie* dancer) {
    // A dying dancer's reference may still be valid, so it is matched by pointer as well as by
    // emptiness.
    auto drop = [dancer](std::vector<eng::Ref<DancerZombie>>& list) {
        list.erase(
            std::remove_if(list.begin(), list.end(),
                           [dancer](const eng::Ref<DancerZombie>& r) { return !r || r.Get() == dancer; }),
            list.end());
    };
    drop(dancers);
    drop(EatingDancers);
    ResetEating();
}

void VortelZombie::ResetEating() {
    eng::PruneDead(EatingDancers);
    // Two dancers eat and one stops: still held, 1. The second stops while the king walks: free,
    // 2. Were the king eating himself, the status would be 0 and the troupe left as it was.
    // Freeing does not set anCanMove on the host; SpecialAnimEvent5() does that at its next call.
    int status = kTroupeUnchanged;
    if (!EatingDancers.empty()) {
        anCanMove = false;
        AllKingEat(true);
        status = kTroupeHeld;
    } else if (state != ZombieState::Attack && !isPointing) {
        AllKingEat(false);
        status = kTroupeFree;
    }
    SendSyn(2, 3, status);
}

void VortelZombie::DismissDancers() {
    // The list is moved out before any dancer is told, so a call that comes back from one finds no
    // troupe to change. clear() follows because a moved-from vector has no guaranteed contents.
    std::vector<eng::Ref<DancerZombie>> troupe = std::move(dancers);
    dancers.clear();
    EatingDancers.clear();
    for (const eng::Ref<DancerZombie>& d : troupe)
        if (DancerZombie* dancer = d.Get()) {
            dancer->KingEat(false);
            // Cutting the link keeps a dancer that outlives the king from still referring to him.
            dancer->theKing = nullptr;
        }
    ResetEating();
}

void VortelZombie::ZombieOnDead(bool /*dropItem*/) {
    DismissDancers();
    StopRoutine(spotlightRoutine_);
}

// Dancers summoned before the change of side are let go; later ones take isHypno from the king in
// CreateDancers(), and with the list empty every lane counts as open.
void VortelZombie::HypnoEvent() { DismissDancers(); }

// --- the spotlight -----------------------------------------------------------------------------------

void VortelZombie::StartSpotlight() {
    StopRoutine(spotlightRoutine_);
    spotlightRoutine_ = StartRoutine(SpotlightRoutine());
}

void VortelZombie::SpotlightColor(int step) {
    // The step is used unchecked as an index, so it must be 0 to 3; each of the three lights may
    // be absent.
    const SpotStep& s = kSteps[step];
    if (eng::SpriteRenderer* cone = spotlight.Get()) cone->SetColor(s.cone);
    if (eng::Light2D* l = SpotLight.Get()) l->SetColor(s.spot);
    if (eng::Light2D* l = CircleLight.Get()) l->SetColor(s.circle);
}

eng::Routine VortelZombie::SpotlightRoutine() {
    // Red, green, blue, yellow, a second each; the king's death ends it (it looks before red and
    // after green and blue).
    for (;;) {
        if (hp <= 0) break;
        SpotlightColor(0);
        co_await eng::Wait(kSpotStepSeconds);
        SpotlightColor(1);
        if (hp <= 0) break;
        co_await eng::Wait(kSpotStepSeconds);
        SpotlightColor(2);
        if (hp <= 0) break;
        co_await eng::Wait(kSpotStepSeconds);
        SpotlightColor(3);
        co_await eng::Wait(kSpotStepSeconds);
    }
    // Reached only when the loop ends by itself; the emptied handle leaves nothing for a later
    // StopRoutine() to stop.
    spotlightRoutine_ = {};
}

// --- damage, death and the guests ----------------------------------------------------------------------

void VortelZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    StandardHitReaction(Stats().armBelow, lostArm, HitSound);
}

void VortelZombie::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

void VortelZombie::OnlineSyn(const SynItem& syn) {
    const auto& code = syn.SynCode;
    if (code[0] != 2) return;
    switch (code[1]) {
        case 0:  // it points
            // A guest may still be moonwalking when the host points, so it is brought up to the
            // dance first.
            if (!FirstPoint) {
                FirstPoint = true;
                StopMoonWalk();
            }
            isPointing = true;
            ToTurn(true);
            anCanMove = false;
            SetAnimatorChange(ZombieChange::Special);
            dontChangeState = true;
            break;
        case 1:  // the arm raise is over
            ToTurn(true);
            dontChangeState = false;
            State(ZombieState::Walk);
            break;
        case 2:  // the arm raise starts
            anCanMove = false;
            dontChangeState = true;
            SetAnimatorChange(ZombieChange::SecondSpecial);
            break;
        case 3:  // who eats in the troupe
            if (code[2] == kTroupeHeld) {
                ClientCanMove = false;
                anCanMove = false;
            } else if (code[2] == kTroupeFree) {
                ClientCanMove = true;
                anCanMove = true;
            } else {
                anCanMove = ClientCanMove;
            }
            break;
        default:
            break;
    }
}

LAWN_REGISTER_ZOMBIE(VortelZombie)

void VortelZombie::BindFields(eng::BehaviourBinder<VortelZombie>& b) {
    b.Field("spotlight", &VortelZombie::spotlight)
        .Field("arm", &VortelZombie::arm)
        .Field("lostArm", &VortelZombie::lostArm)
        .Field("SpotLight", &VortelZombie::SpotLight)
        .Field("CircleLight", &VortelZombie::CircleLight)
        .Field("anim", &VortelZombie::anim)
        .Field("normalHead", &VortelZombie::normalHead);
}
