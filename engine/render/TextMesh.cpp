/*
 * Turns a label into one draw item, whose sprite carries only the text's box and pivot.
 */
#include "engine/render/TextMesh.h"

namespace eng {

void TextMesh::CollectDraws(DrawList& list, int layer, int order) const {
    if (text_.empty() || fontSize_ <= 0) return;
    DrawItem item = BaseItem(layer, order);
    item.text = text_;
    item.fontSize = fontSize_;
    item.textAlign = alignment_;
    item.sprite.size = box_;
    item.sprite.pivot = pivot_;
    // Fitting needs both sides of the box.
    item.fitText = fit_ && box_.x > 0 && box_.y > 0;
    item.receivesLight = false;
    list.Add(std::move(item));
}

}  // namespace eng
