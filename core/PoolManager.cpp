/*
 * Reuses template copies instead of building new ones. PushObj switches a copy off, renews its
 * identity, files it under a group named after its template and queues it; GetObj takes from the
 * front of that queue and builds a copy when nothing usable is left. The queues hold handles, not
 * owning pointers, so a parked copy may vanish and its entry is then skipped.
 */
#include "core/PoolManager.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

PoolManager& PoolManager::Instance() { return eng::World::Current()->Service<PoolManager>(); }

eng::GameObject* PoolManager::GetObj(const eng::Template* tmpl) {
    if (!tmpl) return nullptr;
    eng::World& world = *eng::World::Current();
    auto it = poolDataDic_.find(tmpl);
    if (it != poolDataDic_.end()) {
        auto& list = it->second;
        while (!list.empty()) {
            eng::GameObject* obj = list.front().Get();
            list.pop_front();
            if (!obj) continue;  // destroyed while parked
            // Taken out of its group under the pool root, so a later ClearPool does not destroy it
            // along with that root.
            obj->transform()->SetParent(nullptr, true);
            obj->SetActive(true);
            return obj;
        }
    }
    eng::GameObject* obj = world.Instantiate(*tmpl);
    if (!obj) return nullptr;
    obj->SetName(tmpl->name);
    obj->SetActive(true);
    return obj;
}

void PoolManager::PushObj(const eng::Template* tmpl, eng::GameObject* copy) {
    if (!tmpl || !copy) return;
    eng::World& world = *eng::World::Current();
    // Made on first parking, and again after ClearPool or if the root was destroyed elsewhere.
    if (!poolObj_) poolObj_ = world.CreateObject("PoolObj");
    eng::GameObject* root = poolObj_.Get();
    eng::GameObject* group = root->FindChild(tmpl->name);
    if (!group) group = world.CreateObject(tmpl->name, root->transform());
    copy->SetActive(false);
    // A parked copy starts a new life: outside handles to it read empty from here on.
    world.Regenerate(copy);
    copy->transform()->SetParent(group->transform(), true);
    // The handle has to be made after Regenerate; an earlier one would read empty and GetObj would
    // pass over the copy.
    poolDataDic_[tmpl].push_back(eng::Ref<eng::GameObject>(copy));
}

void PoolManager::ClearPool() {
    eng::World& world = *eng::World::Current();
    for (auto& [tmpl, list] : poolDataDic_)
        for (auto& ref : list)
            if (eng::GameObject* obj = ref.Get()) world.Destroy(obj);
    poolDataDic_.clear();
    if (eng::GameObject* root = poolObj_.Get()) world.Destroy(root);
    poolObj_.Reset();
}

size_t PoolManager::ParkedCount(const eng::Template* tmpl) const {
    auto it = poolDataDic_.find(tmpl);
    if (it == poolDataDic_.end()) return 0;
    // Counts live handles rather than taking the queue's size, which includes copies destroyed
    // while parked.
    size_t n = 0;
    for (auto& r : it->second)
        if (r) ++n;
    return n;
}
