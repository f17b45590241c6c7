#pragma once
#include "board/MapBase.h"

namespace eng {
class World;
}

// A yard of hard tiles: plants stand in flower pots, and the host lays three columns of pots at
// the start. The five left columns slope up to the ridge, the four right ones are flat and
// higher. Roof cleaners stand in for mowers only when the store item is owned; snow falls here
// but no puddles form, no gravestones rise and no lamps switch.
class Roof : public MapBase {
public:
    static constexpr float kColumnStep = 1.31f;
    static constexpr float kLaneStep = 1.36f;
    static constexpr float kSlopeStep = 0.33f;  // per column up the slope (column 1 level)
    static constexpr float kFlatRaise = 1.25f;  // the flat part past the ridge
    static constexpr int kSlopeColumns = 5;
    static constexpr int kPotColumns = 3;

    Vec2Int MapGridNum() const override { return {9, 5}; }
    eng::Vec2 MapHalfLengthWidth() const override { return {14.3f, 6.2f}; }
    float EndLine() const override { return -7.1f; }
    void InitMap() override;
    void TimeInitMap(int time) override { TimeInitLook(time); }
    void TimeChange(int time) override;
    std::vector<eng::Vec2> GetShowZombiePos(int PosNum) override;
    void SpawnMower() override;
    void SnowInit() override { DirectSnow(); }
    void OwnerSynMap(const ::SynMap& Syn) override;
    bool RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const override;
    void AdjustSnowTile(Snow& tile, const Grid& g) override;

    // One roof cleaner per lane, each a little further left than the one above.
    void SpMower();

    // Lets template files name Roof (and the board objects it lays) and set its fields.
    static void RegisterClass(eng::World& world);

private:
    void LayStartingPots();
};
