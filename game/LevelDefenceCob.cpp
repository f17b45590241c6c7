// The scripted defence's cob cannons: where one more goes, and where the charged ones fire.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "board/MapBase.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/LevelDefence.h"
#include "game/LevelDefenceCells.h"
#include "plants/CannonCob.h"
#include "plants/CobCannon.h"
#include "plants/PlantBase.h"

namespace {
// A little inside the shell's blast, as the cherry bomb is reckoned with: a zombie at its rim
// may have walked out of it.
constexpr float kReach = 2.3f;
constexpr float kBlastTakes = 1800.0f;  // what the blast takes from each zombie in it
constexpr float kLookEvery = 0.25f;     // seconds between the charged cannons' looks
constexpr float kGivesWay = 10.0f;      // a lane whose first zombie comes through within this
constexpr float kLaneHelp = 600.0f;     // takes a shot worth this much in its lane's reach

// Bare land a cannon's half stands on.
bool CobCell(const Grid* g) {
    return defencecells::Free(g) && !g->CurrPlantBase() && !g->isWaterGrid && !g->isHardGrid;
}

// The cob cannon standing on the cell (on it or in a carrier), or none.
CobCannon* CannonOn(const Grid* g) {
    PlantBase* p = defencecells::Standing(g);
    return p && p->plantType() == PlantType::CobCannon ? static_cast<CobCannon*>(p) : nullptr;
}

// A yard's top edge, from which the shell drops onto it.
float YardTop(const MapManager& maps, eng::Vec2 at) {
    const MapBase* yard = maps.GetCurrMap(at);
    return yard ? maps.GetMapPos(at).y + yard->MapHalfLengthWidth().y : at.y;
}
}  // namespace

void BasicDefence::CobWishes(const std::vector<Lane>& lanes, std::vector<Wish>& wishes) const {
    if (!Have(PlantType::CobCannon) || !CardReady(PlantType::CobCannon)) return;
    std::set<const CobCannon*> standing;
    for (const Lane& lane : lanes)
        for (const Grid* g : lane.cells)
            if (const CobCannon* c = CannonOn(g)) standing.insert(c);
    if (static_cast<int>(standing.size()) >= plan_.cobs) return;
    // The back-most pair of free cells behind every zombie, in the lane with the least coming.
    if (!MapManager::Instance()) return;
    const std::string me = PlayerManager::LocalName();
    Grid* best = nullptr;
    int bestColumn = 99;
    float bestThreat = 0.0f;
    for (const Lane& lane : lanes) {
        const float firstX = lane.foes.empty() ? 1e9f : lane.foes.front().x;
        for (size_t c = 0; c + 1 < lane.cells.size(); ++c) {
            Grid* g = lane.cells[c];
            Grid* next = lane.cells[c + 1];
            // Behind everything of the lane but its producers.
            if (const PlantBase* p = defencecells::Standing(g);
                p && !defencecells::IsProducer(p->plantType()))
                break;
            if (static_cast<int>(c) < plan_.cobFrom || !CobCell(g) || !CobCell(next) ||
                CobCannon::NextGridFor(g, me) != next)
                continue;
            if (next->Position.x > firstX - 1.5f) break;
            const int column = static_cast<int>(c);
            if (column < bestColumn || (column == bestColumn && lane.threat < bestThreat))
                best = g, bestColumn = column, bestThreat = lane.threat;
            break;
        }
    }
    if (best)
        wishes.push_back({PlantType::CobCannon, best, sun_ >= plan_.cobSun ? -3 : plan_.cobRank,
                          -static_cast<float>(bestColumn) - bestThreat / 10000.0f, PlantType::Nope});
}

void BasicDefence::FireCobs(const std::vector<Lane>& lanes) {
    const double now = eng::Time::time();
    shells_.erase(
        std::remove_if(shells_.begin(), shells_.end(), [&](const Shell& s) { return s.lands < now; }),
        shells_.end());
    if (!Have(PlantType::CobCannon) || now < cobLook_ + kLookEvery) return;
    cobLook_ = now;
    MapManager* maps = MapManager::Instance();
    if (!maps) return;
    // The cannons charged and standing still, ready for a click.
    std::vector<CobCannon*> charged;
    for (const Lane& lane : lanes)
        for (const Grid* g : lane.cells)
            if (CobCannon* c = CannonOn(g); c && c->ChargeOver && !c->isSleeping &&
                                            std::find(charged.begin(), charged.end(), c) == charged.end()) {
                const eng::ClipPlayer* body = c->clipController.Get();
                if (body && body->sequenceName() == "idel") charged.push_back(c);
            }
    if (charged.empty()) return;
    // Every zombie as the defender reads it, with what the shells in flight will leave of it.
    struct Mark {
        float x, y, hp, pace;
        const Lane* lane;
    };
    std::vector<Mark> marks;
    for (const Lane& lane : lanes)
        for (const Foe& foe : lane.foes) {
            float hp = foe.hp;
            for (const Shell& s : shells_) {
                const float dx = foe.x - foe.pace * static_cast<float>(s.lands - now) - s.x;
                const float dy = foe.y - s.y;
                if (dx * dx + dy * dy <= kReach * kReach) hp -= kBlastTakes;
            }
            if (hp > 0.0f) marks.push_back({foe.x, foe.y, hp, foe.pace, &lane});
        }
    for (CobCannon* cannon : charged) {
        const eng::Vec2 from = cannon->transform()->position() + CobCannon::kShellStart;
        const float up =
            std::max(0.0f, YardTop(*maps, from) + CannonCob::kOutOfView - from.y) / CannonCob::kSpeed;
        // The shell leaves at the shoot clip's launch frame, played at the clip's own pace.
        const eng::ClipPlayer* body = cannon->clipController.Get();
        const float fps = body && body->clip() ? body->clip()->frameRate() * body->playRate() : 0.0f;
        const float launch = static_cast<float>(CobCannon::kLaunchFrame) / (fps > 0.0f ? fps : 24.0f);
        float bestWorth = 0.0f;
        eng::Vec2 bestAt{};
        float bestDelay = 0.0f;
        bool bestSaves = false;
        bool bestHelps = false;  // a shot that saves a lane giving way, worth kLaneHelp at least
        for (const Mark& aim : marks) {
            // The shell lands where this zombie will be by then.
            const eng::Vec2 guess{aim.x, aim.y};
            const float pause = maps->GetCurrMap(guess) == maps->GetCurrMap(from)
                                    ? CannonCob::kSameYardPause
                                    : CannonCob::kOtherYardPause;
            const float drop = (YardTop(*maps, guess) + CannonCob::kOutOfView - aim.y) / CannonCob::kSpeed;
            const float delay = launch + up + pause + drop;
            const eng::Vec2 at{aim.x - aim.pace * delay, aim.y};
            if (!maps->GetCurrMap(at)) continue;
            float worth = 0.0f;
            bool saves = false;
            for (const Mark& m : marks) {
                const float dx = m.x - m.pace * delay - at.x;
                const float dy = m.y - at.y;
                if (dx * dx + dy * dy > kReach * kReach) continue;
                worth += std::min(m.hp, kBlastTakes);
                saves = saves || (m.lane->deficit > 0.0f && m.lane->spare < kGivesWay);
            }
            const bool helps = saves && worth >= kLaneHelp;
            if (std::make_pair(helps, worth) > std::make_pair(bestHelps, bestWorth))
                bestWorth = worth, bestAt = at, bestDelay = delay, bestSaves = saves, bestHelps = helps;
        }
        if (bestWorth < plan_.cobWorth && !bestHelps) continue;
        cannon->ShootCannon(bestAt, false);
        shells_.push_back({bestAt.x, bestAt.y, now + bestDelay});
        for (Mark& m : marks) {
            const float dx = m.x - m.pace * bestDelay - bestAt.x;
            const float dy = m.y - bestAt.y;
            if (dx * dx + dy * dy <= kReach * kReach) m.hp -= kBlastTakes;
        }
        marks.erase(std::remove_if(marks.begin(), marks.end(), [](const Mark& m) { return m.hp <= 0.0f; }),
                    marks.end());
        if (trace) {
            char line[160];
            std::snprintf(line, sizeof line, "%8.2f fire CobCannon at %.2f,%.2f for %.0f hit points%s",
                          now - t0, bestAt.x, bestAt.y, bestWorth, bestSaves ? " (a lane gives way)" : "");
            trace(line);
        }
    }
}
