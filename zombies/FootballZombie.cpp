/*
 * Keeps a zombie's three-stage helmet and its animation in step with hit points, water and death.
 * Set-up binds the helmet slot first, because the stages are then filled on it. Later an empty
 * stage picture drops the helmet, unless GetEquipSprite has already taken it; needDropHat carries
 * that between the two.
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
#include "zombies/ZombieRegistry.h"

int FootballZombie::MaxHPOf(FootballZombieType type) {
    return ZombieStatTable::Get().RowOf("FootballZombie", static_cast<int>(type)).MaxHp;
}

void FootballZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    if (!clip) return;
    EquipRenderer = {clip, "_HelmetTex"};
}

void FootballZombie::InitZombieHpState() {
    BindParts();
    needDropHat = true;
    ShowWholeArm(arm);
    ClearStages();
    FillStages(EquipRenderer, {helmet1, helmet2, helmet3});
}

void FootballZombie::CheckState() {
    ZombieBase::CheckState();
    // The codes go in pairs, water one above land: 11 and 12 to walk, 31 and 32 to die.
    if (state == ZombieState::Walk) SetAnimatorChange(inWater ? 12 : 11);
    if (state == ZombieState::Dead) SetAnimatorChange(inWater ? 32 : 31);
}

void FootballZombie::InWaterChangeEvent() {
    // Without this return, a dying zombie that crosses the water's edge would be put back on a
    // walk code.
    if (state == ZombieState::Dead) return;
    SetAnimatorChange(inWater ? 12 : 11);
}

void FootballZombie::SpriteChangeEvent(const eng::Sprite& sprite) {
    if (sprite.empty() && needDropHat) DropEquip(EquipRenderer);
}

void FootballZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    StandardHitReaction(Stats().armBelow, lostArm, HitSound);
}

ZombiePart FootballZombie::GetEquipSprite(bool needClearEquip) {
    // At exactly BareHp() nothing is left to take, so the part returned is empty.
    if (Type != FootballZombieType::Normal || hp <= Stats().BareHp()) return {};
    ZombiePart helmet = EquipRenderer;
    if (needClearEquip) {
        // Cleared before the hit points are cut, so that if the cut empties the helmet's picture,
        // SpriteChangeEvent does not drop a helmet that was taken.
        needDropHat = false;
        Hp(Stats().BareHp());
    }
    return helmet;
}

LAWN_REGISTER_ZOMBIE(FootballZombie)

void FootballZombie::BindFields(eng::BehaviourBinder<FootballZombie>& b) {
    b.Field("helmet1", &FootballZombie::helmet1)
        .Field("helmet2", &FootballZombie::helmet2)
        .Field("helmet3", &FootballZombie::helmet3)
        .Field("arm", &FootballZombie::arm)
        .Field("lostArm", &FootballZombie::lostArm)
        .Field("normalHead", &FootballZombie::normalHead)
        .Field("yuckHead", &FootballZombie::yuckHead);
}
