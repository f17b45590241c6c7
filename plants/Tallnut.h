#pragma once
#include "plants/WallNut.h"

// The tall-nut: the wall-nut's big brother (twice its hit points, the same stages, chips and
// damage rule). Pole-vaulters and pogo zombies bonk against it (they test its plantType). A
// fatal bite also gulps it down with a sound of its own.
class Tallnut : public WallNut {
public:
    PlantType plantType() const override { return PlantType::Tallnut; }
    void HpUpdateEvents(ZombieBase* zombie, bool isFlat) override;
};
