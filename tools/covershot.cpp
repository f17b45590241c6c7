// Board-cover pictures of a battle: the back yard at night in fog with a lit plantern's and a
// torchwood's clearings, two pairs of open portals, gravestones and zombies walking in; the roof in
// snow with tiles at every level; a three-yard level with the camera on each yard. Drawn by the
// software renderer.
//   covershot [out-dir] [width] [height]
//     -> yard-fog-portals.png, yard-snow.png, yards-three-1.png .. yards-three-3.png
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
    battle::Scene scene(world, 1, GameConf::Get().BackYard);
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
    Grid* lamp = scene.Cell(0, 6, 1);
    scene.maps->LightGrid(lamp->Position, lamp->Point, {.x = 1, .y = 1, .noCorner = true});
    fog->LightFog(lamp->Point, {.x = 1, .y = 1, .noCorner = true});
    scene.Plant(PlantType::Plantern, lamp);
    scene.Plant(PlantType::PeaShooter, scene.Cell(0, 1, 0));
    scene.Plant(PlantType::PeaShooter, scene.Cell(0, 1, 4));
    scene.maps->CreatePortal(2, 1);
    if (PortalController* pc = scene.maps->portalCs.back().Get()) {
        pc->portals[0]->InitThis(scene.Cell(0, 3, 1), pc);
        pc->portals[1]->InitThis(scene.Cell(0, 5, 4), pc);
    }
    scene.maps->CreatePortal(2, 0);
    if (PortalController* pc = scene.maps->portalCs.back().Get()) {
        pc->portals[0]->InitThis(scene.Cell(0, 4, 0), pc);
        pc->portals[1]->InitThis(scene.Cell(0, 2, 5), pc);
    }
    // Two gravestones on the lawn lanes, risen before the fog settles.
    scene.maps->GraveStoneUp(scene.Cell(0, 7, 0));
    scene.maps->GraveStoneUp(scene.Cell(0, 6, 5));
    scene.Plant(PlantType::Torchwood, scene.Cell(0, 3, 5));
    scene.Zombie(0, 1, 6.0f);
    scene.Zombie(0, 4, 9.5f);
    for (int i = 0; i < 800; ++i) world.Step(0.01f);  // the fog settles, the portals open
    return ShootWorld(world, w, h, path);
}

bool SnowShot(const std::string& path, int w, int h) {
    eng::World world;
    battle::Scene scene(world, 1, GameConf::Get().Roof);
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

// A level of three yards (front yard, back yard, roof) with the camera on each in turn, as the
// yard switch shows them.
bool ThreeYardShots(const std::string& dir, int w, int h) {
    eng::World world;
    battle::Scene scene(world, {GameConf::Get().FrontYard, GameConf::Get().BackYard, GameConf::Get().Roof});
    for (int i = 0; i < 3; ++i) {
        scene.Plant(PlantType::PeaShooter, scene.Cell(i, 1, 0));
        scene.Zombie(i, 0, 7.0f);
    }
    for (int i = 0; i < 200; ++i) world.Step(0.01f);
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        MapBase* yard = scene.maps->GetMap(i);
        const eng::Vec2 c = yard->transform()->position();
        scene.cam->SetPosition(c.x, c.y);
        world.Step(0.01f);
        ok = ShootWorld(world, w, h, dir + "/yards-three-" + std::to_string(i + 1) + ".png") && ok;
    }
    return ok;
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
    ok = ThreeYardShots(dir, w, h) && ok;
    return ok ? 0 : 1;
}
