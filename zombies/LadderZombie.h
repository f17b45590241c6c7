#pragma once
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// The ladder carrier: runs in behind a ladder that takes the hits from in front like a door.
// Stopped at a tough cell (a plant of 1000 or more hit points, wrapped or carried), it leans the
// ladder against the cell on the side it comes from, climbs over and walks on without it at an
// ordinary pace; the ladder stays for every zombie that climbs. Only the host decides.
class LadderZombie : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    eng::Sprite ladder1, ladder2, ladder3;
    eng::Sprite normalArm, lostArm;
    float defSpeed = 4.0f;
    bool canLadder = false;     // it may start placing its ladder
    bool needDropDoor = false;  // the ladder falls when its last stage ends

    // A cell that keeps a ladder: its main plant, the plant wrapped around it or the plant it
    // carries has 1000 or more full hit points.
    static bool IsToughCell(const Grid* cell);

    // Template, hit points, bite and ladder stages are the row's; the speed is the row's while it
    // carries the ladder and its own walkSpeed once it has none.
    float DefSpeed() const override { return defSpeed; }
    void InitZombieHpState() override;
    void CheckState() override;
    void PlaceCharred() override;
    void OnlineSyn(const SynItem& syn) override;
    ZombiePart GetEquipSprite(bool needClearEquip) override;
    void SpriteChangeEvent(const eng::Sprite& nextSprite) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void DoorHpReduceEvent() override;
    void SpecialAnimEvent1() override;
    // The decision to place the ladder, every physics step on the host or offline.
    void FixedUpdate() override;

    // Playing the placing clip: from the decision (or the host's code) to the clip's event.
    bool Placing() const { return placing_; }

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<LadderZombie>& b);

private:
    void BindParts();
    void StartPlacing();
    void LoseLadder();  // what the ladder's end changes: speed, walk and eat codes
    bool ShowsLadder() const;
    bool placing_ = false;
};
