/*
 * Chooses which sprite to show and adds it to the list as one item.
 */
#include "engine/render/SpriteRenderer.h"

namespace eng {

const Sprite& SpriteRenderer::shownSprite() const {
    if (!textureSlot_.empty())
        if (const Sprite* s = GetTexture(textureSlot_)) return *s;
    // A named slot that holds no sprite falls back to the renderer's own.
    return sprite_;
}

void SpriteRenderer::CollectDraws(DrawList& list, int layer, int order) const {
    const Sprite& s = shownSprite();
    if (s.empty()) return;
    DrawItem item = BaseItem(layer, order);
    item.sprite = s;
    item.flipX = flipX_;
    item.flipY = flipY_;
    item.receivesLight = receivesLight_;
    list.Add(std::move(item));
}

}  // namespace eng
