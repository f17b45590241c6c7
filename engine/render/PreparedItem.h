#pragma once
#include <SDL_rect.h>

#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Transform.h"

struct SDL_Texture;

namespace eng {

struct DrawItem;
class SpriteMask;

// One draw item ready for the SDL backend: its textures and the map from picture coordinates
// (u right, v down, 0..1) to window pixels.
struct PreparedItem {
    const DrawItem* item = nullptr;
    SDL_Texture* tex = nullptr;       // picture (grey copy for "_OpenGray") or laid-out text
    SDL_Texture* coverTex = nullptr;  // same shape, used for coverage
    SDL_Texture* fogTex = nullptr;    // white silhouette, for "_FogIntensity"
    Affine2 uvToScreen;
    Color colour;  // tint x "_Color" x "_Brightness" (may exceed 1)
    float alpha = 1.0f;
    SDL_Rect bounds{};                     // window pixels covered (clipped)
    std::vector<const SpriteMask*> masks;  // masks in range of the item's order
};

// What an item is drawn as: its colours, or its coverage (black through its alpha, so that on a
// white target it leaves 1 - coverage).
enum class Ink { Colour, Coverage };

}  // namespace eng
