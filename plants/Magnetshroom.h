#pragma once
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

namespace eng {
class SpriteRenderer;
template <class T>
class BehaviourBinder;
}  // namespace eng

// Pulls one piece of metal (a bucket, a door, a helmet...: what the zombie kind offers) off a
// zombie of its side list closer than 4.5, flies it in and holds it 15 s ("absorb") before it can
// pull again. A night mushroom. Every peer runs it from its own clip; no record is sent.
class Magnetshroom : public PlantBase {
public:
    static constexpr float kReach = 4.5f;
    static constexpr float kRecharge = 15.0f;
    static constexpr int kCheckFrame = 1;
    static constexpr int kPullFrame = 46;
    static constexpr float kFlySpeed = 8.0f;
    static constexpr int kFlyingOrder = 2200;  // above everything on the board

    // --- data, in declared order -------------------------------------------------------
    bool CDover = true;                   // ready to pull
    eng::Ref<eng::SpriteRenderer> Equip;  // the copy of the piece it holds
    eng::Sprite sleep_, eye;              // its "_SpecialTex" face asleep and awake

    PlantType plantType() const override { return PlantType::Magnetshroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAll() override;
    void DeadEvent() override;
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;

    void CheckIron();
    void GetIron();
    void DoFly();
    void CdOver();
    void OwnerCloseEyes();

    static void BindFields(eng::BehaviourBinder<Magnetshroom>& b);

private:
    eng::Routine Fly(eng::Vec2 target);
    eng::Routine CloseEyes();
    void SetFace(const eng::Sprite& face);
    void DropHeld();
};
