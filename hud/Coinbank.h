#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The battle's money counter, hidden until money is picked up and again 5 s after the last
// pickup. The behaviour sits on an always-active holder so its delayed hide keeps running while
// the counter (the child "Counter") is deactivated.
class Coinbank : public eng::Behaviour {
    ENG_SINGLETON(Coinbank)
public:
    static constexpr float kShowSeconds = 5.0f;

    // The amount text, the child "Cointext" of the counter.
    eng::Ref<eng::Text> CoinbankText;
    eng::Ref<eng::GameObject> Counter;

    // Finds the counter and its text and hides the counter.
    void Awake() override;
    // Writes the amount as a decimal number.
    void UpdateCoinbankNum(int Num);
    // Shows the counter and (re)schedules its hide 5 s of game time from now.
    void ShowCoinbank();
    void HideCoinbank();
    bool IsShown() const;
    // Where a clicked coin flies: the amount text's centre in window pixels.
    eng::Vec2 GetCoinbankTextPos() const;

    // The counter under a UI parent, bottom left of the screen.
    static Coinbank* Build(eng::World& world, eng::GameObject* parent);
};
