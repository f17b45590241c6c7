#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/render/Color.h"

struct SDL_Surface;

namespace eng {

// One run of text in one colour, after "<color=#RRGGBB>...</color>" tags are resolved.
struct TextRun {
    std::string text;
    Color color;
};

// A laid-out block of text: lines of runs, with its measured size in pixels.
struct TextLayout {
    std::vector<std::vector<TextRun>> lines;
    Vec2 size;  // width of the widest line, height of all lines
    float lineHeight = 0.0f;
};

// The game's font (WenQuanYi Micro Hei, shipped in assets/fonts) at any pixel size.
// Works headless: measuring needs no window. A size that is drawn gets a handle of its own (with
// its glyph cache), kept while it is among the kDrawnSizes sizes asked for last.
class FontCache {
public:
    static FontCache& Get();

    // Splits tags into runs; text outside tags takes baseColor. Unknown tags stay as text.
    static std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor);
    // Lays text out at pixel size; wrapWidth <= 0 means no wrapping (only '\n' breaks lines).
    TextLayout Layout(const std::string& text, int pixelSize, float wrapWidth, Color baseColor);
    // The largest pixel size, at most maxPixelSize and never below minPixelSize, at which the text
    // (broken only at '\n') fits within box (pixels). Remembered per text, sizes and box.
    int FitPixelSize(const std::string& text, int maxPixelSize, int minPixelSize, Vec2 box);
    // Renders a layout to a new ARGB surface (caller frees); align -1 left, 0 centre, 1 right.
    SDL_Surface* Render(const TextLayout& layout, int pixelSize, int align);
    bool available() const;
    // Handles held for drawn sizes (at most kDrawnSizes: some 100-350 KB each with their glyphs;
    // the first frame of the menu draws 13-16 sizes).
    static constexpr size_t kDrawnSizes = 24;
    size_t drawnSizes() const;
    // A mark of the drawn sizes asked for so far; closing the handles of the sizes not asked for
    // since a mark (a scene change: the last scene's sizes go, opened again from the font's bytes
    // when next drawn). Returns how many were closed.
    unsigned long useMark() const;
    size_t CloseSizesUnusedSince(unsigned long mark);

private:
    FontCache();
    ~FontCache();
    struct Impl;
    Impl* impl_;
};

}  // namespace eng
