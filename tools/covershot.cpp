// Board-cover pictures of a battle: the front yard at night in fog with a lit plantern's clearing,
// a pair of open portals and a zombie walking in; and the front yard in snow with tiles at every
// level, drawn by the software renderer.
//   covershot [out-dir] [width] [height]   -> yard-fog-portals.png, yard-snow.png
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/Fog.h"
#include "board/PortalController.h"
#include "board/Snow.h"
#include "tools/BattleScene.h"
#include "tools/ShootWorld.h"

namespace {

bool FogShot(const std::string& path, int w, int h) {
    eng::World world;
    battle::Scene scene(world);
    SkyManager::Instance()->DirectSetTime(1260, false);
    if (GobalLight* light = GobalLight::Instance()) light->InitIntensity();
    MapBase* yard = scene.maps->GetMap(0);
    Fog* fog = Fog::Of(yard);
    if (!fog) {
        std::fprintf(stderr, "the yard has no fog\n");
        return false;
    }
    fog->CreateFog(5);
    fog->MoveIn();
    // A plantern's clearing: the light of the cells and the fog over them.
    Grid* lamp = scene.Cell(0, 6, 2);
    scene.maps->LightGrid(lamp->Position, lamp->Point, 1, 1, true, true, 1);
    fog->LightFog(lamp->Point, 1, 1, true, true);
    scene.Plant(PlantType::Plantern, lamp);
    scene.Plant(PlantType::PeaShooter, scene.Cell(0, 1, 1));
    scene.Plant(PlantType::PeaShooter, scene.Cell(0, 1, 3));
    scene.maps->CreatePortal(2, 1);
    if (PortalController* pc = scene.maps->portalCs.back().Get()) {
        pc->portals[0]->InitThis(scene.Cell(0, 3, 1), pc);
        pc->portals[1]->InitThis(scene.Cell(0, 5, 3), pc);
    }
    scene.maps->CreatePortal(2, 0);
    if (PortalController* pc = scene.maps->portalCs.back().Get()) {
        pc->portals[0]->InitThis(scene.Cell(0, 4, 0), pc);
        pc->portals[1]->InitThis(scene.Cell(0, 2, 4), pc);
    }
    scene.Zombie(0, 1, 6.0f);
    scene.Zombie(0, 3, 9.5f);
    for (int i = 0; i < 800; ++i) world.Step(0.01f);  // the fog settles, the portals open
    return ShootWorld(world, w, h, path);
}

bool SnowShot(const std::string& path, int w, int h) {
    eng::World world;
    battle::Scene scene(world);
    SkyManager* sky = SkyManager::Instance();
    sky->DirectSetTime(720, false);
    sky->DirectSetSnowScale(6, false);
    MapBase* yard = scene.maps->GetMap(0);
    for (int i = 0; i < 10; ++i) world.Step(0.01f);
    // Each lane a little deeper than the one above, the rightmost columns deepest.
    for (Grid* g : yard->GridList())
        if (Snow* s = g->snow.Get()) s->SnowLvl(std::min(Snow::kMaxLvl, g->Point.y + g->Point.x / 3));
    scene.Plant(PlantType::SnowPea, scene.Cell(0, 1, 2));
    scene.Plant(PlantType::WallNut, scene.Cell(0, 4, 3));
    scene.Zombie(0, 2, 6.5f);
    for (int i = 0; i < 300; ++i) world.Step(0.01f);
    return ShootWorld(world, w, h, path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    int w = argc > 2 ? std::atoi(argv[2]) : 1920;
    int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: covershot [out-dir] [width] [height]\n");
        return 2;
    }
    bool ok = FogShot(dir + "/yard-fog-portals.png", w, h);
    ok = SnowShot(dir + "/yard-snow.png", w, h) && ok;
    return ok ? 0 : 1;
}
