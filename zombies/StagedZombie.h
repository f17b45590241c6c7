#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

// What the basic zombie and the swamp zombie share: the same body clip with its arm, headgear,
// door, flag and seaweed parts; headgear and door in the stages of the sub-kind's row
// (assets/config/zombies.json: "equip" and "stages", "door" and "doorStages"); the door arms
// held while walking and dropped to bite; a walking speed rolled on the host and sent to the
// guests. Each kind gives its sub-kinds, the headgear pictures of the row's equipment and where
// they are drawn, its hit sounds and what its equipment keeps off.
class StagedZombie : public ZombieBase {
public:
    eng::Sprite cone1, cone2, cone3;  // the cone, or the swamp zombie's stool
    eng::Sprite bucket1, bucket2, bucket3;
    eng::Sprite door1, door2, door3;
    eng::Sprite lostArm;  // the stump left when the forearm falls
    ZombiePart ConeRenderer, BucketRenderer;
    std::vector<ZombiePart> LeftArmSprites;   // the far arm
    std::vector<ZombiePart> RightArmSprites;  // the near arm, the one that falls
    std::vector<ZombiePart> flagArmSprites;
    std::vector<ZombiePart> doorArmSprites;
    std::vector<ZombiePart> Seaweeds;  // worn after rising out of water
    float RandomSpeed = 4.0f;
    bool needDropHat = false, needDropDoor = false;

    float DefSpeed() const override { return RandomSpeed; }
    void ServerInitInfo() override;
    void OnlineSyn(const SynItem& syn) override;
    void ZombieOnDead(bool dropItem) override;
    void CheckState() override;
    void InWaterChangeEvent() override;
    void OutWaterEvent() override;

    bool IsDoorKind() const { return Stats().door == "door"; }
    virtual bool IsFlagKind() const = 0;

    // Shows the arms that hold the door and hides the two ordinary arms, or the reverse. A
    // forearm that has fallen off stays hidden.
    virtual void IsDoorArm(bool isDoorArm);

protected:
    // Points the part fields at the body clip's slots and the sprites of "Animation" (once per
    // copy; the set-up calls it).
    void BindParts();
    // The set-up of the looks, from the row: the whole arm (`wholeArm` on the upper arm), no
    // headgear, flag or seaweed shown; then the headgear stages drawn on HeadgearPlace() with the
    // pictures of the row's equipment (none when the kind has no pictures for it), the door's
    // stages, a fixed speed where the row gives one (the flag bearers'), the door arms, and the
    // flag arms of a flag bearer.
    void SetUpStages(const eng::Sprite& wholeArm);
    // The pictures of the row's equipment, one a stage; empty for none.
    virtual std::vector<eng::Sprite> HeadgearLooks(const std::string& equip) const;
    // Where the headgear of the row's equipment is drawn.
    virtual const ZombiePart& HeadgearPlace(const std::string& equip) const;
    static void ShowAll(const std::vector<ZombiePart>& list, bool on);

    template <class K>
    static void BindStagedFields(eng::BehaviourBinder<K>& b) {
        b.Field("cone1", &StagedZombie::cone1)
            .Field("cone2", &StagedZombie::cone2)
            .Field("cone3", &StagedZombie::cone3)
            .Field("bucket1", &StagedZombie::bucket1)
            .Field("bucket2", &StagedZombie::bucket2)
            .Field("bucket3", &StagedZombie::bucket3)
            .Field("door1", &StagedZombie::door1)
            .Field("door2", &StagedZombie::door2)
            .Field("door3", &StagedZombie::door3)
            .Field("lostArm", &StagedZombie::lostArm)
            .Field("normalHead", &StagedZombie::normalHead);
    }
};
