#pragma once
#include <memory>
#include <string>

#include "engine/base/Vec2.h"

namespace eng {

// A picture: an asset path under assets/ (an SVG or PNG), the size it covers in world units
// (or, on UI images, in reference pixels) and its pivot as a fraction of that size from the
// bottom-left corner. Sprites are values: compare them by path.
struct Sprite {
    std::string path;       // e.g. "art/yard/FrontYardDay.svg"
    Vec2 size{1.0f, 1.0f};  // world units; 0 means: the SVG's own size at 100 user units a unit
    Vec2 pivot{0.5f, 0.5f};

    bool empty() const { return path.empty(); }
    bool operator==(const Sprite& o) const { return path == o.path && size == o.size && pivot == o.pivot; }
};

}  // namespace eng
