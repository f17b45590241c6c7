#pragma once
#include "plants/PlantBase.h"

// The coffee bean, a floating plant: placed over a cell with a sleeping plant, it plays its
// animation once, wakes the first sleeper of the cell's stack (the carried plant, the main
// plant, the pumpkin) and is gone. It never sleeps itself.
class Coffeebean : public PlantBase {
public:
    static constexpr int kAudioFrame = 58;  // of "twitch"

    PlantType plantType() const override { return PlantType::Coffeebean; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAll() override;
    void DeadEvent() override;
    void GoSleepSpecial() override;
    // A free floating slot over a stack in which some plant sleeps.
    bool SpecialPlantCheck(Grid* grid, int NeedSun, const std::string& Player) override;

    void PlayAudio();
    void OverAwake();
};
