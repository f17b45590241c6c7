/*
 * Plays the clip's sequence for each state, on land or in water, on the body that SequenceZombie
 * sets up.
 */
#include "zombies/SnorkleZombie.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

void SnorkleZombie::InitZombieHpState() {
    needInWater = false;
    SetUpBody({"dead1", "dead3"});
    // Read after SetUpBody, which fills anim.
    if (eng::Transform* t = anim.Get()) animY = t->localPosition().y;
}

void SnorkleZombie::CheckState() {
    eng::ClipPlayer* body = Body();
    if (!body) return;
    // A death turns looping off below, so each call turns it on first.
    body->SetLoop(true);
    switch (state) {
        case ZombieState::Idel:
            body->SetSequence("idel1");
            break;
        case ZombieState::Walk:
            body->SetSequence(inWater ? "swim" : "walk1");
            break;
        case ZombieState::Attack:
            body->SetSequence("uptoeat");
            break;
        case ZombieState::Dead:
            if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
            body->SetLoop(false);
            // Both names must stay in the list given to SetUpBody, or the death's last frame would
            // not remove the zombie.
            body->SetSequence(inWater ? "dead1" : "dead3");
            break;
    }
}

eng::Routine SnorkleZombie::MoveUp() {
    while (true) {
        eng::Transform* t = anim.Get();
        if (!t || t->localPosition().y >= animY) break;
        float dt = co_await eng::Wait(0.02f);
        // The drawing is looked up again because it can be gone after the wait. With a dt of 0.02
        // a step is 0.266 units.
        if (!(t = anim.Get())) break;
        eng::Vec2 p = t->localPosition();
        t->SetLocalPosition({p.x, p.y + 13.3f * dt});
    }
}

LAWN_REGISTER_ZOMBIE(SnorkleZombie)

void SnorkleZombie::BindFields(eng::BehaviourBinder<SnorkleZombie>& b) { BindSequenceFields(b); }
