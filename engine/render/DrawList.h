#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace eng {

// How a renderer meets sprite masks.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Per-instance material values of a renderer.
struct MaterialValues {
    float brightness = 1.0f;    // "_Brightness": scales the colour
    Color color{1, 1, 1, 1};    // "_Color": multiplies the tint
    bool openGray = false;      // "_OpenGray": drawn in grey
    float fogIntensity = 0.0f;  // "_FogIntensity": blends toward the fog colour

    // By the shader's names, for world renderers and UI graphics alike; unknown names are ignored
    // (read as 0).
    void SetFloat(const std::string& name, float value) {
        if (name == "_Brightness")
            brightness = value;
        else if (name == "_FogIntensity")
            fogIntensity = value;
        else if (name == "_OpenGray")
            openGray = value != 0.0f;
    }
    float GetFloat(const std::string& name) const {
        if (name == "_Brightness") return brightness;
        if (name == "_FogIntensity") return fogIntensity;
        if (name == "_OpenGray") return openGray ? 1.0f : 0.0f;
        return 0.0f;
    }
    void SetColor(const std::string& name, Color c) {
        if (name == "_Color") color = c;
    }
};

// One thing to draw: a sprite under a world matrix (or a screen-space UI quad), sorted by
// layer, then order, then creation serial, then sub-index within its renderer.
struct DrawItem {
    Sprite sprite;  // picture; empty with a text or a solid fill
    // When text is set the item is a text block laid out by the FontCache inside the box
    // sprite.size (x 0: no wrapping) around sprite.pivot, aligned horizontally by textAlign and
    // centred vertically. fontSize is in reference pixels (world items: 90 a unit).
    std::string text;
    int fontSize = 0;
    int textAlign = 0;  // -1 left, 0 centre, 1 right
    // The text shrinks (from fontSize down) until it fits the middle TextMesh::kFitWidth x
    // kFitHeight of its box, at the pixel size it is drawn; never below TextMesh::kFitMinPixels.
    bool fitText = false;
    Affine2 matrix;  // world (or reference-screen) matrix of the sprite's pivot
    Color color{1, 1, 1, 1};
    MaterialValues material;
    bool flipX = false;
    bool flipY = false;
    // UI: matrix maps to 1920x1080 reference pixels, origin bottom-left, y up; the canvas scales
    // that to the window. Screen-space items draw after every world item, in emission order.
    bool screenSpace = false;
    // A sprite's quad spans [-pivot*size, (1-pivot)*size] in local units before the matrix.
    // Radial / horizontal / vertical fill of UI images: 0 none, 1 horizontal, 2 vertical, 3 radial.
    int fillMethod = 0;
    float fillAmount = 1.0f;
    int sortingLayer = 0;
    int sortingOrder = 0;
    uint64_t serial = 0;
    int subIndex = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    bool receivesLight = true;     // world sprites are darkened by the global light
    const void* source = nullptr;  // the renderer that emitted it (tests ask "is X drawn")
    // Set by the RenderSystem when the renderer lies under a SortingGroup: the group's object
    // serial (0: none) and the renderer's own layer and order, which sort it inside its group.
    uint64_t groupSerial = 0;
    int innerLayer = 0;
    int innerOrder = 0;
};

// Everything one frame draws, gathered from the renderers of the World.
class DrawList {
public:
    void Clear() { items_.clear(); }
    void Add(DrawItem item) { items_.push_back(std::move(item)); }
    std::vector<DrawItem>& items() { return items_; }
    const std::vector<DrawItem>& items() const { return items_; }
    // Sorts world items by (layer, order, serial, sub-index); UI items follow in emission order.
    void Sort();

private:
    // Sort keys and the scratch list the items are moved through; kept so a frame allocates nothing.
    struct SortKey {
        int layer, order;
        uint64_t unit;
        int innerLayer, innerOrder;
        uint64_t serial;
        int subIndex;
        uint32_t index;  // emission order: the last tie-break, which makes the sort stable
        bool screenSpace;
    };
    std::vector<DrawItem> items_;
    std::vector<SortKey> keys_;
    std::vector<DrawItem> scratch_;
};

}  // namespace eng
