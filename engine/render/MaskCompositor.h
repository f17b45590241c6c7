#pragma once
#include <SDL_rect.h>

#include <cstddef>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/PreparedItem.h"

namespace eng {

class SdlPainter;
class SpriteMask;
class TextureCache;
struct DrawView;

// Masked items, composed exactly with MOD and ADD in scratch targets (m: mask coverage, a: item
// alpha, c: colour):
//   T1 = 1 - a*m  built as (1 - a) * M + (1 - M);   T2 = c*a*m  built as (c*a) * M
//   destination = destination * T1 + T2
// Items outside their masks use 1 - M for M. The mask pictures of the last set used are kept
// until the frame ends.
class MaskCompositor {
public:
    MaskCompositor(SdlPainter& painter, TextureCache& textures) : painter_(painter), textures_(textures) {}

    // Starts a frame; masked says where the frame's masked items lie (only there are masks read).
    void BeginFrame(const SDL_Rect& masked) {
        maskedBox_ = masked;
        setValid_ = false;
    }
    // Draws items [begin, end), which share their interaction and masks, onto the output or
    // (pair) into the lit run's coverage and colour targets.
    void DrawBatch(const std::vector<PreparedItem>& items, size_t begin, size_t end, bool pair,
                   const DrawView& view, const Color& fog);

private:
    void BuildMaskTextures(const std::vector<const SpriteMask*>& set, const DrawView& view);

    SdlPainter& painter_;
    TextureCache& textures_;
    SDL_Rect maskedBox_{};  // everything masked this frame
    SDL_Rect setBox_{};     // what the current mask set covers
    std::vector<const SpriteMask*> set_;
    bool setValid_ = false;
};

}  // namespace eng
