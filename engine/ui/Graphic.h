#pragma once
#include <string>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform;

// Base of the UI elements that draw (Image, Text). Adds a RectTransform to its object if it has
// none. Draws only while active and enabled and no scale up to the canvas is zero; takes pointer
// hits when raycastTarget is set.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Material values by the shader's names, as on world renderers: "_Brightness" (button
    // hover), "_OpenGray", "_FogIntensity" (floats), "_Color" (colour).
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetMaterialColor(const std::string& name, Color c);
    const MaterialValues& material() const { return material_; }

    RectTransform* rectTransform() const;

    // Called by the UI system in draw order: adds this element's items (screenSpace).
    virtual void CollectDraws(DrawList& list) const = 0;

protected:
    void Awake() override;
    // An item with the common fields filled: matrix, pivot and size of the rect, colour, material.
    DrawItem BaseItem() const;

    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    MaterialValues material_;
};

}  // namespace eng
