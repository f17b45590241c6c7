#pragma once
#include <typeinfo>

#include "engine/base/Object.h"

namespace eng {

class GameObject;
class Transform;
class World;

namespace detail {
// Whether a component of class `type` is a T. The answer depends on the class alone, so each
// class is tried with dynamic_cast once per T and thread, then read from a short table.
template <class T, class C>
bool IsA(const C* c) {
    struct Seen {
        const std::type_info* type;
        bool is;
    };
    static constexpr int kSeen = 32;
    static thread_local Seen seen[kSeen];
    static thread_local int count = 0;
    const std::type_info* type = c->type();
    for (int i = 0; i < count; ++i)
        if (seen[i].type == type) return seen[i].is;
    const bool is = dynamic_cast<const T*>(c) != nullptr;
    if (type && count < kSeen) seen[count++] = {type, is};
    return is;
}
}  // namespace detail

// A part of a GameObject. Engine components (renderers, colliders, clip players) and game
// Behaviours derive from it. Owned by its GameObject; reach it from elsewhere through a Ref.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    World& world() const { return *world_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy and not marked for destruction.
    // A flag kept up to date as any of those changes.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }
    // Whether this is a Behaviour: lets hot loops (trigger dispatch) skip a dynamic_cast.
    bool isBehaviour() const { return isBehaviour_; }
    // A later copy of a singleton: never woken, its object destroyed at the end of the frame.
    bool discarded() const { return discarded_; }
    // The life of the object it sits on (see Object::Life).
    uint32_t Life() const override;
    // The singleton type this component registers as when it is added (ENG_SINGLETON); null for
    // ordinary components.
    virtual const std::type_info* SingletonKey() const { return nullptr; }

    template <class T>
    T* GetComponent() const;

    // The component's own (most derived) class, noted as it is attached.
    const std::type_info* type() const { return type_; }

protected:
    // Called once, right after the component is added to its object.
    virtual void Awake() {}
    // Called when the component becomes active and enabled (also right after Awake if it is).
    virtual void OnEnable() {}
    // Called when it stops being active and enabled, and before OnDestroy.
    virtual void OnDisable() {}
    // Called once before the component is deleted.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    // Recomputes activeAndEnabled_ from the flags it stands for; no callbacks.
    void RefreshActiveAndEnabled();

    // The flags first, so the base fits the block's first cache line with the handle fields.
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not since
    bool isBehaviour_ = false;
    bool discarded_ = false;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept here for the hot paths
    World* world_ = nullptr;
    const std::type_info* type_ = nullptr;
};

}  // namespace eng
