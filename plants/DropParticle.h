#pragma once
#include "engine/time/Routine.h"
#include "plants/PoolParticle.h"

// The three effects of parts falling off a zombie, started through InitCreate only: a piece of
// equipment, an arm, a head. Each shows the piece as the particle sheet's sprite at the given
// place and draw order.
class DropParticle : public PoolParticle {
public:
    // The particle system's main settings, read once and kept (arm and head).
    eng::ParticleSettings* PsMain = nullptr;

    const TemplateRef* PoolKey() const override { return nullptr; }
    void OnPsStopped() override {}
    static void RegisterClasses(eng::World& world);

protected:
    void ReadMain();
    void Place(float x, float y, int groupOrder);
    void SetSheet(const eng::Sprite& s);
};

class EquipDropParticle : public DropParticle {
public:
    void InitCreate(float x, float y, int sortorder, const eng::Sprite& equip);
};

class ArmDropParticle : public DropParticle {
public:
    bool ReportsStop() const override { return armReports_; }
    void InitCreate(float x, float y, int sortorder, const eng::Sprite& head, float scale);

private:
    bool armReports_ = false;
};

// Plays its particles once, freezes the head as the last particle shows it, then (on land) hops
// it sideways and lets it settle before it goes back to the pool; in water it goes at once.
class ZombieHeadParticle : public DropParticle {
public:
    static constexpr float kSettleWait = 0.5f;

    const TemplateRef* PoolKey() const override;
    bool ReportsStop() const override { return false; }
    void InitCreate(float x, float y, int sortorder, const eng::Sprite& head, bool inWater, float scale);

private:
    eng::Routine StartPause(bool inWater);
    eng::RoutineHandle pause_;
};
