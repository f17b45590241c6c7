#pragma once
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

// The zombie hand that rises out of the ground in front of the adventure sign. Its masks hide
// the part still under the ground until the clip reaches the frame where the hand is out.
class AdventureHand : public eng::Behaviour {
    ENG_SINGLETON(AdventureHand)
public:
    static constexpr int kMasksGoneFrame = 19;
    static constexpr const char* kSequence = "rise";

    std::vector<eng::Ref<eng::Transform>> Masks;
    eng::Ref<eng::ClipPlayer> clip;  // the hand's clip (found on the object when not set)

    // Shows the hand (scale 2.2) and its masks (0.65 x 0.46) and plays the clip from frame 0.
    void StartPlay();

    void Start() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFrame(eng::ClipPlayer& player);
    eng::Signal<eng::ClipPlayer&>::Id listener_ = 0;
};
