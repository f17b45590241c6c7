#pragma once
#include <vector>

#include "board/MapBase.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}
class Swampx;

// The first yard of the swamp world: ten columns by seven lanes of marsh on two levels. In every
// lane the right part lies half a unit higher than the left, joined by a blocked ramp cell; water
// lies in patches and fills lane 4 from its second column. Its totem rains sky suns for kill
// streaks, and now and then a wave zombie enters from below. No lane cleaners, snow, sky suns or
// new puddles.
class SwampFront : public MapBase {
public:
    eng::Ref<eng::SpriteRenderer> Tree, SunStone;  // tinted by the clock
    eng::Ref<::Swampx> swampx;                     // the totem

    static constexpr float kColumnStep = 1.33f;
    static constexpr float kRampRise = 0.25f;
    // Below the bottom lane, from the yard's centre: where the special spawn enters.
    static constexpr eng::Vec2 kSpecialSpawn{2.8f, -8.7f};

    // A lane's two levels and the first column of the high part.
    struct Lane {
        float low, high;
        int step;
    };
    static const Lane kLanes[7];

    SwampFront();

    Vec2Int MapGridNum() const override { return {10, 7}; }
    eng::Vec2 MapHalfLengthWidth() const override { return {14.3f, 6.2f}; }
    Color32 SplashColor() const override;
    float EndLine() const override { return -7.5f; }
    void InitMap() override;
    void TimeInitMap(int time) override;
    void TimeChange(int time) override;
    // Kills of this yard's zombies count for the totem.
    void ZombieDeadEvent(ZombieBase* zombie) override;
    // One wave zombie in 12 enters from below the bottom lane.
    bool SpSpawnZombie(eng::Vec2& pos, int& SPCode) override;
    // Splashes on the ground in four regions, ripples on the water in four more.
    bool RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const override;
    // A lane's ground rises by its step over the ramp cell, from the ramp's left edge to its right.
    float LaneRise(int lane, float x) const override;
    // Gravestones only on dry, unblocked cells.
    bool GraveCell(const Grid* g) const override { return !g->isWaterGrid && !g->isOccupied; }

    static void RegisterClass(eng::World& world);

private:
    std::vector<eng::Ref<eng::SpriteRenderer>> Decorations() const { return {Tree, SunStone}; }
};
