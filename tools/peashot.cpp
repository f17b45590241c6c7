// The pea shooters at work: the seven shooters and a torchwood firing at basic zombies on the
// front yard by day, drawn by the software renderer after a few seconds of battle.
//   peashot [out.png] [seconds] [width] [height]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/BattleScene.h"
#include "tools/ShootWorld.h"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "pea-shooters.png";
    const float seconds = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 3.4f;
    const int w = argc > 3 ? std::atoi(argv[3]) : 1920;
    const int h = argc > 4 ? std::atoi(argv[4]) : 1080;
    if (w <= 0 || h <= 0 || seconds < 0.0f) {
        std::fprintf(stderr, "usage: peashot [out.png] [seconds] [width] [height]\n");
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
    const Spot spots[] = {
        {PlantType::PeaShooter, 0, 0},   {PlantType::Torchwood, 2, 0},   {PlantType::Repeater, 1, 1},
        {PlantType::SnowPea, 0, 2},      {PlantType::GatlingPea, 1, 3},  {PlantType::Torchwood, 3, 3},
        {PlantType::SnowRepeater, 0, 4}, {PlantType::ThreePeater, 2, 2}, {PlantType::SplitPea, 4, 4}};
    for (const Spot& p : spots) s.Plant(p.kind, s.Cell(0, p.column, p.lane));
    const float xs[5][2] = {{4.2f, 7.5f}, {3.4f, 6.8f}, {5.0f, 8.0f}, {3.8f, 7.2f}, {5.6f, 8.4f}};
    for (int lane = 0; lane < 5; ++lane)
        for (float x : xs[lane]) s.Zombie(0, lane, x);
    for (float t = 0.0f; t < seconds; t += 0.01f) world.Step(0.01f);
    return ShootWorld(world, w, h, out) ? 0 : 1;
}
