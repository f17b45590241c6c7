#pragma once
#include <functional>

#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// Moves the main camera (the object it sits on, at z -10): jumps at once or glides by smooth
// damping each physics step. Start-scene use only so far: the current yard under the camera
// comes with the yards.
class CameraControl : public eng::Behaviour {
    ENG_SINGLETON(CameraControl)
public:
    static constexpr float kArriveDistance = 0.01f;
    static constexpr float kSmoothFrames = 8.0f;  // smoothing time in frame times

    // Stops any glide and places the camera at (x, y, -10) at once.
    void SetPosition(float x, float y);
    // Stops any glide and glides to (x, y); within 0.01 the camera lands exactly there and the
    // action (if any) runs.
    void MoveTo(float x, float y, std::function<void()> action = {});
    bool isMoving() const { return moving_; }
    eng::Vec2 target() const { return target_; }

    void FixedUpdate() override;

protected:
    void Awake() override { world().SetInstance(this); }

private:
    bool moving_ = false;
    eng::Vec2 target_{};
    eng::Vec2 velocity_{};
    std::function<void()> arrived_;
};
