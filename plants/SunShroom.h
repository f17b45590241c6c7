#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

// The sun-shroom: a mushroom producer that starts small (suns of 15, counted as a low plant)
// and grows after 120 s of awake time (suns of 35). By day it produces on one call in four, at
// night on every call; it has no shade roll. Asleep it neither produces nor grows.
class SunShroom : public PlantBase {
public:
    float createSunTime = 24.0f;
    float lightTime = 1.5f;
    int Sunsum = 20;     // value of its sun
    int growTime = 150;  // awake seconds left before it grows
    bool isBig = false;  // the grown look is showing
    eng::RoutineHandle GrowCoroutine;
    eng::Sprite sleepEye;  // the eyes while it sleeps (template field)
    bool IsLow = true;     // what IsLowPlant answers: true until grown

    static constexpr int kSmallSun = 15;
    static constexpr int kBigSun = 35;
    static constexpr int kGrowSeconds = 120;

    PlantType plantType() const override { return PlantType::SunShroom; }
    bool IsLowPlant() const override { return IsLow; }
    void OnlineSynPlant(const SynItem& syn) override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;

    void CreateSun();
    void InstantiateSun();
    // Counts awake seconds down and grows at 0.
    eng::Routine Grow();

    static void BindFields(eng::BehaviourBinder<SunShroom>& b) { b.Field("sleepEye", &SunShroom::sleepEye); }

private:
    void Glow();
    void StartGrow();
};
