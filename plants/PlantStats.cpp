/*
 * Reads the plant stat table from JSON into one row per kind and serves the rows by PlantType.
 * Each known key maps to a small reader that checks the value's type before it writes the field.
 * Load layers three sources: the defaults in PlantStats, then the file's \"defaults\" object, then
 * the kind's own entry. Faults are gathered as text and logged at the end instead of stopping the
 * load, so one bad value costs only its own field. Of and Get go through the current World, whose
 * table is loaded when it is first asked for.
 */
#include "plants/PlantStats.h"

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace {

using Json = nlohmann::json;
// Reads one key into a row; false when the value has the wrong type.
using Reader = std::function<bool(const Json&, PlantStats&)>;

// Builds the reader for a bool, int or number field. The checks are strict because the JSON
// library would otherwise convert between number types: 100.0 is refused for an int such as cost,
// while a float such as cd takes both 7 and 7.5. A refused value leaves the field as it was.
template <class T>
Reader Plain(T PlantStats::*member) {
    return [member](const Json& j, PlantStats& s) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
        } else if constexpr (std::is_same_v<T, int>) {
            if (!j.is_number_integer()) return false;
        } else {
            if (!j.is_number()) return false;
        }
        s.*member = j.get<T>();
        return true;
    };
}

Reader Vec(eng::Vec2 PlantStats::*member) {
    return [member](const Json& j, PlantStats& s) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
        s.*member = {j[0].get<float>(), j[1].get<float>()};
        return true;
    };
}

Reader Kind(PlantType PlantStats::*member) {
    return [member](const Json& j, PlantStats& s) {
        if (!j.is_string()) return false;
        std::string name = j.get<std::string>();
        PlantType t = PlantTypeFromName(name);
        // An unknown name comes back as Nope, so Nope counts as valid only when the file spells it
        // out.
        if (t == PlantType::Nope && name != "Nope") return false;
        s.*member = t;
        return true;
    };
}

// The keys are the file's spelling and have to match it exactly. A new PlantStats field needs an
// entry here, or ReadRow reports its key as unknown.
const std::map<std::string, Reader>& Readers() {
    static const std::map<std::string, Reader> readers = {
        {"class",
         [](const Json& j, PlantStats& s) {
             if (!j.is_string()) return false;
             s.className = j.get<std::string>();
             return true;
         }},
        {"currency",
         [](const Json& j, PlantStats& s) {
             if (!j.is_string() || (j != "sun" && j != "moon")) return false;
             s.payInMoon = j == "moon";
             return true;
         }},
        {"cost", Plain(&PlantStats::cost)},
        {"cd", Plain(&PlantStats::cd)},
        {"MaxHp", Plain(&PlantStats::MaxHp)},
        {"attackValue", Plain(&PlantStats::attackValue)},
        {"animSpeed", Plain(&PlantStats::animSpeed)},
        {"isShroom", Plain(&PlantStats::isShroom)},
        {"isHaveSpecialCheck", Plain(&PlantStats::isHaveSpecialCheck)},
        {"isProtectPlant", Plain(&PlantStats::isProtectPlant)},
        {"BasePlant", Kind(&PlantStats::BasePlant)},
        {"BasePlantSunNum", Plain(&PlantStats::BasePlantSunNum)},
        {"offSet", Vec(&PlantStats::offSet)},
        {"ZombieCanEat", Plain(&PlantStats::ZombieCanEat)},
        {"CanPlaceOnWaterCarry", Plain(&PlantStats::CanPlaceOnWaterCarry)},
        {"CanPlaceOnGrass", Plain(&PlantStats::CanPlaceOnGrass)},
        {"CanPlaceOnWater", Plain(&PlantStats::CanPlaceOnWater)},
        {"CanPlaceOnHardGround", Plain(&PlantStats::CanPlaceOnHardGround)},
        {"CanCarryed", Plain(&PlantStats::CanCarryed)},
        {"CanCarryOtherPlant", Plain(&PlantStats::CanCarryOtherPlant)},
        {"CanProtect", Plain(&PlantStats::CanProtect)},
        {"CarryOffset", Vec(&PlantStats::CarryOffset)},
        {"IsZombiePlant", Plain(&PlantStats::IsZombiePlant)},
        {"SnowHurt", Plain(&PlantStats::SnowHurt)},
        {"FrozenEvolution", Kind(&PlantStats::FrozenEvolution)},
        {"IsLowPlant", Plain(&PlantStats::IsLowPlant)},
        {"HaveShadow", Plain(&PlantStats::HaveShadow)},
        {"needFlatDead", Plain(&PlantStats::needFlatDead)},
        {"canFrozen", Plain(&PlantStats::canFrozen)},
        {"canIce", Plain(&PlantStats::canIce)},
    };
    return readers;
}

// Applies every key of `obj` to `row`; faults go to `errors` with the place named.
void ReadRow(const Json& obj, PlantStats& row, const std::string& where, std::vector<std::string>& errors) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        // Load has already used \"type\" to choose the row; it has no reader and would be reported
        // as unknown.
        if (it.key() == "type") continue;
        // A fault is recorded and the loop goes on, so the other keys of the row still apply. A
        // text value for cost in the fourth entry gives \"kinds[3]: bad value for cost\" and the
        // cost from the defaults stays.
        auto r = Readers().find(it.key());
        if (r == Readers().end())
            errors.push_back(where + ": unknown key " + it.key());
        else if (!r->second(it.value(), row))
            errors.push_back(where + ": bad value for " + it.key());
    }
}

// What Row returns for a kind out of range. Its type is Nope, so a caller that needs the kind it
// asked for cannot read it from here.
const PlantStats kBase{};

}  // namespace

const PlantStatTable& PlantStatTable::Get() {
    eng::World* w = eng::World::Current();
    if (!w) {
        // Static because a reference is returned. It is not loaded from the file, so its rows hold
        // just the built-in values.
        static const PlantStatTable empty;
        return empty;
    }
    return In(*w);
}

const PlantStatTable& PlantStatTable::In(eng::World& world) {
    // This has to be asked before Service, which creates the table when it is missing. A load that
    // fails is not tried again, because the table exists from then on.
    bool fresh = world.FindService<PlantStatTable>() == nullptr;
    PlantStatTable& table = world.Service<PlantStatTable>();
    if (fresh) table.Load(eng::AssetPath("config/plants.json").string());
    return table;
}

const PlantStats& PlantStatTable::Of(PlantType type) { return Get().Row(type); }

const PlantStats& PlantStatTable::Row(PlantType type) const {
    int v = static_cast<int>(type);
    if (v < 1 || v > kPlantTypeCount) return kBase;
    return rows_[static_cast<size_t>(v)];
}

std::vector<std::string> PlantStatTable::Load(const std::string& path) {
    std::vector<std::string> errors;
    // Resets the rows first, so a second Load keeps nothing of the one before, and gives each row
    // its type and class name even if the file cannot be read.
    for (int v = 0; v <= kPlantTypeCount; ++v) {
        rows_[static_cast<size_t>(v)] = PlantStats{};
        rows_[static_cast<size_t>(v)].type = static_cast<PlantType>(v);
        rows_[static_cast<size_t>(v)].className = PlantTypeName(static_cast<PlantType>(v));
    }
    std::ifstream in(path);
    // With exceptions switched off, a syntax error yields a discarded value, which is tested
    // below.
    Json j = in ? Json::parse(in, nullptr, false) : Json();
    if (!in) {
        errors.push_back("plant stat table missing: " + path);
    } else if (j.is_discarded() || !j.is_object()) {
        errors.push_back("plant stat table is not valid JSON: " + path);
    } else {
        // These reach only the kinds that are listed. If the file's defaults set cost to 50, a
        // listed kind without a cost gets 50, but a kind missing from the list keeps the built-in
        // 100.
        PlantStats defaults;
        if (j.contains("defaults") && j["defaults"].is_object())
            ReadRow(j["defaults"], defaults, "defaults", errors);
        bool seen[kPlantTypeCount + 1] = {};
        // The conditional makes a value of its own, which the const reference keeps alive. A
        // missing list gives null: one error here, no pass through the loop, and then one error
        // for each kind below.
        const Json& kinds = j.contains("kinds") ? j["kinds"] : Json();
        if (!kinds.is_array()) errors.push_back("plant stat table has no kinds list");
        for (size_t i = 0; kinds.is_array() && i < kinds.size(); ++i) {
            const Json& k = kinds[i];
            std::string where = "kinds[" + std::to_string(i) + "]";
            // A missing type, a type that is not text and an unknown name all end as Nope, which
            // the range test rejects.
            PlantType t = k.is_object() && k.contains("type") && k["type"].is_string()
                              ? PlantTypeFromName(k["type"].get<std::string>())
                              : PlantType::Nope;
            int v = static_cast<int>(t);
            if (v < 1 || v > kPlantTypeCount) {
                errors.push_back(where + ": no plant kind");
                continue;
            }
            // The first entry of a kind wins; a later one is reported and ignored as a whole.
            if (seen[v]) {
                errors.push_back(where + ": " + PlantTypeName(t) + " listed twice");
                continue;
            }
            seen[v] = true;
            PlantStats row = defaults;
            row.type = t;
            // Set after the copy and before ReadRow: a \"class\" key in the kind's own entry
            // replaces this name, while one in the defaults is overwritten here.
            row.className = PlantTypeName(t);
            ReadRow(k, row, where, errors);
            rows_[static_cast<size_t>(v)] = row;
        }
        for (int v = 1; v <= kPlantTypeCount; ++v)
            if (!seen[v])
                errors.push_back(std::string("plant stat table lacks ") +
                                 PlantTypeName(static_cast<PlantType>(v)));
    }
    // In drops the returned list, so the log is where faults of the normal load show up.
    for (const std::string& e : errors) eng::Log::Error(e);
    return errors;
}
