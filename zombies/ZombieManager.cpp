/*
 * Makes zombies from the stat table, keeps the living ones in two lists (normal and hypnotised)
 * and answers searches by lane, distance and yard. Set-ups are registered per World; the factory
 * picks one by kind or class name, takes an object from the pool and lets the set-up prepare it,
 * and the zombie is listed separately through AddZombie. Zombies report death and side changes
 * through hooks installed in Awake, and removal from the normal list drives the level's end check.
 * Lane searches share a cached index that is rebuilt when the lane stamp or a list changes, so
 * code that moves a zombie between cells or lists has to call LaneChanged.
 */
#include "zombies/ZombieManager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "board/MapBase.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/base/Log.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieRegistry.h"

namespace {
using LaneRule = ZombieManager::LaneRule;

// The set-ups registered in one World: by kind (a class of a caller's choosing, such as a test's
// stand-in) and by class name (the game's classes, for every kind whose row names them).
struct KindSetups : eng::WorldService {
    // Keyed by the kind's integer value; an entry here wins over the class entry for the same
    // kind.
    std::unordered_map<int, ZombieManager::KindSetup> byKind;
    std::unordered_map<std::string, ZombieManager::ClassSetup> byClass;
};

// Null without a current World or when it has no such service; KindSetupOf treats that as no
// set-up.
KindSetups* SetupsOfCurrent() {
    eng::World* w = eng::World::Current();
    return w ? w->FindService<KindSetups>() : nullptr;
}

std::string KindName(ZombieType type) {
    // A kind without a name is shown by its number, so log lines can still tell kinds apart.
    const char* name = ZombieTypeName(type);
    return *name ? std::string(name) : std::to_string(static_cast<int>(type));
}

// --- what the queries read of a zombie -----------------------------------------------------
eng::Vec2 PosOf(const ZombieBase* z) { return z->transform()->position(); }
int LaneOf(const ZombieBase* z) {
    // -1 stands for no cell. Such a zombie matches only a search for lane -1, which LanePlaces
    // answers without the index.
    const Grid* g = z->currGrid.Get();
    return g ? g->Point.y : -1;
}
bool ColliderOn(const ZombieBase* z) {
    // A missing collider counts as switched off. Dead disables it, so a dying zombie fails this
    // test while its body is still in the scene.
    const eng::CapsuleCollider2D* c = z->capsuleCollider2D.Get();
    return c && c->isActiveAndEnabled();
}
// Whether a zombie stands on the yard that contains the query point (the first yard in list order
// whose open rectangle holds the position; a point off the yards matches only zombies off the
// yards). The rectangles are read once per query, when the first zombie is tested (a lane with no
// zombie that passes the other tests reads none), so each zombie costs a few comparisons.
class SameYard {
public:
    // Meant to live for a single query: the rectangles are kept once read, so a longer-lived
    // object would miss yards that move or change.
    explicit SameYard(eng::Vec2 point) : point_(point) {}
    bool Holds(eng::Vec2 p) const {
        if (!read_) Read();
        // The first rectangle that holds the position decides. With the point in yard 1, a zombie
        // where yards 0 and 1 overlap counts as standing in yard 0 and is refused.
        for (int i = 0; i < static_cast<int>(rects_.size()); ++i)
            if (Inside(rects_[i], p)) return i == pointYard_;
        // Reached when no rectangle read holds the position; it matches only if the query point
        // lies off the yards as well.
        return pointYard_ == -1;
    }

private:
    struct Rect {
        eng::Vec2 min, max;
    };
    static bool Inside(const Rect& r, eng::Vec2 p) {
        // The comparisons are strict, so a position exactly on an edge belongs to no yard.
        return r.min.x < p.x && p.x < r.max.x && r.min.y < p.y && p.y < r.max.y;
    }
    void Read() const {
        // Set before the early return, so without a map manager the read isn't tried again; with
        // no rectangles every position then matches.
        read_ = true;
        MapManager* maps = MapManager::Instance();
        if (!maps) return;
        for (auto& ref : maps->mapList) {
            MapBase* map = ref.Get();
            if (!map) continue;
            eng::Vec2 c = map->Position(), h = map->MapHalfLengthWidth();
            rects_.push_back({c - h, c + h});
            if (Inside(rects_.back(), point_)) {
                // The index counts the rectangles read, not the entries of mapList, because empty
                // entries are skipped.
                pointYard_ = static_cast<int>(rects_.size()) - 1;
                break;  // later yards cannot be the first to hold a zombie that this one holds
            }
        }
    }
    eng::Vec2 point_;
    mutable bool read_ = false;
    mutable std::vector<Rect> rects_;
    mutable int pointYard_ = -1;
};
MapBase* YardOf(eng::Vec2 pos) {
    MapManager* maps = MapManager::Instance();
    return maps ? maps->GetCurrMap(pos) : nullptr;
}

void EraseRef(ZombieManager::ZombieList& list, const ZombieBase* z) {
    // Entries whose zombie no longer exists are dropped in the same pass, so the list can shrink
    // by more than one.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [z](const eng::Ref<ZombieBase>& r) { return !r || r.Get() == z; }),
               list.end());
}
bool Holds(const ZombieManager::ZombieList& list, const ZombieBase* z) {
    return std::any_of(list.begin(), list.end(), [z](const eng::Ref<ZombieBase>& r) { return r.Get() == z; });
}
std::vector<ZombieBase*> Live(const ZombieManager::ZombieList& list) {
    // A snapshot that callers can walk while the calls they make change the list. The pointers are
    // plain, so code that may destroy zombies has to wrap them in references first.
    std::vector<ZombieBase*> out;
    out.reserve(list.size());
    for (const auto& r : list)
        if (ZombieBase* z = r.Get()) out.push_back(z);
    return out;
}
}  // namespace

// --- kinds ------------------------------------------------------------------------------------

const ZombieStats* ZombieManager::FindKind(ZombieType type) {
    const ZombieStats& row = ZombieStatTable::Of(type);
    // A row has to be both present and open to the factory; otherwise the kind is treated as
    // unknown.
    return row.present && row.factory ? &row : nullptr;
}

void ZombieManager::RegisterKindSetup(eng::World& world, ZombieType type, KindSetup setup) {
    const ZombieStats& row = ZombieStatTable::In(world).Row(type);
    if (!row.present || !row.factory) {
        eng::Log::Warning("zombie kind " + KindName(type) + " is not made by the factory; not registered");
        return;
    }
    // Registering the same kind again replaces the earlier set-up.
    world.Service<KindSetups>().byKind[static_cast<int>(type)] = std::move(setup);
}

void ZombieManager::RegisterClassSetup(eng::World& world, const std::string& className, ClassSetup setup) {
    world.Service<KindSetups>().byClass[className] = std::move(setup);
}

void ZombieManager::LogNoKind(ZombieType type) { eng::Log::Debug("无该类型僵尸:" + KindName(type)); }

namespace {
// The set-up that makes a kind in the current World: a kind's own first, then its row's class
// (unless the row marks the class as not built yet). Null when there is none.
const std::function<bool(ZombieBase&, Grid*)>* KindSetupOf(KindSetups* setups, const ZombieStats& row,
                                                           std::function<bool(ZombieBase&, Grid*)>& scratch) {
    if (!setups) return nullptr;
    // A set-up for the kind itself is used even when the row says its class isn't built yet, since
    // hasClass is tested only afterwards.
    if (auto it = setups->byKind.find(static_cast<int>(row.type)); it != setups->byKind.end())
        return &it->second;
    if (!row.hasClass) return nullptr;
    auto it = setups->byClass.find(row.className);
    if (it == setups->byClass.end()) return nullptr;
    // The pointers stay good while other classes are added, as unordered_map does not move its
    // elements when it grows.
    const ZombieManager::ClassSetup* cls = &it->second;
    const ZombieStats* r = &row;
    // Adapts the class set-up, which also wants the row, to the two-argument form. The result
    // lives in the caller's scratch, so scratch must outlast the returned pointer.
    scratch = [cls, r](ZombieBase& z, Grid* cell) { return (*cls)(z, *r, cell); };
    return &scratch;
}
}  // namespace

bool ZombieManager::HasKindClass(ZombieType type) {
    const ZombieStats* row = FindKind(type);
    // Only gives KindSetupOf somewhere to build its adapter; the set-up isn't run here.
    std::function<bool(ZombieBase&, Grid*)> scratch;
    return row && KindSetupOf(SetupsOfCurrent(), *row, scratch) != nullptr;
}

std::vector<std::string> ZombieManager::RegisterClasses(eng::World& world) {
    // Binds the listed classes first, then compares the table with the list in both directions.
    // Mismatches are logged and returned, and the remaining rows are still checked.
    for (const zombiereg::Entry& e : zombiereg::All()) e.bind(world);
    std::vector<std::string> faults;
    for (const ZombieStats* row : ZombieStatTable::In(world).Rows()) {
        const bool listed = !row->className.empty() && zombiereg::Find(row->className);
        if (row->hasClass && !listed)
            faults.push_back("zombie table: " + row->name + " names the class " + row->className +
                             ", which the program does not have; the factory makes none of it");
        else if (!row->hasClass && listed)
            faults.push_back("zombie table: " + row->name + " is marked noClass, but the program has " +
                             row->className + "; the factory makes none of it until the mark goes");
    }
    for (const std::string& f : faults) eng::Log::Error(f);
    return faults;
}

// --- factory ----------------------------------------------------------------------------------

ZombieBase* ZombieManager::GetSummonZombie(ZombieType Type, eng::Vec2 mapPos, bool needSpawnLimit,
                                           int& updateLine) {
    // Stays -1 on each failure, but -1 alone doesn't mean failure: a kind without a lane rule also
    // leaves it so. Callers have to test the returned pointer.
    updateLine = -1;
    const ZombieStats* row = FindKind(Type);
    std::function<bool(ZombieBase&, Grid*)> scratch;
    const std::function<bool(ZombieBase&, Grid*)>* setup =
        row ? KindSetupOf(SetupsOfCurrent(), *row, scratch) : nullptr;
    if (!setup) {
        ZombieManager::LogNoKind(Type);
        return nullptr;
    }
    MapManager* maps = MapManager::Instance();

    int lane = -1;
    Grid* target = nullptr;
    switch (row->lane) {
        case LaneRule::DryLane:
        case LaneRule::DryLaneIceIsWater:
            // Drawn also without spawn limits, so both paths use the generator alike.
            lane = maps ? maps->GetNoWaterGrid(mapPos, row->lane == LaneRule::DryLane) : -1;
            // No suitable lane refuses the zombie only under spawn limits; without them it is
            // still made and updateLine is -1.
            if (lane == -1 && needSpawnLimit) return nullptr;
            break;
        case LaneRule::TargetCell:
            // Under spawn limits a planted cell is needed that no other zombie has signed, and
            // neither its main plant nor the one it carries may be a CobCannon. The set-up then
            // receives that cell and updateLine stays -1. Without limits the lane is 0 and the
            // set-up receives a null cell.
            if (needSpawnLimit) {
                target = maps ? maps->GetHavePlantGrid(mapPos) : nullptr;
                if (!target || target->isZombieSigned) return nullptr;
                PlantBase* main = target->CurrPlantBase();
                if (!main) return nullptr;
                PlantBase* carried = main->CarryPlant.Get();
                if (main->plantType() == PlantType::CobCannon ||
                    (carried && carried->plantType() == PlantType::CobCannon))
                    return nullptr;
            } else {
                lane = 0;
            }
            break;
        case LaneRule::None:
            break;
    }

    const TemplateRef& tmpl = row->tmpl;
    // Taken only after the lane and cell tests have passed, so those refusals have no object to
    // give back.
    eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
    if (!obj) {
        ZombieManager::LogNoKind(Type);
        return nullptr;
    }
    ZombieBase* zombie = obj->GetComponent<ZombieBase>();
    // The set-up returns false when the object isn't of its class; the object then goes back to
    // the pool instead of being used half prepared.
    if (!zombie || !(*setup)(*zombie, target)) {
        // The template does not carry the class the kind was registered with.
        eng::Log::Error("zombie template " + tmpl.name() + " does not carry the class of " + KindName(Type));
        PoolManager::Instance().PushObj(tmpl, obj);
        ZombieManager::LogNoKind(Type);
        return nullptr;
    }
    updateLine = lane;
    // SummonInit runs after the set-up, so it works on a zombie whose kind is already fixed.
    zombie->SummonInit();
    zombie->PlacePlayer.clear();
    return zombie;
}

ZombieBase* ZombieManager::GetNewZombie(ZombieType Type, bool removeList) {
    int line = -1;
    // Position {0, 0} without spawn limits: for kinds with a lane rule a lane is still worked out,
    // but this caller drops it.
    ZombieBase* zombie = GetSummonZombie(Type, {0.0f, 0.0f}, false, line);
    if (!zombie) return nullptr;
    if (removeList) {
        // Both lists are cleaned, as the side the zombie was last on isn't known here.
        EraseRef(zombies, zombie);
        EraseRef(hypnoZombies, zombie);
        ZombieBase::LaneChanged();
    }
    zombie->transform()->SetParent(transform());
    return zombie;
}

// --- registries -------------------------------------------------------------------------------

void ZombieManager::AddZombie(ZombieBase* zombie) {
    // A zombie is listed at most once; a duplicate would be counted and hit twice.
    if (!zombie || Holds(zombies, zombie)) return;
    zombies.push_back(eng::Ref<ZombieBase>(zombie));
    ZombieBase::LaneChanged();
}

void ZombieManager::RemoveZombie(ZombieBase* zombie) {
    if (!zombie) return;
    ZombieBase::LaneChanged();
    // The flag chooses the list, so it has to agree with the list the zombie is on. Losing a
    // hypnotised zombie doesn't touch the level's progress.
    if (zombie->isHypno) {
        EraseRef(hypnoZombies, zombie);
        return;
    }
    // A zombie that is no longer listed ends here, so one loss isn't reported to the level twice.
    if (!Holds(zombies, zombie)) return;
    EraseRef(zombies, zombie);
    CheckAllZombieDeadForLV(zombie);
}

void ZombieManager::ZombieHypno(ZombieBase* zombie) {
    if (!zombie) return;
    ZombieBase::LaneChanged();
    if (Holds(zombies, zombie)) {
        EraseRef(zombies, zombie);
        if (!Holds(hypnoZombies, zombie)) hypnoZombies.push_back(eng::Ref<ZombieBase>(zombie));
        // Changing sides counts as a loss for the attackers: hypnotising the last normal zombie
        // can end the wave just as killing it would.
        CheckAllZombieDeadForLV(zombie);
    } else if (Holds(hypnoZombies, zombie)) {
        EraseRef(hypnoZombies, zombie);
        // The way back only moves the entry, as the attackers gain a zombie and there is nothing
        // to check.
        zombies.push_back(eng::Ref<ZombieBase>(zombie));
    }
}

void ZombieManager::CheckAllZombieDeadForLV(ZombieBase* zombie) {
    // The zombies a clear removes did not fall in battle: no reward, no kill counted.
    if (Role::IsClient() || clearing_) return;
    LVManager* lvm = LVManager::Instance();
    if (!lvm || !lvm->InGame()) return;
    // Read before the actions run, so the booty falls where the zombie was even if an action moves
    // it. Without a zombie it is the zero vector.
    const eng::Vec2 where = zombie ? PosOf(zombie) : eng::Vec2{};
    // Entries of zombies destroyed without dying read empty: they count as gone.
    eng::PruneDead(zombies);
    if (zombies.empty()) {
        AllZombieDeadAction.Fire();
        // An empty list ends a wave, but booty comes only once the level has finished spawning.
        if (lvm->LvSpawnisOver) lvm->SpawnBooty(where);
    }
    if (MapManager* maps = MapManager::Instance())
        for (auto& ref : maps->mapList)
            if (MapBase* map = ref.Get()) map->ZombieDeadEvent(zombie);
}

eng::Signal<>::Id ZombieManager::AddAllZombieDeadAction(eng::Object* owner, std::function<void()> action) {
    return AllZombieDeadAction.Add(owner, std::move(action));
}

void ZombieManager::RemoveAllZombieDeadAction(eng::Signal<>::Id id) { AllZombieDeadAction.Remove(id); }

void ZombieManager::ClearAllZombie() {
    // Cleared first, so actions waiting for the last zombie's death don't run because of a clear.
    AllZombieDeadAction.Clear();
    clearing_ = true;
    // Each death takes the zombie off its list; one that does not leave is dropped by hand, so
    // the loop always ends.
    for (ZombieList* list : {&zombies, &hypnoZombies}) {
        while (!list->empty()) {
            // Works from the front instead of iterating, because DirectDead normally erases the
            // entry through removeZombie and would invalidate an iterator. A zombie whose life has
            // already ended makes Dead return early, so its entry is still in front and is erased
            // here.
            eng::Ref<ZombieBase> first = list->front();
            if (ZombieBase* z = first.Get()) z->DirectDead({.synClient = true});
            if (!list->empty() && list->front() == first) list->erase(list->begin());
        }
    }
    zombies.clear();
    hypnoZombies.clear();
    ZombieBase::LaneChanged();
    clearing_ = false;
}

void ZombieManager::GameOverPause() {
    // Both sides freeze at game over, whereas ZombieStartIdel reaches only the normal zombies.
    for (ZombieBase* z : Live(zombies)) z->GameOverFakeDeath();
    for (ZombieBase* z : Live(hypnoZombies)) z->GameOverFakeDeath();
}

void ZombieManager::ZombieStartIdel() {
    for (ZombieBase* z : Live(zombies)) z->StartIdel();
}

int ZombieManager::BigHurtAllZombie() {
    std::vector<ZombieBase*> copy = Live(zombies);
    // Held as references because one zombie's death may destroy another before its turn.
    std::vector<eng::Ref<ZombieBase>> refs(copy.begin(), copy.end());
    for (auto& r : refs)
        if (ZombieBase* z = r.Get()) z->Hurt(1000000, {0.0f, 0.0f}, false, false);
    // Counts the zombies alive when the call began, including those whose turn was skipped because
    // they had gone.
    return static_cast<int>(copy.size());
}

int ZombieManager::BigHurtMapZombie(MapBase* map) {
    std::vector<eng::Ref<ZombieBase>> refs;
    // The targets are chosen before the first hit, so zombies that appear or move as a result
    // don't change the set.
    for (ZombieBase* z : Live(zombies))
        if (YardOf(PosOf(z)) == map) refs.emplace_back(z);
    int hit = 0;
    for (auto& r : refs)
        if (ZombieBase* z = r.Get()) {
            z->Hurt(1000000, {0.0f, 0.0f}, false, false);
            // Counts only zombies that still existed when their turn came.
            ++hit;
        }
    return hit;
}

// --- queries ----------------------------------------------------------------------------------

const std::vector<std::uint32_t>* ZombieManager::LanePlaces(int lane, bool hyp) const {
    // Null tells ForLane to walk the whole list; the lane test in the query then picks out the
    // zombies without a cell.
    if (lane < 0) return nullptr;
    LaneIndex& ix = laneIndex_;
    const ZombieList* lists[2] = {&zombies, &hypnoZombies};
    const std::uint64_t stamp = ZombieBase::LaneStamp();
    // The stamp covers changes of cell, while the data pointer and size also catch a list that
    // grew, shrank or was reallocated without a call to LaneChanged.
    bool fresh = ix.built && ix.stamp == stamp;
    for (int k = 0; k < 2 && fresh; ++k)
        fresh = ix.data[k] == lists[k]->data() && ix.size[k] == lists[k]->size();
    if (!fresh) {
        for (int k = 0; k < 2; ++k) {
            // Clearing the inner lists keeps their memory, so frequent rebuilds allocate little.
            for (auto& places : ix.lanes[k]) places.clear();
            const ZombieList& list = *lists[k];
            for (std::size_t i = 0; i < list.size(); ++i) {
                const ZombieBase* z = list[i].Get();
                const int l = z ? LaneOf(z) : -1;
                if (l < 0) continue;  // a zombie without a cell answers no lane query
                if (static_cast<std::size_t>(l) >= ix.lanes[k].size()) ix.lanes[k].resize(l + 1);
                // Stores places in the list, not pointers. Zombies on lanes 2, 0 and 2 give lane 0
                // {1}, lane 1 {} and lane 2 {0, 2}, so list order holds within a lane and the tie
                // rules of the queries still work.
                ix.lanes[k][static_cast<std::size_t>(l)].push_back(static_cast<std::uint32_t>(i));
            }
            ix.data[k] = list.data();
            ix.size[k] = list.size();
        }
        ix.stamp = stamp;
        ix.built = true;
    }
    // A lane beyond the index needs an empty list, not null, since null would make ForLane visit
    // the whole list.
    static const std::vector<std::uint32_t> kNone;
    const auto& lanes = ix.lanes[hyp ? 1 : 0];
    // Points into the shared index, so it is good only until the next rebuild; a callback must not
    // change the lists while walking it.
    return static_cast<std::size_t>(lane) < lanes.size() ? &lanes[static_cast<std::size_t>(lane)] : &kNone;
}

namespace {
// Calls f with every zombie of the list that the index puts on the lane (every zombie when there is
// no index), in list order.
template <class F>
void ForLane(const ZombieManager::ZombieList& list, const std::vector<std::uint32_t>* places, F&& f) {
    if (places)
        for (std::uint32_t i : *places) f(list[i].Get());
    else
        for (const auto& r : list) f(r.Get());
}
}  // namespace

// Each query tests a zombie's lane, hit points and collider before its position, and reads the
// position once.

ZombieBase* ZombieManager::GetLastZombieByLine(int lineNum, eng::Vec2 pos, bool getRight, bool getHyp) const {
    const SameYard yard(pos);
    ZombieBase* best = nullptr;
    // Starts below zero so that a zombie exactly at the point, at distance 0, can still be chosen.
    float bestDis = -1.0f;
    ForLane(getHyp ? hypnoZombies : zombies, LanePlaces(lineNum, getHyp), [&](ZombieBase* z) {
        if (!z || LaneOf(z) != lineNum || z->hp <= 0 || !ColliderOn(z)) return;
        const eng::Vec2 p = PosOf(z);
        // Zombies level with the point pass for either direction, as only those strictly on the
        // wrong side are dropped.
        if ((getRight ? p.x < pos.x : p.x > pos.x) || !yard.Holds(p)) return;
        const float d = eng::Vec2::Distance(p, pos);
        if (d >= bestDis) {  // ties: the last one found
            bestDis = d;
            best = z;
        }
    });
    return best;
}

ZombieBase* ZombieManager::GetZombieByLineMinDistance(int lineNum, eng::Vec2 pos, bool getLeft, bool getHyp,
                                                      bool needCapsule) const {
    const SameYard yard(pos);
    ZombieBase* best = nullptr;
    // Also the limit of the search: a zombie 10000 or more away is never returned.
    float bestDis = 10000.0f;
    ForLane(getHyp ? hypnoZombies : zombies, LanePlaces(lineNum, getHyp), [&](ZombieBase* z) {
        if (!z || LaneOf(z) != lineNum || z->hp <= 0 || (needCapsule && !ColliderOn(z))) return;
        const eng::Vec2 p = PosOf(z);
        if (getLeft ? p.x > pos.x : p.x < pos.x) return;
        const float d = eng::Vec2::Distance(p, pos);
        // The yard is tested only for a zombie that would become the new best, which spares the
        // rectangle checks for the rest. At distances 3, 2 and 2 the second zombie wins.
        if (d < bestDis && yard.Holds(p)) {  // ties: the first one found
            bestDis = d;
            best = z;
        }
    });
    return best;
}

ZombieBase* ZombieManager::GetZombieByLineMinDisNoDir(int lineNum, eng::Vec2 pos, bool getHyp,
                                                      bool needCapsule) const {
    const SameYard yard(pos);
    ZombieBase* best = nullptr;
    // Same search and limit as GetZombieByLineMinDistance, but zombies on both sides of the point
    // compete.
    float bestDis = 10000.0f;
    ForLane(getHyp ? hypnoZombies : zombies, LanePlaces(lineNum, getHyp), [&](ZombieBase* z) {
        if (!z || LaneOf(z) != lineNum || z->hp <= 0 || (needCapsule && !ColliderOn(z))) return;
        const eng::Vec2 p = PosOf(z);
        const float d = eng::Vec2::Distance(p, pos);
        if (d < bestDis && yard.Holds(p)) {
            bestDis = d;
            best = z;
        }
    });
    return best;
}

std::vector<ZombieBase*> ZombieManager::GetZombiesByLine(int lineNum, eng::Vec2 pos, bool getLeft,
                                                         bool getHyp, bool needCapsule) const {
    const SameYard yard(pos);
    std::vector<ZombieBase*> out;
    ForLane(getHyp ? hypnoZombies : zombies, LanePlaces(lineNum, getHyp), [&](ZombieBase* z) {
        if (!z || LaneOf(z) != lineNum || z->hp <= 0 || (needCapsule && !ColliderOn(z))) return;
        const eng::Vec2 p = PosOf(z);
        // Uses the same 10000 limit as the nearest-zombie searches, so this list and those results
        // agree on what is in reach.
        if ((getLeft ? p.x > pos.x : p.x < pos.x) || eng::Vec2::Distance(p, pos) >= 10000.0f ||
            !yard.Holds(p))
            return;
        out.push_back(z);
    });
    return out;
}

std::vector<ZombieBase*> ZombieManager::GetZombiesByLine(int lineNum, eng::Vec2 targetPos, float dis,
                                                         bool needCapsule) const {
    // Normal zombies come before hypnotised ones in the result. The type of dis selects the
    // overload: a float takes the one by distance, a bool the one by direction.
    std::vector<ZombieBase*> out = GetZombiesByLine(lineNum, targetPos, dis, false, needCapsule);
    std::vector<ZombieBase*> hyp = GetZombiesByLine(lineNum, targetPos, dis, true, needCapsule);
    out.insert(out.end(), hyp.begin(), hyp.end());
    return out;
}

std::vector<ZombieBase*> ZombieManager::GetZombiesByLine(int lineNum, eng::Vec2 targetPos, float dis,
                                                         bool getHyp, bool needCapsule) const {
    const SameYard yard(targetPos);
    std::vector<ZombieBase*> out;
    ForLane(getHyp ? hypnoZombies : zombies, LanePlaces(lineNum, getHyp), [&](ZombieBase* z) {
        // Hit points aren't tested, so a zombie at 0 can be returned while it still has its cell,
        // and its collider too if needCapsule is set.
        if (!z || LaneOf(z) != lineNum || (needCapsule && !ColliderOn(z))) return;
        const eng::Vec2 p = PosOf(z);
        // Only the horizontal gap counts, and it must be less than dis: with dis 1, a zombie
        // exactly 1 away is left out.
        if (std::fabs(p.x - targetPos.x) < dis && yard.Holds(p)) out.push_back(z);
    });
    return out;
}

std::vector<ZombieBase*> ZombieManager::GetZombies(eng::Vec2 targetPos, float dis, bool getHyp,
                                                   bool needCapsule) const {
    const SameYard yard(targetPos);
    std::vector<ZombieBase*> out;
    for (const auto& r : getHyp ? hypnoZombies : zombies) {
        ZombieBase* z = r.Get();
        if (!z || (needCapsule && !ColliderOn(z))) continue;
        const eng::Vec2 p = PosOf(z);
        // Straight-line distance across lanes, so unlike the lane version the height difference
        // counts. Hit points aren't tested here either.
        if (eng::Vec2::Distance(p, targetPos) < dis && yard.Holds(p)) out.push_back(z);
    }
    return out;
}

std::vector<ZombieBase*> ZombieManager::GetAllZombies(eng::Vec2 pos, bool getHyp, bool needCapsule) const {
    const SameYard yard(pos);
    std::vector<ZombieBase*> out;
    for (const auto& r : getHyp ? hypnoZombies : zombies) {
        ZombieBase* z = r.Get();
        // The yard test comes last because it is the one that may have to read the rectangles.
        if (!z || z->hp <= 0 || (needCapsule && !ColliderOn(z)) || !yard.Holds(PosOf(z))) continue;
        out.push_back(z);
    }
    return out;
}

ZombieBase* ZombieManager::FindByOnlineId(int onlineId) const {
    // Normal zombies are searched first, so they win if an id appears on both lists.
    for (const ZombieList* list : {&zombies, &hypnoZombies})
        for (const auto& r : *list)
            if (ZombieBase* z = r.Get(); z && z->OnlineId == onlineId) return z;
    return nullptr;
}

// Asks for the service up front, so the World has its set-up tables before any kind is registered.
void ZombieManager::RegisterClass(eng::World& world) { world.Service<KindSetups>(); }

void ZombieManager::Awake() {
    // The zombies reach the registry through these; each finds the current manager when called.
    ZombieHooks& h = ZombieHooks::Of(world());
    // Captures nothing and looks the manager up on each call, so a hook called after the manager
    // has gone does nothing instead of using a dead pointer.
    h.removeZombie = [](ZombieBase* z) {
        if (ZombieManager* zm = Instance()) zm->RemoveZombie(z);
    };
    h.zombieHypno = [](ZombieBase* z) {
        if (ZombieManager* zm = Instance()) zm->ZombieHypno(z);
    };
    h.dropCoin = [](float x, float y, bool alwaysDrop) {
        if (ZombieManager* zm = Instance()) zm->DropCoin({x, y}, alwaysDrop);
    };
    h.getZombieByLineMinDistance = [](int line, eng::Vec2 point, bool getLeft, bool getHyp,
                                      bool needCapsule) -> ZombieBase* {
        ZombieManager* zm = Instance();
        // Without a manager the answer is null, which EatStateCheck takes as no opponent in reach.
        return zm ? zm->GetZombieByLineMinDistance(line, point, getLeft, getHyp, needCapsule) : nullptr;
    };
    h.getZombiesByLine = [](int line, eng::Vec2 point, float dis, bool getHyp,
                            bool needCapsule) -> std::vector<ZombieBase*> {
        ZombieManager* zm = Instance();
        return zm ? zm->GetZombiesByLine(line, point, dis, getHyp, needCapsule) : std::vector<ZombieBase*>{};
    };
    h.zombieInvincible = [] {
        ZombieManager* zm = Instance();
        // Without a manager zombies count as vulnerable.
        return zm && zm->ZombieInvincible;
    };
}
