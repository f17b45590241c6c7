/*
 * Keeps a standing post that takes hits and reports its loss to the lobby once. HandleHurt caps a
 * hit, HpReduceEvent picks the wear picture or brings the post down, and the routine GetHurt calls
 * WearStep every 0.3 seconds to look for an enemy close by. A loss can arrive through Fall or
 * ZombieOnDead, so both share counted_; a guest does not count it and just removes the post.
 */
#include "zombies/PvPTarget.h"

#include <algorithm>
#include <cmath>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/PvPSelector.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

void PvPTarget::InitZombieHpState() {
    ClearStages();
    EquipRenderer = {};
    needChangeLine = false;
    needInWater = false;
    anCanMove = false;
    canIce = canButter = canFrozen = canDizzy = false;
    onlyBoomHurt = true;
    if (eng::SpriteRenderer* w = wear.Get()) w->SetSprite(State1);
    counted_ = false;
    // The wear starts with the target's first frame (a pooled copy is set up before it is shown).
    StopRoutine(wearRoutine_);
}

int PvPTarget::HandleHurt(int attackValue, eng::Vec2) { return std::min(attackValue, kMaxHit); }

const eng::Sprite* PvPTarget::WearFor(int hitPoints) const {
    // Values at the limits return null and keep the picture. From 600 by hits of 100: 500 and 400
    // keep State1, 300 shows State2, 200 keeps it, 100 shows State3.
    if (hitPoints > 200 && hitPoints < 400) return &State2;
    if (hitPoints < 200) return &State3;
    return nullptr;
}

void PvPTarget::HpReduceEvent(bool, bool HitSound) {
    // Brought down: it has no fall to play, so it goes at once (the host counts it).
    if (hp <= 0 && !Role::IsClient()) {
        Fall();
        return;
    }
    // A guest also gets here with hp at 0 or below: it shows State3, and the post stays until
    // UpdateThis sees the Dead state.
    if (const eng::Sprite* look = WearFor(hp))
        if (eng::SpriteRenderer* w = wear.Get()) w->SetSprite(*look);
    if (HitSound) {
        eng::World* world = eng::World::Current();
        const bool first = world && world->random().Range(0, 2) == 1;
        PlayAudio(first ? AudioConf::Get().woodHit1 : AudioConf::Get().woodHit2);
    }
}

eng::Routine PvPTarget::GetHurt() {
    for (;;) {
        co_await eng::Wait(kWearPeriod);
        WearStep();
    }
}

void PvPTarget::WearStep() {
    if (hp <= 0) return;
    ZombieManager* zm = ZombieManager::Instance();
    if (!zm) return;
    const eng::Vec2 at = Position();
    ZombieBase* enemy = zm->GetZombieByLineMinDistance(CurrLine(), at, !isFacingLeft, !isHypno, false);
    if (!enemy) return;
    const float dx = std::fabs(enemy->Position().x - at.x);
    // Both bounds are exclusive: an enemy 0.9 away hits, one 0.5 away does not. The cap turns the
    // 200 into 100, so 600 points last six steps, about 1.8 seconds.
    if (dx > kWearNear && dx < kWearFar) Hurt(kWearHit, {isFacingLeft ? 1.0f : -1.0f, 0.0f}, true, true);
}

void PvPTarget::Fall() {
    if (!counted_) {
        // Set before Dead, so that ZombieOnDead finds the loss counted and one post gives one
        // count.
        counted_ = true;
        TargetDead(PlacePlayer);
    }
    Dead(false, 0.0f);
}

void PvPTarget::ZombieOnDead(bool dropItem) {
    // Stopped before the test below, so the wear ends on a reset and on a guest too.
    StopRoutine(wearRoutine_);
    // A battle reset clears the board without drops: no target fell in play. Only the host
    // counts; the guests learn the verdict from its record.
    if (!dropItem || Role::IsClient() || counted_) return;
    counted_ = true;
    TargetDead(PlacePlayer);
}

void PvPTarget::UpdateThis() {
    // Dead by the host's record on a guest (or by any other way in): it has no fall to play.
    if (state == ZombieState::Dead) {
        if (Role::IsClient())
            Dead(false, 0.0f);
        else
            Fall();
        return;
    }
    // UpdateThis comes by again and again, so the check for a running routine keeps a second one
    // from starting.
    if (hp > 0 && state != ZombieState::Dead && !IsRunning(wearRoutine_))
        wearRoutine_ = StartRoutine(GetHurt());
    // The look is chosen again only when the owner's name changes; without a lobby it is the red
    // one.
    if (PlacePlayer == shownFor_) return;
    shownFor_ = PlacePlayer;
    PvPSelector* lobby = PvPSelector::Instance();
    const bool blue = lobby && Holds(lobby->BlueTeamNames, PlacePlayer);
    if (eng::SpriteRenderer* r = body.Get()) r->SetSprite(blue ? blueLook : redLook);
}

void PvPTarget::TargetDead(const std::string& placePlayer) {
    if (placePlayer.empty()) return;
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->TargetDead(placePlayer);
}

int PvPTarget::RedDown() {
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby ? lobby->RedFailNum : 0;
}
int PvPTarget::BlueDown() {
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby ? lobby->BlueFailNum : 0;
}

void PvPTarget::ResetTally(eng::World&) {
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->RedFailNum = lobby->BlueFailNum = 0;
}

LAWN_REGISTER_ZOMBIE(PvPTarget)

void PvPTarget::BindFields(eng::BehaviourBinder<PvPTarget>& b) {
    b.Field("redLook", &PvPTarget::redLook)
        .Field("blueLook", &PvPTarget::blueLook)
        .Field("body", &PvPTarget::body)
        .Field("State1", &PvPTarget::State1)
        .Field("State2", &PvPTarget::State2)
        .Field("State3", &PvPTarget::State3)
        .Field("wear", &PvPTarget::wear);
}
