// The single-use plants at work on a front yard at night, drawn at one moment of a short battle:
// the cherry bomb's blast, the doom-shroom's cloud, the jalapeno's fire lane, the ice-shroom's
// freeze, the squash in the air, the chomper biting, the potato mine going off and the kelp
// dragging a swimmer under.
//   boomshot [out.png] [width] [height] [seconds after the moment]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/SkyManager.h"
#include "plants/Chomper.h"
#include "plants/PotatoMine.h"
#include "tools/BattleScene.h"
#include "tools/ShootWorld.h"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "plants-boom.png";
    const int w = argc > 2 ? std::atoi(argv[2]) : 1920;
    const int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    const float after = argc > 4 ? static_cast<float>(std::atof(argv[4])) : 0.0f;
    if (w <= 0 || h <= 0 || after < 0.0f) {
        std::fprintf(stderr, "usage: boomshot [out.png] [width] [height] [seconds after]\n");
        return 2;
    }
    eng::World world;
    battle::Scene s(world);
    if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetTime(0, false);  // mushrooms awake
    s.zombies->ZombieInvincible = true;

    // Lane 4 becomes a water lane for the kelp.
    for (int c = 0; c < 9; ++c) s.Cell(0, c, 4)->isWaterGrid = true;

    struct Event {
        float at;  // seconds into the run
        std::function<void()> run;
    };
    const float shot = 6.0f;
    std::vector<Event> events;
    std::vector<eng::Ref<PlantBase>> placed;
    auto plantAt = [&](float at, PlantType kind, int column, int lane) {
        events.push_back({at, [&s, &placed, kind, column, lane] {
                              PlantBase* p = s.Plant(kind, s.Cell(0, column, lane));
                              if (!p) return;
                              if (p->isSleeping) p->GoAwake(false);
                              p->PlaceOverEvent();
                              placed.emplace_back(p);
                          }});
    };
    auto find = [&](PlantType kind) -> PlantBase* {
        for (auto& r : placed)
            if (PlantBase* p = r.Get(); p && p->GetPlantType() == kind) return p;
        return nullptr;
    };
    // Each fuse is timed to be mid-blast when the picture is taken.
    plantAt(shot - 1.6f, PlantType::Cherry, 5, 0);
    plantAt(shot - 1.9f, PlantType::IceShroom, 2, 0);
    plantAt(shot - 1.45f, PlantType::Jalapeno, 1, 1);
    plantAt(shot - 1.6f, PlantType::DoomShroom, 7, 2);
    plantAt(0.0f, PlantType::PotatoMine, 8, 3);
    plantAt(0.0f, PlantType::Chomper, 1, 3);
    plantAt(shot - 1.95f, PlantType::Squash, 4, 3);
    plantAt(shot - 0.6f, PlantType::Tanglekelp, 5, 4);
    // The mine is armed at once and goes off just before the picture; the chomper lunges.
    events.push_back({0.05f, [&] {
                          if (auto* m = static_cast<PotatoMine*>(find(PlantType::PotatoMine)))
                              m->GlowSeconds = 0;
                      }});
    events.push_back({shot - 0.35f, [&] {
                          if (auto* m = static_cast<PotatoMine*>(find(PlantType::PotatoMine)))
                              m->Dead({.deadRattle = true});
                      }});
    events.push_back({shot - 1.2f, [&] {
                          if (ZombieBase* z = s.Zombie(0, 3, -3.4f)) z->canIce = z->canFrozen = false;
                      }});
    events.push_back({shot - 1.0f, [&] {
                          if (auto* c = static_cast<Chomper*>(find(PlantType::Chomper))) c->CheckAttack(true);
                      }});

    s.Zombie(0, 0, 7.6f);
    s.Zombie(0, 0, 3.2f);
    s.Zombie(0, 1, 4.0f);
    s.Zombie(0, 1, 6.5f);
    s.Zombie(0, 2, 6.2f);
    s.Zombie(0, 3, 2.1f);
    s.Zombie(0, 4, 2.5f);

    float t = 0.0f;
    size_t next = 0;
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.at < b.at; });
    for (; t < shot + after; t += 0.01f) {
        while (next < events.size() && events[next].at <= t) events[next++].run();
        world.Step(0.01f);
    }
    return ShootWorld(world, w, h, out) ? 0 : 1;
}
