/*
 * Runs a dancer's walk and arm raise from its animation events, either under a king or, without
 * one, on its own step and beat counters. Steps lead to ToArmRaise and beats back to ToWalk; both
 * send a message that OnlineSyn replays on the guests. CheckState reports eating and walking to
 * the king, who holds or frees the dancer through KingEat. DismissKing cuts that link on death or
 * a change of side.
 */
#include "zombies/DancerZombie.h"

#include "core/NormalSprite.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "zombies/CharredZombie.h"
#include "zombies/VortelZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.66f, 1.426f};
}  // namespace

VortelZombie* DancerZombie::King() const { return theKing.Get(); }

int DancerZombie::Lane() const { return IsOVer && summonLine >= 0 ? summonLine : CurrLine(); }

void DancerZombie::InitZombieHpState() {
    BindBodyParts();
    // A living king is kept, so a link made before this call survives it; one with no hit points
    // left is dropped.
    if (VortelZombie* king = King(); king && king->Hp() <= 0) theKing = nullptr;
    KingEating = false;
    ToTurn(true);
    ShowWholeArm(arm);
    ClearStages();
    EquipRenderer = {};
}

void DancerZombie::ToTurn(bool isLeft) { FaceDrawing(anim.Get(), isLeft); }

void DancerZombie::ToTurn() { MirrorDrawing(anim.Get()); }

// --- the troupe ------------------------------------------------------------------------------------

void DancerZombie::KingEat(bool isEat) {
    KingEating = isEat;
    anCanMove = !isEat;
    // The third number is 1 for free and 0 for held, and OnlineSyn derives both flags from it.
    if (state != ZombieState::Attack) SendSyn(2, 0, anCanMove ? 1 : 0);
}

void DancerZombie::DismissKing() {
    // The king is told while the link still stands; KingEat(false) then frees a dancer that was
    // held.
    if (VortelZombie* king = King()) king->DancerDead(this);
    KingEat(false);
    theKing = nullptr;
}

void DancerZombie::ToArmRaise() {
    anCanMove = false;
    SetAnimatorChange(ZombieChange::Special);
    SendSyn(2, 2);
}

void DancerZombie::ToWalk(bool isPassive) {
    // Clearing the beats here lets the next arm raise count from zero. anCanMove is left alone:
    // SpecialAnimEvent3 gives movement back.
    armRaiseNum = 0;
    if (!isPassive) ToTurn(true);
    State(ZombieState::Walk);  // reruns CheckState when it already walks: back to the walk clip
    SendSyn(2, 1);
}

void DancerZombie::CheckState() {
    ZombieBase::CheckState();
    VortelZombie* king = King();
    if (!king) return;
    if (state == ZombieState::Attack) {
        ToTurn(true);
        king->DancerEat(true, this);
    } else if (state == ZombieState::Walk) {
        king->DancerEat(false, this);
    }
}

void DancerZombie::SpecialAnimEvent1() {
    if (state == ZombieState::Dead) return;
    // The mirroring comes before the king and client checks, so every peer's drawing flips on the
    // beat, while the counting below is for a kingless dancer on the host.
    ToTurn();
    if (King() || IsClient()) return;
    anCanMove = false;
    if (++armRaiseNum > kRaiseBeats) ToWalk(false);
}

void DancerZombie::SpecialAnimEvent2() {
    if (state == ZombieState::Dead || King() || IsClient()) return;
    ++walkNum;
    ToTurn(true);
    // With kCycleSteps at 5, steps one to five pass and the sixth resets the count and raises the
    // arms.
    if (walkNum > kCycleSteps) {
        walkNum = 0;
        ToArmRaise();
    }
}

void DancerZombie::SpecialAnimEvent3() {
    // A dancer held by its king stays put even when its clip says it may move.
    if (!KingEating) anCanMove = true;
}

void DancerZombie::SpecialAnimEvent4() { ToTurn(true); }

void DancerZombie::HypnoEvent() {
    VortelZombie* king = King();
    if (king && king->isHypno != isHypno) DismissKing();
}

// --- water, damage and death --------------------------------------------------------------------------

void DancerZombie::OutWaterEvent() {
    // Leaving early also keeps the random pick below from running on an empty range.
    if (Seaweeds.empty()) return;
    eng::Random& rng = world().random();
    const int bare = rng.Range(0, static_cast<int>(Seaweeds.size()));
    const NormalSprite* ns = NormalSprite::Instance();
    for (int i = 0; i < static_cast<int>(Seaweeds.size()); ++i) {
        eng::SpriteRenderer* weed = Seaweeds[static_cast<size_t>(i)].Get();
        if (!weed) continue;
        if (ns && !ns->SeaweedSprites.empty()) weed->SetSprite(rng.PickOne(ns->SeaweedSprites));
        // The weed at the drawn index is hidden and the others are shown: of three weeds with bare
        // = 1, numbers 0 and 2 appear.
        weed->SetEnabled(i != bare);
    }
}

void DancerZombie::ZombieOnDead(bool /*dropItem*/) {
    DismissKing();
    for (auto& weed : Seaweeds)
        if (eng::SpriteRenderer* s = weed.Get()) s->SetEnabled(false);
}

void DancerZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    StandardHitReaction(Stats().armBelow, lostArm, HitSound);
}

void DancerZombie::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

void DancerZombie::OnlineSyn(const SynItem& syn) {
    const auto& code = syn.SynCode;
    if (code[0] != 2) return;
    switch (code[1]) {
        case 0:
            KingEating = code[2] == 0;
            anCanMove = code[2] != 0;
            break;
        case 1:
            ToWalk(true);
            break;
        case 2:
            ToArmRaise();
            break;
        default:
            break;
    }
}

LAWN_REGISTER_ZOMBIE(DancerZombie)

void DancerZombie::BindFields(eng::BehaviourBinder<DancerZombie>& b) {
    b.Field("arm", &DancerZombie::arm)
        .Field("lostArm", &DancerZombie::lostArm)
        .Field("anim", &DancerZombie::anim)
        .Field("Seaweeds", &DancerZombie::Seaweeds)
        .Field("normalHead", &DancerZombie::normalHead);
}
