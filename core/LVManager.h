#pragma once
#include <optional>

#include "core/GameTypes.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The level run controller: the run state and the battle's clock count.
class LVManager : public eng::Behaviour {
    ENG_SINGLETON(LVManager)
public:
    LVState currLVState = LVState::Start;
    // Seconds of game clock in this battle, counted by the sky's clock routine.
    int PassTime = 0;
    // The level's reward has appeared: producers stop.
    bool BootyIsAppeared = false;
    // Every wave of the level has been spawned: the marigolds stop, and the last
    // zombie to die drops the reward.
    bool LvSpawnisOver = false;
    // Where the level's reward was dropped in this battle, once it was.
    std::optional<eng::Vec2> bootyPos;

    LVState CurrLVState() const { return currLVState; }
    // Yards exist (MapManager.mapList is not empty).
    bool InGame() const;
    // The battle is Fighting.
    bool GameIsStart() const { return currLVState == LVState::Fighting; }
    // Drops the level's reward at pos (once per battle).
    void SpawnBooty(eng::Vec2 pos);

protected:
};
