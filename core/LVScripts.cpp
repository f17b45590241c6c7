#include "core/LV.h"

// The level scripts of the adventure, by level id: 10001..10051 for the first world,
// 20001..20020 for the swamp world. Each level catalogue (levels/) registers its scripts from its
// own file with LAWN_REGISTER_LEVEL, so the core holds no level of its own.
std::map<int, LV::Script>& LV::Scripts() {
    static std::map<int, Script> table;
    return table;
}

bool LV::RegisterScript(int LVId, Script script) {
    if (!script) return false;
    return Scripts().emplace(LVId, script).second;
}

LV::Script LV::ReplaceScript(int LVId, Script script) {
    auto& table = Scripts();
    auto it = table.find(LVId);
    Script was = it == table.end() ? nullptr : it->second;
    if (script)
        table[LVId] = script;
    else if (it != table.end())
        table.erase(it);
    return was;
}
