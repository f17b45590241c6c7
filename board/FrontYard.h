#pragma once
#include <memory>
#include <vector>

#include "board/MapBase.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}
class Snow;

// The lawn of the first chapters: nine columns by five lanes of grass, a lawn mower at the left
// end of each lane, gravestones the level hooks let rise, rain puddles, a snow scene with snow
// tiles and grass blown across in wind.
class FrontYard : public MapBase {
public:
    std::vector<Grid*> gridList;
    bool SnowScenceOpen = false;
    eng::RoutineHandle SnowCoroutine;
    eng::Ref<eng::SpriteRenderer> SnowScence;  // snow overlay over the whole yard
    std::vector<eng::Ref<Snow>> SnowsList;
    eng::Ref<eng::GameObject> FlyGrass;  // blades of grass shown while the wind blows

    static constexpr float kColumnStep = 1.36f;
    static constexpr float kLaneStep = 1.63f;

    Vec2Int MapGridNum() const override { return {9, 5}; }
    eng::Vec2 MapHalfLengthWidth() const override { return {14.3f, 6.2f}; }
    const std::vector<Grid*>& GridList() const override { return gridList; }
    void InitMap() override;
    void TimeInitMap(int time) override;
    void TimeChange(int time) override;
    void SpawnMower() override;
    std::vector<eng::Vec2> GetShowZombiePos(int PosNum) override;
    void SpawnAllGraveStone() override;
    void SnowInit() override;
    void WindScaleReset() override;
    void OwnerSynMap(const ::SynMap& Syn) override;
    // Drops over the whole lawn, three times as many as the base.
    std::vector<RainRegion> RainRegions() const override { return {{{-7.5f, -5.0f}, {10.0f, 3.0f}}}; }
    int RainSplashFactor() const override { return 3; }

    // Lays one lawn mower per lane.
    void SpMower();
    // Lays the snow tiles once per yard.
    void SpawnSnow(int Fade);
    eng::Routine SnowScenceSt();

    // Lets template files name FrontYard (and the snow tile and mower it lays) and set its fields.
    static void RegisterClass(eng::World& world);

private:
    void HostWeather();
    eng::RoutineHandle rainRoutine_;
};
