#pragma once
#include <limits>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class Transform;
class World;
}  // namespace eng
struct Grid;

// The ice trail an ice resurfacer lays behind it along its lane. Each cell it covers has its ice
// count raised once (which crushes the plant there and keeps new plants off); once its zombie
// lets go of it, it melts in 16 s (snow pauses the melt) and gives the cells back.
//
// Geometry: the object stands 6.6 units from the zombie's start in its direction of travel and
// 0.3 below it (mirrored when laid to the right). "Mask" is the ice strip, drawn from the start
// point backwards along the travel and scaled in x by the share of the full 15.8 units driven;
// "ice_cap", the rounded front end, stays at the zombie.
class Iceroad : public eng::Behaviour {
public:
    int CurrLine = 0;
    eng::Ref<eng::Transform> Mask;
    eng::Ref<eng::Transform> Icecap;
    float lastX = std::numeric_limits<float>::max();
    float lastX2 = std::numeric_limits<float>::lowest();
    eng::Ref<Grid> LastGrid;
    std::vector<eng::Ref<Grid>> barrierGrid;

    static constexpr float kAnchor = 6.6f;
    static constexpr float kFullLength = 15.8f;
    static constexpr float kBlockReach = 0.7f;

    void CreateInit(eng::Vec2 pos, int line, bool isFacingLeft);
    void ChangeLong(float x);
    void startDisappear();
    void Dead();
    bool Melting() const { return melting_; }
    // The share of the full length laid so far (0..1).
    float Share() const { return share_; }

    static void RegisterClass(eng::World& world);

private:
    eng::Routine Disappear();
    bool Mirrored() const { return mirrored_; }
    bool mirrored_ = false;
    bool melting_ = false;
    bool dead_ = false;
    float share_ = 0.0f;
};
