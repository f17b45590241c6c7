// Contact sheet of the swamp zombie's nine sub-kinds as the game builds them: each taken from the
// pool under its template, set up by its own code and worn down through its stages (straw hat,
// stool or pail and the plank door at full, second and third stage, then gone with the forearm
// lost below 180 hit points).
//   zombiesheet_swamp [out.png] [pixels-per-unit]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"
#include "tools/SheetKit.h"
#include "tools/ShootWorld.h"
#include "zombies/SwampZombie.h"

namespace {
using sheet::Label;
using sheet::Sprite;
constexpr float kTileW = 2.1f, kTileH = 2.75f;

struct Wear {
    int hp;    // hit points to bring the zombie to
    int door;  // door hit points (ignored without a door)
};
struct Kind {
    const char* name;
    SwampZombieType type;
    std::vector<Wear> wear;  // four looks, hp 0 = an empty tile
};
}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "zombies-swamp.png";
    int ppu = argc > 2 ? std::atoi(argv[2]) : 48;
    if (ppu <= 0) {
        std::fprintf(stderr, "usage: zombiesheet_swamp [out.png] [pixels-per-unit]\n");
        return 2;
    }
    using T = SwampZombieType;
    const std::vector<Kind> kinds = {
        {"Normal", T::Normal, {{350, 0}, {310, 0}, {0, 0}, {170, 0}}},
        {"Stool", T::Stool, {{640, 0}, {500, 0}, {0, 0}, {170, 0}}},
        {"Bucket", T::Bucket, {{1370, 0}, {1100, 0}, {740, 0}, {170, 0}}},
        {"Door", T::Door, {{350, 600}, {350, 400}, {350, 200}, {170, 0}}},
        {"DoorAndStool", T::DoorAndStool, {{640, 1100}, {520, 760}, {400, 360}, {170, 0}}},
        {"DoorAndBucket", T::DoorAndBucket, {{1370, 1100}, {1000, 760}, {640, 360}, {170, 0}}},
        {"Flag", T::Flag, {{350, 0}, {310, 0}, {0, 0}, {170, 0}}},
        {"FlagStool", T::FlagStool, {{640, 0}, {520, 0}, {400, 0}, {170, 0}}},
        {"FlagBucket", T::FlagBucket, {{1370, 0}, {1000, 0}, {640, 0}, {170, 0}}},
    };
    const int cols = static_cast<int>(kinds.size()), rows = 4;
    const float width = static_cast<float>(cols) * kTileW, height = static_cast<float>(rows) * kTileH;

    eng::World world;
    world.MakeCurrent();
    RegisterGame(world);
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->AddComponent<eng::Camera>()->SetOrthographicSize(height / 2.0f + 0.3f);
    Sprite(world, "art/ui/ListBox.svg", {0, 0}, {0.5f, 0.5f}, -200, {width + 0.4f, height + 0.4f});

    for (int c = 0; c < cols; ++c) {
        const Kind& k = kinds[static_cast<size_t>(c)];
        for (int r = 0; r < rows; ++r) {
            const Wear& w = k.wear[static_cast<size_t>(r)];
            const float x = -width / 2 + kTileW * (static_cast<float>(c) + 0.5f);
            const float y = height / 2 - kTileH * static_cast<float>(r + 1);
            Sprite(world, "art/ui/ListRow.svg", {x, y + 0.35f}, {0.5f, 0.5f}, -100, {kTileW - 0.08f, 0.7f},
                   {0.45f, 0.75f, 0.35f});
            if (w.hp <= 0) continue;
            eng::GameObject* go = PoolManager::Instance().GetObj(GameConf::Get().SwampZombie);
            if (!go) return 1;
            auto* z = go->GetComponent<SwampZombie>();
            if (!z) return 1;
            z->Type = k.type;
            z->InitForAlmanac({x + 0.2f, y + 0.6f});
            std::string caption = r == 0 ? std::string(k.name) : "hp " + std::to_string(w.hp);
            if (r > 0 && z->MaxDoorHp > 0 && w.door > 0) caption += " door " + std::to_string(w.door);
            Label(world, caption, {x, y + 0.12f});
            if (z->MaxDoorHp > 0) z->DoorHp(w.door);
            if (w.hp < z->Hp()) z->Hurt(z->Hp() - w.hp, {0.0f, 0.0f}, false, false);
        }
    }
    // Let the flashes settle and the thrown-off pieces go.
    for (int i = 0; i < 60; ++i) world.Step(0.05f);
    bool ok = ShootWorld(world, static_cast<int>((width + 0.6f) * static_cast<float>(ppu)),
                         static_cast<int>((height + 0.6f) * static_cast<float>(ppu)), out);
    return ok ? 0 : 1;
}
