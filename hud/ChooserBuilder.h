#pragma once
#include <string>
#include <vector>

#include "core/GameTypes.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng
class SeedBank;
class SeedChooser;
class Shovel;
class ZombieChooser;

// The battle screen's choosers and shovel, built into the interface canvas from the card table
// (assets/config/cardtable.json). Both choosers start parked off screen and the shovel hidden:
// the battle shows them.
namespace ChooserBuilder {

// One card of the table as the file gives it.
struct CardRow {
    PlantType plant = PlantType::Nope;
    ZombieType zombie = ZombieType::Nope;
    int cost = 0;
    float cd = 7.5f;
    bool isNeedSun = true;
};
struct CardTable {
    std::vector<std::vector<CardRow>> plantPages, zombiePages;
};
// The card table's text, page by page. Rows naming a card the game does not know or holding a
// value of the wrong type are logged and left out; text that is not a table gives no pages.
CardTable ReadCardTable(const std::string& text);

// Builds both choosers (once per World) and wires the seed bank's card-cost lookups to them.
void BuildChoosers(eng::World& world, eng::GameObject* canvas);
// The shovel's slot and picture at the top of the screen, hidden (scale 0) until a battle that
// has it opens.
Shovel* BuildShovel(eng::World& world, eng::GameObject* canvas);
// Points the bank's card lookups, flying cards and shovel cancel at the choosers and the shovel.
void WireBank(SeedBank* bank);
// Shows the chooser a bank kind needs and the switch between the choosers (the interface shell
// may take this over).
void SetChooserType(SeedBankType type);

}  // namespace ChooserBuilder
