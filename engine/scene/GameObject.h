#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class Behaviour;
class World;

// One object of the scene: a name, a tag, an active flag, a Transform and components.
// Made and destroyed only through its World.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    // Name of the template this object was built from; empty for plain objects. Pool key.
    const std::string& templateName() const { return templateName_; }
    void SetTemplateName(std::string n) { templateName_ = std::move(n); }
    // Creation order within the World; ties in draw and trigger order fall back on it.
    uint64_t serial() const { return serial_; }

    Transform* transform() const { return transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    // It and every parent active: a flag kept up to date by SetActive and re-parenting.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isDestroyed() const { return destroyPending_; }
    // Moves on whenever the active-and-enabled flag of one of its components may have changed or
    // a component was added: lets services keep what they found on the object until then.
    uint32_t flagsVersion() const { return flagsVersion_; }
    // See Object::Life: moved on for the whole tree by World::Regenerate, 0 once destroyed.
    uint32_t Life() const override { return gone_ ? 0u : life_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = comp.get();
        Attach(std::move(comp));
        return raw;
    }

    // The component as a T, or null: its own class compared first, a base class found once per
    // class (see detail::IsA), so the hot lookups of units make no dynamic_cast.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (c->type() == &typeid(T) || detail::IsA<T>(c)) return static_cast<T*>(c);
            return nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Direct child (or '/' path) by name; null when missing.
    GameObject* FindChild(const std::string& path) const;

private:
    friend class World;
    friend class Component;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> comp);
    // Recomputes the active-in-hierarchy flag from the parent's, and where it changed the flags
    // of the subtree and of their components. No callbacks.
    void RefreshActive();
    void RefreshComponentFlags();
    // Brings OnEnable / OnDisable of the subtree's components in line with the flags, parents
    // first; a callback that changes the tree again brings its own part in line.
    void SyncLive();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    // What the frame's passes read of every object comes first, in the block's first cache line
    // (objects are 64-byte aligned blocks): flags, life, serial, transform and World.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dying_ = false;  // inside World::DestroyNow: a callback asking again is a no-op
    bool gone_ = false;   // this or an ancestor was destroyed: what the tree subscribed to has ended
    uint32_t flagsVersion_ = 0;
    uint32_t life_ = 1;
    uint64_t serial_ = 0;
    Transform* transform_ = nullptr;
    World* world_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string templateName_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace eng
