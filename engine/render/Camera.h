#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

// Orthographic camera at z -10 looking at the xy plane. Its design view is 2 x orthographicSize
// world units high and 16:9 wide (21.33 x 12 on the reference screen, 90 pixels a unit at
// 1920x1080). Every window shape shows the whole design view ("expand"): windows wider than 16:9
// show more width, narrower ones more height (the half-height shown grows to keep the design
// width). Screen coordinates are window pixels with y down.
class Camera : public Component {
public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;
    static constexpr float kDesignAspect = kReferenceWidth / kReferenceHeight;

    // Half-height shown on a screen of that size for a design half-height: the design half-height
    // at 16:9 and wider, more on narrower screens.
    static float ViewHalfHeight(float orthographicSize, Vec2 screenSize);

    // The World's main camera: the first one made that is still alive and enabled.
    static Camera* Main();

    // The design half-height (6 on the reference screen).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    Vec2 screenSize() const;
    float viewHalfHeight() const { return ViewHalfHeight(orthographicSize_, screenSize()); }
    float pixelsPerUnit() const { return screenSize().y / (2.0f * viewHalfHeight()); }
    Vec2 halfExtents() const;        // half width and half height shown, in world units
    Vec2 designHalfExtents() const;  // half of the 16:9 design view (always wholly shown)

    Vec2 ScreenToWorld(Vec2 screenPixels) const;
    Vec2 WorldToScreen(Vec2 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 6.0f;
};

}  // namespace eng
