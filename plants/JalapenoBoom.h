#pragma once
#include <string>
#include <vector>

#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class ClipPlayer;
class World;
}  // namespace eng
struct Grid;

// One flame of the jalapeno's fire lane: a pooled clip that burns on frames 0..14 until it is
// dismissed, then dies out from frame 16 to its last frame and goes back to the pool.
class JalapenoFire : public eng::Behaviour {
public:
    static constexpr int kLoopEnd = 15;  // entering it starts the burning loop again
    static constexpr int kDieFrame = 16;

    eng::Ref<eng::ClipPlayer> clipController;
    TemplateRef PreFab;

    // Stands the flame at (x, y + 0.8) with clip order `sort`, burning from frame 0.
    void CreateInit(float x, float y, const TemplateRef& tmpl, int sort);
    // Lets the flame die out.
    void DisAppear();
    void FrameChangeEvent(eng::ClipPlayer& clip);

    static void RegisterClass(eng::World& world);

protected:
    void LateUpdate() override;

private:
    uint32_t frameListener_ = 0;
    bool parkDue_ = false;
};

// The row of flames a jalapeno lays along its lane: one per cell, one more past the right end,
// and one before the left end unless the first cell is occupied terrain. The flames die out
// left to right, 0.05 s apart, and the row is destroyed after the last one.
class JalapenoBoom : public eng::Behaviour {
public:
    static constexpr float kEdge = 1.45f;  // the extra flames' distance beyond the end cells
    static constexpr float kStep = 0.05f;  // between two flames dying out

    std::string FirePrefab = "JalapenoFire";  // template of one flame, also its pool key
    std::vector<eng::Ref<JalapenoFire>> fires;

    void CreateInit(Grid* currGrid, int sortOrder);

    static void RegisterClass(eng::World& world);

private:
    eng::Routine DisAppear();
};
