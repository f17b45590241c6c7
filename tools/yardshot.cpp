// Front-yard pictures: builds the front yard with a camera on it and writes what the software
// renderer draws at noon and at night (lamps lit, global light dark).
//   yardshot [out-dir] [width] [height]   -> front-yard-noon.png, front-yard-night.png
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "tools/ShootWorld.h"

namespace {
bool Shoot(eng::World& world, int minute, const std::string& path, int w, int h) {
    SkyManager::Instance()->DirectSetTime(minute, false);
    world.Step(0.01f);
    bool ok = ShootWorld(world, w, h, path);
    return ok;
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
    world.MakeCurrent();
    FrontYard::RegisterClass(world);
    world.CreateObject("SkyManager")->AddComponent<SkyManager>();
    world.CreateObject("GobalLight")->AddComponent<GobalLight>();
    world.CreateObject("LVManager")->AddComponent<LVManager>();
    auto* maps = world.CreateObject("MapManager")->AddComponent<MapManager>();
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->AddComponent<eng::Camera>();
    auto* cam = camObj->AddComponent<CameraControl>();
    world.Step(0.01f);  // first frame: the clock's cycle switches on
    maps->CreateMap({GameConf::Get().FrontYard});
    cam->SetPosition(0, 0);
    bool ok = Shoot(world, 720, dir + "/front-yard-noon.png", w, h);
    ok = Shoot(world, 0, dir + "/front-yard-night.png", w, h) && ok;
    return ok ? 0 : 1;
}
