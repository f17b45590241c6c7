#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/TemplateRef.h"
#include "engine/scene/WorldService.h"

namespace eng {
class World;
}

// How the factory picks a kind's spawn lane when the caller asks for spawn limits.
enum class ZombieLaneRule {
    None,               // the lane asked for
    DryLane,            // a lane without open water (frozen water counts as dry)
    DryLaneIceIsWater,  // a lane without water, frozen water counting as water (the digger)
    TargetCell,         // a planted cell drawn as the target (the bungee zombie)
};

// One row of the zombie table (assets/config/zombies.json): what the game knows of a zombie kind
// as data. A row is keyed by its `ZombieType` name, or, for a sub-kind that no zombie type makes
// (the bobsled team, the pool zombies, the catapult with a bucket), by a name of its own.
// A kind's class finds its row by its class name and its sub-kind (the value the factory writes
// into its `Type`); the base's stat properties read it.
struct ZombieStats {
    std::string name;                    // the row's key: the type name, or its own name
    ZombieType type = ZombieType::Nope;  // Nope for a sub-kind without a zombie type
    std::string className;               // the class that plays it
    bool hasClass = true;                // false: the class is not in the program yet
    int sub = 0;                         // the sub-kind its class's `Type` takes
    TemplateRef tmpl;                    // the pool template
    bool factory = false;                // the factory makes it (cards, waves, summons)
    ZombieLaneRule lane = ZombieLaneRule::None;
    int weight = -1;  // its wave weight; -1 for kinds that carry none

    int MaxHp = 270;
    float attackValue = 50.0f;  // one bite (or the kind's crush, smash or blast)
    float speed = 4.7f;         // the walking speed value given at set-up (larger is slower)
    bool rollsSpeed = false;    // the host rolls the speed value at first set-up, in the range
    float speedMin = 0.0f, speedMax = 0.0f;
    float AnToSpeed = 4.7f;  // the speed value at which the walk clip plays at rate 1
    int armBelow = 180;      // the forearm falls below this many hit points; 0: it never does

    // Headgear: what it wears (a name the class knows: "cone", "bucket", "helmet", ...) and its
    // hit-point stages from the highest down (the base's HpState).
    std::string equip;
    std::vector<int> stages;
    // The door: the base's shield in front ("door", "paper", "ladder"), its stages from the
    // highest down ending at 0; the first is its full value (MaxDoorHp).
    std::string door;
    std::vector<int> doorStages;
    // Further numbers of the kind, by name (a second speed, a rolled range's bounds, ...).
    std::map<std::string, float> own;

    bool present = false;  // the table holds this row (false: the table's defaults stand in)
    mutable std::set<std::string> missingOwn;  // own numbers asked for and lacking, logged once

    int MaxDoorHp() const { return doorStages.empty() ? 0 : doorStages.front(); }
    // Hit points once the headgear is gone: the last headgear stage, or full health without one.
    int BareHp() const { return stages.empty() ? MaxHp : stages.back(); }
    // A number of the kind's own; 0 (and an error in the log, once per row and name) when the
    // row lacks it.
    float Own(const std::string& key) const;
};

// The zombie table, read from the assets on first use in a World. A damaged file is logged and
// leaves every kind out; a damaged row is logged and leaves that kind out (the factory makes
// none of it, and a zombie of its class takes the table's defaults), so the game goes on.
class ZombieStatTable : public eng::WorldService {
public:
    // The current World's table (an empty table outside one).
    static const ZombieStatTable& Get();
    // That World's table, read on first use.
    static const ZombieStatTable& In(eng::World& world);
    // The row of a kind in the current World; the defaults (present false) when it has none.
    static const ZombieStats& Of(ZombieType type);
    // Changes with every load: a zombie's cached row is looked up again after it.
    uint32_t Generation() const { return generation_; }

    const ZombieStats& Row(ZombieType type) const;
    // The row of a class's sub-kind; without one, the class's first row; without any, the
    // defaults.
    const ZombieStats& RowOf(const std::string& className, int sub) const;
    // The row of that key (a type name or a row's own name); null when there is none.
    const ZombieStats* Find(const std::string& name) const;
    const ZombieStats& Defaults() const { return defaults_; }
    // Every row read, in the file's order.
    const std::vector<const ZombieStats*>& Rows() const { return order_; }

    // Reads a table file; returns the faults found (also logged), empty when all is well.
    std::vector<std::string> Load(const std::string& path);

private:
    uint32_t generation_ = 0;
    ZombieStats defaults_;
    // Rows by key; nodes are never erased, so a zombie may keep a pointer to its row across a
    // reload (the row then holds the new values, or the defaults when it went away).
    std::map<std::string, ZombieStats> rows_;
    std::array<const ZombieStats*, kZombieTypeCount + 1> byType_{};
    std::map<std::string, std::vector<const ZombieStats*>> byClass_;  // by sub-kind, in file order
    std::vector<const ZombieStats*> order_;
};
