// The star shooters, the spike shooters and the clematis at work on the front yard by day: a
// cactus, a starfruit (a volley of five stars in flight), a glow starfruit and its big green
// star, a cattail and its homing spikes, a charged clematis whose energy ball rolls down its
// lane, firing at basic zombies.
//   starshot [out.png] [seconds] [width] [height]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/PlayerManager.h"
#include "plants/Clematis.h"
#include "plants/Starfruit.h"
#include "tools/BattleScene.h"
#include "tools/ShootWorld.h"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "plants-stars.png";
    const float seconds = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 4.5f;
    const int w = argc > 3 ? std::atoi(argv[3]) : 1920;
    const int h = argc > 4 ? std::atoi(argv[4]) : 1080;
    if (w <= 0 || h <= 0 || seconds < 0.0f) {
        std::fprintf(stderr, "usage: starshot [out.png] [seconds] [width] [height]\n");
        return 2;
    }
    eng::World world;
    battle::Scene s(world);
    auto* purse = s.Make<PlayerManager>("PlayerManager");
    world.Step(0.01f);
    s.plants->PlantInvincible = true;
    s.zombies->ZombieInvincible = true;
    s.Plant(PlantType::Cactus, s.Cell(0, 1, 0));
    auto* fruit = static_cast<Starfruit*>(s.Plant(PlantType::Starfruit, s.Cell(0, 3, 1)));
    s.Plant(PlantType::Glowstarfruit, s.Cell(0, 2, 2));
    s.Plant(PlantType::Cattail, s.Cell(0, 0, 3));
    auto* clematis = static_cast<Clematis*>(s.Plant(PlantType::Clematis, s.Cell(0, 1, 4)));
    const float xs[5][2] = {{3.6f, 7.6f}, {4.6f, 7.0f}, {0.4f, 6.0f}, {4.2f, 7.8f}, {2.0f, 7.0f}};
    for (int lane = 0; lane < 5; ++lane)
        for (float x : xs[lane]) s.Zombie(0, lane, x);
    if (clematis) {
        clematis->StruckThis();
        clematis->StruckThis();
    }
    purse->SunNum(50);
    for (float t = 0.0f; t < seconds; t += 0.01f) {
        world.Step(0.01f);
        if (clematis && t > 1.2f && clematis->EnergyNum == 2) clematis->TryClick();
        // a volley of the starfruit in flight when the picture is taken, so its pattern shows
        if (fruit && t < seconds - 0.4f && t + 0.01f >= seconds - 0.4f) fruit->CreateStar(false);
    }
    return ShootWorld(world, w, h, out) ? 0 : 1;
}
