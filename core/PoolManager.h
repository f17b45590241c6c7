#pragma once
#include <deque>
#include <unordered_map>

#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldService.h"

// Free lists of parked template copies, one per template (keyed by the template itself).
// Parked copies are inactive and filed under "PoolObj"/<template name>. Parking starts a new life
// (World::Regenerate): handles to the copy and to its behaviours read empty, and everything the
// copy subscribed to has ended, while its own references to its parts stay valid.
class PoolManager : public eng::WorldService {
public:
    // The current World's pool, made on first use.
    static PoolManager& Instance();

    // A ready, active copy without parent: the one parked longest, or a new one.
    // Null (with the error logged) when the template has no builder.
    eng::GameObject* GetObj(const eng::Template* tmpl);
    eng::GameObject* GetObj(const TemplateRef& ref) { return GetObj(ref.Resolve()); }
    // Parks a copy taken for that template. Each taken copy comes back at most once.
    void PushObj(const eng::Template* tmpl, eng::GameObject* copy);
    void PushObj(const TemplateRef& ref, eng::GameObject* copy) { PushObj(ref.Resolve(), copy); }
    // Destroys every parked copy and the "PoolObj" root. Copies in use are left alone.
    void ClearPool();

    size_t ParkedCount(const eng::Template* tmpl) const;
    eng::GameObject* poolObj() const { return poolObj_.Get(); }

private:
    eng::Ref<eng::GameObject> poolObj_;
    std::unordered_map<const eng::Template*, std::deque<eng::Ref<eng::GameObject>>> poolDataDic_;
};
