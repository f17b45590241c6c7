#include "core/CameraControl.h"

#include <cmath>

#include "engine/base/MathUtil.h"
#include "engine/scene/Transform.h"

void CameraControl::SetPosition(float x, float y) {
    moving_ = false;
    arrived_ = nullptr;
    velocity_ = {};
    transform()->SetPosition({x, y});
    transform()->SetZ(-10.0f);
}

void CameraControl::MoveTo(float x, float y, std::function<void()> action) {
    moving_ = true;
    target_ = {x, y};
    velocity_ = {};
    arrived_ = std::move(action);
}

void CameraControl::FixedUpdate() {
    if (!moving_) return;
    float dt = world().time().fixedDeltaTime;
    eng::Vec2 p = transform()->position();
    p = eng::Mathf::SmoothDamp(p, target_, velocity_, kSmoothFrames * dt, INFINITY, dt);
    if (std::fabs(p.x - target_.x) < kArriveDistance && std::fabs(p.y - target_.y) < kArriveDistance) {
        transform()->SetPosition(target_);
        transform()->SetZ(-10.0f);
        moving_ = false;
        auto action = std::move(arrived_);
        arrived_ = nullptr;
        if (action) action();
        return;
    }
    transform()->SetPosition(p);
}
