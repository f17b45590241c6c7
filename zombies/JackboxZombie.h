#pragma once
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}
class EFAudio;

// Carries a jack-in-the-box that plays a tune while it walks. Sooner or later the box springs
// open and blows up (plants within 2.25, zombies of the other side within 2.6, 1800 each) and
// the zombie with it: a one-in-eight chance at one walk event, for a wave zombie more and more
// likely the farther it has walked, and for a placed one its placer's click. A magnet that takes
// the box defuses it. Only the host (or a single player) decides that a box opens.
class JackboxZombie : public ZombieBase {
public:
    // --- data, in declaration order ------------------------------------------------------
    int BoomNum = 0;  // cell changes since the set-up
    eng::Sprite arm, lostArm;
    ZombiePart jackBox, jackBoxHandle;  // the box and its crank ("_JackboxTex", "_HandleTex")
    eng::Ref<EFAudio> fAudio;           // the tune, while it plays

    static constexpr float kPlantReach = 2.25f;
    static constexpr float kZombieReach = 2.6f;
    static constexpr int kBlast = 1800;
    static constexpr int kOddsOf = 8;           // event 1 opens the box one time in eight
    static constexpr int kSureCells = 17;       // cell changes after which event 2 always opens it
    static constexpr float kDrawFromX = -4.0f;  // event 2 draws in [-4, 3) ...
    static constexpr float kDrawToX = 3.0f;
    static constexpr int kDefusedHp = 270;  // the most hit points a defused zombie keeps

    void InitZombieHpState() override;
    void ZombieOnDead(bool dropItem) override;
    void PlaceCharred() override;
    void OnlineSyn(const SynItem& syn) override;
    ZombiePart GetEquipSprite(bool needClearEquip) override;
    void CurrGridChangeEvent(Grid* lastGrid) override;
    void ClickEvent(const std::string& clickPlayer) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;  // the one-in-eight draw
    void SpecialAnimEvent2() override;  // the draw by distance (wave zombies)
    void SpecialAnimEvent3() override;  // the surprise
    void SpecialAnimEvent4() override;  // the blast

    // Opens the box (host or single player; the guests follow the code).
    void PopClip();
    // The box is still carried.
    bool HasBox() const { return jackBox.Shown(); }

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<JackboxZombie>& b);

private:
    void BindParts();
    void Open();
    void StopTune();
    bool opened_ = false;  // the box sprang open in this life
};
