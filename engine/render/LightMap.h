#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/RunCover.h"

struct SDL_Texture;

namespace eng {

class RenderSystem;
class SdlPainter;
enum class Target;
struct DrawView;

// The light map: cleared to the global light (colour x intensity), point lights added as radial
// pictures with ADD. Only the squares the point lights reach are drawn; elsewhere the map is the
// ambient level, which Apply lays on as a MOD fill.
class LightMap {
public:
    explicit LightMap(SdlPainter& painter) : painter_(painter) {}
    ~LightMap();
    LightMap(const LightMap&) = delete;
    LightMap& operator=(const LightMap&) = delete;

    // Builds this frame's map; false when the light is neutral everywhere (nothing to apply).
    bool Build(const RenderSystem& rs, const DrawView& view);
    // dst x= the map over rect; opaque (on planes): then added onto opaque black (see SdlPainter).
    void Apply(Target dst, const SDL_Rect& rect, bool opaque = false) { Apply(dst, &rect, 1, opaque); }
    // The same over rects [0, n), which do not overlap.
    void Apply(Target dst, const SDL_Rect* rects, int n, bool opaque = false);

private:
    static constexpr int kMaxRects = 16;

    // Radial falloff picture (smoothstep from innerRatio to the edge), cached per 1/16 step.
    SDL_Texture* Radial(float innerRatio);

    SdlPainter& painter_;
    SDL_Rect rects_[kMaxRects] = {};  // point lights' squares this frame (clipped)
    int rectCount_ = 0;
    bool overflow_ = false;  // more lights than rects: the whole map is used
    uint8_t ambient_[3] = {255, 255, 255};
    std::map<int, SDL_Texture*> radial_;
    std::vector<SDL_Rect> fills_, copies_;  // an Apply's pieces, kept for their capacity
    RunCover cover_;                        // the union of the squares, filled once
    std::vector<SDL_Rect> squares_;
};

}  // namespace eng
