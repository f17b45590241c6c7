#pragma once
// The heavy battle the frame benches measure: three front yards (135 cells, every one planted:
// pea shooters of all seven kinds, torchwoods, sunflowers, wall-nuts), 150 basic zombies walking
// in and eating, and 300 projectiles in flight, kept at that count by launching more peas
// between measured frames when hits have spent some. Plants and zombies take no damage, so the
// battle stays at full size for as long as a bench runs.
#include <vector>

#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "plants/BulletBase.h"
#include "plants/Pea.h"
#include "tools/BattleScene.h"

namespace battle {

struct HeavyBattle {
    static constexpr int kYards = 3;
    static constexpr int kZombiesPerYard = 50;
    static constexpr int kProjectiles = 300;

    Scene scene;
    std::vector<eng::Ref<eng::GameObject>> yards;

    explicit HeavyBattle(eng::World& w) : scene(w, kYards) {
        // Columns left to right of every lane.
        static const PlantType kColumns[9] = {
            PlantType::SunFlower,   PlantType::PeaShooter, PlantType::Repeater,
            PlantType::SnowPea,     PlantType::GatlingPea, PlantType::Torchwood,
            PlantType::ThreePeater, PlantType::SplitPea,   PlantType::WallNut};
        scene.plants->PlantInvincible = true;
        scene.zombies->ZombieInvincible = true;
        eng::Random& rnd = w.random();
        for (int y = 0; y < kYards; ++y) {
            yards.emplace_back(scene.maps->GetMap(y)->gameObject());
            for (int lane = 0; lane < 5; ++lane)
                for (int col = 0; col < 9; ++col) scene.Plant(kColumns[col], scene.Cell(y, col, lane));
            for (int i = 0; i < kZombiesPerYard; ++i) scene.Zombie(y, i % 5, rnd.Range(4.0f, 8.4f));
        }
        TopUp();
    }

    // The projectiles in flight: every yard's hung, active, unspent ones.
    int Live() const {
        int n = 0;
        for (auto& y : yards)
            if (eng::GameObject* obj = y.Get())
                for (BulletBase* b : obj->GetComponentsInChildren<BulletBase>())
                    if (!b->isHit) ++n;
        return n;
    }

    // Peas launched from the shooters' columns until kProjectiles fly.
    void TopUp() {
        eng::Random& rnd = scene.world.random();
        for (int n = Live(); n < kProjectiles; ++n) {
            const int yard = rnd.Range(0, kYards), lane = rnd.Range(0, 5);
            Grid* g = scene.Cell(yard, 1, lane);
            eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Pea);
            if (Pea* p = obj ? obj->GetComponent<Pea>() : nullptr)
                p->Init(20, {g->Position.x + rnd.Range(0.0f, 6.0f), g->Position.y + 0.2f}, lane, {1, 0},
                        lane * 200 + 199, false);
        }
    }
};

}  // namespace battle
