#pragma once
#include "plants/SunFlower.h"

// The twin sunflower, an upgrade placed on a sunflower: it keeps the sunflower's timer and shade
// roll and makes two suns of the sunflower's value at each call.
class TwinSunflower : public SunFlower {
public:
    PlantType plantType() const override { return PlantType::TwinSunflower; }
    void InstantiateSun() override;
};
