/*
 * Keeps one global light at the sum of a clock, a weather and a thunder term. Changes to the clock
 * apply at once, while rain, snow and thunder normally run a routine that moves one term and
 * applies the new sum at each step. Rain and snow share the weather term and its handle; thunder
 * has its own, so both kinds of ease can run side by side.
 */
#include "board/GobalLight.h"

#include "core/MapManager.h"
#include "core/SkyManager.h"

namespace {
bool InGame() {
    MapManager* mm = MapManager::Instance();
    return mm && mm->HaveMaps();
}
int CurrentMinute() {
    SkyManager* sky = SkyManager::Instance();
    return sky ? sky->time : 0;
}
}  // namespace

void GobalLight::Awake() {
    eng::Light2D* light = gameObject()->GetComponent<eng::Light2D>();
    // Only a light made here gets the stored intensity; one already on the object keeps its own
    // until the next Apply.
    if (!light) {
        light = gameObject()->AddComponent<eng::Light2D>();
        light->SetKind(eng::Light2D::Kind::Global);
        light->SetIntensity(intensity_);
    }
    gobalLight = light;
}

void GobalLight::Apply(float intensity) {
    intensity_ = intensity;
    if (eng::Light2D* light = gobalLight.Get()) light->SetIntensity(intensity);
}

float GobalLight::RainTarget() const {
    SkyManager* sky = SkyManager::Instance();
    return 0.5f - 0.05f * static_cast<float>(sky ? sky->rainScale : 0);
}

float GobalLight::ThunderTarget() const {
    SkyManager* sky = SkyManager::Instance();
    if (!sky || !sky->isThunder) return 0.3f;
    return LightingNotDark ? 0.2f : 0.0f;
}

void GobalLight::TimeChange() {
    int t = CurrentMinute();
    // Minute 360 gives 60 / 120 * 0.2 = 0.1, and so does 1080 on the way down. Outside both ramps
    // the term keeps its last value.
    if (t >= 300 && t <= 420)
        TimeIntensity = static_cast<float>(t - 300) / 120.0f * 0.2f;
    else if (t >= 1020 && t <= 1140)
        TimeIntensity = 0.2f - static_cast<float>(t - 1020) / 120.0f * 0.2f;
    ResetGobalLight();
}

void GobalLight::InitIntensity() {
    StopRoutine(RainCoroutine);
    StopRoutine(ThunderCoroutine);
    int t = CurrentMinute();
    // TimeChange leaves the flat stretches of the day alone, so a start at noon or midnight needs
    // its value set here; the call at the end covers the ramps and applies the sum.
    if (t >= 421 && t <= 1019)
        TimeIntensity = 0.2f;
    else if (t < 300 || t > 1140)
        TimeIntensity = 0.0f;
    WeatherIntensity = RainTarget();
    ThunderIntensity = ThunderTarget();
    TimeChange();
}

void GobalLight::RainScaleChange(bool fade) {
    if (!InGame()) return;
    StopRoutine(RainCoroutine);
    if (fade) {
        RainCoroutine = StartRoutine(RainFade());
    } else {
        WeatherIntensity = RainTarget();
        ResetGobalLight();
    }
}

eng::Routine GobalLight::SnowFade() {
    SkyManager* sky = SkyManager::Instance();
    float target = 0.5f - 0.02f * static_cast<float>(sky ? sky->snowScale : 0);
    return Ease(&WeatherIntensity, target);
}

void GobalLight::SnowScaleChange() {
    StopRoutine(RainCoroutine);
    // Reuses the rain handle because both eases write WeatherIntensity; two running together would
    // each add their steps to it.
    RainCoroutine = StartRoutine(SnowFade());
}

void GobalLight::ThunderChange() {
    if (!InGame()) return;
    StopRoutine(ThunderCoroutine);
    ThunderCoroutine = StartRoutine(ThunderFade());
}

void GobalLight::ResetAll() {
    StopRoutine(RainCoroutine);
    StopRoutine(ThunderCoroutine);
    // The three terms stay as they were, so the next ResetGobalLight replaces this full light with
    // their sum.
    Apply(1.0f);
}

void GobalLight::ResetGobalLight() { Apply(ThunderIntensity + WeatherIntensity + TimeIntensity); }

// term points at a field of this object, which owns the routine: the routine ends before the
// object goes away.
eng::Routine GobalLight::Ease(float* term, float target) {
    // The step is fixed at the start: from 0.5 to 0.3 it is -0.2 / 300 every 0.1 s. The exact
    // target is assigned after the loop to drop the rounding error.
    const float step = (target - *term) / static_cast<float>(kEaseSteps);
    for (int i = 0; i < kEaseSteps; ++i) {
        co_await eng::Wait(kEaseStep);
        *term += step;
        ResetGobalLight();
    }
    *term = target;
    ResetGobalLight();
}
