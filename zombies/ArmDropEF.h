#pragma once
#include "zombies/DropEF.h"

namespace eng {
class World;
}

// A zombie's forearm falling off: the forearm and hand copies spin on one child while the piece
// falls from rest, lands below the cell's centre line and fades; over open water it fades away
// while still falling. Pooled under GameConf.ArmDropEF.
class ArmDropEF : public DropEF {
public:
    eng::Ref<eng::Transform> Rotation;  // the spinning child carrying the two copies
    eng::Ref<eng::SpriteRenderer> MidArmRE;
    eng::Ref<eng::SpriteRenderer> LowArmRE;
    float timer = 0.0f;  // seconds since the start: drives the fall

    // sort: the zombie's draw order; scale: the zombie's overall scale (its own times its
    // figure's, mirror included). Either piece may be missing; the effect stands where the hand
    // is, or the forearm when there is no hand.
    void CreateInit(int sort, Grid* grid, const DropPiece* midArmRE, const DropPiece* lowArmRE,
                    eng::Vec2 scale, bool FacingLeft);
    // The zombie base starts the effect through this.
    void StartDrop(const ZombieDropInfo& info) override;
    void Update() override;
    static void RegisterClass(eng::World& world);
};
