#pragma once
#include "engine/base/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

struct Grid;
class PlantBase;

// The one strike object of the sky. Aimed at a cell (with the lightning-rod plant chosen to take
// it, if any), it shows the bolt, claps, and 0.6 s later either hands the strike to the rod plant
// or hurts the plants of the 3 x 3 square around the cell (300) and the zombies of its yard
// nearer than 2.6 to the cell's centre (600). The object is switched off 0.1 s after that.
class Lightning : public eng::Behaviour {
public:
    static constexpr float kPlantDamage = 300.0f;
    static constexpr int kZombieDamage = 600;
    static constexpr float kZombieReach = 2.6f;
    static constexpr float kSpotHeight = 11.0f;

    eng::Ref<eng::ParticleSystem> MainLightning;  // the bolt
    eng::Ref<eng::ParticleSystem> SubLightning;   // its upper part, at the yard's top edge
    eng::Ref<eng::GameObject> MainSpotLight;      // a light 11 above the cell
    eng::Ref<eng::GameObject> AllLight;           // off at the strike, on again 0.3 s later

    // Strikes grid; plant is the clematis or umbrella leaf that takes it, or none. The caller
    // switches the object on first.
    void LightGrid(Grid* grid, PlantBase* plant);

    // The cell of the running strike (none between strikes, or once a battle reset retired it).
    Grid* StruckGrid() const { return grid_.Get(); }
    // Builds the strike object with its bolt and lights under parent (switched off).
    static Lightning* Create(eng::World& world, eng::Transform* parent);

private:
    eng::Routine Strike(eng::Ref<PlantBase> plant);
    // On a guest the cell's own rod plant takes the strike (the host's records tell it the rest).
    bool GuestRodTakes() const;
    void Damage();

    // By handle: the strike waits, and a battle reset may retire the cell meanwhile.
    eng::Ref<Grid> grid_;
    eng::RoutineHandle strike_;
};
