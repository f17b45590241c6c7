/*
 * Turns the JSON zombie table into rows held per World and answers lookups by type, by class and
 * sub-kind, and by key. Load blanks the old rows and indexes, reads the defaults, then builds each
 * kind on a copy of them through the reader maps; a row is stored and indexed only once it has no
 * faults. Faults are gathered as text, logged and returned, so one bad kind does not stop the
 * others. The indexes hold pointers into rows_, so its entries must stay in place. A type or class
 * without a row gets the defaults, while Find gives null.
 */
#include "zombies/ZombieStats.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/GameConf.h"
#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace {

using Json = nlohmann::json;
// Reads one key into a row; an empty string when all is well, else what is wrong with the value.
using Reader = std::function<std::string(const Json&, ZombieStats&)>;

ZombieType TypeFromName(const std::string& name) {
    // Relies on the type values running from 1 to kZombieTypeCount without a gap. Nope tells the
    // caller that no name matched.
    for (int v = 1; v <= kZombieTypeCount; ++v)
        if (name == ZombieTypeName(static_cast<ZombieType>(v))) return static_cast<ZombieType>(v);
    return ZombieType::Nope;
}

bool IsTemplateName(const std::string& name) {
    const std::vector<std::string>& names = GameConf::Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

Reader Int(int ZombieStats::*member, int least) {
    return [member, least](const Json& j, ZombieStats& s) -> std::string {
        if (!j.is_number_integer()) return "not a whole number";
        // Tested as 64 bits before it is narrowed, so 5000000000 is refused instead of wrapping
        // into an int. The lower bound differs by key: weight may be -1, MaxHp starts at 0.
        if (j.get<int64_t>() < least || j.get<int64_t>() > 1000000) return "out of range";
        s.*member = j.get<int>();
        return {};
    };
}

Reader Float(float ZombieStats::*member) {
    return [member](const Json& j, ZombieStats& s) -> std::string {
        if (!j.is_number()) return "not a number";
        const double v = j.get<double>();
        // Written as a negated range so that a NaN, for which both comparisons are false, would be
        // refused as well.
        if (!(v >= 0.0 && v <= 100000.0)) return "out of range";
        s.*member = static_cast<float>(v);
        return {};
    };
}

Reader Bool(bool ZombieStats::*member) {
    return [member](const Json& j, ZombieStats& s) -> std::string {
        if (!j.is_boolean()) return "not true or false";
        s.*member = j.get<bool>();
        return {};
    };
}

Reader Text(std::string ZombieStats::*member) {
    return [member](const Json& j, ZombieStats& s) -> std::string {
        if (!j.is_string()) return "not a string";
        s.*member = j.get<std::string>();
        return {};
    };
}

// Thresholds from the highest down; `endsAtZero`: the last is 0 (a door's).
Reader Stages(std::vector<int> ZombieStats::*member, bool endsAtZero) {
    return [member, endsAtZero](const Json& j, ZombieStats& s) -> std::string {
        if (!j.is_array()) return "not a list";
        // Collected apart and moved into the row only after the last check, so a bad list leaves
        // the stages inherited from the defaults as they were.
        std::vector<int> out;
        for (const Json& v : j) {
            if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 1000000)
                return "a stage that is not a whole number of hit points";
            out.push_back(v.get<int>());
        }
        // Strictly descending: 370, 200, 0 passes and 370, 370 does not. An empty list passes too
        // and means no stages, for which MaxDoorHp gives 0.
        for (size_t i = 1; i < out.size(); ++i)
            if (out[i] >= out[i - 1]) return "stages not from the highest down";
        if (endsAtZero && !out.empty() && out.back() != 0) return "the last stage is not 0";
        s.*member = std::move(out);
        return {};
    };
}

const std::map<std::string, Reader>& StatReaders() {
    static const std::map<std::string, Reader> readers = {
        {"weight", Int(&ZombieStats::weight, -1)},
        {"MaxHp", Int(&ZombieStats::MaxHp, 0)},
        {"attackValue", Float(&ZombieStats::attackValue)},
        {"AnToSpeed", Float(&ZombieStats::AnToSpeed)},
        {"armBelow", Int(&ZombieStats::armBelow, 0)},
        {"equip", Text(&ZombieStats::equip)},
        {"stages", Stages(&ZombieStats::stages, false)},
        {"door", Text(&ZombieStats::door)},
        {"doorStages", Stages(&ZombieStats::doorStages, true)},
        {"speed",
         [](const Json& j, ZombieStats& s) -> std::string {
             if (j.is_number()) {
                 const double v = j.get<double>();
                 if (!(v >= 0.0 && v <= 1000.0)) return "out of range";
                 s.speed = static_cast<float>(v);
                 return {};
             }
             // [3, 5] sets rollsSpeed with bounds 3 and 5, and speed takes the low end, 3, so it
             // holds a usable value before a roll. The low end must be above 0, while a plain
             // speed may be 0.
             if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
                 const double a = j[0].get<double>(), b = j[1].get<double>();
                 if (!(a > 0.0 && b >= a && b <= 1000.0)) return "not a range from low to high";
                 s.rollsSpeed = true;
                 s.speedMin = static_cast<float>(a);
                 s.speedMax = static_cast<float>(b);
                 s.speed = s.speedMin;
                 return {};
             }
             return "neither a number nor a [low, high] range";
         }},
        {"own",
         [](const Json& j, ZombieStats& s) -> std::string {
             if (!j.is_object()) return "not an object of numbers";
             for (auto it = j.begin(); it != j.end(); ++it) {
                 if (!it.value().is_number()) return it.key() + " is not a number";
                 // Adds to the numbers copied from the defaults row, so a kind overrides the names
                 // it gives and inherits the others.
                 s.own[it.key()] = it.value().get<float>();
             }
             return {};
         }},
    };
    return readers;
}

// Keys accepted only in the kinds list. Load passes kindKeys false for the defaults, so a class or
// template there is reported as an unknown key.
const std::map<std::string, Reader>& KindReaders() {
    static const std::map<std::string, Reader> readers = {
        {"class", Text(&ZombieStats::className)},
        {"noClass",
         [](const Json& j, ZombieStats& s) -> std::string {
             if (!j.is_boolean()) return "not true or false";
             // Inverted on the way in: noClass true gives hasClass false, which lets Load accept
             // the row without a class name.
             s.hasClass = !j.get<bool>();
             return {};
         }},
        {"sub", Int(&ZombieStats::sub, 0)},
        {"template",
         [](const Json& j, ZombieStats& s) -> std::string {
             if (!j.is_string()) return "not a string";
             const std::string name = j.get<std::string>();
             if (!IsTemplateName(name)) return "\"" + name + "\" is not a template of the game";
             s.tmpl = TemplateRef(name.c_str());
             return {};
         }},
        {"factory", Bool(&ZombieStats::factory)},
        {"lane",
         [](const Json& j, ZombieStats& s) -> std::string {
             static const std::map<std::string, ZombieLaneRule> rules = {
                 {"any", ZombieLaneRule::None},
                 {"dry", ZombieLaneRule::DryLane},
                 {"dryIceIsWater", ZombieLaneRule::DryLaneIceIsWater},
                 {"targetCell", ZombieLaneRule::TargetCell}};
             // A value that is not a string goes straight to end(), because get<std::string> on it
             // would throw.
             auto it = j.is_string() ? rules.find(j.get<std::string>()) : rules.end();
             if (it == rules.end()) return "not one of any, dry, dryIceIsWater, targetCell";
             s.lane = it->second;
             return {};
         }},
    };
    return readers;
}

// Applies every key of `obj`; the faults go to `faults`.
void ReadKeys(const Json& obj, ZombieStats& row, bool kindKeys, std::vector<std::string>& faults) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        // Load reads type and name itself, and note is ignored, so none of the three counts as
        // unknown.
        if (key == "type" || key == "name" || key == "note") continue;
        const Reader* reader = nullptr;
        if (auto r = StatReaders().find(key); r != StatReaders().end()) reader = &r->second;
        if (kindKeys)
            if (auto r = KindReaders().find(key); r != KindReaders().end()) reader = &r->second;
        // An unknown key is a fault, so a misspelt one shows up in the log, and a kind that has
        // one is left out. Reading goes on, so one load reports the other faults too.
        if (!reader) {
            faults.push_back("unknown key " + key);
            continue;
        }
        if (std::string fault = (*reader)(it.value(), row); !fault.empty())
            faults.push_back("bad value for " + key + ": " + fault);
    }
}

}  // namespace

float ZombieStats::Own(const std::string& key) const {
    auto it = own.find(key);
    if (it != own.end()) return it->second;
    // insert yields true only for a new key, so the error is logged once however often the number
    // is asked for. A reload blanks the row and this set with it.
    if (missingOwn.insert(key).second)
        eng::Log::Error("zombie table: row " + (name.empty() ? std::string("defaults") : name) +
                        " lacks its own number \"" + key + "\"");
    return 0.0f;
}

const ZombieStatTable& ZombieStatTable::Get() {
    eng::World* w = eng::World::Current();
    if (!w) {
        // Shared by callers outside a World and never loaded, so its lookups give the struct's
        // built-in values, such as MaxHp 270.
        static const ZombieStatTable empty;
        return empty;
    }
    return In(*w);
}

const ZombieStatTable& ZombieStatTable::In(eng::World& world) {
    // Has to be asked before Service, which creates a lacking table; afterwards a new table could
    // not be told from one already loaded.
    bool fresh = world.FindService<ZombieStatTable>() == nullptr;
    ZombieStatTable& table = world.Service<ZombieStatTable>();
    if (fresh) table.Load(eng::AssetPath("config/zombies.json").string());
    return table;
}

const ZombieStats& ZombieStatTable::Of(ZombieType type) { return Get().Row(type); }

const ZombieStats& ZombieStatTable::Row(ZombieType type) const {
    const int v = static_cast<int>(type);
    // Keeps values outside the table away from the array. byType_ has one slot more than there are
    // types, so the type's value is the index itself.
    if (v < 1 || v > kZombieTypeCount) return defaults_;
    const ZombieStats* row = byType_[static_cast<size_t>(v)];
    return row ? *row : defaults_;
}

const ZombieStats& ZombieStatTable::RowOf(const std::string& className, int sub) const {
    auto it = byClass_.find(className);
    if (it == byClass_.end() || it->second.empty()) return defaults_;
    // An unknown sub-kind falls back to the class's first row in file order: with rows for sub 0
    // and 1, asking for 4 gives whichever is listed first.
    for (const ZombieStats* row : it->second)
        if (row->sub == sub) return *row;
    return *it->second.front();
}

const ZombieStats* ZombieStatTable::Find(const std::string& name) const {
    auto it = rows_.find(name);
    // A row that went away in a reload still sits in rows_ with present false, so finding the key
    // is not enough.
    return it != rows_.end() && it->second.present ? &it->second : nullptr;
}

std::vector<std::string> ZombieStatTable::Load(const std::string& path) {
    ++generation_;
    std::vector<std::string> errors;
    defaults_ = ZombieStats{};
    // Blanked in place because zombies may hold pointers to these rows. A row that the new file
    // lacks keeps its name and the struct's built-in values, with present false.
    for (auto& [key, row] : rows_) {
        std::string name = row.name;
        row = ZombieStats{};
        row.name = name;
    }
    byType_.fill(nullptr);
    byClass_.clear();
    order_.clear();

    std::ifstream in(path);
    // With the last argument false, a syntax error comes back as a discarded value instead of an
    // exception, and is reported below like other faults.
    Json j = in ? Json::parse(in, nullptr, false) : Json();
    if (!in) {
        errors.push_back("zombie table missing: " + path + "; no zombie kind can be made");
    } else if (j.is_discarded() || !j.is_object()) {
        errors.push_back("zombie table is not valid JSON: " + path + "; no zombie kind can be made");
    } else {
        if (j.contains("defaults")) {
            std::vector<std::string> faults;
            if (j["defaults"].is_object())
                ReadKeys(j["defaults"], defaults_, false, faults);
            else
                faults.push_back("not an object");
            for (const std::string& f : faults) errors.push_back("zombie table defaults: " + f);
        }
        // The const reference keeps the temporary alive for the loop. Without a kinds key it is
        // null, so is_array fails and the loop body does not run.
        const Json& kinds = j.contains("kinds") ? j["kinds"] : Json();
        if (!kinds.is_array()) errors.push_back("zombie table has no kinds list; no zombie kind can be made");
        for (size_t i = 0; kinds.is_array() && i < kinds.size(); ++i) {
            const Json& k = kinds[i];
            std::string where = "zombie table kinds[" + std::to_string(i) + "]";
            std::vector<std::string> faults;
            // Each kind starts as a copy of the defaults and lists only what differs, which is why
            // the defaults are read first.
            ZombieStats row = defaults_;
            std::string key;
            if (!k.is_object()) {
                errors.push_back(where + ": not an object; left out");
                continue;
            }
            const bool hasType = k.contains("type"), hasName = k.contains("name");
            // Equal flags mean that both or neither were given, and either way the row's key is
            // undecided.
            if (hasType == hasName) {
                errors.push_back(where + ": needs either a type or a name; left out");
                continue;
            }
            if (hasType) {
                row.type =
                    k["type"].is_string() ? TypeFromName(k["type"].get<std::string>()) : ZombieType::Nope;
                if (row.type == ZombieType::Nope) {
                    errors.push_back(where + ": " + k["type"].dump() + " is no zombie kind; left out");
                    continue;
                }
                key = ZombieTypeName(row.type);
            } else {
                key = k["name"].is_string() ? k["name"].get<std::string>() : "";
                // A name equal to a zombie type's would occupy that type's key in rows_ without
                // filling its slot in byType_.
                if (key.empty() || TypeFromName(key) != ZombieType::Nope) {
                    errors.push_back(where + ": the name " + k["name"].dump() +
                                     " is empty or a zombie type's (use \"type\"); left out");
                    continue;
                }
            }
            where += " (" + key + ")";
            // Works as a duplicate test because earlier rows were blanked: only rows stored during
            // this load have present true.
            if (Find(key)) {
                errors.push_back(where + ": listed twice; the second is left out");
                continue;
            }
            row.name = key;
            ReadKeys(k, row, true, faults);
            if (row.className.empty() && row.hasClass)
                faults.push_back("no class (mark a kind not built yet noClass)");
            if (row.factory && row.type == ZombieType::Nope)
                faults.push_back("the factory makes only typed kinds");
            if (row.factory && row.tmpl.name().empty()) faults.push_back("the factory needs its template");
            if (!row.className.empty()) {
                // RowOf tells a class's rows apart by sub alone, so a second row with the same
                // value could not be reached. byClass_ holds accepted rows only, so a kind left
                // out earlier does not claim its sub-kind.
                auto same = byClass_.find(row.className);
                if (same != byClass_.end())
                    for (const ZombieStats* other : same->second)
                        if (other->sub == row.sub)
                            faults.push_back("sub-kind " + std::to_string(row.sub) + " of " + row.className +
                                             " is already " + other->name + "'s");
            }
            if (!faults.empty()) {
                for (const std::string& f : faults) errors.push_back(where + ": " + f);
                errors.push_back(where + ": left out; the factory makes none of it");
                continue;
            }
            row.present = true;
            // A known key gives the same node as in the last load, so pointers held since then see
            // the new values. std::map nodes do not move, which lets the indexes below keep the
            // address of stored.
            ZombieStats& stored = rows_[key];
            stored = std::move(row);
            if (stored.type != ZombieType::Nope) byType_[static_cast<size_t>(stored.type)] = &stored;
            if (!stored.className.empty()) byClass_[stored.className].push_back(&stored);
            order_.push_back(&stored);
        }
        // Names each type that ended without a row, whether the file omits it or its row was left
        // out above. The rows already stored stay in use.
        for (int v = 1; v <= kZombieTypeCount; ++v)
            if (!byType_[static_cast<size_t>(v)])
                errors.push_back(std::string("zombie table lacks ") +
                                 ZombieTypeName(static_cast<ZombieType>(v)));
    }
    for (const std::string& e : errors) eng::Log::Error(e);
    return errors;
}
