#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class ParticleSystem;
class SpriteMask;
class SpriteRenderer;
class World;
}  // namespace eng
struct Grid;

// The stone that rises out of a cell whose gravestone flag is set: it comes up out of the ground
// behind a mask, throwing dirt, with a look drawn from StoneSprites; a guest's stone then takes
// the host's look. The cell's flag setter makes and removes it (through MapManager.GraveStoneUp).
class GraveStone : public eng::Behaviour {
public:
    eng::Ref<eng::SpriteRenderer> REnderer;  // the picture, a child so it can rise alone
    eng::Ref<eng::ParticleSystem> DirtPs;    // dirt thrown up while the stone rises
    std::vector<eng::Sprite> StoneSprites;   // the looks to choose from
    eng::Ref<eng::SpriteMask> mask;          // hides what is still under the ground
    int TypeId = 0;                          // index of the look shown; sent to the guests
    eng::Ref<Grid> grid;                     // reads empty once the cell is retired

    static constexpr float kRiseSpeed = 5.0f;
    static constexpr float kStartDepth = 1.5f;
    static constexpr float kRestDepth = 0.1f;

    // Stands the stone on the cell and starts its rise.
    void CreateInit(Grid* cell);
    // The host's look on a guest.
    void ClientSynType(int type);
    // Removes the stone at a battle reset.
    void DestoryThis();
    // The rise: every 0.02 s up by 5 x the time passed until the picture reaches Y.
    eng::Routine MoveUp(float Y);
    bool Rising() const { return rising_; }

    // Lets template files name GraveStone ("GraveStone": children "Stone" with the picture and
    // the mask, "Dirt" with the particles).
    static void RegisterClass(eng::World& world);

private:
    void ShowType(int type);
    bool rising_ = false;
};
