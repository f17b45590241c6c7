#pragma once
#include "board/MapBase.h"

namespace eng {
class World;
}

// The lawn of the first chapters: nine columns by five lanes of grass, a lawn mower at the left
// end of each lane, gravestones the level hooks let rise, rain puddles, a snow scene with snow
// tiles and grass blown across in wind.
class FrontYard : public MapBase {
public:
    static constexpr float kColumnStep = 1.36f;
    static constexpr float kLaneStep = 1.63f;

    Vec2Int MapGridNum() const override { return {9, 5}; }
    eng::Vec2 MapHalfLengthWidth() const override { return {14.3f, 6.2f}; }
    void InitMap() override;
    void TimeInitMap(int time) override;
    void TimeChange(int time) override;
    void SpawnMower() override;
    std::vector<eng::Vec2> GetShowZombiePos(int PosNum) override;
    void SpawnAllGraveStone() override { SpawnGraves(); }
    void SnowInit() override { DirectSnow(); }
    void WindScaleReset() override { FlyGrassWind(); }
    void OwnerSynMap(const ::SynMap& Syn) override;
    // Drops over the whole lawn, three times as many as the base.
    bool RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const override;
    int RainSplashFactor() const override { return 3; }
    void AdjustSnowTile(Snow& tile, const Grid& g) override;

    // Lays one lawn mower per lane.
    void SpMower();

    // Lets template files name FrontYard (and the board objects it lays) and set its fields.
    static void RegisterClass(eng::World& world);
};
