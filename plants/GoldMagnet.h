#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

namespace eng {
class SpriteRenderer;
template <class T>
class BehaviourBinder;
}  // namespace eng

// The magnet-shroom's upgrade: at each pull it calls in up to five coins of its yard and takes
// up to three pieces of metal from zombies anywhere on its yard, then stands frozen on its pull
// clip while it lets go of what it holds, one piece every 7 s. It looks again at the end of
// every clip pass. Every peer runs it from its own clip; no record is sent.
class GoldMagnet : public PlantBase {
public:
    static constexpr float kCoinReach = 15.0f;
    static constexpr int kMaxCoins = 5;
    static constexpr size_t kMaxPieces = 3;
    static constexpr int kPullFrame = 65;
    static constexpr int kHoldFrame = 125;
    static constexpr float kDropEvery = 7.0f;
    static constexpr float kFlyStep = 0.3f;  // per physics step
    static constexpr int kFlyingOrder = 2200;

    // --- data, in declared order -------------------------------------------------------
    eng::Sprite Magnetism;                              // its "_SpecialTex" face while awake
    bool CDover = false;                                // no held pieces waiting to be let go
    std::vector<eng::Ref<eng::SpriteRenderer>> Equips;  // the copies of the pieces it holds

    PlantType plantType() const override { return PlantType::GoldMagnet; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForAll() override;
    void DeadEvent() override;
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;

    void CheckCoin();
    void CheckIron();
    void GetCoin();
    void GetIron();
    void DoFly();

    static void BindFields(eng::BehaviourBinder<GoldMagnet>& b);

private:
    eng::Routine Fly(eng::Vec2 target, eng::Ref<eng::SpriteRenderer> piece);
    eng::Routine ClearIron();
    void Attract(bool on);
    void ClearHeld();
};
