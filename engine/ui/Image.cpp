/*
 * Adds one DrawItem per image, built on the common fields from BaseItem, with the sprite path and
 * fill settings.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace eng {

void Image::SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

void Image::CollectDraws(DrawList& list) const {
    // With method None the amount is ignored, so such an image still draws at 0.
    if (fillMethod_ != FillMethod::None && fillAmount_ <= 0.0f) return;
    DrawItem item = BaseItem();
    item.sprite.path = sprite_.path;
    item.fillMethod = static_cast<int>(fillMethod_);
    item.fillAmount = fillMethod_ == FillMethod::None ? 1.0f : fillAmount_;
    list.Add(std::move(item));
}

}  // namespace eng
