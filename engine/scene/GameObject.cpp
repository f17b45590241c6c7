#include "engine/scene/GameObject.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) SetHierarchyLive(now);
}

void GameObject::SetHierarchyLive(bool live) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        bool should = live && c->enabled_;
        if (should && !c->live_) {
            c->live_ = true;
            c->OnEnable();
        } else if (!should && c->live_) {
            c->live_ = false;
            if (c->isBehaviour_) world_->scheduler().StopAll(static_cast<Behaviour*>(c));
            c->OnDisable();
        }
    }
    // Children copied: a callback may re-parent.
    std::vector<Transform*> kids = transform_->children();
    for (Transform* child : kids)
        if (child->gameObject()->activeSelf_) child->gameObject()->SetHierarchyLive(live);
}

void GameObject::Attach(std::unique_ptr<Component> comp) {
    Component* c = comp.get();
    c->gameObject_ = this;
    world_->table().Register(c);
    components_.push_back(std::move(comp));
    if (const std::type_info* key = c->SingletonKey(); key && !world_->ClaimSingleton(*key, c)) {
        // The first copy stays the only one: this one never wakes and goes with its object.
        c->discarded_ = true;
        c->enabled_ = false;
        Log::Warning(std::string("a second singleton ") + key->name() + " on \"" + name_ +
                     "\" is discarded; the first copy stays");
        world_->Destroy(this);
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        c->isBehaviour_ = true;
        world_->RegisterBehaviour(b);
    }
    c->Awake();
    if (c->enabled_ && !c->live_ && activeInHierarchy() && !destroyPending_) {
        c->live_ = true;
        c->OnEnable();
    }
}

GameObject* GameObject::FindChild(const std::string& path) const {
    Transform* t = transform_->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace eng
