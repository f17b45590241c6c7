/*
 * Lets the mushroom shoot down its lane but hide from enemies close by. "idel" and "shoot" check
 * for both threat and target, and a threat wins. The hiding sequences move on only at their last
 * frame, so a threat that leaves during "scaredidel" is noticed when that loop ends.
 */
#include "plants/ScaredyShroom.h"

#include "core/MapManager.h"
#include "engine/anim/ClipPlayer.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(ScaredyShroom)

bool ScaredyShroom::HaveThreat() const {
    const eng::Vec2 pos = transform()->position();
    if (const ZombieManager* zm = ZombieManager::Instance())
        if (!zm->GetZombies(pos, kScareRange, isHypno, false).empty()) return true;
    if (const MapManager* maps = MapManager::Instance())
        if (!maps->GetAroundPlant(pos, kScareRange, !isHypno).empty()) return true;
    return false;
}

void ScaredyShroom::CheackScare() {
    if (HaveThreat()) Play("scared");
}

void ScaredyShroom::CheackNoScare() {
    if (!HaveThreat()) Play("grow");
}

void ScaredyShroom::CheckAttack() {
    if (!currGrid()) return;
    const eng::ClipPlayer* body = clipController.Get();
    if (body && body->sequenceName() == "scared") return;
    // The negative range accepts a target at any distance.
    Play(TargetWithin(-1.0f) ? "shoot" : "idel");
}

void ScaredyShroom::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        if ((frame == IdleCheckFrame() || frame == 0) && currGrid() && !isSleeping) {
            // Fright is checked first, and CheckAttack then leaves "scared" alone.
            CheackScare();
            CheckAttack();
        }
        if (frame == closeEyeFrame) StartCloseEyes();
    } else if (seq == "shoot") {
        if (frame == FireFrame()) CreatePuff();
        if (IsLast(clip)) {
            // Here the order is turned round: CheckAttack picks the next clip, and CheackScare
            // replaces it with "scared" if a threat is near.
            CheckAttack();
            CheackScare();
        }
    } else if (IsLast(clip)) {
        if (seq == "scared")
            Play("scaredidel");
        else if (seq == "scaredidel")
            CheackNoScare();
        else if (seq == "grow")
            Play("idel");
    }
}

void ScaredyShroom::GoSleepSpecial() { Play("sleep"); }
