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

    // Template (its own for each sub-kind, so a copy returns to the pool it came from), hit
    // points, helmet stages, speed and bite are the sub-kind's row.
    static int MaxHPOf(FootballZombieType type);
    void InitZombieHpState() override;
    void CheckState() override;
    ZombiePart GetEquipSprite(bool needClearEquip) override;
    void SpriteChangeEvent(const eng::Sprite& sprite) override;
    void InWaterChangeEvent() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<FootballZombie>& b);

private:
    void BindParts();
};
