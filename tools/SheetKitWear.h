#pragma once
// The wear sheet the basic and the swamp zombie tools draw: one column a sub-kind, each tile a
// copy taken from the pool under the family's template, set up by its own code and worn down to
// the tile's hit points and door hit points.
#include <string>
#include <vector>

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"
#include "tools/SheetKit.h"
#include "tools/ShootWorld.h"

namespace sheet {

struct Wear {
    int hp;    // hit points to bring the zombie to; 0 leaves the tile empty
    int door;  // door hit points (ignored without a door)
};
template <class Sub>
struct WearColumn {
    const char* name;
    Sub type;
    std::vector<Wear> wear;  // one look a row
};

// Builds the sheet of `columns` for the zombie class Z made from the template GameConf::*family
// and writes it to `out` at ppu pixels a unit; the tool's exit code (1 when a copy cannot be made
// or the picture not written).
template <class Z, class Sub>
int WriteWearSheet(const std::string& out, int ppu, TemplateRef GameConf::*family,
                   const std::vector<WearColumn<Sub>>& columns, int rows) {
    constexpr float kTileW = 2.1f, kTileH = 2.75f;
    const int cols = static_cast<int>(columns.size());
    const float width = static_cast<float>(cols) * kTileW, height = static_cast<float>(rows) * kTileH;

    eng::World world;
    world.MakeCurrent();
    RegisterGame(world);
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->AddComponent<eng::Camera>()->SetOrthographicSize(height / 2.0f + 0.3f);
    Sprite(world, "art/ui/ListBox.svg", {0, 0}, {0.5f, 0.5f}, -200, {width + 0.4f, height + 0.4f});

    for (int c = 0; c < cols; ++c) {
        const WearColumn<Sub>& k = columns[static_cast<size_t>(c)];
        for (int r = 0; r < rows; ++r) {
            const Wear& w = k.wear[static_cast<size_t>(r)];
            const float x = -width / 2 + kTileW * (static_cast<float>(c) + 0.5f);
            const float y = height / 2 - kTileH * static_cast<float>(r + 1);
            Sprite(world, "art/ui/ListRow.svg", {x, y + 0.35f}, {0.5f, 0.5f}, -100, {kTileW - 0.08f, 0.7f},
                   {0.45f, 0.75f, 0.35f});
            if (w.hp <= 0) continue;
            eng::GameObject* go = PoolManager::Instance().GetObj(GameConf::Get().*family);
            Z* z = go ? go->GetComponent<Z>() : nullptr;
            if (!z) return 1;
            z->Type = k.type;
            z->InitForAlmanac({x + 0.2f, y + 0.6f});
            if (z->MaxDoorHp > 0) z->DoorHp(w.door);
            if (w.hp < z->Hp()) z->Hurt(z->Hp() - w.hp, {0.0f, 0.0f}, false, false);
            std::string caption = r == 0 ? std::string(k.name) : "hp " + std::to_string(w.hp);
            if (r > 0 && z->MaxDoorHp > 0 && w.door > 0) caption += " door " + std::to_string(w.door);
            Label(world, caption, {x, y + 0.12f});
        }
    }
    // Let the flashes settle and the thrown-off pieces go.
    for (int i = 0; i < 60; ++i) world.Step(0.05f);
    bool ok = ShootWorld(world, static_cast<int>((width + 0.6f) * static_cast<float>(ppu)),
                         static_cast<int>((height + 0.6f) * static_cast<float>(ppu)), out);
    return ok ? 0 : 1;
}

}  // namespace sheet
