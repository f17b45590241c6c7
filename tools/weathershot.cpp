// A weather picture: the front yard at noon in heavy rain with thunder, a three-cell puddle and a
// lightning strike, drawn by the software renderer.
//   weathershot [out-dir] [width] [height]   -> weather-rain.png
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "board/Lightning.h"
#include "board/Puddle.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tools/ShootWorld.h"

// Exits with 2 for unusable sizes, 1 if the picture could not be drawn or written, and 0
// otherwise.
int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    int w = argc > 2 ? std::atoi(argv[2]) : 1920;
    int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    // atoi gives 0 for text that is not a number, so a mistyped size ends here as well.
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: weathershot [out-dir] [width] [height]\n");
        return 2;
    }
    eng::World world;
    world.MakeCurrent();
    FrontYard::RegisterClass(world);
    auto* sky = world.CreateObject("SkyManager")->AddComponent<SkyManager>();
    auto* light = world.CreateObject("GobalLight")->AddComponent<GobalLight>();
    world.CreateObject("LVManager")->AddComponent<LVManager>();
    auto* maps = world.CreateObject("MapManager")->AddComponent<MapManager>();
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->AddComponent<eng::Camera>();
    auto* cam = camObj->AddComponent<CameraControl>();
    world.Step(0.01f);  // first frame: the clock's cycle switches on
    maps->CreateMap({GameConf::Get().FrontYard});
    cam->SetPosition(0, 0);
    MapBase* yard = maps->GetMap(0);
    // The grid list runs lane by lane with nine cells each, so cell(3, 3) is entry 3 * 9 + 3 = 30.
    // Nothing is range-checked: a column past 8 would land in the next lane.
    auto cell = [&](int column, int lane) {
        return yard->GridList()[static_cast<size_t>(lane * 9 + column)];
    };

    sky->DirectSetTime(720, false);
    sky->DirectSetRainScale(10, false);
    sky->SetIsThunder(true);
    light->InitIntensity();

    if (eng::GameObject* obj = GameConf::Get().Puddle.Instantiate()) {
        if (Puddle* p = obj->GetComponent<Puddle>()) {
            // The middle cell comes first because the puddle's position is taken from cells[0];
            // columns 2 and 4 then lie evenly on both sides.
            std::vector<Grid*> cells{cell(3, 3), cell(4, 3), cell(2, 3)};
            p->CreateInit(cells, {cells[0]->Position.x, cells[0]->Position.y - 0.3f}, 0);
            maps->puddles.push_back(p);
        }
    }
    for (int i = 0; i < 300; ++i) world.Step(0.01f);  // the rain fills the view, the puddle shows
    // The strike comes after the three seconds of rain (300 steps of 0.01) and only 0.05 seconds
    // before the picture, so that it is caught near its start.
    sky->LightningThis(cell(6, 1));
    for (int i = 0; i < 5; ++i) world.Step(0.01f);
    return ShootWorld(world, w, h, dir + "/weather-rain.png") ? 0 : 1;
}
