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

// A cell that takes a plant of its own: not a puddle, an ice trail, a gravestone or a crater,
// nothing standing on it (a lily pad alone takes the plant on top).
inline bool Free(const Grid* g) {
    return g && !g->isHavePuddle && !g->isOccupied && g->IceRoadNum() <= 0 && !g->HaveGraveStone() &&
           !g->HaveCrater() && !Standing(g);
}

// The sun producers: the sunflower, the sun-shroom and the twin sunflower.
inline bool IsProducer(PlantType kind) {
    return kind == PlantType::SunFlower || kind == PlantType::SunShroom || kind == PlantType::TwinSunflower;
}

}  // namespace defencecells
