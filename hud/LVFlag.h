#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class World;
}  // namespace eng

// One flag of the wave meter, standing at the place of a big wave: a pole and a cloth that
// rises up the pole when its wave begins.
class LVFlag : public eng::Behaviour {
public:
    // Rise speed of the cloth, reference pixels a second of game time.
    static constexpr float kRiseSpeed = 15.0f;

    eng::Ref<eng::Image> Flag;   // the cloth, child "Flag"
    eng::Ref<eng::Image> Stick;  // the pole, child "Stick"

    // Finds the cloth and pole and sizes them from the rectangle: the cloth at 0.825 of its
    // width and height, the pole at the full size.
    void CreateInit(const eng::RectTransform* rect);
    // Raises the cloth by x / 12 at kRiseSpeed; GoRise is the same, for animation events.
    void Rise(float x);
    void GoRise(float x) { Rise(x); }
    bool IsRising() const { return IsRunning(rise_); }
    void Destroy();

    // A new flag (pole and cloth) under the meter.
    static LVFlag* Make(eng::World& world, eng::GameObject* parent);

private:
    eng::Routine RiseRoutine(float targetY);
    eng::RoutineHandle rise_;
};
