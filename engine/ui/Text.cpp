/*
 * Measures its string through the font cache and hands the same string, size and alignment to the
 * draw list; empty text measures zero and draws nothing.
 */
#include "engine/ui/Text.h"

#include "engine/render/FontCache.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Text::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    float width = rectTransform()->size().x;
    // A width of 0 means no wrapping, as in preferredWidth, so a rect of zero or negative width is
    // measured unwrapped.
    return FontCache::Get().Layout(text_, fontSize_, width > 0 ? width : 0.0f, color_).size.y;
}

float Text::preferredWidth() const {
    if (text_.empty()) return 0.0f;
    return FontCache::Get().Layout(text_, fontSize_, 0.0f, color_).size.x;
}

void Text::CollectDraws(DrawList& list) const {
    if (text_.empty()) return;
    DrawItem item = BaseItem();
    item.text = text_;
    item.fontSize = fontSize_;
    item.textAlign = static_cast<int>(align_);
    list.Add(std::move(item));
}

}  // namespace eng
