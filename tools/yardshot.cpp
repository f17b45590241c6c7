// Yard pictures: builds the front yard, the back yard and the roof of a real battle world with a
// camera on each and writes what the software renderer draws by day and at night.
//   yardshot [out-dir] [width] [height]
//     -> front-yard-noon.png, front-yard-night.png, yard-back-day.png, yard-back-night.png,
//        yard-roof-day.png, yard-roof-night.png
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/MapBase.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/scene/World.h"
#include "game/LevelRun.h"
#include "tools/ShootWorld.h"

namespace {
bool Shoot(eng::World& world, int yard, int minute, const std::string& path, int w, int h) {
    CameraControl::Instance()->SetPosition(0.0f, MapManager::kYardSpacing * yard);
    SkyManager::Instance()->DirectSetTime(minute, false);
    world.Step(0.01f);
    return ShootWorld(world, w, h, path);
}
}  // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    int w = argc > 2 ? std::atoi(argv[2]) : 1920;
    int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: yardshot [out-dir] [width] [height]\n");
        return 2;
    }
    eng::World world;
    PrepareLevelWorld(world);
    // The store's cleaners are owned, so every yard shows its own.
    GameManager::Instance()->LocalPlayerSave->SpItems = {SpItem::PoolCleaner, SpItem::RoofCleaner};
    world.Step(0.01f);                                  // first frame: the clock's cycle switches on
    SkyManager::Instance()->DirectSetTime(720, false);  // by day no plant is laid asleep
    const GameConf& conf = GameConf::Get();
    MapManager* maps = MapManager::Instance();
    maps->CreateMap({conf.FrontYard, conf.BackYard, conf.Roof});
    // Two stones on the back yard's lawn, risen in full.
    if (MapBase* back = maps->GetMap(1))
        for (Grid* g : back->GridList())
            if ((g->Point.x == 7 && g->Point.y == 1) || (g->Point.x == 6 && g->Point.y == 4))
                g->HaveGraveStone(true);
    for (int i = 0; i < 60; ++i) world.Step(0.01f);
    bool ok = Shoot(world, 0, 720, dir + "/front-yard-noon.png", w, h);
    ok = Shoot(world, 0, 0, dir + "/front-yard-night.png", w, h) && ok;
    ok = Shoot(world, 1, 720, dir + "/yard-back-day.png", w, h) && ok;
    ok = Shoot(world, 1, 0, dir + "/yard-back-night.png", w, h) && ok;
    ok = Shoot(world, 2, 720, dir + "/yard-roof-day.png", w, h) && ok;
    ok = Shoot(world, 2, 0, dir + "/yard-roof-night.png", w, h) && ok;
    return ok ? 0 : 1;
}
