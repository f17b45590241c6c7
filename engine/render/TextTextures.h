#pragma once
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

struct DrawItem;
class BakeCache;

// Laid-out text as textures, rasterised at the pixel size it is shown at and kept per (text,
// pixel size, wrap, alignment, colour) while it is shown.
class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextTextures() { Clear(); }
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Starts a frame: what is used from now on counts as used in it.
    void NextFrame() { ++frame_; }
    // The texture of a text item at pxPerRef window pixels per reference pixel, and its size in
    // pixels; null when there is no font or nothing to draw.
    SDL_Texture* Get(const DrawItem& item, float pxPerRef, float& w, float& h);
    // Lets go of text not shown for a while, with what was baked from it.
    void DropUnused(BakeCache& baked);
    void Clear();

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        unsigned long lastFrame = 0;
    };

    SDL_Renderer* renderer_;
    std::map<std::string, Entry> entries_;
    unsigned long frame_ = 0;
};

}  // namespace eng
