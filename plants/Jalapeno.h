#pragma once
#include "plants/PlantBase.h"

// The jalapeno swells through "explode" and then burns its whole lane: every zombie and enemy
// plant less than 15 from it in the lane takes 1800 (after the fire thawed it), friendly units
// there are only thawed, ice roads of the lane melt, ladders burn and snow clears, and a row of
// flames runs along the lane (JalapenoBoom). Like the cherry bomb the fire is its deathrattle.
class Jalapeno : public PlantBase {
public:
    static constexpr float kReach = 15.0f;

    PlantType plantType() const override { return PlantType::Jalapeno; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForAll() override;
    void DeadrattleEvent() override { Boom(); }
    // Woken, it goes off at once.
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;

    // The fire (nothing without a cell).
    void Boom();
};
