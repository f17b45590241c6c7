#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class Booty;

namespace eng {
class GameObject;
class Image;
}  // namespace eng

// The full-screen colour layer in front of the battle: the white flash after the level's
// reward is collected (which leads to the award screen) and short coloured flashes asked for by
// explosions and freezes on the yard the camera shows.
class EffectPanel : public eng::Behaviour {
    ENG_SINGLETON(EffectPanel)
public:
    // The win flash; moneyBag is the collected reward, handed to LVManager.GameWin at full white.
    void WinGame(Booty* moneyBag);
    // Shows color for time seconds, unless the win flash runs or pos lies on a yard not shown.
    void Spark(eng::Color color, float time, eng::Vec2 pos);

    // The full-screen image; found on this object when it starts.
    eng::Ref<eng::Image> panel;
    bool Displaying = false;

    void Start() override;

private:
    eng::Routine Flash(eng::Ref<Booty> moneyBag);
    eng::Routine SparkFor(float time);
};
