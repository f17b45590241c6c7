#pragma once
#include "zombies/DropEF.h"

namespace eng {
class World;
}

// A cone, bucket, helmet or door knocked off a zombie: the copy of the piece, at the stage it
// showed, spins as it falls from rest, lands a little below the cell's centre line and fades;
// over open water it fades away while still falling. Pooled under GameConf.EquipDropEF.
class EquipDropEF : public DropEF {
public:
    eng::Ref<eng::SpriteRenderer> EquipRE;  // the copy of the piece; it spins itself
    float timer = 0.0f;

    void CreateInit(int sort, Grid* grid, const DropPiece* equipRE, eng::Vec2 scale, bool FacingLeft);
    // The zombie base starts the effect through this.
    void StartDrop(const ZombieDropInfo& info) override;
    void Update() override;
    static void RegisterClass(eng::World& world);
};
