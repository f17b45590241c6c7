#pragma once
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// Sub-kinds of the football player: the ordinary one and the tougher black one.
enum class FootballZombieType : int { Normal = 0, Black = 1 };

// A fast runner protected by a helmet that wears through three stages. The two sub-kinds come
// from their own templates; a copy returns to the pool of the template it was set up for.
class FootballZombie : public ZombieBase {
public:
    FootballZombieType Type = FootballZombieType::Normal;
    eng::Sprite helmet1, helmet2, helmet3;
    eng::Sprite arm, lostArm;
    bool needDropHat = false;
    TemplateRef ownTemplate;

    static constexpr int kBareHp = 270;
    static constexpr int kArmThreshold = 180;
    static int MaxHPOf(FootballZombieType type);

    const TemplateRef& Template() const override { return ownTemplate; }
    float AnToSpeed() const override { return 5.0f; }
    float DefSpeed() const override { return 2.5f; }
    float attackValue() const override { return 50.0f; }
    int MaxHP() const override { return MaxHPOf(Type); }
    void InitZombieHpState() override;
    void CheckState() override;
    ZombiePart GetEquipSprite(bool needClearEquip) override;
    void SpriteChangeEvent(const eng::Sprite& sprite) override;
    void InWaterChangeEvent() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;

    static void RegisterClass(eng::World& world);

private:
    void BindParts();
};
