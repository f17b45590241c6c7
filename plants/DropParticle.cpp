/*
 * Dresses pooled particle effects with the sprite of the lost piece and sets them in place. The
 * equipment and arm versions only set their look and position, while the head also runs a routine
 * that times its freeze, hop and return to the pool. The shared helpers find the particle system
 * first, and a missing one skips the particle settings without stopping the placement.
 */
#include "plants/DropParticle.h"

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

namespace {
constexpr float kStep = 0.02f;  // one physics step
}

void DropParticle::ReadMain() {
    FindPs();
    // Points into the particle system's own settings, so writing through PsMain changes the live
    // effect; it is null while no system is found.
    if (!PsMain)
        if (eng::ParticleSystem* ps = Ps.Get()) PsMain = &ps->settings;
}

void DropParticle::Place(float x, float y, int groupOrder) {
    transform()->SetPosition({x, y});
    transform()->SetZ(0.0f);
    if (auto* g = gameObject()->GetComponent<eng::SortingGroup>()) g->SetSortingOrder(groupOrder);
}

void DropParticle::SetSheet(const eng::Sprite& s) {
    FindPs();
    eng::ParticleSystem* ps = Ps.Get();
    if (!ps) return;
    // The piece always goes into slot 0, replacing the sprite left by an earlier use instead of
    // adding a second one.
    if (ps->settings.sheet.empty())
        ps->settings.sheet.push_back(s);
    else
        ps->settings.sheet[0] = s;
}

void EquipDropParticle::InitCreate(float x, float y, int sortorder, const eng::Sprite& equip) {
    SetSheet(equip);
    Place(x, y, sortorder);
}

void ArmDropParticle::InitCreate(float x, float y, int sortorder, const eng::Sprite& head, float scale) {
    ReadMain();
    armReports_ = true;
    // Equal minimum and maximum leave no random spread, so the piece appears at exactly the given
    // scale.
    if (PsMain) PsMain->sizeMin = PsMain->sizeMax = scale;
    SetSheet(head);
    Place(x, y, sortorder + 1);
}

const TemplateRef* ZombieHeadParticle::PoolKey() const { return &GameConf::Get().ZombieHeadParticle; }

void ZombieHeadParticle::InitCreate(float x, float y, int sortorder, const eng::Sprite& head, bool inWater,
                                    float scale) {
    ReadMain();
    SetSheet(head);
    Place(x, y, sortorder + 1);
    if (PsMain) PsMain->sizeMin = PsMain->sizeMax = scale;
    // A reused head may still have a routine from its last use; left running, it would move or
    // release the head in the middle of the new one.
    StopRoutine(pause_);
    pause_ = StartRoutine(StartPause(inWater));
}

eng::Routine ZombieHeadParticle::StartPause(bool inWater) {
    // Waits one physics step before restarting the particles.
    co_await eng::FixedStep();
    eng::ParticleSystem* ps = Ps.Get();
    if (ps) {
        ps->Restart();
        // Pausing one step (0.02) before the duration ends keeps the last particle on screen; a
        // duration of 1 pauses at 0.98.
        co_await eng::Wait(ps->settings.duration - kStep);
        ps->Pause();
    }
    if (inWater) {
        Release();
        co_return;
    }
    eng::Random& rng = world().random();
    const float d = rng.Range(-1.0f, 1.0f);
    const float h = rng.Range(0.08f, 0.2f);
    const float y0 = transform()->position().y;
    // The rise is 2.0 * 0.02 = 0.04 a step and the fall 0.02, so the head drops at half the speed.
    // With h = 0.1 it climbs three steps to 0.12 and needs about six to come down. The sideways
    // drift d keeps its direction throughout.
    while (transform()->position().y < y0 + h) {
        co_await eng::FixedStep();
        transform()->Translate({d * kStep, 2.0f * kStep});
    }
    while (transform()->position().y > y0) {
        co_await eng::FixedStep();
        transform()->Translate({d * kStep, -kStep});
    }
    co_await eng::Wait(kSettleWait);
    Release();
}

void DropParticle::RegisterClasses(eng::World& world) {
    world.templates()
        .RegisterBehaviour<EquipDropParticle>("EquipDropParticle")
        .Field("Ps", &PoolParticle::Ps);
    world.templates().RegisterBehaviour<ArmDropParticle>("ArmDropParticle").Field("Ps", &PoolParticle::Ps);
    world.templates()
        .RegisterBehaviour<ZombieHeadParticle>("ZombieHeadParticle")
        .Field("Ps", &PoolParticle::Ps);
}
