#pragma once
#include "plants/PlantBase.h"

// The mint, a floating plant: placed over any cell with a free floating slot, it plays its
// animation once and makes the card of a plant of the cell ready at once (the carried plant's
// kind, failing that the main plant's, failing that the pumpkin's), then it is gone. Each peer
// clears the card in its own seed bank; in a player-versus-player level only the mint owner's
// team does.
class Mint : public PlantBase {
public:
    static constexpr int kEffectFrame = 58;  // of "twitch"

    PlantType plantType() const override { return PlantType::Mint; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void DeadEvent() override;
    void GoSleepSpecial() override;
    // A free floating slot (a main plant is not needed).
    bool SpecialPlantCheck(Grid* grid, int NeedSun, const std::string& Player) override;

    void OverAwake();
};
