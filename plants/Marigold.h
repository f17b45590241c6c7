#pragma once
#include <functional>

#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

// The marigold makes coins: every 24 s (the first time after 24 s) it glows and drops a silver
// coin, a gold coin or a diamond. Coins are each peer's own, so its timer runs on every peer.
// It makes none in a player-versus-player level or once every wave has been spawned.
class Marigold : public PlantBase {
public:
    float createCoinTime = 24.0f;
    float lightTime = 1.5f;

    PlantType plantType() const override { return PlantType::Marigold; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;

    void CreateMoney();
    void InstantiateCoin();
    // Its own glow: "_Brightness" of the body from 1 up by 0.05 every delayTime seconds until it
    // reaches wantBright, then back to 1 and `fun`.
    eng::RoutineHandle ColorEffect2(float wantBright, float delayTime, std::function<void()> fun);

private:
    eng::Routine ColorEffect2Routine(float wantBright, float delayTime, std::function<void()> fun);
};
