#pragma once
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/render/Sprite.h"
#include "zombies/StagedZombie.h"

namespace eng {
class World;
}

// Sub-kinds of the basic zombie: what it wears on its head, whether it holds a screen door in
// front, and whether it carries the flag that heads a big wave.
enum class NormalZombieType : int {
    Normal = 0,
    Cone = 1,
    Bucket = 2,
    Door = 3,
    DoorAndCone = 4,
    DoorAndBucket = 5,
    Flag = 6,
    FlagCone = 7,
    FlagBucket = 8,
};

// The plain walking zombie and its eight variants. One class and one template serve all nine:
// Type (written by the factory before the set-up) picks the hit points, the headgear and door
// stages, the walking speed, the arm set shown and the hit sounds. Walking, eating, damage
// routing, status effects and death are the base's.
//
// The body is one vector clip; the pieces the base and this class show, hide and repaint (arms,
// head, headgear, door, flag) are its parts, reached through their texture slots (BindParts).
// The seaweed and the butter are sprites of their own on the "Animation" child.
class Zombie : public StagedZombie {
public:
    NormalZombieType Type = NormalZombieType::Normal;
    eng::Sprite normalArm;  // the upper arm with the forearm on (the stump is lostArm)

    // --- stats: the sub-kind's row of the zombie table (template, bite, walk rate, hit points,
    // headgear and door stages, arm threshold, speed) ----------------------------------------
    // Full hit points of a sub-kind (the plain zombie's for a value without a row).
    static int MaxHPOf(NormalZombieType type);

    // --- hooks ---------------------------------------------------------------------------------
    void InitZombieHpState() override;
    void NeedSynInit() override;
    void PlaceCharred() override;
    ZombiePart GetEquipSprite(bool needClearEquip) override;
    void SpriteChangeEvent(const eng::Sprite& nextSprite) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void DoorHpReduceEvent() override;

    bool IsConeKind() const;
    bool IsBucketKind() const;
    bool IsFlagKind() const override;

    // The sub-kind the factory writes for a zombie kind this class makes (its row's); false for
    // any other kind (FlagCone has no zombie kind the factory makes).
    static bool SubKindOf(ZombieType kind, NormalZombieType& out);

    // Binds the class and its template fields (LAWN_REGISTER_ZOMBIE); the factory makes every
    // kind whose row names the class.
    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<Zombie>& b);

private:
    // The forearm falls off and the upper arm shows the stump.
    void LoseArm();
    bool ShowsOneOf(const ZombiePart& part, const eng::Sprite& a, const eng::Sprite& b,
                    const eng::Sprite& c) const;
    void PlayOneOf(const AudioClipRef& a, const AudioClipRef& b);
};
