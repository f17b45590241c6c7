/*
 * Drives the looks, pace and animator values that staged zombies share. SetUpStages() binds the
 * parts, hides what only some sub-kinds wear, then turns on what the stat row and sub-kind call
 * for; CheckState() later swaps the arms and picks the animator value as the state changes.
 * RandomSpeed links set-up, network and movement: the set-up or a sync message writes it, and
 * DefSpeed() hands it to Speed() on walking and dying.
 */
#include "zombies/StagedZombie.h"

#include "core/NormalSprite.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "zombies/ZombieStats.h"

void StagedZombie::ShowAll(const std::vector<ZombiePart>& list, bool on) {
    for (const ZombiePart& p : list) p.Show(on);
}

// --- set-up ------------------------------------------------------------------------------------

void StagedZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    if (!clip) return;
    auto part = [clip](const char* slot) { return ZombiePart{clip, slot}; };
    eng::GameObject* anim = AnimTranform()->gameObject();
    auto sprite = [anim](const char* child) {
        eng::GameObject* o = anim->FindChild(child);
        eng::SpriteRenderer* r = o ? o->GetComponent<eng::SpriteRenderer>() : nullptr;
        return ZombiePart{r, ""};
    };
    RightArmSprites = {UpArmRenderer, MidArmRenderer, LowArmRenderer};
    LeftArmSprites = {part("_ArmR1Tex"), part("_ArmR2Tex")};
    ConeRenderer = part("_ConeTex");
    BucketRenderer = part("_BucketTex");
    DoorRenderer = part("_DoorTex");
    doorArmSprites = {part("_DoorArmTex"), part("_DoorArmRTex")};
    flagArmSprites = {part("_FlagArmTex"), part("_FlagTex")};
    Seaweeds = {sprite("Seaweed1"), sprite("Seaweed2")};
}

std::vector<eng::Sprite> StagedZombie::HeadgearLooks(const std::string& equip) const {
    if (equip == "cone") return {cone1, cone2, cone3};
    if (equip == "bucket") return {bucket1, bucket2, bucket3};
    return {};
}

// Whatever is not a cone falls to the bucket's place, so SetUpStages() asks only after
// HeadgearLooks() has returned pictures.
const ZombiePart& StagedZombie::HeadgearPlace(const std::string& equip) const {
    return equip == "cone" ? ConeRenderer : BucketRenderer;
}

void StagedZombie::SetUpStages(const eng::Sprite& wholeArm) {
    BindParts();
    needDropHat = true;
    needDropDoor = true;
    ShowWholeArm(wholeArm);
    ClearStages();
    // Hiding comes before filling: done after FillStages(), it would switch off the headgear just
    // drawn.
    ConeRenderer.Show(false);
    BucketRenderer.Show(false);
    ShowAll(flagArmSprites, false);
    ShowAll(Seaweeds, false);
    EquipRenderer = {};

    const std::string& equip = Stats().equip;
    if (std::vector<eng::Sprite> looks = HeadgearLooks(equip); !looks.empty())
        FillStages(HeadgearPlace(equip), looks);
    if (IsDoorKind()) FillDoorStages({door1, door2, door3});
    // A row that rolls its speed leaves RandomSpeed untouched here, so a value rolled elsewhere
    // survives the set-up.
    if (!Stats().rollsSpeed) RandomSpeed = Stats().speed;
    // For a zombie without a door this shows both ordinary arms, so the flag block has to follow
    // it to hide the near arm again.
    IsDoorArm(IsDoorKind());
    if (IsFlagKind()) {
        ShowAll(flagArmSprites, true);
        ShowAll(LeftArmSprites, true);
        ShowAll(RightArmSprites, false);
    }
}

void StagedZombie::ServerInitInfo() { SendSyn(2, 0, 0, {RandomSpeed, 0.0f}); }

// The speed travels in the x of the pair. It is applied at once because CheckState() sets the
// speed only on walking and dying, and a guest already walking would keep its old pace.
void StagedZombie::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    RandomSpeed = syn.Twofloat.x;
    Speed(DefSpeed());
}

void StagedZombie::IsDoorArm(bool isDoorArm) {
    ShowAll(doorArmSprites, isDoorArm);
    ShowAll(LeftArmSprites, !isDoorArm);
    ShowAll(RightArmSprites, !isDoorArm);
    // Showing the ordinary arms has just brought back a forearm that fell earlier; the two lower
    // parts are hidden again and the upper arm stays.
    if (!isDoorArm && isDropArm) {
        MidArmRenderer.Show(false);
        LowArmRenderer.Show(false);
    }
}

// --- states ------------------------------------------------------------------------------------

void StagedZombie::CheckState() {
    eng::Random& rng = world().random();
    switch (state) {
        case ZombieState::Idel:
            if (animator) animator->Play(rng.Range(0, 2) == 0 ? "idel1" : "idel2", rng.Value());
            break;
        case ZombieState::Walk:
            Speed(DefSpeed());
            SetAnimatorChange(inWater ? ZombieChange::InWater
                                      : rng.Range(ZombieChange::Walk, ZombieChange::SecondWalk + 1));
            if (IsDoorKind() && doorHp > 0) IsDoorArm(true);
            break;
        case ZombieState::Attack:
            SetAnimatorChange(ZombieChange::Attack);
            if (IsDoorKind()) IsDoorArm(false);
            break;
        case ZombieState::Dead:
            DoorHp(0);  // a door still held falls
            Speed(DefSpeed());
            if (Shadow) Shadow->SetEnabled(false);
            if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
            // The upper bound is left out: 31 or 32 on land, 33 in water.
            SetAnimatorChange(inWater ? 33 : rng.Range(31, 33));
            break;
    }
}

void StagedZombie::InWaterChangeEvent() {
    if (state == ZombieState::Dead) return;
    SetAnimatorChange(inWater ? ZombieChange::InWater : world().random().Range(11, 13));
}

void StagedZombie::OutWaterEvent() {
    if (Seaweeds.empty()) return;
    eng::Random& rng = world().random();
    // One piece stays hidden: with two pieces and bare = 0, the first is hidden and the second
    // shown. The test above keeps an empty list from reaching this draw.
    const int bare = rng.Range(0, static_cast<int>(Seaweeds.size()));
    const NormalSprite* ns = NormalSprite::Instance();
    for (int i = 0; i < static_cast<int>(Seaweeds.size()); ++i) {
        const ZombiePart& weed = Seaweeds[static_cast<size_t>(i)];
        if (ns && !ns->SeaweedSprites.empty()) weed.SetPicture(rng.PickOne(ns->SeaweedSprites));
        weed.Show(i != bare);
    }
}

void StagedZombie::ZombieOnDead(bool /*dropItem*/) { ShowAll(Seaweeds, false); }
