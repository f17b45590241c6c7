/*
 * Finds the body clip and hooks its frame signal, so that a zombie without an animator is removed
 * when its death sequence ends.
 */
#include "zombies/SequenceZombie.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

eng::ClipPlayer* SequenceZombie::Body() const {
    eng::Transform* t = anim.Get();
    return t ? t->gameObject()->GetComponent<eng::ClipPlayer>() : nullptr;
}

void SequenceZombie::SetUpBody(std::initializer_list<const char*> deaths) {
    anim = AnimTranform();
    ClearStages();
    EquipRenderer = {};
    BodySlot("_ArmTex").SetPicture(arm);
    eng::ClipPlayer* body = Body();
    if (!body) return;
    // No animator raises the death's removal: the death sequence's last frame does.
    body->onFrameChanged.Remove(deathListener_);
    // The names are copied into strings because the initializer list's array is gone by the time
    // the listener runs.
    deathListener_ = body->onFrameChanged.Add(
        this, [this, names = std::vector<std::string>(deaths.begin(), deaths.end())](eng::ClipPlayer& c) {
            // Frames count from 0: in a sequence of 12, frame 11 is the last.
            if (state == ZombieState::Dead &&
                std::find(names.begin(), names.end(), c.sequenceName()) != names.end() &&
                c.currentFrame() + 1 == c.frameCount())
                DirectDead({.canDropItem = true, .synClient = true});
        });
}
