#pragma once
#include <vector>

#include "board/MapBase.h"
#include "engine/base/Random.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}

// The second yard of the swamp world: eleven columns by six lanes of marsh, mostly water, with
// islands, shaded and blocked cells and cells where zombies change lane, plus four extra cells
// left of the top and bottom lanes. Its tomb draws in suns lying on the yard and, while it holds
// some, lets this yard's wave zombies rise in front of it, one sun each. No lane cleaners, snow,
// sky suns or new puddles.
class BackSwamp : public MapBase {
public:
    eng::Ref<eng::SpriteRenderer> Tree1, Tree2, Fence, TombStone;  // tinted by the clock
    int SunNum = 0;                                                // suns the tomb holds
    // The tomb's sun markers in order; marker i shows while i < SunNum.
    std::vector<eng::Ref<eng::SpriteRenderer>> StoneSuns;

    static constexpr float kColumnStep = 1.33f;
    static constexpr float kLaneStep = 1.35f;
    static constexpr Color32 kSwampSplash{90, 214, 160, 255};
    // Where drawn-in suns land, and where summoned zombies rise, from the yard's centre.
    static constexpr eng::Vec2 kTombMouth{1.58f, 0.5f};
    static constexpr eng::Vec2 kRisePoint{1.2f, -1.8f};

    BackSwamp();

    Vec2Int MapGridNum() const override { return {11, 6}; }
    eng::Vec2 MapHalfLengthWidth() const override { return {14.3f, 6.2f}; }
    Color32 SplashColor() const override { return kSwampSplash; }
    float EndLine() const override { return -8.5f; }
    bool IsWaterShow() const override { return true; }
    void InitMap() override;
    void TimeInitMap(int time) override;
    void TimeChange(int time) override;
    // A wave zombie of this yard rises at the tomb when the tomb's suns allow (see TombSummons).
    bool SpSpawnZombie(eng::Vec2& pos, int& SPCode) override;
    // A guest mirrors the tomb's count: marker i shows while i < SynCode[0].
    void OwnerSynMap(const ::SynMap& Syn) override;
    // Ripples over open water in seven regions, splashes on the islands in seven more.
    bool RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const override;
    // Gravestones only on dry, unblocked cells.
    bool GraveCell(const Grid* g) const override { return !g->isWaterGrid && !g->isOccupied; }

    // --- the tomb's rules ----------------------------------------------------------------------
    // Whether a summon roll succeeds with `sunNum` suns on the tomb: 1 in 50 at 0, 1 in 20 at 1,
    // never at 2, 1 in 10 at 3, always from 4, never below 0. Draws only where a chance applies.
    static bool TombSummons(int sunNum, eng::Random& rnd);
    // The tomb's wait after it drew in a sun, by the count before that sun arrives.
    static float TombWait(int sunNum);

    // The tomb's timed routine (host or offline): every wake draws in one sun lying on the yard;
    // after 13 wakes without one, a sky sun falls beside the tomb by day.
    eng::Routine RunTombStone();
    // A drawn-in sun reached the tomb.
    void TombSunArrived();
    // Shows the first `count` markers, hides the rest.
    void ShowMarkers(int count);
    // Wakes of the tomb without a sun since the last drop beside it.
    int TombMisses() const { return tombMisses_; }

    // The swamps' shared tint of their decorations.
    static void TintAll(const std::vector<eng::Ref<eng::SpriteRenderer>>& parts, eng::Color c);
    // The decoration colour of the swamps at a minute, if the minute lies in a cross-fade.
    static bool DecorationFade(int time, eng::Color& out);

    static void RegisterClass(eng::World& world);

private:
    std::vector<eng::Ref<eng::SpriteRenderer>> Decorations() const {
        return {Tree1, Tree2, Fence, TombStone};
    }
    void SendCount() const;
    void PlayAbsorb() const;
    eng::RoutineHandle tombRoutine_;
    int tombMisses_ = 0;
    int shownOnGuest_ = 0;
};
