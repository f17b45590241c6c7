// The night plants at work: the spore and fume shooters, the gloom-shroom, the magnets, the
// plantern, the umbrella leaf, the blover, the hypno-shroom, the sea-shroom in the pool and the
// gravebuster on its stone, against zombies on the back yard at night, drawn by the software
// renderer at a moment when puffs fly, a fume rolls and the gravebuster is halfway down.
//   shroomshot [out.png] [seconds] [width] [height]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "core/GameConf.h"
#include "core/SkyManager.h"
#include "engine/scene/GameObject.h"
#include "plants/Fume.h"
#include "plants/ShroomPuff.h"
#include "plants/Umbrellaleaf.h"
#include "tools/BattleScene.h"
#include "tools/ShootWorld.h"

namespace {
template <class T>
int LiveCount(eng::World& world, int lane = -1) {
    int n = 0;
    for (eng::GameObject* root : world.roots())
        for (T* t : root->GetComponentsInChildren<T>())
            if constexpr (std::is_base_of_v<BulletBase, T>)
                n += t->gameObject()->activeInHierarchy() && (lane < 0 || t->CurrLine == lane);
            else
                n += t->gameObject()->activeInHierarchy();
    return n;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "plants-shrooms.png";
    const float seconds = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 2.5f;
    const int w = argc > 3 ? std::atoi(argv[3]) : 1920;
    const int h = argc > 4 ? std::atoi(argv[4]) : 1080;
    if (w <= 0 || h <= 0 || seconds < 0.0f) {
        std::fprintf(stderr, "usage: shroomshot [out.png] [seconds] [width] [height]\n");
        return 2;
    }
    eng::World world;
    battle::Scene s(world, 1, TemplateRef("BackYard"));  // lanes 2 and 3 are the pool
    SkyManager::Instance()->DirectSetTime(0, false);
    s.plants->PlantInvincible = true;
    struct Spot {
        PlantType kind;
        int column, lane;
    };
    const Spot spots[] = {
        {PlantType::PuffShroom, 1, 0},   {PlantType::Plantern, 4, 0},    {PlantType::ScaredyShroom, 0, 1},
        {PlantType::Umbrellaleaf, 3, 1}, {PlantType::SeaShroom, 2, 2},   {PlantType::FumeShroom, 1, 4},
        {PlantType::HypnoShroom, 4, 4},  {PlantType::GloomShroom, 3, 5}, {PlantType::GoldMagnet, 6, 5}};
    for (const Spot& p : spots)
        if (PlantBase* plant = s.Plant(p.kind, s.Cell(0, p.column, p.lane)); plant && plant->isSleeping)
            plant->GoAwake(false);  // a plant that is no mushroom may have rolled a night's sleep
    // The magnet-shroom floats on a lily pad in the second pool lane.
    if (PlantBase* pad = s.Plant(PlantType::Lilypad, s.Cell(0, 4, 3))) {
        if (PlantBase* magnet = s.plants->GetNewPlant(PlantType::Magnetshroom)) {
            magnet->InitForPlace(pad->currGrid(), 16, false);
            magnet->transform()->SetParent(pad->transform());
            pad->CarryPlant = magnet;
            s.plants->AddPlant(magnet);
        }
    }
    // A gravestone for the gravebuster, which comes down on it shortly before the shot.
    Grid* stone = s.Cell(0, 7, 0);
    stone->HaveGraveStone(true);
    // Zombies already within reach of the short-range shooters, the gloom-shroom and the magnets;
    // those in the pool lanes swim.
    const float xs[6] = {-2.0f, 5.0f, 0.6f, 2.2f, -0.2f, -0.6f};
    for (int lane = 0; lane < 6; ++lane)
        s.Zombie(0, lane, xs[lane], lane == 3 ? ZombieType::BucketZombie : ZombieType::NormalZombie);
    s.Zombie(0, 5, -3.2f);
    s.Zombie(0, 5, 4.0f, ZombieType::BucketZombie);
    PlantBase* leaf = s.Cell(0, 3, 1)->currPlantBase.Get();
    eng::Ref<PlantBase> buster;
    bool blover = false, blocked = false;
    float t = 0.0f;
    for (; t < seconds + 6.0f; t += 0.01f) {
        world.Step(0.01f);
        if (!blover && t > seconds - 2.0f) blover = s.Plant(PlantType::Blover, s.Cell(0, 6, 1)) != nullptr;
        if (!blocked && t > seconds - 0.4f) blocked = static_cast<Umbrellaleaf*>(leaf)->Block();
        if (!buster && t > seconds - 2.2f) buster = s.Plant(PlantType::Gravebuster, stone);
        if (t > seconds && LiveCount<Fume>(world) > 0 && LiveCount<ShroomPuff>(world) > 2 &&
            LiveCount<ShroomPuff>(world, 2) > 0)
            break;
    }
    std::printf("shot at %.2f s, the gravebuster %s\n", t,
                buster && !buster->isDead() && stone->HaveGraveStone() ? "on its stone" : "gone");
    return ShootWorld(world, w, h, out) ? 0 : 1;
}
