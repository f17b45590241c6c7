/*
 * Init places the tendrils over the zombie, decides once whether it will drown, and starts the
 * Grab routine. Grab waits, sinks the tendrils step by step and ends in Over, which settles the
 * fate of zombie and kelp and returns the object to its pool. isGrabZombie, set in Init, steers
 * both the sinking and the ending.
 */
#include "plants/Tanglekelpgrab.h"

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/Tanglekelp.h"
#include "zombies/ZombieBase.h"

void Tanglekelpgrab::Init(Tanglekelp* tanglekelp, ZombieBase* z, int attackvalue) {
    attackValue = attackvalue;
    // The clip is looked up once and kept for later uses of the pooled object.
    if (!clip_)
        if (eng::Transform* t = transform()->Find("TanglekelpGrab"))
            clip_ = t->gameObject()->GetComponent<eng::ClipPlayer>();
    if (eng::ClipPlayer* c = clip_.Get()) {
        c->SetSortingOrder(z->SortOrder() + 1);
        c->SetLoop(false);
        c->Restart();
        c->Play();
    }
    kelpY_ = tanglekelp->transform()->position().y;
    transform()->SetPosition({z->Position().x - 0.8f, kelpY_ + 1.0f});
    transform()->SetZ(0.0f);
    Tanglekelp_ = tanglekelp;
    zombie = z;
    // With an attack value of 1800, a zombie at 1800 hit points drowns and one at 1801 survives.
    // Hit points lost during the grab do not change this.
    isGrabZombie = attackValue >= z->Hp();
    StartRoutine(Grab());
}

eng::Routine Tanglekelpgrab::Grab() {
    if (isGrabZombie)
        if (ZombieBase* z = zombie.Get()) z->StopAction();
    co_await eng::Wait(0.3f);
    // The end height comes from the kelp's position saved in Init, so the sinking finishes even if
    // the kelp is gone by then.
    while (transform()->position().y > kelpY_ - 0.8f) {
        const float dt = co_await eng::FixedStep();
        const eng::Vec2 down{0.0f, -kSinkSpeed * dt};
        transform()->Translate(down);
        // The drowning zombie's animation transform moves, not its own position. The reference is
        // read anew after each wait because the zombie may have gone meanwhile.
        if (isGrabZombie)
            if (ZombieBase* z = zombie.Get())
                if (eng::Transform* body = z->AnimTranform()) body->Translate(down);
    }
    Over();
}

void Tanglekelpgrab::Over() {
    // An object parked in a pool still exists but is inactive, so a valid reference alone is not
    // enough to act on.
    if (ZombieBase* z = zombie.Get(); z && z->gameObject()->activeInHierarchy()) {
        if (isGrabZombie)
            z->DirectDead({.canDropItem = true});
        else
            z->Hurt(kSurvivorHurt, {0.0f, 0.0f}, false, true);
    }
    if (Tanglekelp* kelp = Tanglekelp_.Get(); kelp && kelp->gameObject()->activeInHierarchy()) {
        kelp->CreateSplash();
        kelp->Dead({.deadRattle = true});
    }
    Tanglekelp_ = nullptr;
    zombie = nullptr;
    StopAllRoutines();
    PoolManager::Instance().PushObj(GameConf::Get().Tanglekelpgrab, gameObject());
}

void Tanglekelpgrab::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<Tanglekelpgrab>("Tanglekelpgrab");
}
