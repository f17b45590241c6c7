#pragma once
#include "core/EFAudio.h"
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "plants/PlantBase.h"

namespace eng {
class Light2D;
template <class T>
class BehaviourBinder;
}  // namespace eng

// A lantern: while awake it clears the fog around it and raises the light count of the cells
// around it (+1 on the 7 x 3 block without its corners, +2 more on the 3 x 3 block), and takes
// exactly that back when it falls asleep or dies, so the board's counts always hold the sum of
// the lit lanterns.
class Plantern : public PlantBase {
public:
    // --- data, in declared order -------------------------------------------------------
    eng::Sprite lightOut;            // the eye picture of a lantern that is out
    bool isLight = false;            // its light is counted on the board now
    eng::Ref<eng::Light2D> light2d;  // the glow
    int X = 3;                       // reach in columns
    int Y = 1;                       // reach in rows
    eng::Ref<EFAudio> efAudio;       // the lantern sound started at placement

    PlantType plantType() const override { return PlantType::Plantern; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
    void OnInitForCreate() override;
    void OnInitForPlace() override;
    void OnInitForAll() override;
    void GoAwakeSpecial() override { LightUp(false); }
    void GoSleepSpecial() override;
    void DeadEvent() override { LightOut(); }

    static void BindFields(eng::BehaviourBinder<Plantern>& b);

private:
    void LightUp(bool atPlacement);
    void LightOut();
    // The three board calls, giving (lit) or taking back (not lit) the lantern's light.
    void LightCalls(bool lit);
    eng::Ref<Grid> litGrid_;  // the cell the light was given on
};
