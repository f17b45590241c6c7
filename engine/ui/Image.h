#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

// How a filled image shows part of itself.
enum class FillMethod : int { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };

// A picture (or, with no sprite, a solid rectangle of its colour) stretched over its rect.
// Filled images show fillAmount of themselves: from the left, from the bottom, or clockwise
// from the top.
class Image : public Graphic {
public:
    const Sprite& sprite() const { return sprite_; }
    // Only the path matters: the picture always covers the rect.
    void SetSprite(const Sprite& s) { sprite_ = s; }
    void SetSprite(const std::string& path) { sprite_.path = path; }

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);  // clamped to 0..1

    void CollectDraws(DrawList& list) const override;

private:
    Sprite sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
};

}  // namespace eng
