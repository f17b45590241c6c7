/*
 * Plays a level from load to end inside a World: PrepareLevelWorld makes the scene, and RunLevel
 * then starts the level, steps it with a fixed frame time and collects the outcome. The level
 * manager reports waves and spawns through two callbacks, which stamp the time and feed both the
 * caller and the result's event list. The scripted defender runs in the same loop as the steps, so
 * it acts between frames. The trace helpers only read the managers' lists and turn them into text;
 * the format functions do the same for events and results.
 */
#include "game/LevelRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "board/LawnMower.h"
#include "board/MapBase.h"
#include "board/SwampFront.h"
#include "board/Swampx.h"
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
#include "game/LevelDefence.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
// Cleaners standing ready (not launched) on every yard; lane >= 0 counts only that lane of yard.
int ReadyMowers(const MapBase* onlyYard = nullptr, int lane = -1) {
    // A cleaner that has set off (IsRun) no longer counts, so a drop in this number is how
    // RunLevel notices a launch. Lanes are numbered anew on each yard, so a lane is only
    // meaningful here together with its yard. Refs that yield nothing are skipped.
    int n = 0;
    if (MapManager* maps = MapManager::Instance())
        for (int i = 0; i < maps->MapCount(); ++i)
            if (MapBase* yard = maps->GetMap(i); yard && (!onlyYard || yard == onlyYard))
                for (const auto& ref : yard->mowers)
                    if (LawnMower* m = ref.Get(); m && !m->IsRun && (lane < 0 || m->OnlineID == lane)) ++n;
    return n;
}

// The yard a point lies on (yard i is centred at y = 30 i).
int YardOf(eng::Vec2 at) { return static_cast<int>(std::lround(at.y / MapManager::kYardSpacing)); }

// The one buffer is reused for each piece of the line: a piece longer than 159 characters is cut
// by snprintf, while the string it is appended to grows with the number of zombies.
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
    // The swamp front's totem: cycles won, kills still needed and ticks left in this one.
    if (MapManager* maps = MapManager::Instance())
        for (int i = 0; i < maps->MapCount(); ++i)
            if (const auto* front = dynamic_cast<const SwampFront*>(maps->GetMap(i)))
                if (const Swampx* totem = front->swampx.Get()) {
                    std::snprintf(line, sizeof line, " totem won %d, %d kills in %d ticks", totem->GetNum,
                                  totem->zombieNum, totem->time);
                    out += line;
                }
    if (ZombieManager* zm = ZombieManager::Instance())
        for (const auto& ref : zm->zombies)
            if (ZombieBase* z = ref.Get()) {
                // One bracket per zombie: "[Name 0/2 5.3 270]" is a zombie on yard 0 in lane 2 at
                // x 5.3 with 270 hit points left.
                std::snprintf(line, sizeof line, " [%s %d/%d %.1f %d]", z->gameObject()->name().c_str(),
                              YardOf(z->transform()->position()), z->CurrLine(), z->transform()->position().x,
                              z->Hp());
                out += line;
            }
    return out;
}

// The cleaners that set off, each with the zombie nearest to it in its lane.
std::string TraceCleanersGone(float now, std::set<const LawnMower*>& told) {
    // insert(...).second is true only the first time a cleaner is put into the set, so a cleaner
    // still running at a later call is not told again. The caller must therefore keep the same set
    // for the whole battle.
    std::string out;
    char line[200];
    if (MapManager* maps = MapManager::Instance())
        for (int i = 0; i < maps->MapCount(); ++i)
            if (MapBase* yard = maps->GetMap(i))
                for (const auto& ref : yard->mowers)
                    if (LawnMower* m = ref.Get(); m && m->IsRun && told.insert(m).second) {
                        // The zombie with the smallest x in the cleaner's lane and yard is taken
                        // as its target; an empty lane prints "nothing".
                        const ZombieBase* near = nullptr;
                        if (ZombieManager* zm = ZombieManager::Instance())
                            for (const auto& zr : zm->zombies)
                                if (ZombieBase* z = zr.Get();
                                    z && z->CurrMap() == yard && z->CurrLine() == m->OnlineID &&
                                    (!near || z->transform()->position().x < near->transform()->position().x))
                                    near = z;
                        std::snprintf(line, sizeof line, "%8.2f cleaner yard %d lane %d goes for %s\n", now,
                                      i, m->OnlineID, near ? near->gameObject()->name().c_str() : "nothing");
                        out += line;
                    }
    // The caller gets lines without a final line break. The check matters, since pop_back on an
    // empty string is undefined.
    if (!out.empty()) out.pop_back();
    return out;
}

// Every zombie past the yard's second column and every plant, lane by lane.
std::string TraceLoss(float now) {
    // Lists the zombies on all yards, wherever they stand, then the plants. A plant without a cell
    // is left out, because its column, lane and yard are read from the cell.
    std::string out;
    char line[200];
    if (ZombieManager* zm = ZombieManager::Instance())
        for (const auto& ref : zm->zombies)
            if (ZombieBase* z = ref.Get()) {
                const eng::Vec2 p = z->transform()->position();
                std::snprintf(line, sizeof line, "%8.2f zombie %s lane %d yard %d at %.2f hp %d\n", now,
                              z->gameObject()->name().c_str(), z->CurrLine(), YardOf(p), p.x, z->Hp());
                out += line;
            }
    if (PlantManager* pm = PlantManager::Instance())
        for (const auto& ref : pm->plants)
            if (PlantBase* p = ref.Get(); p && p->currGrid()) {
                std::snprintf(line, sizeof line, "%8.2f plant %s column %d lane %d yard %d\n", now,
                              PlantTypeName(p->plantType()), p->currGrid()->Point.x, p->currGrid()->Point.y,
                              YardOf(p->currGrid()->Position));
                out += line;
            }
    if (!out.empty()) out.pop_back();
    return out;
}
}  // namespace

// A second call adds no second camera and keeps an existing profile, but CreateCoreManagers runs
// each time.
void PrepareLevelWorld(eng::World& world) {
    world.MakeCurrent();
    if (!CameraControl::Instance()) {
        eng::GameObject* cam = world.CreateObject("Main Camera");
        cam->AddComponent<eng::Camera>();
        cam->AddComponent<CameraControl>();
        cam->transform()->SetZ(-10.0f);
    }
    CreateCoreManagers(world);
    // Comes after the managers are made, since the profile is stored in the GameManager. A profile
    // that is already there stays as it is.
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
    // Seeded before the level loads, so whatever the load draws from the world's random numbers
    // follows the seed too.
    world.random().InitState(config.seed);
    LevelRunResult result;
    LVManager* lvm = LVManager::Instance();
    if (!lvm) return result;

    const bool easy = !config.hard;
    // The hook stays in the World after RunLevel returns, so it holds its own copy of the flag and
    // not a reference to a local.
    GameHooks::Of(world).levelSelectorIsEasy = [easy] { return easy; };
    // Times the events of the load and the preview; it is set again when the fight starts. emit
    // holds it by reference, so later events are counted from the new start without further work.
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
    // The event's kind is left alone, because a new LevelRunEvent is a Spawn by default.
    lvm->onWaveSpawn = [&](int wave, int yard, int lane, ZombieType kind) {
        ++result.spawns;
        LevelRunEvent e;
        e.wave = wave;
        e.yard = yard;
        e.lane = lane;
        e.zombie = kind;
        emit(e);
    };

    // The profile as far as the adventure has come: the store's cleaners once it is open.
    if (GameManager* gm = GameManager::Instance(); gm && gm->LocalPlayerSave)
        gm->LocalPlayerSave->SpItems = BasicDefence::StoreItems(config.levelId, config.hard);
    lvm->StartGame(nullptr, config.levelId);

    // The preview: the camera pans to the zombies; then the cards are chosen at once.
    auto stepUntil = [&](auto done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no game time.
        // The limit keeps a condition that never comes true from hanging the run: 30 seconds at a
        // dt of 0.02 are about 1500 steps.
        for (float t = 0.0f; t < seconds && !done(); t += config.dt) world.Step(config.dt);
    };
    CameraControl* cam = CameraControl::Instance();
    stepUntil([&] { return !cam || !cam->isMoving(); }, 30.0f);
    lvm->StartRunLv();
    stepUntil([&] { return lvm->GameIsStart(); }, 30.0f);
    if (!lvm->GameIsStart()) lvm->LVStartEFOver();  // no banner in this World
    // The defender picks up every sun as it comes (the level's load resets the switch).
    if (SkyManager* sky = SkyManager::Instance()) sky->SunAutoCollect = config.defence == LevelDefence::Basic;

    // From here on time is battle time, so the preview does not use up maxSeconds.
    t0 = eng::Time::time();
    if (!lvm->InGame()) {
        // The level made no yard (a yard template missing): nothing can come or be planted.
        eng::Log::Warning("level run: the level has no yard; the run ends at once");
        result.timedOut = true;
        return result;
    }
    result.mowersAtStart = ReadyMowers();
    DefencePlan plan = BasicDefence::PlanFor(config.levelId, config.hard);
    // The caller's items go on top of the level's own plan. An item Parse rejects only brings a
    // warning, and the battle goes on with the plan as Parse left it.
    if (!config.plan.empty() && !plan.Parse(config.plan))
        eng::Log::Warning("level run: the defence plan \"" + config.plan + "\" has an item it does not know");
    BasicDefence defence(config.levelId, config.hard, plan);
    defence.trace = config.trace;
    defence.t0 = t0;
    float sinceTick = 0.0f;
    float sinceSummary = 0.0f;
    int mowersSeen = ReadyMowers();
    std::set<const LawnMower*> cleanersTold;
    for (;;) {
        world.Step(config.dt);
        const float now = static_cast<float>(eng::Time::time() - t0);
        // The trace is tested first, so a run without one does not count cleaners at each step.
        // The text can be empty if a cleaner disappeared without running.
        if (config.trace && ReadyMowers() < mowersSeen) {
            mowersSeen = ReadyMowers();
            config.trace(TraceCleanersGone(now, cleanersTold));
        }
        // sinceSummary grows only while a trace is set, because the addition is the second half of
        // the condition.
        if (config.trace && (sinceSummary += config.dt) >= 10.0f) {
            sinceSummary = 0.0f;
            config.trace(TraceSummary(now));
        }
        // The order of the three end checks decides ties: a step that brings both a loss and the
        // reward counts as lost, and time runs out only for a battle that is still open. Each one
        // leaves the loop, so just one of the flags is set.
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
            // Traced before leaving the loop, while the zombies and plants of the losing moment
            // are still in place.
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
        // The defender acts about four times a second, not at each frame. With a dt of 0.02 the
        // sum first reaches 0.25 after 13 steps, so it ticks every 0.26 seconds; a dt of 0.25 or
        // more gives a tick per step. It comes after the end checks, so nothing is planted once
        // the battle is decided.
        sinceTick += config.dt;
        if (config.defence == LevelDefence::Basic && sinceTick >= 0.25f) {
            sinceTick = 0.0f;
            defence.Tick();
        }
    }
    result.time = static_cast<float>(eng::Time::time() - t0);
    result.mowersLeft = ReadyMowers();
    result.plants = defence.placed;
    // Both callbacks refer to locals of this function, such as result and emit. Left in place, a
    // later wave would write to objects that no longer exist.
    lvm->onWaveStart = nullptr;
    lvm->onWaveSpawn = nullptr;
    return result;
}

// Waves are counted from 0 in the event and printed from 1, so wave 2 reads "wave 3". Yard and
// lane are printed as they are, from 0.
std::string FormatLevelEvent(const LevelRunEvent& e) {
    char line[160];
    if (e.kind == LevelRunEvent::Kind::WaveStart)
        std::snprintf(line, sizeof line, "%8.2f wave %d%s", e.time, e.wave + 1, e.big ? " (big)" : "");
    else
        std::snprintf(line, sizeof line, "%8.2f spawn wave %d yard %d lane %d %s", e.time, e.wave + 1, e.yard,
                      e.lane, ZombieTypeName(e.zombie));
    return line;
}

// A run that is neither won nor lost reads "unfinished", whether its time ran out or the level
// made no yard.
std::string FormatLevelResult(const LevelRunResult& r) {
    char line[160];
    const char* what = r.won ? "won" : r.lost ? "lost" : "unfinished";
    std::snprintf(line, sizeof line, "%8.2f %s after %d waves, %d zombies, %d plants placed", r.time, what,
                  r.waves, r.spawns, r.plants);
    return line;
}
