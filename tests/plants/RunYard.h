#pragma once
// Pieces the headless runs share: a battle on the back yard and a plant put down the way a
// player's card puts it.
#include <gtest/gtest.h>

#include "board/Placement.h"
#include "core/GameConf.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "support/BattleFixture.h"

namespace test {

// The battle of BattleFixture::Battle, fought on one back yard (lanes 2 and 3 are its pool).
inline MapBase* BackYardBattle(BattleFixture& f) {
    f.BattleOn({TemplateRef("BackYard")});
    return f.Yard();
}

// A plant of the kind put on the cell through the placement rules, free of charge: they must
// allow it there (a lily pad first for the kinds that need one); null when they do not.
inline PlantBase* PlaceAsPlayer(PlantType kind, Grid* cell) {
    Placement* rules = Placement::Find();
    PlantBase* p = PlantManager::Instance()->GetNewPlant(kind);
    if (!rules || !p || !cell) return nullptr;
    if (!rules->CheckPlant(p, cell, NeedSunCode::Free, "")) {
        ADD_FAILURE() << "the placement rules refuse a " << PlantTypeName(kind) << " on cell ("
                      << cell->Point.x << ", " << cell->Point.y << ")";
        p->Dead({.synClient = true});
        return nullptr;
    }
    return rules->PlantConfirm(p, cell, NeedSunCode::Free, PlaceCode::Ordinary, "") ? p : nullptr;
}

// A plant of the kind set straight onto an empty land cell as its main plant, outside the bank.
inline PlantBase* PlaceOnLand(PlantType kind, Grid* cell) {
    PlantManager* plants = PlantManager::Instance();
    PlantBase* p = plants ? plants->GetNewPlant(kind) : nullptr;
    if (!p || !cell) return nullptr;
    p->InitForPlace(cell, 14, false);
    cell->currPlantBase = p;
    plants->AddPlant(p);
    return p;
}

}  // namespace test
