#include "board/Snow.h"

#include "core/Grid.h"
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

void Snow::DirctClear(int lvl, bool /*synClient*/) {
    snowLvl = lvl < 0 ? 0 : lvl;
    if (auto* r = BigSnow.Get()) r->SetEnabled(snowLvl > 0);
}

void Snow::RegisterTemplate(eng::World& world) {
    world.templates().Register("Snow", [](eng::World& w) {
        eng::GameObject* root = w.CreateObject("Snow");
        Snow* snow = root->AddComponent<Snow>();
        eng::GameObject* big = w.CreateObject("BigSnow", root->transform());
        auto* r = big->AddComponent<eng::SpriteRenderer>();
        r->SetSprite({"art/yard/SnowTile.svg", {1.36f, 1.63f}, {0.5f, 0.5f}});
        r->SetEnabled(false);
        snow->BigSnow = r;
        return root;
    });
}
