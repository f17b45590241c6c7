#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

// Text in the world at its object's transform. fontSize is in reference pixels (90 a world unit);
// the box (world units, width 0: no wrapping) is placed around pivot; lines are aligned by
// alignment and centred vertically. Rich text tags "<color=#RRGGBB>" are honoured. Not lit.
// A label on a board fits it: SetBoard makes the box the board and the text takes the largest
// size up to fontSize that keeps it within kFitWidth x kFitHeight of the board, measured at the
// pixel size it is drawn (so it fits at every window size), never below kFitMinPixels.
class TextMesh : public Renderer {
public:
    static constexpr float kFitWidth = 0.86f;
    static constexpr float kFitHeight = 0.78f;
    static constexpr int kFitMinPixels = 12;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    int alignment() const { return alignment_; }
    void SetAlignment(int a) { alignment_ = a; }  // -1 left, 0 centre, 1 right
    Vec2 boxSize() const { return box_; }
    void SetBoxSize(Vec2 b) { box_ = b; }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }
    // The board (local units, centred on the object) the text must fit; fontSize is the most.
    void SetBoard(Vec2 size) {
        box_ = size;
        pivot_ = {0.5f, 0.5f};
        fit_ = true;
    }
    bool fitsBoard() const { return fit_; }

    void CollectDraws(DrawList& list, int layer, int order) const override;

private:
    std::string text_;
    int fontSize_ = 36;
    int alignment_ = 0;
    Vec2 box_{0.0f, 0.0f};
    Vec2 pivot_{0.5f, 0.5f};
    bool fit_ = false;
};

}  // namespace eng
