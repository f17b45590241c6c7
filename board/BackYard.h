#pragma once
#include "board/MapBase.h"

namespace eng {
class SpriteMask;
class World;
}  // namespace eng

// The front yard's layout with a swimming pool: nine columns by six lanes, the two middle lanes
// water. Water lanes get pool cleaners once the store item is owned; the pool sparkles by day and
// freezes over while the snow scene is open; no gravestone, puddle or snow tile lies on water.
class BackYard : public MapBase {
public:
    eng::Ref<eng::GameObject> PoolSpark;               // glints on the water
    eng::Ref<eng::SpriteMask> WaterMask1, WaterMask2;  // on while the pool is open water

    static constexpr float kColumnStep = 1.33f;
    // Lane centres from the yard's centre, top lane first; lanes 2 and 3 are the pool.
    static constexpr float kLaneY[6] = {2.7f, 1.2f, -0.45f, -1.65f, -3.4f, -4.6f};
    static constexpr bool IsPoolLane(int lane) { return lane == 2 || lane == 3; }

    Vec2Int MapGridNum() const override { return {9, 6}; }
    eng::Vec2 MapHalfLengthWidth() const override { return {14.3f, 6.2f}; }
    void InitMap() override;
    void TimeInitMap(int time) override;
    void TimeChange(int time) override;
    void SpawnMower() override;
    void SpawnAllGraveStone() override { SpawnGraves(); }
    void SnowInit() override;
    void WindScaleReset() override { FlyGrassWind(); }
    void OwnerSynMap(const ::SynMap& Syn) override;
    bool RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const override;
    int RainSplashFactor() const override { return 3; }
    bool GraveCell(const Grid* g) const override { return !g->isWaterGrid; }
    PuddleRule PuddleNumbers() const override { return {80, 7, 0.2f}; }
    bool PuddleCell(const Grid* g) const override { return !g->isWaterGrid; }
    bool SnowCell(const Grid* g) const override { return !IsPoolLane(g->Point.y); }
    void AdjustSnowTile(Snow& tile, const Grid& g) override;
    void SnowOpenExtra() override { Freeze(); }
    void SnowCloseExtra() override { Thaw(); }

    // Pool cleaners on the water lanes when HavePoolCleaner, lawn mowers everywhere else.
    void SpMower(bool HavePoolCleaner);
    // The pool freezes over (masks off, water cells iced) or thaws.
    void Freeze();
    void Thaw();
    bool Frozen() const { return frozen_; }

    // Lets template files name BackYard (and the board objects it lays) and set its fields.
    static void RegisterClass(eng::World& world);

private:
    void SetFrozen(bool frozen);
    bool frozen_ = false;
};
