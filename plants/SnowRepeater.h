#pragma once
#include "plants/Repeater.h"

// A repeater of snow peas: the first pea chills by 1, the second by 2 and splash-chills the
// zombies around its hit by 1. Unlike the repeater it goes back to "idel" when it sees nothing.
class SnowRepeater : public Repeater {
public:
    PlantType plantType() const override { return PlantType::SnowRepeater; }
    void CheckAttack() override { PeaShooter::CheckAttack(); }
    void CreatePea() override;

protected:
    float VolleyEndSpeed() const override { return kIdleSpeed; }
};
