#pragma once
#include "plants/PlantBase.h"

// The ice-shroom: once awake it lasts one pass of its idle clip and then freezes its whole
// yard: every zombie of the other side gets chill level 8, a 4 s ice block and 20 damage, and
// every enemy plant is iced the same way. It can be neither chilled nor iced itself. The host
// (or the offline game) decides its death; a guest freezes when the host's death record runs
// its deathrattle there.
class IceShroom : public PlantBase {
public:
    static constexpr int kChill = 8;

    PlantType plantType() const override { return PlantType::IceShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForAll() override;
    void DeadrattleEvent() override { Ice(); }

    // The freeze (nothing while asleep).
    void Ice();
};
