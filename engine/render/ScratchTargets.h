#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/render/SoftRaster.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// What the passes draw into: the frame's output, or one of the scratch targets they compose in,
// each of the output size.
enum class Target {
    Output,        // the window, or the target texture the frame is drawn into
    LightMap,      // ambient level plus the point lights
    LitCoverage,   // a lit run's 1 - coverage
    LitColour,     // a lit run's colour (premultiplied)
    MaskCoverage,  // a masked batch's 1 - a*m
    MaskColour,    // a masked batch's c*a*m
    Mask,          // union of the mask set's alpha
    MaskInverse,   // 1 - that
    Count
};

// Scratch targets, made on first use at the current output size and dropped when it changes:
// SDL render targets, or (the software renderer drawing on its own pixels) planes, with the
// output's own plane among them. Each is w x h x 4 bytes; at most Count of them, so at
// 1920x1080 at most 8 x 8.3 MB, and only the pages drawn in are resident. A scratch target no
// drawn frame has used for kIdleFrames is let go (DropIdle) and made again when next used: what
// a pass draws in one is always filled first in the frame that reads it, so nothing is lost.
// The output's plane is used by every frame and stays.
class ScratchTargets {
public:
    explicit ScratchTargets(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScratchTargets() { Drop(); }
    ScratchTargets(const ScratchTargets&) = delete;
    ScratchTargets& operator=(const ScratchTargets&) = delete;

    // Drawn frames a scratch target outlives its last use (about 3 s at 100 frames a second).
    static constexpr unsigned long kIdleFrames = 300;

    // Drops every target; later ones are made at w x h.
    void Resize(int w, int h);
    // A frame begins: what is used from now on counts as used in it.
    void NextFrame() { ++frame_; }
    // At the end of a frame (nothing queued reads the targets any more): lets go of the scratch
    // targets unused for idle frames; the bytes let go.
    size_t DropIdle(unsigned long idle = kIdleFrames);
    // Whether which is held now (as a plane or an SDL target).
    bool holds(Target which) const;
    // A scratch render target (not the output); null (logged) when the renderer cannot make it.
    SDL_Texture* Get(Target which);
    // The plane of which, made on first use (the output's too).
    Plane& GetPlane(Target which);
    // The output's plane drawn straight into pixels another owns (the window's surface: w x h of
    // the output's size, rows pitch pixels apart), or (null) into memory of its own again.
    void SetOutputPixels(uint32_t* pixels, int pitch);
    // Bytes held by the planes, and by the SDL targets made.
    size_t planeBytes() const;
    size_t textureBytes() const;

private:
    void Drop();

    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    std::array<SDL_Texture*, static_cast<size_t>(Target::Count)> targets_{};
    std::array<Plane, static_cast<size_t>(Target::Count)> planes_{};
    std::array<unsigned long, static_cast<size_t>(Target::Count)> used_{};  // the frame each was last used in
    unsigned long frame_ = 0;
};

}  // namespace eng
