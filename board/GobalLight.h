#pragma once
#include "engine/render/Light2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

// The scene-wide light that darkens the board at night, in rain and in thunder. Its intensity
// is the sum of a clock term (0..0.2), a weather term (0.5 - 0.05 x rain level) and a thunder
// term (0.3 without thunder; in thunder 0, or 0.2 with LightingNotDark): a clear noon gives 1.0,
// a clear night 0.8. The weather and thunder terms ease to new values over 30 s.
class GobalLight : public eng::Behaviour {
    ENG_SINGLETON(GobalLight)
public:
    static constexpr int kEaseSteps = 300;
    static constexpr float kEaseStep = 0.1f;  // seconds between steps

    // The scene's global light: the one on this object, or one made here when the scene has none.
    eng::Ref<eng::Light2D> gobalLight;
    float TimeIntensity = 0.0f;
    float WeatherIntensity = 0.5f;
    float ThunderIntensity = 0.3f;
    eng::RoutineHandle RainCoroutine;
    eng::RoutineHandle ThunderCoroutine;
    // The player's option that thunder does not darken fully.
    bool LightingNotDark = false;

    // The intensity last applied to the global light.
    float Intensity() const { return intensity_; }

    // The clock term follows the minute on the dawn (300..420) and dusk (1020..1140) ramps.
    void TimeChange();
    // Stops every ease and sets all three terms from the clock and the weather at once.
    void InitIntensity();
    // In a battle: the weather term to the rain level, eased over 30 s or at once.
    void RainScaleChange(bool fade);
    // The weather term eased toward the snow level's value.
    void SnowScaleChange();
    // In a battle: the thunder term eased to the current thunder state.
    void ThunderChange();
    // Stops every ease and lights the scene fully.
    void ResetAll();
    // Applies the sum of the three terms.
    void ResetGobalLight();

    float RainTarget() const;
    float ThunderTarget() const;

protected:
    void Awake() override;

private:
    void Apply(float intensity);
    eng::Routine Ease(float* term, float target);
    eng::Routine RainFade() { return Ease(&WeatherIntensity, RainTarget()); }
    eng::Routine SnowFade();
    eng::Routine ThunderFade() { return Ease(&ThunderIntensity, ThunderTarget()); }

    float intensity_ = 1.0f;
};
