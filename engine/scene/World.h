#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldService.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace eng {

class Behaviour;

// One running copy of the game: every object, the clocks, the scheduler, the services and the
// singletons. X::Instance() reads the current World.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    // Makes this World current (and its log the log sink).
    void MakeCurrent();

    // --- objects ----------------------------------------------------------
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Builds a template's tree; the copy remembers the template's name.
    GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
    // Destroyed at the end of the frame (or after delay seconds of scaled time).
    void Destroy(GameObject* obj, float delay = 0.0f);
    void DestroyImmediate(GameObject* obj);
    // A pooled copy starts a new life: handles to the object and to its behaviours read empty;
    // everything the tree owns (routines, delayed calls, listeners) ends. Handles to its children
    // and its other components stay valid, so what it found at set-up still works after reuse.
    void Regenerate(GameObject* obj);
    // First object in the hierarchy with this name (depth-first over roots in creation order).
    GameObject* Find(const std::string& name) const;
    std::vector<GameObject*> FindAllByTag(const std::string& tag) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }
    ObjectTable& table() { return table_; }
    // True while the destructor takes the scene down: services stop calling into game code.
    bool tearingDown() const { return tearingDown_; }
    // Moves on whenever an object's or component's standing changes: made, destroyed, pooled,
    // re-parented, activated, enabled or given a component. Services that keep raw pointers
    // across game callbacks read it to know whether a callback may have changed anything.
    uint64_t changeCount() const { return changes_; }

    // --- frame --------------------------------------------------------------
    // Steps 1-6 of the frame with dt real seconds (scaled by timeScale for game time).
    void Step(float dt);
    // Step 7: the services draw.
    void Draw();
    // Runs the deferred destruction now (end of frame); tests may call it between steps.
    void FlushDestroyed();

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    LogBuffer& log() { return log_; }

    // --- services and singletons -------------------------------------------
    template <class S>
    S& Service() {
        const size_t slot = TypeSlot<S>();
        if (slot < serviceBySlot_.size() && serviceBySlot_[slot])
            return *static_cast<S*>(serviceBySlot_[slot]);
        auto svc = std::make_unique<S>();
        S* raw = svc.get();
        if (serviceBySlot_.size() <= slot) serviceBySlot_.resize(slot + 1, nullptr);
        serviceBySlot_[slot] = raw;
        services_.push_back(std::move(svc));
        return *raw;
    }
    template <class S>
    S* FindService() const {
        const size_t slot = TypeSlot<S>();
        return slot < serviceBySlot_.size() ? static_cast<S*>(serviceBySlot_[slot]) : nullptr;
    }
    TemplateRegistry& templates() { return Service<TemplateRegistry>(); }

    // Singletons are objects of the scene: the entry reads null once its object is gone. A
    // component declared with ENG_SINGLETON registers as it is added; see ClaimSingleton.
    template <class T>
    T* GetInstance() const {
        const size_t slot = TypeSlot<T>();
        return slot < instances_.size() ? static_cast<T*>(instances_[slot].Get()) : nullptr;
    }

    // A small number of its own for each type asked about (services, singletons), the same in
    // every World: their tables are looked up by it, not by hashing the type's name.
    static size_t SlotOf(const std::type_info& type);
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = SlotOf(typeid(T));
        return slot;
    }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Component;
    friend class Transform;

    // Makes c the singleton of its kind unless a live one is there already (false: c is a later copy).
    bool ClaimSingleton(const std::type_info& key, Component* c);
    void MarkGone(GameObject* obj);
    void RefreshGone(GameObject* obj);  // after a re-parent: gone while it or an ancestor is destroyed
    void EndLife(GameObject* obj);
    // Whether obj is still this World's object made with that serial (not freed meanwhile).
    bool Holds(const GameObject* obj, uint64_t serial) const;
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void DestroyNow(GameObject* obj);
    void RunFixedSteps();
    // The behaviour passes. Each walks its own list as it stood when the pass began.
    void RunFixedPass();
    void RunStartPass();
    void RunFramePass(int pass);
    void Unlist(int pass, size_t index);
    bool PassEmpty(int pass) const { return passes_[pass].holes == passes_[pass].items.size(); }
    void CompactPassLists();  // outside any pass, the lists where holes have piled up

    ObjectTable table_;
    TimeState time_;
    Scheduler scheduler_{time_};
    Random random_;
    LogBuffer log_;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    // Per pass (see Behaviour::Pass), the behaviours that may take it, in registration order:
    // the start list holds those not started yet, the others those whose class was not seen to
    // leave the call out. Inactive and disabled ones stay listed; a removed one leaves a null
    // until the lists are compacted outside any pass.
    struct PassList {
        std::vector<Behaviour*> items;
        size_t holes = 0;
    };
    PassList passes_[4];
    size_t passHoles_ = 0;  // all lists together
    uint64_t nextBehaviourOrder_ = 1;
    int passDepth_ = 0;
    // Object and serial: the object may be gone (DestroyImmediate) and its address reused by
    // the time the frame ends, so the serial proves it is still the same one.
    struct PendingDestroy {
        GameObject* obj;
        uint64_t serial;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    struct TimedDestroy {
        Ref<GameObject> obj;
        uint32_t life;  // a pooled object's pending destroy belongs to its old life
        double due;
    };
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<std::unique_ptr<WorldService>> services_;  // in the order made (and torn down)
    std::vector<WorldService*> serviceBySlot_;             // by TypeSlot
    std::vector<Ref<Object>> instances_;                   // by TypeSlot
    uint64_t nextSerial_ = 1;
    uint64_t changes_ = 0;
    uint32_t lineages_ = 0;  // the last value given to Transform::lineage()
    bool stepping_ = false;
    bool tearingDown_ = false;
};

// Makes component T the World's singleton of its kind: T::Instance() reads the current World's
// copy. The copy registers as it is added (so Instance() works in its own Awake); a later copy
// while the first lives is discarded: never woken, its object destroyed at the end of the frame.
#define ENG_SINGLETON(T)                                                       \
public:                                                                        \
    static T* Instance() {                                                     \
        ::eng::World* w__ = ::eng::World::Current();                           \
        return w__ ? w__->GetInstance<T>() : nullptr;                          \
    }                                                                          \
    const std::type_info* SingletonKey() const override { return &typeid(T); } \
                                                                               \
private:

}  // namespace eng
