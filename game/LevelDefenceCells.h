#pragma once
// What the scripted defence (game/LevelDefence.h) reads off a cell, shared by its files.
#include "core/GameTypes.h"
#include "core/Grid.h"
#include "plants/PlantBase.h"

namespace defencecells {

// What stands on the cell for the defender: the plant in a carrier (a lily pad, a flower pot),
// else the main plant.
inline PlantBase* Standing(const Grid* g) {
    PlantBase* p = g ? g->CurrPlantBase() : nullptr;
    if (p && p->CanCarryOtherPlant()) return p->CarryPlant.Get();
    return p;
}

// The sun producers: the sunflower, the sun-shroom and the twin sunflower.
inline bool IsProducer(PlantType kind) {
    return kind == PlantType::SunFlower || kind == PlantType::SunShroom || kind == PlantType::TwinSunflower;
}

}  // namespace defencecells
