#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

// Draws one sprite at its object's transform: flip, tint with alpha and the material values of
// Renderer. When a texture slot is named and that slot holds a sprite, the slot's sprite is drawn
// instead (how "_EyeTex" and friends swap the picture of a single-sprite part).
class SpriteRenderer : public Renderer {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(const Sprite& s) { sprite_ = s; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }
    const std::string& textureSlot() const { return textureSlot_; }
    void SetTextureSlot(std::string slot) { textureSlot_ = std::move(slot); }
    bool receivesLight() const { return receivesLight_; }
    void SetReceivesLight(bool lit) { receivesLight_ = lit; }

    // The sprite actually drawn (the slot's replacement when one is set).
    const Sprite& shownSprite() const;

    void CollectDraws(DrawList& list, int layer, int order) const override;

private:
    Sprite sprite_;
    std::string textureSlot_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool receivesLight_ = true;
};

}  // namespace eng
