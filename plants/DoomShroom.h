#pragma once
#include "plants/PlantBase.h"

// The doom-shroom: once awake it swells through "explode" at triple speed and then blasts
// everything of the other side closer than 5, leaving a mushroom cloud and a crater on its cell.
// Like the cherry bomb the blast is its deathrattle, but a sleeping doom-shroom that dies goes
// quietly.
class DoomShroom : public PlantBase {
public:
    static constexpr float kRadius = 5.0f;

    PlantType plantType() const override { return PlantType::DoomShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    // The blast itself (nothing while asleep).
    void DeadrattleEvent() override;
    // Awake it dies without the squashed look, sets off at once; asleep it keeps the look.
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;
};
