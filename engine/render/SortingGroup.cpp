#include "engine/render/SortingGroup.h"

#include "engine/scene/GameObject.h"

namespace eng {

const SortingGroup* SortingGroup::Resolve(const Component& c) {
    // Looked up by class tag, as GetComponent does: every renderer asks this every frame.
    for (const Transform* t = c.transform(); t; t = t->parent())
        for (auto& comp : t->gameObject()->components()) {
            const Component* k = comp.get();
            if (k->type() != &typeid(SortingGroup) && !detail::IsA<SortingGroup>(k)) continue;
            if (auto* g = static_cast<const SortingGroup*>(k); g->enabled()) return g;
        }
    return nullptr;
}

}  // namespace eng
