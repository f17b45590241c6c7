#pragma once
#include <map>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace eng {

// Sorting layers, back to front.
enum SortingLayer : int { kLayerBackground = -100, kLayerDefault = 0, kLayerMain = 100, kLayerFront = 200 };

// Base of every component that draws in the world (sprites, clips, particles, text meshes).
// Registers itself with the World's RenderSystem while active and enabled.
class Renderer : public Component {
public:
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    MaskInteraction maskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(MaskInteraction m) { maskInteraction_ = m; }

    // Per-instance material values by the shader's names: "_Brightness", "_FogIntensity" (floats),
    // "_OpenGray" (int), "_Color" (colour); texture values "_EyeTex", "_ArmTex", "_SpecialTex"
    // replace the picture of the part that the texture slot names (empty sprite: back to the own one).
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    int GetInt(const std::string& name) const;
    void SetMaterialColor(const std::string& name, Color c);
    Color GetMaterialColor(const std::string& name) const;
    void SetTexture(const std::string& name, const Sprite& sprite);
    const Sprite* GetTexture(const std::string& name) const;
    const MaterialValues& material() const { return material_; }

    // Adds this renderer's draw items; the effective order (sorting groups applied) is passed in.
    virtual void CollectDraws(DrawList& list, int layer, int order) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Fills the common fields of an item from this renderer.
    DrawItem BaseItem(int layer, int order) const;

    MaterialValues material_;
    std::map<std::string, Sprite> textures_;

private:
    friend class RenderSystem;
    int renderSlot_ = -1;  // place in the RenderSystem's list while registered
    int sortingLayer_ = kLayerDefault;
    int sortingOrder_ = 0;
    Color color_{1, 1, 1, 1};
    MaskInteraction maskInteraction_ = MaskInteraction::None;
};

}  // namespace eng
