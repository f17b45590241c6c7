#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace eng {

// What changed on screen since the last frame, for renderers that keep their picture between
// frames (SDL's software renderer draws into the window's own pixels). Fed with a digest of the
// scene-wide state and, in draw order, each drawn item's digest and pixel box, it says which box
// has to be drawn again: every pixel outside it is covered by the same items, in the same order,
// as last frame, so it already shows the right colour.
class FrameDamage {
public:
    struct Entry {
        uint64_t digest;
        SDL_Rect box;
        bool operator==(const Entry& o) const {
            return digest == o.digest && box.x == o.box.x && box.y == o.box.y && box.w == o.box.w &&
                   box.h == o.box.h;
        }
    };

    // Set by the RenderSystem before a frame: camera, masks, lights, colours, output. The item
    // digests are looked up by the item's index in the list.
    void SetScene(uint64_t sceneDigest, const std::vector<uint64_t>* itemDigests) {
        scene_ = sceneDigest;
        items_ = itemDigests;
    }
    uint64_t itemDigest(size_t index) const {
        return items_ && index < items_->size() ? (*items_)[index] : 0;
    }

    // Starts a frame of width x height; then Add each drawn item in draw order, then Finish.
    void Begin(int width, int height);
    void Add(uint64_t digest, const SDL_Rect& box) { current_.push_back({digest, box}); }
    // True when only box needs drawing (never empty); false: draw it all (box is the whole).
    // The frame becomes the one the next is compared with.
    bool Finish(SDL_Rect& box);
    // The next frame is drawn whole (the picture was lost or drawn elsewhere).
    void Reset() { valid_ = false; }

    // Above this share of the output a whole frame is cheaper than clipping.
    static constexpr double kMaxShare = 0.6;

private:
    std::vector<Entry> last_, current_;
    uint64_t scene_ = 0, lastScene_ = 0;
    const std::vector<uint64_t>* items_ = nullptr;
    int width_ = 0, height_ = 0, lastWidth_ = 0, lastHeight_ = 0;
    bool valid_ = false;
};

}  // namespace eng
