/*
 * Converts plant and zombie kinds to their spelled names, and plant names back, by expanding the
 * enumeration lists into code, so an entry added to a list is covered here too.
 */
#include "core/GameTypes.h"

#define LAWN_ENUM_CASE(name, value) \
    case value:                     \
        return #name;

const char* PlantTypeName(PlantType t) {
    switch (static_cast<int>(t)) {
        LAWN_PLANT_TYPES(LAWN_ENUM_CASE)
        default:
            return "";
    }
}

const char* ZombieTypeName(ZombieType t) {
    switch (static_cast<int>(t)) {
        LAWN_ZOMBIE_TYPES(LAWN_ENUM_CASE)
        default:
            return "";
    }
}

// Compares exactly, case included: "WallNut" gives value 3, while "wallnut" or an empty string
// gives Nope.
PlantType PlantTypeFromName(const std::string& name) {
#define LAWN_ENUM_MATCH(n, value) \
    if (name == #n) return static_cast<PlantType>(value);
    LAWN_PLANT_TYPES(LAWN_ENUM_MATCH)
#undef LAWN_ENUM_MATCH
    return PlantType::Nope;
}
