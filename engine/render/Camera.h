#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

// Orthographic camera at z -10 looking at the xy plane. It shows 2 x orthographicSize world units
// of height (12 on the reference screen, 90 pixels a unit at 1920x1080); the width follows the
// screen's aspect. Screen coordinates are window pixels with y down.
class Camera : public Component {
public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    // The World's main camera: the first one made that is still alive and enabled.
    static Camera* Main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    Vec2 screenSize() const;
    float pixelsPerUnit() const { return screenSize().y / (2.0f * orthographicSize_); }
    Vec2 halfExtents() const;  // half width and half height in world units

    Vec2 ScreenToWorld(Vec2 screenPixels) const;
    Vec2 WorldToScreen(Vec2 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 6.0f;
};

}  // namespace eng
