#pragma once
#include <vector>

#include "zombies/DropEF.h"

namespace eng {
class World;
}

// A zombie's head falling off: thrown up, it spins down, bounces two or three times on the cell
// (each bounce lower) and fades where it lies; over open water it fades in flight and never
// bounces. One copy per head picture, kept across uses and only ever added to. Pooled under
// GameConf.HeadDropEF.
class HeadDropEF : public DropEF {
public:
    std::vector<eng::Ref<eng::SpriteRenderer>> renderers;  // the copies, grown on demand
    eng::Ref<eng::Transform> Rotation;                     // spinning child, with a sorting group
    float NormalUpSpeed = 0.0f;                            // units per second, upward positive
    int JumpNum = 0;                                       // bounces left

    // headRe: the head picture the effect starts at (may be missing); sprites: every head
    // piece, each copied with its own order within the figure.
    void CreateInit(int sort, Grid* grid, const DropPiece* headRe, const std::vector<DropPiece>& sprites,
                    eng::Vec2 scale, bool FacingLeft);
    // The zombie base starts the effect through this.
    void StartDrop(const ZombieDropInfo& info) override;
    void Update() override;
    static void RegisterClass(eng::World& world);

private:
    // Fades every copy; returns what is left of the first (0 with none).
    float FadeAll(float amount);
};
