#pragma once
#include <vector>

#include "board/MapBase.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}

// The single yard of the player-versus-player battles: eleven columns by five lanes, the local
// team's four columns on the left, three neutral ones in the middle and the other team's four on
// the right. Every peer lays it out from its own side. The host puts a target at both ends of
// every lane. No lane cleaners, snow, gravestones, puddles of its own, lamps or sky suns, and the
// end line lies beyond its left edge.
class PvpYard : public MapBase {
public:
    // The two lines that mark the neutral middle, each drawn in a team's look.
    eng::Ref<eng::SpriteRenderer> RightLine, LeftLine;

    static constexpr float kColumnStep = 1.36f;
    static constexpr float kLaneStep = 1.63f;
    // How far beyond a lane's end cells its targets stand.
    static constexpr float kTargetOffset = 1.8f;

    PvpYard();

    Vec2Int MapGridNum() const override { return {11, 5}; }
    eng::Vec2 MapHalfLengthWidth() const override { return {11.4f, 6.2f}; }
    float EndLine() const override { return -15.0f; }
    void InitMap() override;
    void TimeInitMap(int time) override;
    void TimeChange(int time) override;
    // Splashes over the whole yard.
    bool RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const override;

    // The side of a column as seen by a local player of the blue team or not.
    static GridType SideOf(int column, bool localIsBlue);
    // 0.1 s after the layout, the host (or a lone player) places the ten targets.
    eng::Routine PlaceTarget();

    // Team questions of the lobby, from the local player's point of view.
    static bool LocalIsBlueTeam();
    static bool LocalIsRedTeam();
    static bool LocalIsSpectator();

    static void RegisterClass(eng::World& world);

private:
    void PlaceTargets();
    eng::RoutineHandle targetRoutine_;
};
