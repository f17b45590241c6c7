#pragma once
#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"

class ZombieBase;
struct Grid;

// A plant on a cell. (Interface first: the board reads these fields and calls these operations;
// the plants' own life cycle, damage routing and looks replace the bodies below.)
class PlantBase : public eng::Behaviour {
public:
    PlantType plantType = PlantType::PeaShooter;
    bool isHypno = false;
    bool ZombieCanEat = true;
    float MaxHp = 300.0f;
    float Hp = 300.0f;
    eng::Ref<Grid> grid;               // the cell it stands on; reads empty once the cell is retired
    eng::Ref<PlantBase> CarryPlant;    // the plant carried on this carrier
    eng::Ref<PlantBase> ProtectPlant;  // the protecting plant around this one
    bool isFlashing = false;
    bool isDead = false;

    // Hurts the plant; a flat hit passes through every plant of the stack.
    virtual void Hurt(float damage, eng::Vec2 dir, ZombieBase* zombie, bool isFlat);
    // Removes the plant from its cell and the scene.
    virtual void Dead(bool isFlat, float wait, bool synClient, bool deathrattle);
    void StartFlash() { isFlashing = true; }
    void StopFlash() { isFlashing = false; }
};
