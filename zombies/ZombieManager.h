#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldService.h"
#include "zombies/ZombieStats.h"

struct Grid;
class MapBase;
class ZombieBase;
struct ZombieSpawn;

// The zombie registry of a battle: the factory that makes a zombie of a kind, the live list
// (every zombie that fights for the zombies' side, the preview zombies too while they stand) and
// the hypnotised list (those turned to the plants' side), the all-dead check that tells the
// level runtime when the live list runs empty, and the lane and radius queries through which
// plants, projectiles, blasts and zombies find their targets. The spawning paths, the weights,
// the coin roll and the yell are in ZombieSpawn.cpp.
class ZombieManager : public eng::Behaviour {
    ENG_SINGLETON(ZombieManager)
public:
    using ZombieList = std::vector<eng::Ref<ZombieBase>>;

    // --- fields ----------------------------------------------------------------------------
    ZombieList zombies;       // the live list, in registration order
    ZombieList hypnoZombies;  // zombies on the plants' side
    int currOrderNum = 1;     // draw slot of the next registered zombie, 1..90
    float CreateX = 8.2f;     // x at which wave zombies enter
    bool ZombieInvincible = false;

    static constexpr int kMaxOrderNum = 90;

    int CurrOrderNum() const { return currOrderNum; }
    // Values above 90 start again at 1.
    void CurrOrderNum(int value) { currOrderNum = value <= kMaxOrderNum ? value : 1; }

    // --- zombie kinds ------------------------------------------------------------------------
    // A kind's data is its row of the zombie table (zombies/ZombieStats.h): template, lane rule,
    // weight, whether the factory makes it and the class that plays it.
    using LaneRule = ZombieLaneRule;
    // The row of a kind the factory makes, or null for a kind that makes no zombie (no row, or
    // a row that says the factory does not make it).
    static const ZombieStats* FindKind(ZombieType type);

    // The set-up a zombie class registers for each kind it makes: it writes the sub-kind into
    // its Type field (and the bungee zombie takes its target cell). False when the zombie taken
    // from the template is not of the class.
    using KindSetup = std::function<bool(ZombieBase& zombie, Grid* targetCell)>;
    // A kind played by a class of its own choosing (a test's stand-in class):
    //   ZombieManager::RegisterKind<Zombie>(world, ZombieType::ConeZombie,
    //                                       [](Zombie& z, Grid*) { z.Type = NormalZombieType::Cone; });
    // It takes the place of the class the kind's row names. The game's classes register through
    // LAWN_REGISTER_ZOMBIE instead (zombies/ZombieRegistry.h).
    template <class K>
    static void RegisterKind(eng::World& world, ZombieType type, std::function<void(K&, Grid*)> setup = {}) {
        RegisterKindSetup(world, type, [setup = std::move(setup)](ZombieBase& z, Grid* cell) {
            K* k = dynamic_cast<K*>(&z);
            if (!k) return false;
            if (setup) setup(*k, cell);
            return true;
        });
    }
    static void RegisterKindSetup(eng::World& world, ZombieType type, KindSetup setup);
    // The set-up of a class by its name, for every kind whose row names the class.
    using ClassSetup = std::function<bool(ZombieBase& zombie, const ZombieStats& row, Grid* targetCell)>;
    static void RegisterClassSetup(eng::World& world, const std::string& className, ClassSetup setup);
    // A class registered for the kind in this World.
    static bool HasKindClass(ZombieType type);
    // "无该类型僵尸:" and the kind's name (its number outside the enumeration) in the debug log.
    static void LogNoKind(ZombieType type);

    // --- factory and registries ------------------------------------------------------------
    // A zombie of the kind from the pool, its sub-kind written, neither registered nor set up.
    // updateLine gets the lane the factory chose, or -1. None (with "无该类型僵尸:" and the
    // kind's name in the debug log) for a kind without a class; none without touching the pool
    // when spawn limits cannot be met.
    static ZombieBase* GetSummonZombie(ZombieType Type, eng::Vec2 mapPos, bool needSpawnLimit,
                                       int& updateLine);
    // A zombie from the factory without spawn limits, hung under the manager, not registered.
    ZombieBase* GetNewZombie(ZombieType Type, bool removeList = false);
    void AddZombie(ZombieBase* zombie);
    // Called by the zombie's death.
    void RemoveZombie(ZombieBase* zombie);
    // Moves a zombie between the live and the hypnotised list.
    void ZombieHypno(ZombieBase* zombie);
    // On the host or offline, during a battle: the listeners when the live list is empty, the
    // level's reward when the last wave has spawned, then every yard's zombie-death hook.
    void CheckAllZombieDeadForLV(ZombieBase* zombie);
    eng::Signal<>::Id AddAllZombieDeadAction(eng::Object* owner, std::function<void()> action);
    void RemoveAllZombieDeadAction(eng::Signal<>::Id id);
    int AllZombieDeadListenerCount() const { return static_cast<int>(AllZombieDeadAction.Count()); }
    // Kills every zombie at once, without drops, and drops the all-dead listeners.
    void ClearAllZombie();
    void GameOverPause();
    void ZombieStartIdel();
    // The kill command's blows: 1000000 to every live zombie (of that yard); the count.
    int BigHurtAllZombie();
    int BigHurtMapZombie(MapBase* map);

    // --- queries (fresh lists, except the two registries) ------------------------------------
    ZombieBase* GetLastZombieByLine(int lineNum, eng::Vec2 pos, bool getRight, bool getHyp) const;
    ZombieBase* GetZombieByLineMinDistance(int lineNum, eng::Vec2 pos, bool getLeft, bool getHyp,
                                           bool needCapsule) const;
    ZombieBase* GetZombieByLineMinDisNoDir(int lineNum, eng::Vec2 pos, bool getHyp, bool needCapsule) const;
    std::vector<ZombieBase*> GetZombiesByLine(int lineNum, eng::Vec2 pos, bool getLeft, bool getHyp,
                                              bool needCapsule) const;
    std::vector<ZombieBase*> GetZombiesByLine(int lineNum, eng::Vec2 targetPos, float dis,
                                              bool needCapsule) const;
    std::vector<ZombieBase*> GetZombiesByLine(int lineNum, eng::Vec2 targetPos, float dis, bool getHyp,
                                              bool needCapsule) const;
    std::vector<ZombieBase*> GetZombies(eng::Vec2 targetPos, float dis, bool getHyp, bool needCapsule) const;
    const ZombieList& GetAllZombies() const { return zombies; }
    const ZombieList& GetAllHypZombies() const { return hypnoZombies; }
    std::vector<ZombieBase*> GetAllZombies(eng::Vec2 pos, bool getHyp, bool needCapsule) const;
    // The zombie of that online id, searched in the live then in the hypnotised list.
    ZombieBase* FindByOnlineId(int onlineId) const;

    // --- spawning (ZombieSpawn.cpp) ----------------------------------------------------------
    // The level's preview zombies on every yard.
    void ShowZombie();
    // Wave spawn on the yard of mapPos; updateLine -1 lets the lane be drawn.
    bool UpdateZombie(ZombieType Type, eng::Vec2 mapPos, int updateLine);
    // Registers a made zombie at a point and announces it.
    bool UpdateZombie(ZombieType Type, ZombieBase* zombie, eng::Vec2 pos, int UpdateLine);
    // A guest's replay of the host's spawn record.
    bool UpdateZombie(const ZombieSpawn& spawnInfo);
    bool MapSPZombie(ZombieType Type, eng::Vec2 spawnPos, MapBase* map);
    // A zombie made by another zombie; no record is sent (every peer makes it).
    eng::GameObject* CreateOneZombie(const TemplateRef& tmpl, int lineNum, eng::Vec2 vector);
    // A zombie rising out of the cell at pos.
    ZombieBase* OutGround(ZombieType Type, eng::Vec2 pos, const std::string& placePlayer, bool needArm,
                          bool isHyp, bool purple, bool synClient);
    // The host's spawn record (nothing elsewhere).
    void ServerSendZombie(ZombieBase* zombie, ZombieType zombieType, eng::Vec2 pos, int UpdateLine,
                          std::array<int, 4> SPcode, bool upLv);
    // A kind's wave weight; -1 for kinds that carry none.
    static int GetZombieWeight(ZombieType type);
    Grid* GetPosByGridVertical(eng::Vec2 pos, int verticalNum) const;
    // The console's summon command: summoning is not offered there. Both make nothing (the
    // second only looks up the lane's cell) and give the console's answer, "Summon暂不可用",
    // which the console shows as its command error.
    static constexpr const char* kSummonAnswer = "Summon暂不可用";
    const char* SummonZombie(ZombieType id1, Grid* grid);
    const char* SummonZombie(ZombieType id1, int lineNum, eng::Vec2 mapPos);
    // A summon for the game's own callers (host or offline): a zombie of the kind entering at
    // the cell on its lane, registered and announced like a card's zombie; none when the kind
    // makes none or there is no cell.
    ZombieBase* SummonOnCell(ZombieType kind, Grid* grid);
    // The coin roll where a zombie died (each peer rolls its own).
    void DropCoin(eng::Vec2 pos, bool AlwaysDrop);
    // The pickup of a roll r in 1..199: the diamond, gold or silver template; null below 167.
    static const TemplateRef* CoinOfRoll(int r);
    eng::GameObject* InstantiateItem(const TemplateRef& tmpl, eng::Vec2 pos);
    // Every 5 s while there are live zombies in a running battle, a groan one time in ten.
    eng::Routine DoYell();
    void Yell() {}

    // Makes the kind table of the World.
    static void RegisterClass(eng::World& world);
    // Binds every zombie class the program lists (LAWN_REGISTER_ZOMBIE) and checks the zombie
    // table against them: a row naming a class the program lacks, or marked noClass while its
    // class is there, is logged as an error. Returns the faults.
    static std::vector<std::string> RegisterClasses(eng::World& world);
    // The zombie spawn record and the zombie sync records (ZombieSync.cpp).
    static void RegisterNetHandlers(eng::World& world);

protected:
    // Fills the zombies' hooks into the registry.
    void Awake() override;
    void Start() override;

private:
    eng::Signal<> AllZombieDeadAction;
    eng::RoutineHandle yell_;
    bool clearing_ = false;  // ClearAllZombie is removing every zombie

    // The places in the live and the hypnotised list of the zombies on each lane, in list order,
    // as the lists and the zombies' cells stood when it was made; made again when the lane stamp
    // or a list has moved on since. A zombie whose cell went away since still sits on its old
    // lane here and is passed over by the lane test every query makes.
    struct LaneIndex {
        bool built = false;
        std::uint64_t stamp = 0;
        const void* data[2] = {nullptr, nullptr};
        std::size_t size[2] = {0, 0};
        std::vector<std::vector<std::uint32_t>> lanes[2];
    };
    mutable LaneIndex laneIndex_;
    // The places of the zombies on a lane in the live or hypnotised list; null for a lane below 0
    // (the query walks the whole list).
    const std::vector<std::uint32_t>* LanePlaces(int lane, bool hyp) const;

    // Hangs the zombie under the manager, sets it up and advances the draw slot.
    void SetUpInPlay(ZombieBase* zombie, int lineNum, eng::Vec2 pos, bool isFirst);
    void AdvanceOrderNum() { CurrOrderNum(currOrderNum + 1); }
    // What a rising zombie does once it stands at the cell's height.
    void FinishRise(eng::Ref<ZombieBase> zombie, eng::Ref<Grid> cell, eng::Vec2 pos, float depth, bool isHyp,
                    bool purple);
    eng::Routine RiseWithoutEffect(eng::Ref<ZombieBase> zombie, eng::Ref<Grid> cell, eng::Vec2 pos,
                                   float depth, float wait, bool isHyp, bool purple);
};
