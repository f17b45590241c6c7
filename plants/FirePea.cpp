/*
 * Flies a pea that ends at its first hit. UpdateThis finds plants in the lane and TriggerEnter
 * finds zombies and walls; both set isHit, which shuts out any second hit, and then start the Fire
 * routine. That routine halts the pea, swaps it for the flame and returns it to the pool after the
 * burn. Leaving the board skips the flame.
 */
#include "plants/FirePea.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
void PlayFirePea(eng::Vec2 at) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().FirePea, at.x, at.y);
}

// Prefers a sorting group on the component's object and falls back to the renderer itself; a
// component that is neither grouped nor a renderer is left alone.
void SetGroupOrder(eng::Component* c, int order) {
    if (!c) return;
    if (auto* g = c->gameObject()->GetComponent<eng::SortingGroup>())
        g->SetSortingOrder(order);
    else if (auto* r = dynamic_cast<eng::Renderer*>(c))
        r->SetSortingOrder(order);
}
}  // namespace

void FirePea::Init(eng::Vec2 pos, int attackvalue, int line, eng::Vec2 dirct, int sortOrder, bool ishyp) {
    SetSortingOrder(sortOrder);
    // Undoes what Fire left behind at the end of the previous use: the pea hidden and the flame
    // shown.
    if (eng::SpriteRenderer* p = peaRenderer.Get()) p->SetEnabled(true);
    if (eng::ClipPlayer* f = fireRenderer.Get()) f->SetEnabled(false);
    if (eng::Animator* a = animator.Get()) a->Play("FirePeaShark");
    // Turned to face its direction: the picture turns, the body's point stays at the lane height.
    if (eng::SpriteRenderer* p = peaRenderer.Get())
        p->transform()->SetRotation(std::atan2(dirct.y, dirct.x) * 57.29578f);
    // The doubling happens here, so attackvalue must be the plain pea's damage: 20 makes a fire
    // pea of 40.
    Launch(pos, dirct, line, ishyp, 2 * attackvalue, kSpeed);
    BaseInit();
}

void FirePea::SetSortingOrder(int sorting) {
    SetGroupOrder(peaRenderer.Get(), sorting);
    SetGroupOrder(fireRenderer.Get(), sorting);
    ShadowOrder(sorting);
}

void FirePea::DestoryBullet() {
    // Drops the finished burn's handle, so that StartFire in the next use has no old routine to
    // stop.
    fire_ = {};
    PushToPool(GameConf::Get().FirePea1);
}

void FirePea::UpdateThis() {
    if (isHit) return;
    if (OffBoard()) {
        DestoryBullet();
        return;
    }
    if (PlantBase* plant = LanePlantHit()) {
        // Set before the damage, because the pea stays on the board while it burns and must not
        // hit again.
        isHit = true;
        plant->UnFrozen(1);
        plant->Hurt(static_cast<float>(attackValue), Dirction, nullptr, false);
        StartFire();
        PlayFirePea(position());
    }
}

void FirePea::TriggerEnter(eng::Collider2D* collision) {
    if (isHit || !collision) return;
    if (collision->CompareTag("Zombie")) {
        ZombieBase* zombie = ZombieOf(collision, true);
        if (!zombie) return;
        isHit = true;
        PlayFirePea(position());
        zombie->UnFrozen(1);
        zombie->Hurt(attackValue, {1.0f, 0.0f}, false, false);
        // The splash is a share of the already doubled damage, in whole numbers: 40 / 3 gives 13.
        // It belongs to zombie hits; a plant or wall hit has none.
        if (ZombieManager* zm = ZombieManager::Instance())
            for (ZombieBase* z : zm->GetZombies(position(), kSplashRange, isHypno, true))
                z->Hurt(attackValue / 3, {0.0f, 0.0f}, false, true);
        StartFire();
    } else if (WallStops(collision)) {
        isHit = true;
        PlayFirePea(position());
        StartFire();
    }
}

void FirePea::StartFire() {
    // Stopping an earlier burn first leaves one routine in charge of returning the pea to the
    // pool.
    StopRoutine(fire_);
    fire_ = StartRoutine(Fire());
}

eng::Routine FirePea::Fire() {
    // The flame has to burn where the pea struck, so movement ends before the wait.
    SetVelocity({0.0f, 0.0f}, 0.0f);
    if (eng::Animator* a = animator.Get()) a->Play("FirePeaDead");
    if (eng::SpriteRenderer* p = peaRenderer.Get()) p->SetEnabled(false);
    if (eng::ClipPlayer* f = fireRenderer.Get()) {
        f->SetEnabled(true);
        f->Restart();
    }
    co_await eng::Wait(kBurnTime);
    DestoryBullet();
}

void FirePea::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<FirePea>("FirePea")
        .Field("peaRenderer", &FirePea::peaRenderer)
        .Field("fireRenderer", &FirePea::fireRenderer)
        .Field("animator", &FirePea::animator);
}
