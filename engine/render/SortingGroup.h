#pragma once
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace eng {

// Makes every renderer at or under its object sort as one unit at the group's layer and order;
// inside the group the renderers sort by their own layer and order. The nearest group up the
// hierarchy wins. A disabled group is ignored (the next one up, if any, applies).
class SortingGroup : public Component {
public:
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The nearest enabled group at or above the object of c; null when none.
    static const SortingGroup* Resolve(const Component& c);

private:
    int sortingLayer_ = kLayerDefault;
    int sortingOrder_ = 0;
};

}  // namespace eng
