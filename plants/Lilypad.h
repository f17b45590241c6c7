#pragma once
#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

// The lily pad, a carrier on open water. It bobs up and down by 0.06 (0.6 s each way), and the
// plant and the pumpkin it holds, parented under it, bob with it. It is never locked in ice.
class Lilypad : public PlantBase {
public:
    static constexpr float kFloatStep = 0.005f;
    static constexpr float kFloatRange = 0.06f;
    static constexpr float kFloatWait = 0.05f;

    PlantType plantType() const override { return PlantType::Lilypad; }
    void OnInitForPlace() override;
    void OnInitForAlmanac() override;
    void OnInitForAll() override;

    // The two halves of the bobbing; each starts the other when it is done.
    eng::Routine FloatUp();
    eng::Routine FloatDown();
    void UpFloat();
    void DownFloat();
    // The blink timer: a try every 4 to 10 s (the pad has no frame handler).
    eng::Routine CloseEye();

private:
    void StartBobbing();
    eng::RoutineHandle floatRoutine_;
    eng::RoutineHandle eyeRoutine_;
};
