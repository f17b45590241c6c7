#include "game/LevelRun.h"

#include <algorithm>
#include <cstdio>

#include "board/MapBase.h"
#include "core/CameraControl.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/GameRoot.h"
#include "hud/SeedBank.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "plants/PlantStats.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
// The simple defence: a sunflower at the back of every lane, then pea shooters in the lanes
// that have zombies, then more of both, as the sun allows.
class BasicDefence {
public:
    int placed = 0;

    struct Wish {
        PlantType kind;
        int rank;  // lower first
    };

    void Tick() {
        SeedBank* bank = SeedBank::Instance();
        PlantManager* plants = PlantManager::Instance();
        MapManager* maps = MapManager::Instance();
        PlayerManager* purse = PlayerManager::Instance();
        if (!bank || !plants || !maps || !purse || !maps->HaveMaps()) return;
        std::vector<std::pair<Wish, Grid*>> wishes;
        for (int i = 0; i < maps->MapCount(); ++i)
            if (MapBase* yard = maps->GetMap(i)) Wishes(yard, wishes);
        std::stable_sort(wishes.begin(), wishes.end(),
                         [](const auto& a, const auto& b) { return a.first.rank < b.first.rank; });
        const float sun = purse->GetSunNum(true);
        for (const auto& [wish, cell] : wishes) {
            const int cost = PlantStatTable::Of(wish.kind).cost;
            if (sun < static_cast<float>(cost)) return;  // save up for the most wanted one
            if (Place(*bank, *plants, wish.kind, cell, cost)) {
                ++placed;
                return;
            }
        }
    }

private:
    static bool LaneHasZombie(int lane, const MapBase* yard) {
        ZombieManager* zm = ZombieManager::Instance();
        if (!zm) return false;
        for (const auto& ref : zm->zombies)
            if (ZombieBase* z = ref.Get(); z && z->CurrLine() == lane && z->CurrMap() == yard) return true;
        return false;
    }

    static Grid* Cell(MapBase* yard, int column, int lane) {
        for (Grid* g : yard->GridList())
            if (g->Point.x == column && g->Point.y == lane) return g;
        return nullptr;
    }

    // The wanted placements of a yard with their rank: shooters where zombies walk, a sunflower
    // at the back of each lane, more shooters, more sunflowers. Open water takes a lily pad
    // first. Cells that cannot take the plant drop out at the placement test.
    static void Wishes(MapBase* yard, std::vector<std::pair<Wish, Grid*>>& out) {
        std::vector<int> lanes;
        for (Grid* g : yard->GridList())
            if (std::find(lanes.begin(), lanes.end(), g->Point.y) == lanes.end()) lanes.push_back(g->Point.y);
        std::sort(lanes.begin(), lanes.end());
        auto want = [&](int rank, PlantType kind, int column, int lane) {
            Grid* g = Cell(yard, column, lane);
            if (!g) return;
            if (g->isNoIceWater() && !g->CurrFloatPlant()) {
                out.push_back({{PlantType::Lilypad, rank}, g});
                return;
            }
            if (!g->CurrPlantBase()) out.push_back({{kind, rank}, g});
        };
        for (int lane : lanes) {
            const bool attacked = LaneHasZombie(lane, yard);
            if (attacked) want(0, PlantType::PeaShooter, 2, lane);
            want(1, PlantType::SunFlower, 0, lane);
            if (attacked) want(2, PlantType::PeaShooter, 3, lane);
            want(3, PlantType::PeaShooter, 2, lane);
            want(4, PlantType::SunFlower, 1, lane);
            if (attacked) want(5, PlantType::PeaShooter, 4, lane);
            for (int column = 3; column <= 5; ++column) want(6 + column, PlantType::PeaShooter, column, lane);
        }
    }

    static bool Place(SeedBank& bank, PlantManager& plants, PlantType kind, Grid* cell, int cost) {
        PlantBase* plant = plants.GetNewPlant(kind);
        if (!plant) return false;
        const std::string me = PlayerManager::LocalName();
        if (!bank.CheckPlant(plant, cell, cost, me) || !bank.PlantConfirm(plant, cell, cost, 0, me)) {
            eng::World::Current()->Destroy(plant->gameObject());
            return false;
        }
        return true;
    }
};
}  // namespace

void PrepareLevelWorld(eng::World& world) {
    world.MakeCurrent();
    if (!CameraControl::Instance()) {
        eng::GameObject* cam = world.CreateObject("Main Camera");
        cam->AddComponent<eng::Camera>();
        cam->AddComponent<CameraControl>();
        cam->transform()->SetZ(-10.0f);
    }
    CreateCoreManagers(world);
    if (GameManager* gm = GameManager::Instance(); gm && !gm->LocalPlayerSave) {
        UserSave save;
        save.playerName = "sim";
        save.CardSlotNum = 6;
        gm->LocalPlayerSave = save;
    }
}

LevelRunResult RunLevel(eng::World& world, const LevelRunConfig& config,
                        const std::function<void(const LevelRunEvent&)>& onEvent) {
    world.MakeCurrent();
    world.random().InitState(config.seed);
    LevelRunResult result;
    LVManager* lvm = LVManager::Instance();
    if (!lvm) return result;

    const bool easy = !config.hard;
    GameHooks::Of(world).levelSelectorIsEasy = [easy] { return easy; };
    double t0 = eng::Time::time();
    auto emit = [&](LevelRunEvent e) {
        e.time = static_cast<float>(eng::Time::time() - t0);
        if (onEvent) onEvent(e);
        result.events.push_back(e);
    };
    lvm->onWaveStart = [&](int wave, bool big) {
        ++result.waves;
        LevelRunEvent e;
        e.kind = LevelRunEvent::Kind::WaveStart;
        e.wave = wave;
        e.big = big;
        emit(e);
    };
    lvm->onWaveSpawn = [&](int wave, int yard, int lane, ZombieType kind) {
        ++result.spawns;
        LevelRunEvent e;
        e.wave = wave;
        e.yard = yard;
        e.lane = lane;
        e.zombie = kind;
        emit(e);
    };

    lvm->StartGame(nullptr, config.levelId);

    // The preview: the camera pans to the zombies; then the cards are chosen at once.
    auto stepUntil = [&](auto done, float seconds) {
        for (float t = 0.0f; t < seconds && !done(); t += config.dt) world.Step(config.dt);
    };
    CameraControl* cam = CameraControl::Instance();
    stepUntil([&] { return !cam || !cam->isMoving(); }, 30.0f);
    lvm->StartRunLv();
    stepUntil([&] { return lvm->GameIsStart(); }, 30.0f);
    if (!lvm->GameIsStart()) lvm->LVStartEFOver();  // no banner in this World
    // The defender picks up every sun as it comes (the level's load resets the switch).
    if (SkyManager* sky = SkyManager::Instance()) sky->SunAutoCollect = config.defence == LevelDefence::Basic;

    t0 = eng::Time::time();
    BasicDefence defence;
    float sinceTick = 0.0f;
    for (;;) {
        world.Step(config.dt);
        const float now = static_cast<float>(eng::Time::time() - t0);
        if (lvm->IsLost()) {
            result.lost = true;
            break;
        }
        if (lvm->BootyIsAppeared) {
            result.won = true;
            break;
        }
        if (now >= config.maxSeconds) {
            result.timedOut = true;
            break;
        }
        sinceTick += config.dt;
        if (config.defence == LevelDefence::Basic && sinceTick >= 0.25f) {
            sinceTick = 0.0f;
            defence.Tick();
        }
    }
    result.time = static_cast<float>(eng::Time::time() - t0);
    result.plants = defence.placed;
    lvm->onWaveStart = nullptr;
    lvm->onWaveSpawn = nullptr;
    return result;
}

std::string FormatLevelEvent(const LevelRunEvent& e) {
    char line[160];
    if (e.kind == LevelRunEvent::Kind::WaveStart)
        std::snprintf(line, sizeof line, "%8.2f wave %d%s", e.time, e.wave + 1, e.big ? " (big)" : "");
    else
        std::snprintf(line, sizeof line, "%8.2f spawn wave %d yard %d lane %d %s", e.time, e.wave + 1, e.yard,
                      e.lane, ZombieTypeName(e.zombie));
    return line;
}

std::string FormatLevelResult(const LevelRunResult& r) {
    char line[160];
    const char* what = r.won ? "won" : r.lost ? "lost" : "unfinished";
    std::snprintf(line, sizeof line, "%8.2f %s after %d waves, %d zombies, %d plants placed", r.time, what, r.waves,
                  r.spawns, r.plants);
    return line;
}
