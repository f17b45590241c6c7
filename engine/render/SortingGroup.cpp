/*
 * Climbs from a component's own object through its parents, returning the first enabled group; on
 * one object, component order decides.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/GameObject.h"

namespace eng {

const SortingGroup* SortingGroup::Resolve(const Component& c) {
    for (const Transform* t = c.transform(); t; t = t->parent())
        for (auto& comp : t->gameObject()->components())
            if (auto* g = dynamic_cast<const SortingGroup*>(comp.get()); g && g->enabled()) return g;
    return nullptr;
}

}  // namespace eng
