#include "core/LV.h"

// The level scripts of the adventure, by level id: 10001..10051 for the first world,
// 20001..20020 for the swamp world. Each level catalogue adds its entries here.
const std::unordered_map<int, LV::Script>& LV::Scripts() {
    static const std::unordered_map<int, Script> table = {};
    return table;
}
