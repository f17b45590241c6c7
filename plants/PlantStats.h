#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Vec2.h"
#include "engine/scene/WorldService.h"

namespace eng {
class World;
}

// One kind's row of the plant stat table (assets/config/plants.json): its card values and the
// constants its PlantBase properties return. A kind that leaves a value out keeps the table's
// "defaults", which are the base values every kind starts from.
struct PlantStats {
    PlantType type = PlantType::Nope;
    std::string className;  // the behaviour class its template carries
    // Card values: cost in the card's currency and cool-down in seconds.
    int cost = 100;
    float cd = 7.5f;
    bool payInMoon = false;

    float MaxHp = 300.0f;
    int attackValue = 0;
    // The kind's own play rate of its body clip (attack pace); InitForAll starts from it.
    float animSpeed = 1.0f;
    bool isShroom = false;  // the sleep rule: mushrooms sleep by day, the others at night 1 in 8
    bool isHaveSpecialCheck = false;
    bool isProtectPlant = false;
    PlantType BasePlant = PlantType::Nope;  // the upgrade base
    int BasePlantSunNum = -1;
    eng::Vec2 offSet{};
    bool ZombieCanEat = true;
    bool CanPlaceOnWaterCarry = true;
    bool CanPlaceOnGrass = true;
    bool CanPlaceOnWater = false;
    bool CanPlaceOnHardGround = false;
    bool CanCarryed = true;
    bool CanCarryOtherPlant = false;
    bool CanProtect = true;
    eng::Vec2 CarryOffset{};
    bool IsZombiePlant = false;
    bool SnowHurt = true;
    PlantType FrozenEvolution = PlantType::Nope;
    bool IsLowPlant = false;
    bool HaveShadow = true;
    // Settings every set-up of the kind makes (InitForAll).
    bool needFlatDead = true;
    bool canFrozen = true;
    bool canIce = true;
};

// The stat table of all 56 kinds, read from the assets on first use. A damaged file or row is
// logged; the kinds it fails to describe keep the base defaults, so the game goes on.
class PlantStatTable : public eng::WorldService {
public:
    // The current World's table (an empty World's table outside one).
    static const PlantStatTable& Get();
    // The row of a kind; the base defaults for Nope or a value outside 1..56.
    static const PlantStats& Of(PlantType type);
    // That World's table, read on first use.
    static const PlantStatTable& In(eng::World& world);

    const PlantStats& Row(PlantType type) const;
    // Reads a table file; returns the faults found (also logged), empty when all is well.
    std::vector<std::string> Load(const std::string& path);

private:
    std::array<PlantStats, kPlantTypeCount + 1> rows_{};  // index = PlantType value
};
