#pragma once
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class SpriteRenderer;
class World;
}  // namespace eng
struct Grid;

// The hole a big explosion leaves in a cell: no plant goes there. It looks older after 90 s and
// frees the cell 90 s later. Water and hard ground have looks of their own.
class Crater : public eng::Behaviour {
public:
    eng::Sprite Crater1, Crater2;
    eng::Sprite WaterCrater1, WaterCrater2;
    eng::Sprite HardCrater1, HardCrater2;
    eng::Ref<eng::SpriteRenderer> renderer1;  // the crater's own renderer, found at set-up
    eng::Ref<Grid> currGrid;                  // reads empty once the cell is retired
    bool isWater = false;

    static constexpr float kStageTime = 90.0f;

    // Takes the cell, shows the fresh look for its ground and starts Fade.
    void CreateInit(bool water, Grid* cell);
    // Stops the timer, clears the cell's crater and removes the object (battle reset).
    void DestoryThis();
    // Fresh look for 90 s, older look for 90 s, then the cell's crater flag is cleared.
    eng::Routine Fade();

    // Lets template files name Crater and set its six looks.
    static void RegisterClass(eng::World& world);
};
