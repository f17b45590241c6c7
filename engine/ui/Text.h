#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAlign : int { Left = -1, Center = 0, Right = 1 };

// UTF-8 text (CJK included, "<color=#RRGGBB>" tags) wrapped inside its rect, centred vertically.
// Text takes no pointer hits by default, so labels never hide the button under them.
class Text : public Graphic {
public:
    Text() { raycastTarget_ = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int px) { fontSize_ = px > 0 ? px : 1; }  // reference pixels
    TextAlign alignment() const { return align_; }
    void SetAlignment(TextAlign a) { align_ = a; }

    // Height the text needs when wrapped at the rect's width (reference pixels).
    float preferredHeight() const;
    float preferredWidth() const;  // unwrapped

    void CollectDraws(DrawList& list) const override;

private:
    std::string text_;
    int fontSize_ = 32;
    TextAlign align_ = TextAlign::Center;
};

}  // namespace eng
