#pragma once
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace eng {

// A 2D light feeding the light map that multiplies every lit world item:
//   level = clamp(global colour x intensity + sum of point contributions, 0, 1)
// Global: the first enabled one sets the ambient level; with none the ambient is 1 (unlit look).
// Point: at its object's position, colour x intensity x falloff(distance), where falloff is 1
// inside innerRadius and eases smoothly to 0 at outerRadius. On while enabled.
class Light2D : public Component {
public:
    enum class Kind { Global, Point };

    Kind kind() const { return kind_; }
    void SetKind(Kind k) { kind_ = k; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float outerRadius() const { return outerRadius_; }
    void SetOuterRadius(float r) { outerRadius_ = r; }
    float innerRadius() const { return innerRadius_; }
    void SetInnerRadius(float r) { innerRadius_ = r; }
    bool on() const { return enabled(); }
    void SetOn(bool on) { SetEnabled(on); }

    Vec2 position() const;
    // Falloff of a point light at distance d: 1 inside the inner radius, smoothstep to 0 at outer.
    float Falloff(float d) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Kind kind_ = Kind::Point;
    float intensity_ = 1.0f;
    Color color_{1, 1, 1, 1};
    float outerRadius_ = 1.0f;
    float innerRadius_ = 0.0f;
};

}  // namespace eng
