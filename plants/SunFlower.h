#pragma once
#include "plants/PlantBase.h"

namespace eng {
class Random;
}

// The sunflower, the model of the sun producers: every createSunTime seconds (the first time
// after half of it) it glows and a sun jumps out of it, worth 25 plus 5 for each full 3 of light
// on its cell. On a dark cell the shade roll lets only some calls produce. The timer runs on the
// host or offline; a guest's sunflower glows on the host's record and gets the sun itself as
// the host's SunSpawn.
class SunFlower : public PlantBase {
public:
    float createSunTime = 24.0f;  // the period, seconds
    float lightTime = 1.5f;       // peak brightness of the glow

    PlantType plantType() const override { return PlantType::SunFlower; }
    void OnlineSynPlant(const SynItem& syn) override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;

    // The timer's call: nothing while the plant may not produce or the shade roll fails.
    void CreateSun();
    // The pickups at the end of the glow (a guest's sky manager makes none).
    virtual void InstantiateSun();

    // Shade roll of a cell of darkness n (SkyManager::GetShadowNum): produce when r, drawn
    // uniformly in [0, n), is above n - 3.
    static bool ShadeRoll(int shadowNum, eng::Random& rng);
    // Value of one sun on a cell with that much light.
    static float SunValue(int lightNum) { return static_cast<float>(lightNum / 3 * 5 + 25); }

protected:
    // Delay of the first call.
    virtual float FirstCall() const { return createSunTime * 0.5f; }
    // One sun of `value` at the plant for its owner, while it stands on a cell.
    void MakeSun(float value);
    // On the host the glow record (a kind record of zeros) to the guests; then the glow, at
    // whose end `made` runs.
    void Glow(std::function<void()> made);
};
