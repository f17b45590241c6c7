#include "game/LevelRun.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "board/LawnMower.h"
#include "board/MapBase.h"
#include "core/CameraControl.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/base/Log.h"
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
// The simple defence, played as a player would with the plants the profile has by the level
// (each level's reward unlocks the next kind): sun producers at the back of every lane first
// (sun-shrooms at night once there are any), a shooter at once in a lane that zombies enter, more
// shooters where the zombies outweigh the lane's fire, a wall-nut in front of the shooters, a
// second row of producers, then more shooters everywhere before the big waves. Open water takes
// a lily pad first, puddles are left alone, a plant that fell asleep gets a coffee bean.
class BasicDefence {
public:
    int placed = 0;
    std::function<void(const std::string&)> trace;
    double t0 = 0.0;

    explicit BasicDefence(int levelId) {
        const int n = levelId / 10000 == 1 ? levelId % 10000 : 99;
        haveNut_ = n > 1;
        haveLily_ = n > 3;
        haveRepeater_ = n > 5;
        haveCoffee_ = n > 8;
        haveSunShroom_ = n > 11;
        havePuff_ = n > 12;
    }

    void Tick() {
        SeedBank* bank = SeedBank::Instance();
        PlantManager* plants = PlantManager::Instance();
        MapManager* maps = MapManager::Instance();
        PlayerManager* purse = PlayerManager::Instance();
        if (!bank || !plants || !maps || !purse || !maps->HaveMaps()) return;
        SkyManager* sky = SkyManager::Instance();
        night_ = sky && !sky->GetIsDay();
        std::vector<Wish> wishes;
        for (int i = 0; i < maps->MapCount(); ++i)
            if (MapBase* yard = maps->GetMap(i)) Wishes(yard, wishes);
        std::stable_sort(wishes.begin(), wishes.end(), [](const Wish& a, const Wish& b) {
            return a.rank != b.rank ? a.rank < b.rank : a.urgency > b.urgency;
        });
        const float sun = purse->GetSunNum(true);
        const double now = eng::Time::time();
        for (const Wish& wish : wishes) {
            const PlantStats& stats = PlantStatTable::Of(wish.kind);
            // A card still cooling down: a producer or a lane's first defender is waited for,
            // anything less wanted lets the next wish use another card.
            if (auto it = readyAt_.find(wish.kind); it != readyAt_.end() && now < it->second) {
                if (wish.rank <= 1) return;
                continue;
            }
            const int cost = stats.cost;
            if (sun < static_cast<float>(cost)) return;  // save up for the most wanted one
            if (Place(*bank, *plants, wish.kind, wish.cell, cost)) {
                ++placed;
                readyAt_[wish.kind] = now + stats.cd;
                if (trace) {
                    const PlantBase* p = wish.cell->CurrPlantBase();
                    char line[160];
                    std::snprintf(line, sizeof line, "%8.2f place %s at column %d lane %d (sun %.0f)%s",
                                  eng::Time::time() - t0, PlantTypeName(wish.kind), wish.cell->Point.x,
                                  wish.cell->Point.y, sun, p && p->isSleeping ? " asleep" : "");
                    trace(line);
                }
                return;
            }
            if (trace) {
                char line[200];
                std::snprintf(line, sizeof line, "%8.2f refused %s at column %d lane %d%s%s",
                              eng::Time::time() - t0, PlantTypeName(wish.kind), wish.cell->Point.x,
                              wish.cell->Point.y, wish.cell->isHavePuddle ? " puddle" : "",
                              wish.cell->isOccupied ? " occupied" : "");
                trace(line);
            }
        }
    }

private:
    struct Wish {
        PlantType kind;
        Grid* cell;
        int rank;       // lower first
        float urgency;  // within a rank, higher first
    };

    // What one lane holds: its cells by column, the zombies' strength and the plants.
    struct Lane {
        std::vector<Grid*> cells;   // by column
        float threat = 0.0f;        // hit points of the zombies in the lane
        float nearest = 1e9f;       // x of the zombie closest to the house
        int fire = 0;               // awake shooters, a repeater counting two
        int producers = 0;          // awake sunflowers and sun-shrooms
        bool nut = false;           // a wall-nut in front of the last shooter
        bool anyNut = false;        // a wall-nut anywhere in the lane
        int lastShooter = -1;       // column
        std::vector<Grid*> asleep;  // cells whose plant sleeps
    };

    bool haveNut_ = false, haveLily_ = false, haveRepeater_ = false, haveCoffee_ = false;
    bool haveSunShroom_ = false, havePuff_ = false;
    bool night_ = false;
    std::map<PlantType, double> readyAt_;  // when each card has cooled down

    // What stands on the cell for the defence: the plant on a lily pad, else the main plant.
    static PlantBase* Standing(const Grid* g) {
        PlantBase* p = g ? g->CurrPlantBase() : nullptr;
        if (p && p->plantType() == PlantType::Lilypad) return p->CarryPlant.Get();
        return p;
    }

    static int ColumnAt(const Lane& lane, float x) {
        int best = 0;
        for (size_t c = 0; c < lane.cells.size(); ++c)
            if (lane.cells[c] && lane.cells[c]->Position.x <= x) best = static_cast<int>(c);
        return best;
    }
    // A cell that takes a plant of its own: not a puddle, nothing standing on it (a lily pad
    // alone takes the plant on top).
    static bool Free(const Grid* g) { return g && !g->isHavePuddle && !Standing(g); }

    void Wishes(MapBase* yard, std::vector<Wish>& out) const {
        std::vector<Lane> lanes;
        for (Grid* g : yard->GridList()) {
            if (g->Point.y < 0 || g->Point.x < 0) continue;
            if (static_cast<int>(lanes.size()) <= g->Point.y) lanes.resize(g->Point.y + 1);
            auto& cells = lanes[g->Point.y].cells;
            if (static_cast<int>(cells.size()) <= g->Point.x) cells.resize(g->Point.x + 1, nullptr);
            cells[g->Point.x] = g;
        }
        if (ZombieManager* zm = ZombieManager::Instance())
            for (const auto& ref : zm->zombies)
                if (ZombieBase* z = ref.Get(); z && z->CurrMap() == yard && z->CurrLine() >= 0 &&
                                               z->CurrLine() < static_cast<int>(lanes.size())) {
                    Lane& lane = lanes[z->CurrLine()];
                    lane.threat += static_cast<float>(z->Hp() + z->DoorHp());
                    lane.nearest = std::min(lane.nearest, z->transform()->position().x);
                }
        for (Lane& lane : lanes)
            for (size_t c = 0; c < lane.cells.size(); ++c) {
                PlantBase* p = Standing(lane.cells[c]);
                if (!p) continue;
                if (p->isSleeping) {
                    if (!lane.cells[c]->CurrFloatPlant()) lane.asleep.push_back(lane.cells[c]);
                    continue;
                }
                // A shooter the zombies have passed fires at nothing.
                const bool behind = lane.cells[c]->Position.x < lane.nearest;
                switch (p->plantType()) {
                    case PlantType::PeaShooter:
                    case PlantType::PuffShroom:
                        lane.fire += behind ? 1 : 0;
                        lane.lastShooter = static_cast<int>(c);
                        break;
                    case PlantType::Repeater:
                        lane.fire += behind ? 2 : 0;
                        lane.lastShooter = static_cast<int>(c);
                        break;
                    case PlantType::SunFlower:
                    case PlantType::SunShroom:
                        ++lane.producers;
                        break;
                    case PlantType::WallNut:
                        lane.anyNut = true;
                        break;
                    default:
                        break;
                }
            }
        for (Lane& lane : lanes)
            for (size_t c = lane.lastShooter + 1; c < lane.cells.size(); ++c) {
                PlantBase* p = Standing(lane.cells[c]);
                if (p && p->plantType() == PlantType::WallNut) lane.nut = true;
            }

        auto want = [&](int rank, float urgency, PlantType kind, Grid* g) {
            if (!g) return;
            // Open water takes a lily pad first; the plant then goes on the pad.
            if (g->isNoIceWater() && !g->CurrPlantBase()) {
                if (haveLily_) out.push_back({PlantType::Lilypad, g, rank, urgency});
                return;
            }
            if (Free(g)) out.push_back({kind, g, rank, urgency});
        };
        // The column a zombie in the lane stands in, or past the lane's end.
        auto front = [&](const Lane& lane) {
            return lane.nearest < 1e8f ? ColumnAt(lane, lane.nearest) : 99;
        };
        // The first free shooter cell of columns 2..5 at least two cells behind the nearest
        // zombie; with none there, any free cell behind it (the producers' columns too).
        auto shooterCell = [&](const Lane& lane, bool anywhere = false) -> Grid* {
            const int last = std::min(front(lane) - 2, 5);
            for (int c = 2; c <= last; ++c)
                if (c < static_cast<int>(lane.cells.size()) && Free(lane.cells[c])) return lane.cells[c];
            if (anywhere)
                for (int c = std::min(front(lane) - 1, 1); c >= 0; --c)
                    if (c < static_cast<int>(lane.cells.size()) && Free(lane.cells[c])) return lane.cells[c];
            return nullptr;
        };
        // The back cell of the two producer columns that is free, the back one first, while no
        // zombie is close to it.
        auto producerCell = [&](const Lane& lane, int from) -> Grid* {
            for (int c = from; c <= 1 && c < static_cast<int>(lane.cells.size()); ++c)
                if (Free(lane.cells[c]) && front(lane) > c + 3) return lane.cells[c];
            return nullptr;
        };
        const PlantType producer = night_ && haveSunShroom_ ? PlantType::SunShroom : PlantType::SunFlower;
        const PlantType strong = haveRepeater_ ? PlantType::Repeater : PlantType::PeaShooter;
        const bool puff = night_ && havePuff_;
        for (Lane& lane : lanes) {
            if (lane.cells.empty()) continue;
            const bool attacked = lane.threat > 0.0f;
            // A wall-nut just in front of the first zombie of an undefended lane holds it while
            // the sun for a shooter comes.
            if (attacked && lane.fire == 0 && haveNut_ && !lane.anyNut) {
                const int column = front(lane) - 1;
                if (column >= 3 && column < static_cast<int>(lane.cells.size()) && Free(lane.cells[column]))
                    want(0, lane.threat + 1.0f, PlantType::WallNut, lane.cells[column]);
            }
            if (attacked && lane.fire == 0) {
                if (puff) want(0, lane.threat, PlantType::PuffShroom, shooterCell(lane, true));
                want(0, lane.threat, PlantType::PeaShooter, shooterCell(lane, true));
            }
            if (lane.producers == 0) want(1, 0.0f, producer, producerCell(lane, 0));
            if (attacked && lane.threat > 350.0f * static_cast<float>(lane.fire))
                want(2, lane.threat, lane.fire < 1 ? PlantType::PeaShooter : strong, shooterCell(lane, true));
            if (haveCoffee_)
                for (Grid* g : lane.asleep) want(2, 0.0f, PlantType::Coffeebean, g);
            if (haveNut_ && lane.fire > 0 && !lane.nut) {
                const int column = std::min(6, ColumnAt(lane, lane.nearest) - 1);
                if (column > lane.lastShooter && column < static_cast<int>(lane.cells.size()) &&
                    !lane.cells[column]->isHavePuddle)
                    want(attacked ? 3 : 5, lane.threat, PlantType::WallNut, lane.cells[column]);
            }
            if (lane.producers < 2) want(1, -1.0f, producer, producerCell(lane, 1));
            if (lane.fire < 2) want(5, lane.threat, PlantType::PeaShooter, shooterCell(lane));
            if (puff && lane.fire < 4) want(5, lane.threat, PlantType::PuffShroom, shooterCell(lane));
            if (lane.fire < 4) want(6, lane.threat, strong, shooterCell(lane));
            if (lane.fire < 7) want(7, lane.threat, strong, shooterCell(lane));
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
// Cleaners standing ready (not launched) on every yard; lane >= 0 counts only that lane of yard.
int ReadyMowers(const MapBase* onlyYard = nullptr, int lane = -1) {
    int n = 0;
    if (MapManager* maps = MapManager::Instance())
        for (int i = 0; i < maps->MapCount(); ++i)
            if (MapBase* yard = maps->GetMap(i); yard && (!onlyYard || yard == onlyYard))
                for (const auto& ref : yard->mowers)
                    if (LawnMower* m = ref.Get(); m && !m->IsRun && (lane < 0 || m->OnlineID == lane)) ++n;
    return n;
}

std::string TraceSummary(float now) {
    int plants = 0, zombies = 0, mowers = 0;
    if (PlantManager* pm = PlantManager::Instance())
        for (const auto& ref : pm->plants) plants += ref.Get() ? 1 : 0;
    if (ZombieManager* zm = ZombieManager::Instance())
        for (const auto& ref : zm->zombies) zombies += ref.Get() ? 1 : 0;
    mowers = ReadyMowers();
    PlayerManager* purse = PlayerManager::Instance();
    char line[160];
    std::snprintf(line, sizeof line, "%8.2f sun %.0f plants %d zombies %d mowers %d", now,
                  purse ? purse->GetSunNum(true) : 0.0f, plants, zombies, mowers);
    std::string out = line;
    if (ZombieManager* zm = ZombieManager::Instance())
        for (const auto& ref : zm->zombies)
            if (ZombieBase* z = ref.Get()) {
                std::snprintf(line, sizeof line, " [%s %d %.1f %d]", z->gameObject()->name().c_str(),
                              z->CurrLine(), z->transform()->position().x, z->Hp());
                out += line;
            }
    return out;
}

// Every zombie past the yard's second column and every plant, lane by lane.
std::string TraceLoss(float now) {
    std::string out;
    char line[200];
    if (ZombieManager* zm = ZombieManager::Instance())
        for (const auto& ref : zm->zombies)
            if (ZombieBase* z = ref.Get()) {
                const eng::Vec2 p = z->transform()->position();
                std::snprintf(line, sizeof line, "%8.2f zombie %s lane %d at %.2f hp %d\n", now,
                              z->gameObject()->name().c_str(), z->CurrLine(), p.x, z->Hp());
                out += line;
            }
    if (PlantManager* pm = PlantManager::Instance())
        for (const auto& ref : pm->plants)
            if (PlantBase* p = ref.Get(); p && p->currGrid()) {
                std::snprintf(line, sizeof line, "%8.2f plant %s column %d lane %d\n", now,
                              PlantTypeName(p->plantType()), p->currGrid()->Point.x, p->currGrid()->Point.y);
                out += line;
            }
    if (!out.empty()) out.pop_back();
    return out;
}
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
    if (!lvm->InGame()) {
        // The level made no yard (a yard template missing): nothing can come or be planted.
        eng::Log::Warning("level run: the level has no yard; the run ends at once");
        result.timedOut = true;
        return result;
    }
    result.mowersAtStart = ReadyMowers();
    BasicDefence defence(config.levelId);
    defence.trace = config.trace;
    defence.t0 = t0;
    float sinceTick = 0.0f;
    float sinceSummary = 0.0f;
    for (;;) {
        world.Step(config.dt);
        const float now = static_cast<float>(eng::Time::time() - t0);
        if (config.trace && (sinceSummary += config.dt) >= 10.0f) {
            sinceSummary = 0.0f;
            config.trace(TraceSummary(now));
        }
        if (lvm->IsLost()) {
            result.lost = true;
            // The intruder is the zombie furthest to the left.
            const ZombieBase* intruder = nullptr;
            if (ZombieManager* zm = ZombieManager::Instance())
                for (const auto& ref : zm->zombies)
                    if (ZombieBase* z = ref.Get();
                        z &&
                        (!intruder || z->transform()->position().x < intruder->transform()->position().x))
                        intruder = z;
            if (intruder) {
                result.lostLane = intruder->CurrLine();
                result.lostLaneHadMower = ReadyMowers(intruder->CurrMap(), result.lostLane) > 0;
            }
            if (config.trace) config.trace(TraceLoss(now));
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
    result.mowersLeft = ReadyMowers();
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
    std::snprintf(line, sizeof line, "%8.2f %s after %d waves, %d zombies, %d plants placed", r.time, what,
                  r.waves, r.spawns, r.plants);
    return line;
}
