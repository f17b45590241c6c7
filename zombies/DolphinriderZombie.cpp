/*
 * Sets up the rider and turns its state into a clip sequence. InitZombieHpState resets isJump,
 * which CheckState then reads to choose between two walks and two attacks. The base CheckState is
 * not called, so looping, collider and speed changes are made here.
 */
#include "zombies/DolphinriderZombie.h"

#include "core/AudioConf.h"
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

void DolphinriderZombie::InitZombieHpState() {
    dontChangeState = true;
    needInWater = false;
    isJump = false;
    SetUpBody({"dead1"});
    if (GameIsStart()) PlayAudio(AudioConf::Get().dolphin_appear);
}

void DolphinriderZombie::CheckState() {
    eng::ClipPlayer* body = Body();
    if (!body) return;
    // Looping is switched back on for every state, because death turns it off and the clip may be
    // used again.
    body->SetLoop(true);
    switch (state) {
        case ZombieState::Idel:
            body->SetSequence("idel1");
            Speed(5.0f);
            break;
        case ZombieState::Walk:
            body->SetSequence(isJump ? "walk1" : "run");
            break;
        case ZombieState::Attack:
            if (isJump) {
                body->SetSequence("eat1");
            } else {
                // The leap also clears canButter and canIce, and no later state in this switch
                // sets them again.
                canButter = false;
                canIce = false;
                body->SetSequence("jump");
            }
            break;
        case ZombieState::Dead:
            if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
            body->SetLoop(false);
            body->SetSequence("dead1");
            break;
    }
}

LAWN_REGISTER_ZOMBIE(DolphinriderZombie)

void DolphinriderZombie::BindFields(eng::BehaviourBinder<DolphinriderZombie>& b) { BindSequenceFields(b); }
