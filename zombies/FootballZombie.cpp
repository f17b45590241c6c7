/*
 * Runs a helmeted zombie whose helmet is not a separate pool of health but the part of hp above
 * kBareHp. Setup picks the template and the hp stages from Type, so Type has to be set before
 * InitZombieHpState runs. As hp falls, the stage pictures change, and the empty last picture makes
 * SpriteChangeEvent drop the helmet. needDropHat blocks that drop when GetEquipSprite has handed
 * the helmet over instead.
 */
#include "zombies/FootballZombie.h"

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "zombies/ZombieManager.h"

// Each total has to match the first HpState entry of its kind. The helmet's share is what exceeds
// kBareHp: 1670 - 270 = 1400 for Normal, 3070 - 270 = 2800 for Black.
int FootballZombie::MaxHPOf(FootballZombieType type) {
    switch (type) {
        case FootballZombieType::Normal:
            return 1670;
        case FootballZombieType::Black:
            return 3070;
    }
    return kBareHp;
}

void FootballZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    if (!clip) return;
    EquipRenderer = {clip, "_HelmetTex"};
}

void FootballZombie::InitZombieHpState() {
    BindParts();
    if (ownTemplate.name().empty()) ownTemplate = TemplateRef(gameObject()->templateName().c_str());
    needDropHat = true;
    ShowWholeArm(arm);
    ClearStages();
    switch (Type) {
        case FootballZombieType::Normal:
            ownTemplate = GameConf::Get().Zombie_Football;
            HpState = {1670, 1200, 740, kBareHp};
            break;
        case FootballZombieType::Black:
            ownTemplate = GameConf::Get().Zombie_BlackFootball;
            HpState = {3070, 1660, 1200, kBareHp};
            break;
    }
    // No stages means Type matched neither case, so there is no helmet to show. Otherwise the four
    // pictures pair with the four thresholds, the empty one standing for a bare head at 270.
    if (HpState.empty())
        EquipRenderer.Show(false);
    else
        E1HpStateSprite = {helmet1, helmet2, helmet3, eng::Sprite{}};
}

void FootballZombie::CheckState() {
    ZombieBase::CheckState();
    if (state == ZombieState::Walk) SetAnimatorChange(inWater ? 12 : 11);
    if (state == ZombieState::Dead) SetAnimatorChange(inWater ? 32 : 31);
}

void FootballZombie::InWaterChangeEvent() {
    // A dead zombie keeps its death animation; a walking change here would replace it.
    if (state == ZombieState::Dead) return;
    SetAnimatorChange(inWater ? 12 : 11);
}

void FootballZombie::SpriteChangeEvent(const eng::Sprite& sprite) {
    if (sprite.empty() && needDropHat) DropEquip(EquipRenderer);
}

void FootballZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    StandardHitReaction(kArmThreshold, lostArm, HitSound);
}

ZombiePart FootballZombie::GetEquipSprite(bool needClearEquip) {
    if (Type != FootballZombieType::Normal || hp <= kBareHp) return {};
    ZombiePart helmet = EquipRenderer;
    if (needClearEquip) {
        // Cleared before hp is cut, because reaching kBareHp can bring up the empty picture, and
        // the helmet would then also fall to the ground.
        needDropHat = false;
        Hp(kBareHp);
    }
    return helmet;
}

void FootballZombie::RegisterClass(eng::World& world) {
    ZombieBase::BaseFields(world.templates().RegisterBehaviour<FootballZombie>("FootballZombie"))
        .Field("helmet1", &FootballZombie::helmet1)
        .Field("helmet2", &FootballZombie::helmet2)
        .Field("helmet3", &FootballZombie::helmet3)
        .Field("arm", &FootballZombie::arm)
        .Field("lostArm", &FootballZombie::lostArm)
        .Field("normalHead", &FootballZombie::normalHead)
        .Field("yuckHead", &FootballZombie::yuckHead);
    ZombieManager::RegisterKind<FootballZombie>(
        world, ZombieType::FootballZombie,
        [](FootballZombie& z, Grid*) { z.Type = FootballZombieType::Normal; });
    ZombieManager::RegisterKind<FootballZombie>(
        world, ZombieType::BlackFootball,
        [](FootballZombie& z, Grid*) { z.Type = FootballZombieType::Black; });
}
