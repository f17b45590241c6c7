#pragma once
#include "plants/SunFlower.h"

// The heron's bill: a small producer zombies walk past. Its first sun comes after a whole
// period, and each is worth 10 plus 2 for each full 3 of light on its cell.
class Heronsbill : public SunFlower {
public:
    PlantType plantType() const override { return PlantType::Heronsbill; }
    void InstantiateSun() override;

    static float HeronValue(int lightNum) { return static_cast<float>(lightNum / 3 * 2 + 10); }

protected:
    float FirstCall() const override { return createSunTime; }
};
