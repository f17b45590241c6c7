#include "board/Snow.h"

#include "core/Grid.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void Snow::CreateInit(Grid* cell, int /*Fade*/) {
    grid = cell;
    snowLvl = 0;
    if (auto* r = BigSnow.Get()) {
        r->SetSortingOrder((cell ? cell->Point.y : 0) * 200 + 10);
        r->SetEnabled(false);
    }
}

void Snow::ChangeColor(eng::Color c) {
    if (auto* r = BigSnow.Get()) r->SetColor({c.r, c.g, c.b, r->color().a});
}

// Takes lvl levels off the cover, never below bare ground.
void Snow::DirctClear(int lvl, bool /*synClient*/) {
    snowLvl = snowLvl - lvl < 0 ? 0 : snowLvl - lvl;
    if (auto* r = BigSnow.Get()) r->SetEnabled(snowLvl > 0);
}

void Snow::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<Snow>("Snow").Field("BigSnow", &Snow::BigSnow);
}
