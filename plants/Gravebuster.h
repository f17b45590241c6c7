#pragma once
#include "engine/base/Object.h"
#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

namespace eng {
class ParticleSystem;
template <class T>
class BehaviourBinder;
}  // namespace eng

// Planted on a gravestone (the seed bank allows it only there): it lands ("land"), chews its way
// down 0.6 units at 0.15 units/s (about 4 s), then removes the stone (host or offline; the guests
// get the cell's record), drops a coin on every peer and dies. Sleep does not stop it.
class Gravebuster : public PlantBase {
public:
    static constexpr float kSinkSpeed = 0.15f;
    static constexpr float kStopAbove = 0.1f;  // above the cell's centre line

    eng::RoutineHandle MoveDownCoroutine;
    eng::Ref<eng::ParticleSystem> StonePs;  // stone chips, part of the template

    PlantType plantType() const override { return PlantType::Gravebuster; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAll() override;
    // Waking (the base shows "idel") must not stop a landing that has not sunk yet.
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;

    static void BindFields(eng::BehaviourBinder<Gravebuster>& b);

private:
    eng::Routine MoveDown();
    void ShowStones(bool shown);
};
