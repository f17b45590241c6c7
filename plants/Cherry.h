#pragma once
#include "plants/PlantBase.h"

// The cherry bomb swells for the length of its "attack" clip and then blows up everything of the
// other side closer than 2.6 to it. The blast is its deathrattle, so it also goes off when the
// bomb is eaten, crushed or caught in another blast; the shovel kills it without one.
class Cherry : public PlantBase {
public:
    static constexpr float kRadius = 2.6f;

    PlantType plantType() const override { return PlantType::Cherry; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForAll() override;
    void DeadrattleEvent() override { Boom(); }
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;

    // The blast: the effect, the sound, the damage, ladders and snow, the camera.
    void Boom();
};
