#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class ClipPlayer;
class World;
}  // namespace eng
class Tanglekelp;
class ZombieBase;

// The kelp's tendrils around a seized zombie: they close (0.3 s) and then sink 1.8 in 0.45 s,
// pulling a zombie that will drown down with them; at the end the zombie drowns or takes 500
// and the kelp dies with a splash. Pooled (template GameConf.Tanglekelpgrab, child clip
// "TanglekelpGrab").
class Tanglekelpgrab : public eng::Behaviour {
public:
    static constexpr float kSinkSpeed = 4.0f;  // units per second of the physics step
    static constexpr int kSurvivorHurt = 500;

    eng::Ref<Tanglekelp> Tanglekelp_;
    eng::Ref<ZombieBase> zombie;
    int attackValue = 0;
    bool isGrabZombie = false;  // the zombie drowns

    void Init(Tanglekelp* tanglekelp, ZombieBase* zombie, int attackvalue);
    void Over();

    static void RegisterClass(eng::World& world);

private:
    eng::Routine Grab();
    eng::Ref<eng::ClipPlayer> clip_;
    float kelpY_ = 0.0f;
};
