#pragma once
// What the scripted defence (game/LevelDefence.h) knows of the swamp world's yards: marsh lanes
// without cleaners under a sky that drops no sun, lanes that end in a lane change, ghosts that
// only lit cells show, shaded cells where producers give less, and the swamp levels' own plans.
#include <vector>

#include "core/GameTypes.h"

struct Grid;
class MapBase;
class ZombieBase;

namespace swampdefence {

// The swamp front or the back swamp.
bool SwampYard(const MapBase* yard);
// A zombie of a swamp yard walking towards a cell where its lane ends goes up or down a lane
// there, by chance: the defender reckons with it in the lanes beside its own too.
bool MayTurnInto(const ZombieBase* z, const MapBase* yard, int lane);
// A zombie of this lane walking towards the cell where the lane ends: it is a threat to the
// lanes beside (MayTurnInto), not to the rest of its own.
bool TurnsAway(const ZombieBase* z, const MapBase* yard, int lane);
// The level's pools hold ghosts: shots reach a ghost only near the centre of a lit cell.
bool GhostsInPools();
// And swamp giants, of 4800 or 7800 hit points: only instant kills stacked on them stop them.
bool GiantsInPools();
// A swamp giant: its blow flattens a plant at once, so the plants in its way hold it a blow each.
bool Smashes(const ZombieBase* z, const MapBase* yard);
constexpr float kSmashSeconds = 2.5f;
// A swamp yard's cells are this far apart along a lane.
constexpr float kCellWidth = 1.33f;
// A swamp zombie holding its stool over its head: a blow from above (the squash's fall) does a
// twentieth of its harm until the stool is broken.
bool StoolOverHead(const ZombieBase* z);
// A ghost, and the pace the defender first reckons a zombie with, before it has seen it move: a
// ghost drifts some 0.65 units a second for each unit of its speed (0.5 to 1.7), far faster than
// a walk (`usual`).
bool IsGhost(const ZombieBase* z);
float FirstPace(const ZombieBase* z, float usual);
// The totem's running challenge as a player reads it: kills still needed and clock ticks left
// in this cycle, and the sun a won cycle drops (a yard without a totem: no cycle).
struct TotemCycle {
    bool running = false;
    int kills = 0;
    int ticks = 0;
    int award = 0;
};
TotemCycle Totem(const MapBase* yard);
// A ghost drifts through an unlit lane in seconds and nothing hits it there: the plantern that
// lights a lane a ghost is in (or the lanes beside it) comes before the producers; the others
// wait with the arming of quiet lanes, so that the opening sun goes to the producers.
int GhostLightRank(const MapBase* yard, int lane);
// The lanes whose planterns light every lane for the ghosts: each lights its own and the lanes
// beside it.
bool GhostLightLane(int lane, int lanes);
// The swamp's cards in the order the defence wants them: after the producers and the first
// shooter the marsh's cheap instant kills (tangle kelp, potato mine, squash) and its lily pads,
// a plantern where ghosts come, the bombs where giants come; the usual cards after them.
void SwampCards(std::vector<PlantType>& wanted);
// How much less a producer on this cell is worth than one on an open, dry cell (0: nothing
// less): shade cuts its sun by a third.
float ProducerCellCost(const Grid* g);

// Every swamp lane is a last line (no cleaner stands in it), but zombies are in one nearly all
// the time: a swamp lane that will not hold gives way to the producers while the sun for its next
// shooter still comes in time (slack: seconds before that shooter would come too late).
bool LaneCanWait(const MapBase* yard, float slack, float sun, float income, float margin);

// A swamp level's plan where it asks for another way of play than the usual one.
struct SwampPlan {
    int level;
    bool hard;
    const char* plan;
};
const std::vector<SwampPlan>& SwampPlans();

}  // namespace swampdefence
