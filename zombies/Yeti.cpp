/*
 * Paints the yeti's arm, swaps its texture once the hit points are below the row's threshold, and
 * scatters diamonds when a death may drop items. The set-up binds the clip's parts first, and
 * later damage finds the same arm slot again by name through ArmTex. The base supplies the numbers
 * through Stats.
 */
#include "zombies/Yeti.h"

#include "board/Allcoin.h"
#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

ZombiePart Yeti::ArmTex() const { return BodySlot("_ArmTex"); }

void Yeti::InitZombieHpState() {
    BindBodyParts(nullptr, false);  // no eye slot, and the arm is one texture
    // A reused copy may still show lostArm from its last life, so the whole arm is painted again
    // here.
    ArmTex().SetPicture(arm);
    ClearStages();
    EquipRenderer = {};
}

void Yeti::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    if (hp < Stats().armBelow) ArmTex().SetPicture(lostArm);  // the texture changes; nothing falls
    if (HitSound) PlaySplat();
}

void Yeti::ZombieOnDead(bool dropItem) {
    if (!dropItem) return;
    eng::Vec2 at = Position();
    for (int i = 0; i < kDiamonds; ++i) {
        eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Diamond);
        // A failed pool request ends the whole loop; diamonds already placed stay.
        if (!obj) return;
        obj->transform()->SetParent(nullptr);
        if (auto* coin = obj->GetComponent<Allcoin>()) coin->InitForItem(at.x, at.y);
    }
}

LAWN_REGISTER_ZOMBIE(Yeti)

void Yeti::BindFields(eng::BehaviourBinder<Yeti>& b) {
    b.Field("arm", &Yeti::arm)
        .Field("lostArm", &Yeti::lostArm)
        .Field("normalHead", &Yeti::normalHead)
        .Field("yuckHead", &Yeti::yuckHead);
}
