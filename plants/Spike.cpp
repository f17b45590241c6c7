/*
 * Runs the stabbing from clip frames. The idle clip looks for zombies at its check frame and its
 * last frame; a find switches to the attack clip, whose stab frame hurts whoever is in reach at
 * that moment, not those seen earlier. The attack clip then returns to idle, so another pass needs
 * a new check. The two static helpers take plant and reach as arguments, which lets other plants
 * share them.
 */
#include "plants/Spike.h"

#include "core/Grid.h"
#include "engine/anim/ClipPlayer.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"

LAWN_REGISTER_PLANT(Spike)

std::vector<ZombieBase*> Spike::ZombiesOn(const PlantBase& plant, float reach) {
    const Grid* g = plant.currGrid();
    const ZombieHooks* hooks = ZombieHooks::Find();
    // Without a cell or a registered lookup the list is empty, which callers treat as nobody in
    // reach.
    if (!g || !hooks || !hooks->getZombiesByLine) return {};
    return hooks->getZombiesByLine(g->Point.y, plant.transform()->position(), reach, plant.isHypno, true);
}

void Spike::Stab(const PlantBase& plant, float reach, int damage) {
    // Straight up: a door held in front does not shield its bearer.
    for (ZombieBase* z : ZombiesOn(plant, reach)) z->Hurt(damage, {0.0f, 1.0f}, false, true);
}

void Spike::CheckAttack() {
    if (!currGrid() || isSleeping) return;
    if (ZombiesOn(*this, kReach).empty()) return;
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("attack");
}

void Spike::Attack() { Stab(*this, kReach, attackValue()); }

void Spike::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "attack") {
        if (last)
            clip.SetSequence("idel");
        else if (frame == kStabFrame)
            Attack();
    } else if (seq == "idel") {
        if ((frame == kCheckFrame || last) && currGrid()) CheckAttack();
        if (frame == closeEyeFrame) StartCloseEyes();
    }
}
