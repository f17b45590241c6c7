#pragma once
#include <typeinfo>

#include "engine/base/Object.h"

namespace eng {

class GameObject;
class Transform;
class World;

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

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept here for the hot paths
    World* world_ = nullptr;
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not since
    bool isBehaviour_ = false;
    bool discarded_ = false;
};

}  // namespace eng
