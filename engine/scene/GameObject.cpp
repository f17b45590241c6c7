/*
 * Carries activity changes through the object tree and attaches components. A change goes in two
 * passes: RefreshActive first settles the flags of the whole subtree without callbacks, then
 * SyncLive runs OnEnable and OnDisable, so callbacks see flags that already agree.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    ++world_->changes_;
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActive();
    // Under an inactive parent only activeSelf_ changes, and no callback runs.
    if (was != activeInHierarchy_) SyncLive();
}

void GameObject::RefreshActive() {
    const Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree already agrees with this object
    activeInHierarchy_ = now;
    RefreshComponentFlags();
    for (Transform* child : transform_->children()) child->gameObject()->RefreshActive();
}

void GameObject::RefreshComponentFlags() {
    for (auto& c : components_) c->RefreshActiveAndEnabled();
}

void GameObject::SyncLive() {
    // Goes by index and reads the size each round, because a callback may add a component and make
    // the vector reallocate.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        const bool should = activeInHierarchy_ && c->enabled_;
        if (should && !c->live_) {
            c->live_ = true;
            c->OnEnable();
        } else if (!should && c->live_) {
            c->live_ = false;
            if (c->isBehaviour_) world_->scheduler().StopAll(static_cast<Behaviour*>(c));
            c->OnDisable();
        }
    }
    // Children copied with their serials: a callback may re-parent one or destroy it at once.
    struct Kid {
        GameObject* obj;
        uint64_t serial;
    };
    std::vector<Kid> kids;
    kids.reserve(transform_->children().size());
    for (Transform* child : transform_->children())
        kids.push_back({child->gameObject(), child->gameObject()->serial_});
    // The pointer is used only once Holds has accepted it; the serial tells a new object at a
    // reused address from the one copied.
    for (const Kid& k : kids)
        if (world_->Holds(k.obj, k.serial)) k.obj->SyncLive();
}

void GameObject::Attach(std::unique_ptr<Component> comp) {
    Component* c = comp.get();
    ++world_->changes_;
    c->gameObject_ = this;
    c->transform_ = transform_;
    c->world_ = world_;
    // typeid on the reference gives the most derived class. GetComponent compares it, so it is set
    // before the component joins the list.
    c->type_ = &typeid(*c);
    world_->table().Register(c);
    components_.push_back(std::move(comp));
    if (const std::type_info* key = c->SingletonKey(); key && !world_->ClaimSingleton(*key, c)) {
        // The first copy stays the only one: this one never wakes and goes with its object.
        c->discarded_ = true;
        // Set directly, since SetEnabled refuses discarded components. From then on SyncLive finds
        // it disabled and never calls OnEnable.
        c->enabled_ = false;
        Log::Warning(std::string("a second singleton ") + key->name() + " on \"" + name_ +
                     "\" is discarded; the first copy stays");
        world_->Destroy(this);
        return;
    }
    c->RefreshActiveAndEnabled();
    // Done before Awake, so that a disable from inside Awake already stops the behaviour's
    // routines.
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        c->isBehaviour_ = true;
        world_->RegisterBehaviour(b);
    }
    c->Awake();
    // Everything is tested afresh, because Awake may have disabled the component, deactivated or
    // destroyed the object, or already brought the component live.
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
