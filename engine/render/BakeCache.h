#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/ReadyPages.h"
#include "engine/render/SoftRaster.h"
#include "engine/scene/Transform.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// The software renderer blends a picture fast only when it is copied pixel for pixel with no
// colour or alpha modulation; scaled, tinted or turned copies take its slow general paths (five
// to eight times slower a pixel), and turned ones make new surfaces on every copy. So each
// picture is baked once to the pixels it covers on screen, the modulation multiplied in, and
// then copied 1:1. Baked pictures are kept while they are used, within a pixel budget.
class BakeCache {
public:
    // Pixels of baked pictures and their rows: SDL's memory, so that a large picture's may take
    // pages a helper made ready (ReadyPages).
    using Pixels = std::vector<uint32_t, SdlAllocator<uint32_t>>;
    explicit BakeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BakeCache();
    BakeCache(const BakeCache&) = delete;
    BakeCache& operator=(const BakeCache&) = delete;

    // Starts a frame: what is used from now on counts as used in it.
    void NextFrame() {
        ++frame_;
        usedPixels_ = 0;
        retired_.clear();
    }
    // The output size: the baking target is never smaller.
    void SetOutputSize(int w, int h) {
        outW_ = w;
        outH_ = h;
    }

    // Keeps baked pictures as pixels in memory (for SoftRaster) instead of as SDL textures.
    // Set before anything is baked.
    void SetKeepPixels(bool on) { keepPixels_ = on; }
    bool keepPixels() const { return keepPixels_; }

    // Where a baked quad goes: its picture (an SDL texture, or pixels) and the window rectangle
    // it is copied to 1:1.
    struct Placed {
        SDL_Texture* tex = nullptr;
        // When pixels are kept: only the box of the picture's pixels that show is kept (see
        // Place's seeThrough), box.w pixels a row, with one 0 pixel after its last.
        const uint32_t* pixels = nullptr;
        SDL_Rect dst{};
        // Turned: the picture is the upright pictureW x pictureH one, resampled through turn as
        // it is drawn into dst (see TurnRow), and box is in its pixels; else box is in window
        // pixels, within dst (every pixel of dst outside it is 0, or transparent for seeThrough).
        SDL_Rect box{};
        bool turned = false;
        Turn turn;
        int pictureW = 0, pictureH = 0;
        // When pixels are kept: the window pixels outside it show nothing of the picture (it is
        // transparent there), so a BLEND or ADD draw may leave them out.
        SDL_Rect shown{};
        // When pixels are kept: the tint (ARGB) still to be multiplied in (x * mod / 255).
        uint32_t mod = 0xffffffffu;
        // When pixels are kept: every pixel of box is opaque (a BLEND copy of it is a plain copy).
        bool opaque = false;
    };
    enum class Placement { Nothing, Baked, Direct };
    // Bakes the part [u0,u1] x [v0,v1] of tex through the map m (picture -> window pixels), or
    // finds it baked. Upright quads keep the window rectangle SDL would use for the scaled copy;
    // turned and skewed ones are resampled (nearest texel under each pixel centre) about their
    // corner snapped to a whole pixel, so moving them does not bake them again. Direct when the
    // quad is too large to bake or baking failed: then draw it directly; Nothing when it covers
    // no pixel.
    // seeThrough (pixels kept): the copy changes nothing where the picture is wholly transparent
    // (BLEND, ADD), so only the box of the pixels with any alpha is kept, and a turned quad comes
    // back turned (its upright picture baked), for a draw that resamples it. Else the box keeps
    // every pixel that is not 0 (NONE and MOD copies draw transparent pixels' colours too).
    Placement Place(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
                    const SDL_Color& mod, Placed& out, bool seeThrough = false);
    // Place, then the copy through SDL. False: draw it directly.
    bool DrawQuad(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
                  const SDL_Color& mod, int blend);

    // Lets go of what has not been used for a while, and beyond the budget of what this frame
    // did not use.
    void DropUnused();
    // Lets go of everything (the source textures go).
    void Clear();
    // Lets go of what was baked from tex (it is about to be destroyed).
    void DropSource(SDL_Texture* tex);
    size_t size() const { return entries_.size(); }
    // Bytes of the baked pictures kept (4 a pixel), and the most kept after any frame.
    size_t bytes() const { return pixels_ * 4; }
    // Bytes of the baked pictures this frame used. After DropUnused, bytes() is at most the
    // larger of this and budgetBytes().
    size_t usedBytes() const { return usedPixels_ * 4; }
    // Bytes of the target pictures are scaled on before baking (as large as the largest picture
    // baked since it was made), and of the rows a bake is read back into.
    size_t scratchBytes() const {
        return (static_cast<size_t>(bakeW_) * bakeH_ + bakePixels_.capacity() + bakeOut_.capacity()) * 4;
    }
    // Lets go of the baking target and its rows when nothing was baked for idle frames (a
    // battle bakes its pictures in its first seconds, then draws them); the bytes let go.
    size_t DropIdleScratch(unsigned long idle = kIdleFrames);
    static constexpr unsigned long kIdleFrames = 300;
    // The baking target and rows kept between bakes at most (pixels: 4 MB; 1024x1024).
    static constexpr size_t kScratchKeepPixels = 1u << 20;
    // The bytes of the baking target made for a picture baked at w x h when the target held is
    // smaller both ways (as after a large bake, whose target goes with it), and of its rows.
    static size_t TargetBytes(int w, int h) {
        return static_cast<size_t>(TargetSide(w)) * static_cast<size_t>(TargetSide(h)) * 4;
    }
    static size_t RowsBytes(int w, int h) {
        return (static_cast<size_t>(w) * static_cast<size_t>(h) + 1) * 4;
    }
    static int TargetSide(int n) { return (n + 255) / 256 * 256; }  // steps of 256 pixels
    // Pixels kept: an upright picture larger than the output (a yard's backdrop, of which the
    // window shows a part) that has stood still for kSettleFrames frames keeps only what the
    // window shows of it; drawn where more of it shows, it is baked whole again.
    static constexpr unsigned long kSettleFrames = 60;
    // Bytes kept beyond the frame's own use at most: eight screens of the output size (a frame of
    // the heavy battle uses some six, the pictures' transparent margins included), no less than
    // 8 MB and no more than 64 MB: 64 MB at 1920x1080, 29.5 MB at 1280x720.
    size_t budgetBytes() const;

private:
    struct Key {
        SDL_Texture* tex;
        int sx, sy, sw, sh, w, h;
        uint32_t mod;
        float ax, ay, bx, by;  // linear part for turned or skewed quads; all 0 for upright ones
        bool seeThrough;       // pixels kept: the box is of the pixels with alpha, not of those not 0
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* tex = nullptr;
        // Instead of tex, when pixels are kept: the pixels of the box shown, and a 0 one after them.
        Pixels pixels;
        int ox = 0, oy = 0, w = 0, h = 0;  // placement relative to the quad's anchor pixel
        SDL_Rect shown{};                  // when pixels are kept: the box kept (see Key::seeThrough)
        size_t kept = 0;                   // pixels held (the box's when pixels are kept, else w x h)
        bool opaque = false;               // pixels kept: every one of them has alpha 255
        unsigned long lastFrame = 0;
        // Pixels kept, upright pictures larger than the output: the box of all the pixels that
        // show, whether shown is only the part of it the window showed (cut), and where the
        // picture was last drawn and since when.
        SDL_Rect all{};
        bool cut = false;
        SDL_Rect at{};
        unsigned long stillSince = 0;
    };

    Entry* Bake(const Key& key);
    Entry* BakeNew(const Key& key);
    // Lets go of key's entry (its pixels kept to the frame's end) and bakes it anew.
    Entry* Rebake(const Key& key);
    // An upright picture larger than the output drawn at dst: the window's part of it cut out
    // when it has stood still, or (false) it must be baked whole again to show there.
    bool FitWindow(Entry& e, const SDL_Rect& dst);
    static bool TurnOf(const Key& key, Turn& t);
    void Drop(bool all);

    SDL_Renderer* renderer_;
    int outW_ = 0, outH_ = 0;
    SDL_Texture* bake_ = nullptr;  // where pictures are scaled before baking
    int bakeW_ = 0, bakeH_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    size_t pixels_ = 0;
    size_t usedPixels_ = 0;  // of the entries used this frame
    Pixels bakePixels_, bakeOut_;
    // Pixels let go of in this frame, kept to its end (what it queued for drawing reads them).
    std::vector<Pixels> retired_;
    unsigned long frame_ = 0;
    unsigned long lastBake_ = 0;  // the frame of the last bake
    bool keepPixels_ = false;
};

}  // namespace eng
