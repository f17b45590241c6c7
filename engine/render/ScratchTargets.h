#pragma once
#include <array>
#include <cstddef>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// The render targets the passes compose in, each of the output size.
enum class Scratch {
    LightMap,      // ambient level plus the point lights
    LitCoverage,   // a lit run's 1 - coverage
    LitColour,     // a lit run's colour (premultiplied)
    MaskCoverage,  // a masked batch's 1 - a*m
    MaskColour,    // a masked batch's c*a*m
    Mask,          // union of the mask set's alpha
    MaskInverse,   // 1 - that
    Count
};

// Scratch targets, made on first use at the current output size and dropped when it changes.
class ScratchTargets {
public:
    explicit ScratchTargets(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScratchTargets() { Drop(); }
    ScratchTargets(const ScratchTargets&) = delete;
    ScratchTargets& operator=(const ScratchTargets&) = delete;

    // Drops every target; later ones are made at w x h.
    void Resize(int w, int h);
    // Null (logged) when the renderer cannot make it.
    SDL_Texture* Get(Scratch which);

private:
    void Drop();

    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    std::array<SDL_Texture*, static_cast<size_t>(Scratch::Count)> targets_{};
};

}  // namespace eng
