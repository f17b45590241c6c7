#pragma once
#include <string>
#include <vector>

#include "core/GameConfNames.h"
#include "core/TemplateRef.h"
#include "engine/scene/WorldService.h"

// The table of object templates (yards, plants, projectiles, zombies, pickups, effects,
// particles), one field per name. Each name is a data file assets/templates/NAME.json; a name
// without one resolves to null (logged once) until its class lands.
struct GameConf : eng::WorldService {
#define LAWN_GAMECONF_FIELD(n) TemplateRef n{#n};
    LAWN_GAMECONF_TEMPLATES(LAWN_GAMECONF_FIELD)
#undef LAWN_GAMECONF_FIELD

    // The field of that name, or null when the table has no such field.
    const TemplateRef* Find(const std::string& name) const;
    static const std::vector<std::string>& Names();
    // The current World's table (the only way to it); an empty World's table outside one.
    static const GameConf& Get();
};
