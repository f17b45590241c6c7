// The catapult plants at work: the four pults lobbing at zombies, a cob cannon's shell falling
// on its aimed point with the reticle beside it, and a hepatica's shell rising, on the front yard
// by day, drawn by the software renderer.
//   lobshot [out.png] [seconds] [width] [height]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/GameConf.h"
#include "plants/BulletPult.h"
#include "plants/CobCannon.h"
#include "plants/CobCannonTarget.h"
#include "plants/Hepatica.h"
#include "tools/BattleScene.h"
#include "tools/ShootWorld.h"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "plants-lobs.png";
    const float seconds = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 11.5f;
    const int w = argc > 3 ? std::atoi(argv[3]) : 1920;
    const int h = argc > 4 ? std::atoi(argv[4]) : 1080;
    if (w <= 0 || h <= 0 || seconds < 0.0f) {
        std::fprintf(stderr, "usage: lobshot [out.png] [seconds] [width] [height]\n");
        return 2;
    }
    eng::World world;
    battle::Scene s(world);
    s.plants->PlantInvincible = true;
    s.zombies->ZombieInvincible = true;
    struct Spot {
        PlantType kind;
        int column, lane;
    };
    const Spot spots[] = {{PlantType::Cabbagepult, 1, 0},
                          {PlantType::Cornpult, 0, 1},
                          {PlantType::Melonpult, 1, 2},
                          {PlantType::Wintermelonpult, 0, 3},
                          {PlantType::Cornpult, 2, 1}};
    PlantBase* pults[5] = {};
    int i = 0;
    for (const Spot& p : spots) pults[i++] = s.Plant(p.kind, s.Cell(0, p.column, p.lane));
    auto* cob = static_cast<CobCannon*>(s.Plant(PlantType::CobCannon, s.Cell(0, 0, 4)));
    auto* hep = static_cast<Hepatica*>(s.Plant(PlantType::Hepatica, s.Cell(0, 3, 2)));
    const float xs[5][2] = {{3.8f, 7.0f}, {4.4f, 7.6f}, {3.2f, 6.6f}, {4.8f, 7.8f}, {5.2f, 8.2f}};
    for (int lane = 0; lane < 5; ++lane)
        for (float x : xs[lane]) s.Zombie(0, lane, x);
    // Extra lobs timed to come down just as the picture is taken (a lob spends most of its
    // flight above the view), the winter melon's a moment earlier so its splash shows.
    struct Late {
        int pult;
        const TemplateRef* shot;
        float before;  // seconds before the picture
        bool done;
    };
    const GameConf& conf = GameConf::Get();
    Late late[] = {{3, &conf.Wintermelon, 1.3f, false},
                   {2, &conf.Melon, 1.02f, false},
                   {0, &conf.Cabbage, 1.05f, false},
                   {1, &conf.Kernal, 0.95f, false}};
    bool cobFired = false, hepFired = false;
    const eng::Vec2 cobTarget = s.Cell(0, 6, 3)->Position;
    for (float t = 0.0f; t < seconds; t += 0.01f) {
        if (!cobFired && t >= 3.6f) cobFired = true, cob->ShootCannon(cobTarget, false);
        if (!hepFired && t >= 9.2f) hepFired = true, hep->Shoot(s.Cell(0, 7, 0)->Position);
        for (Late& l : late)
            if (!l.done && t >= seconds - l.before && pults[l.pult]) {
                l.done = true;
                Pult::Launch(*pults[l.pult], Pult::ChooseTarget(*pults[l.pult]), *l.shot, {0.1f, 1.1f}, 0.0f,
                             0.0f, 0);
            }
        world.Step(0.01f);
    }
    // The reticle as a player aims the next shot.
    if (CobCannonTarget* reticle = CobCannonTarget::Get()) {
        reticle->StartAim(hep, nullptr);
        reticle->transform()->SetPosition(s.Cell(0, 7, 1)->Position + eng::Vec2{0.0f, 0.4f});
    }
    return ShootWorld(world, w, h, out) ? 0 : 1;
}
