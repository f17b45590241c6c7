#pragma once
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "zombies/ZombieBase.h"

namespace eng {
class Animator;
class ClipPlayer;
class Light2D;
class SpriteMask;
class Transform;
class World;
}  // namespace eng
class PlantBase;

// A miner that tunnels under the plants of its lane to the far end of the yard, surfaces there,
// turns round and walks back eating the plants from behind. Underground nothing that hits by
// collision reaches it and it passes every plant but a potato mine of the side it attacks,
// above which it stops and gnaws. A magnet that takes its pickaxe while it digs makes it surface
// where it is, dazed, and walk on the way it was going. Every peer tunnels and surfaces from its
// own position and events.
class DiggerZombie : public ZombieBase {
public:
    // --- data, in declaration order ------------------------------------------------------
    float ownerAnToSpeed = 0.0f;  // what AnToSpeed returns
    float ownerSpeed = 0.0f;      // what DefSpeed returns
    eng::Sprite hat1, hat2, hat3;
    eng::Sprite arm, lostArm;
    ZombiePart pickaxe;                      // "_PickaxeTex"
    eng::Ref<eng::ClipPlayer> dirtRenderer;  // the dirt burst of the rise ("Dirt")
    eng::Ref<eng::Transform> anim;           // the drawing ("Animation")
    eng::Ref<eng::Animator> QuestionMark;    // over a digger that lost its pickaxe underground
    bool isDigging = false;                  // it is underground
    eng::Ref<eng::Light2D> HatLight;         // the helmet lamp
    eng::Ref<eng::SpriteMask> mask;          // hides what is still below ground while it rises
    eng::Ref<Grid> OutGrid;                  // the cell beyond which it surfaces

    static constexpr float kAnimX = 1.39f;  // the drawing's place; its feet lie at the root
    static constexpr float kAnimY = 1.6f;
    static constexpr float kDepth = 2.4f;       // how far under it is when it starts to rise
    static constexpr float kRiseSpeed = 13.3f;  // units a second (1.33 / 0.1)
    static constexpr float kRiseStep = 0.02f;   // seconds between the steps of the rise
    static constexpr float kOutPast = 0.1f;     // it surfaces this far past the exit cell's centre
    static constexpr int kDirtBand = 195;       // the dirt's order in its lane's band

    float DefSpeed() const override { return ownerSpeed; }
    float AnToSpeed() const override { return ownerAnToSpeed; }
    void InitZombieHpState() override;
    void CheckState() override;
    void PlaceCharred() override;
    ZombiePart GetEquipSprite(bool needClearEquip) override;
    void SpriteChangeEvent(const eng::Sprite& nextSprite) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void ChangeFacingEvent() override;
    void SpecialAnimEvent1() override;  // a pickaxe blow (its meal)
    void SpecialAnimEvent2() override;  // the end of the landing
    void SpecialAnimEvent3() override;  // it walks above ground
    void SpecialAnimEvent4() override;  // it gnaws at a potato mine
    void FixedUpdate() override;        // the underground step

    bool HasPickaxe() const { return pickaxe.Shown(); }

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<DiggerZombie>& b);

private:
    void BindParts();
    eng::Transform* Drawing() const;
    // The main plant of its cell when it is a potato mine of the side it attacks.
    PlantBase* MineUnder() const;
    // "drill", 2.4 down, the dirt's sound and the rise.
    void StartRise();
    void ShowDirt(bool shown);
    eng::Routine MoveOut();
    eng::Routine NopickaxeOutDirt();
    eng::RoutineHandle rise_;
};
