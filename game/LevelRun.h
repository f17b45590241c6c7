#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameTypes.h"

namespace eng {
class World;
}

// A battle played without a window: a level loaded by id and difficulty into a World with the
// real managers, stepped at full speed with a fixed frame time, optionally defended by a simple
// script (game/LevelDefence) that places plants through the seed bank as the sun allows.

enum class LevelDefence { None, Basic };

struct LevelRunConfig {
    int levelId = 10001;
    bool hard = false;
    LevelDefence defence = LevelDefence::None;
    uint32_t seed = 1;
    // The defence's choices for this level over those of its own plan: "key=value,..."
    // (DefencePlan::Parse in game/LevelDefence.h).
    std::string plan;
    float dt = 0.02f;
    // Game seconds after which a battle that has neither ended nor been lost gives up.
    float maxSeconds = 2400.0f;
    // When set, sees one line per placement, a summary every ten game seconds (sun, plants,
    // zombies, mowers left) and, at a loss, the zombie that got through and what stood in its
    // lane.
    std::function<void(const std::string&)> trace;
};

struct LevelRunEvent {
    enum class Kind { WaveStart, Spawn };
    Kind kind = Kind::Spawn;
    float time = 0.0f;  // seconds of game time since the battle started
    int wave = 0;
    bool big = false;  // WaveStart: a big wave
    int yard = -1;     // Spawn only
    int lane = -1;
    ZombieType zombie = ZombieType::Nope;
};

struct LevelRunResult {
    bool won = false;       // the level's reward appeared after its last wave
    bool lost = false;      // a zombie passed an end line
    bool timedOut = false;  // neither within maxSeconds
    float time = 0.0f;
    int waves = 0;                  // waves started
    int spawns = 0;                 // wave zombies spawned
    int plants = 0;                 // plants the defence placed
    int mowersAtStart = 0;          // lane cleaners on the yards when the fight began
    int mowersLeft = 0;             // still standing, not launched, at the end
    int lostLane = -1;              // a loss: the lane of the zombie that passed the end line
    bool lostLaneHadMower = false;  // ... and whether a cleaner still stood ready in it
    std::vector<LevelRunEvent> events;
};

// Makes the battle's scene in the World: the camera, the core managers and a profile (so the
// seed bank has its slots). Call once per World before RunLevel.
void PrepareLevelWorld(eng::World& world);

// Plays the level to its end. onEvent (if set) sees every event as it happens.
LevelRunResult RunLevel(eng::World& world, const LevelRunConfig& config,
                        const std::function<void(const LevelRunEvent&)>& onEvent = {});

// "wave" / "spawn" / result lines as the level simulator prints them.
std::string FormatLevelEvent(const LevelRunEvent& e);
std::string FormatLevelResult(const LevelRunResult& r);
