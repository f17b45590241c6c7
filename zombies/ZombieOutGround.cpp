/*
 * Plays a zombie's climb out of a cell, from set-up to the return to the pool. CreateInit places
 * the effect and the zombie, picks a delay and starts StartAfter, which sets isStart. Update then
 * lifts the zombie frame by frame and calls Finish at the target height, or as soon as the zombie
 * or cell is gone. live_ limits Finish to one run per CreateInit.
 */
#include "zombies/ZombieOutGround.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "zombies/ZombieBase.h"

namespace {
void SetGroupOrder(eng::Component* c, int order) {
    if (!c) return;
    auto* g = c->gameObject()->GetComponent<eng::SortingGroup>();
    if (!g) g = c->gameObject()->AddComponent<eng::SortingGroup>();
    g->SetSortingLayer(eng::kLayerDefault);  // the lane bands of plants and zombies
    g->SetSortingOrder(order);
}
}  // namespace

void ZombieOutGround::CreateInit(Grid* grid, ZombieBase* zombie, std::function<void()> action, bool needArm) {
    isStart = false;
    // A wait left over from an earlier CreateInit would set isStart before this climb's own delay
    // is over.
    StopRoutine(wait_);
    GoalGrid = grid;
    Goalzombie = zombie;
    overAction = std::move(action);
    live_ = true;
    if (!grid || !zombie) {
        // Nothing to raise: hand the callback its turn and leave.
        Finish();
        return;
    }
    const int lane = grid->Point.y;
    // The spawner put the effect at the x it was asked for; it stands at the cell's height.
    transform()->SetPosition({transform()->position().x, grid->Position.y});
    transform()->SetZ(0.0f);
    // The rising zombie draws at lane x 200 + 191; the mask takes that order and the dirt's.
    if (Mask) Mask->SetRange(lane * 200 + 190, lane * 200 + 192);
    // The hand shares the zombie's order and the dirt draws one above: on lane 2 that is 591 and
    // 592, with the mask ranging over 590 to 592.
    SetGroupOrder(HandUp.Get(), lane * 200 + 191);
    SetGroupOrder(DirtParticle.Get(), lane * 200 + 192);

    const eng::Vec2 at = transform()->position();
    zombie->transform()->SetPosition({at.x, at.y - kStartDepth});

    float wait = 0.4f;
    auto show = [](eng::Component* c, bool on) {
        if (c) c->gameObject()->SetActive(on);
    };
    // Water shows neither hand nor dirt, so needArm has no effect here and the wait stays 0.4 s.
    if (grid->isNoIceWater()) {
        waterDepth = -0.5f;
        show(HandUp.Get(), false);
        show(DirtParticle.Get(), false);
    } else {
        waterDepth = 0.0f;
        show(DirtParticle.Get(), true);
        if (DirtParticle) DirtParticle->Restart();
        if (AudioManager* am = AudioManager::Instance())
            am->PlayEFAudio(AudioConf::Get().DirtRise, at.x, at.y);
        show(HandUp.Get(), needArm);
        if (needArm) {
            HandUp->Play("handup", 0.0f);
            wait = 1.0f;
        }
    }
    wait_ = StartRoutine(StartAfter(wait));
}

eng::Routine ZombieOutGround::StartAfter(float wait) {
    co_await eng::Wait(wait);
    isStart = true;
}

void ZombieOutGround::Update() {
    if (!live_ || !isStart) return;
    ZombieBase* z = Goalzombie.Get();
    Grid* g = GoalGrid.Get();
    if (!z || !g) {
        // The zombie died or went back to the pool under the ground, or the yard was cleared.
        Finish();
        return;
    }
    // With the cell at y 3.0 the zombie starts at 0.5; on land it climbs to 3.0 in about 0.42 s,
    // in water to 2.5 in about 0.33 s.
    const float top = g->Position.y + waterDepth;
    eng::Vec2 p = z->transform()->position();
    if (p.y < top) {
        p.y += kRiseSpeed * eng::Time::deltaTime();
        if (p.y < top) {
            z->transform()->SetPosition(p);
            return;
        }
        // A long frame can step past the top, so the end height is set exactly.
        z->transform()->SetPosition({p.x, top});
    }
    Finish();
}

void ZombieOutGround::Finish() {
    if (!live_) return;
    live_ = false;
    isStart = false;
    std::function<void()> action = std::move(overAction);
    overAction = nullptr;
    // The callback is skipped when the zombie is gone. The references are cleared only afterwards,
    // because this test reads Goalzombie.
    if (action && Goalzombie) action();
    Goalzombie = nullptr;
    GoalGrid = nullptr;
    PoolManager::Instance().PushObj(GameConf::Get().ZombieOutGround, gameObject());
}

void ZombieOutGround::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<ZombieOutGround>("ZombieOutGround")
        .Field("HandUp", &ZombieOutGround::HandUp)
        .Field("Mask", &ZombieOutGround::Mask)
        .Field("DirtParticle", &ZombieOutGround::DirtParticle);
}
