// Swamp and player-versus-player yard pictures: builds each yard with a camera on it and writes
// what the software renderer draws by day and at night (lamps lit, global light dark).
//   swampshot [out-dir] [width] [height]
//     -> yard-swamp-back-day.png, -night.png, yard-swamp-front-day.png, -night.png,
//        yard-pvp-day.png, -night.png
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/BackSwamp.h"
#include "board/GobalLight.h"
#include "board/PvpYard.h"
#include "board/SwampFront.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameHooks.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "net/PvPSelector.h"
#include "plants/Sun.h"
#include "tools/ShootWorld.h"
#include "zombies/ZombieManager.h"

namespace {
bool ShootYard(const TemplateRef& (*yard)(), const std::string& stem, const std::string& dir, int w, int h,
               int suns) {
    eng::World world;
    world.MakeCurrent();
    Sun::RegisterClass(world);
    BackSwamp::RegisterClass(world);
    SwampFront::RegisterClass(world);
    PvpYard::RegisterClass(world);
    ZombieManager::RegisterClass(world);
    world.CreateObject("SkyManager")->AddComponent<SkyManager>();
    world.CreateObject("GobalLight")->AddComponent<GobalLight>();
    world.CreateObject("LVManager")->AddComponent<LVManager>();
    world.CreateObject("ZombieManager")->AddComponent<ZombieManager>();
    // A lobby of two teams watched by this peer: the targets show both teams' colours.
    auto* lobby = world.CreateObject("PvPSelector")->AddComponent<PvPSelector>();
    lobby->RedTeamNames = {"red"};
    lobby->BlueTeamNames = {"blue"};
    GameHooks::Of(world).localIsSpectator = [] { return true; };
    auto* maps = world.CreateObject("MapManager")->AddComponent<MapManager>();
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->AddComponent<eng::Camera>();
    auto* cam = camObj->AddComponent<CameraControl>();
    world.Step(0.01f);  // first frame: the clock's cycle switches on
    maps->CreateMap({yard()});
    cam->SetPosition(0, 0);
    if (auto* back = dynamic_cast<BackSwamp*>(maps->GetMap(0)))
        for (int i = 0; i < suns; ++i) back->TombSunArrived();
    for (int i = 0; i < 20; ++i) world.Step(0.01f);  // the targets stand after 0.1 s
    bool ok = true;
    for (auto [minute, look] : {std::pair{720, "day"}, std::pair{0, "night"}}) {
        SkyManager::Instance()->DirectSetTime(minute, false);
        world.Step(0.01f);
        ok = ShootWorld(world, w, h, dir + "/" + stem + "-" + look + ".png") && ok;
    }
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    int w = argc > 2 ? std::atoi(argv[2]) : 1920;
    int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: swampshot [out-dir] [width] [height]\n");
        return 2;
    }
    bool ok = ShootYard([]() -> const TemplateRef& { return GameConf::Get().BackSwamp; }, "yard-swamp-back",
                        dir, w, h, 3);
    ok = ShootYard([]() -> const TemplateRef& { return GameConf::Get().FrontSwamp; }, "yard-swamp-front", dir,
                   w, h, 0) &&
         ok;
    ok =
        ShootYard([]() -> const TemplateRef& { return GameConf::Get().PvPYard; }, "yard-pvp", dir, w, h, 0) &&
        ok;
    return ok ? 0 : 1;
}
