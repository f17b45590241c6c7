#pragma once
#include <string>
#include <vector>

#include "core/GameConfNames.h"
#include "core/TemplateRef.h"

// The table of object templates (yards, plants, projectiles, zombies, pickups, effects,
// particles), one field per name. Builders register under the same names as their classes land.
struct GameConf {
#define LAWN_GAMECONF_FIELD(n) TemplateRef n{#n};
    LAWN_GAMECONF_TEMPLATES(LAWN_GAMECONF_FIELD)
#undef LAWN_GAMECONF_FIELD

    // The field of that name, or null when the table has no such field.
    const TemplateRef* Find(const std::string& name) const;
    static const std::vector<std::string>& Names();
};
