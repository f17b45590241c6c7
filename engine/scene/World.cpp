/*
 * Runs a scene from creation to teardown. Step drives services, fixed steps, behaviour passes,
 * routines and timed destruction in a set order and ends in FlushDestroyed, where objects queued
 * by Destroy are taken down by DestroyNow. Game callbacks may make or destroy objects along the
 * way, so lists are walked by index or from a copy, and queued pointers are checked against
 * objects_ and a serial before use. Removing a behaviour leaves a hole in its pass lists, and
 * these are compacted only while no pass is running.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <mutex>

#include "engine/scene/Behaviour.h"

namespace eng {

namespace {
World* g_current = nullptr;
}

World::World() { MakeCurrent(); }

World::~World() {
    // Tear down the scene first so components can still reach the services while they go, with
    // this World current so their OnDestroy reaches this World's singletons, not another's.
    World* previous = g_current;
    MakeCurrent();
    tearingDown_ = true;
    // OnDestroy may make objects (an effect where a unit died): they go in a later pass, so
    // none outlives the services or reaches the scheduler's teardown with a routine running.
    for (int pass = 0; !roots_.empty(); ++pass) {
        // After 100 full passes the remaining objects are left to be freed with objects_, which
        // happens after the services are gone.
        if (pass == 100) {
            Log::Error("objects keep making objects as the World goes: the rest go without OnDestroy");
            break;
        }
        // A copy, because DestroyNow takes each object out of roots_. An object that an earlier
        // callback already destroyed is no longer in objects_, and DestroyNow skips it.
        std::vector<GameObject*> roots = roots_;
        for (GameObject* r : roots) DestroyNow(r);
    }
    services_.clear();
    // The World that was current before comes back; if that was this one or none, no World is
    // current afterwards.
    if (previous && previous != this) {
        previous->MakeCurrent();
    } else {
        g_current = nullptr;
        // Another owner may have set its own sink since, and that one is left in place.
        if (Log::Sink() == &log_) Log::SetSink(nullptr);
    }
}

World* World::Current() { return g_current; }

void World::MakeCurrent() {
    g_current = this;
    Log::SetSink(&log_);
}

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = obj.get();
    raw->name_ = name;
    raw->world_ = this;
    raw->serial_ = nextSerial_++;
    table_.Register(raw);
    objects_.emplace(raw, std::move(obj));
    // A new transform has no parent, so the object starts as a root; SetParent below then moves it
    // into the parent's child list.
    roots_.push_back(raw);
    auto t = std::unique_ptr<Transform>(new Transform());
    raw->transform_ = t.get();
    raw->Attach(std::move(t));
    if (parent) raw->transform_->SetParent(parent, false);
    return raw;
}

GameObject* World::Instantiate(const Template& tmpl, Transform* parent) {
    if (!tmpl.build) {
        Log::Error("template \"" + tmpl.name + "\" has no builder");
        return nullptr;
    }
    GameObject* obj = tmpl.build(*this);
    if (!obj) return nullptr;
    obj->SetTemplateName(tmpl.name);
    // Passing false keeps the local position, rotation and scale the builder set, now read
    // relative to the new parent.
    if (parent) obj->transform()->SetParent(parent, false);
    return obj;
}

void World::Destroy(GameObject* obj, float delay) {
    // Once destruction is pending, further calls do nothing, with or without a delay.
    if (!obj || obj->destroyPending_) return;
    if (delay > 0.0f) {
        // The life is stored so that an object pooled and reused before the due time is not
        // destroyed by this old request. At time 10 a delay of 2 falls due at 12.
        timedDestroy_.push_back({Ref<GameObject>(obj), obj->life_, time_.time + delay});
        return;
    }
    ++changes_;
    obj->destroyPending_ = true;
    obj->RefreshComponentFlags();
    MarkGone(obj);
    // Only the top object is queued; its children are marked gone now and are destroyed along with
    // it when the queue is flushed.
    pendingDestroy_.push_back({obj, obj->serial_});
}

void World::MarkGone(GameObject* obj) {
    obj->gone_ = true;
    for (Transform* child : obj->transform_->children()) MarkGone(child->gameObject());
}

void World::RefreshGone(GameObject* obj) {
    Transform* parent = obj->transform_->parent();
    bool gone = obj->destroyPending_ || (parent && parent->gameObject()->gone_);
    // If the state is unchanged the descendants already agree with it, so the walk stops here. An
    // object inside DestroyNow stays gone whatever its parent is.
    if (gone == obj->gone_ || obj->dying_) return;
    ++changes_;
    obj->gone_ = gone;
    for (Transform* child : obj->transform_->children()) RefreshGone(child->gameObject());
}

void World::DestroyImmediate(GameObject* obj) {
    // The pointer is only compared as a key here, so one whose object has already been freed is
    // not read.
    if (obj && objects_.count(obj)) DestroyNow(obj);
}

void World::DestroyNow(GameObject* obj) {
    // The dying_ flag stops a callback that destroys the same object again from starting a second
    // teardown.
    if (!objects_.count(obj) || obj->dying_) return;
    ++changes_;
    obj->dying_ = true;
    obj->destroyPending_ = true;
    obj->RefreshComponentFlags();
    obj->gone_ = true;
    // A copy, because each child removes itself from this list as it goes. Children go before
    // their parent's own callbacks run, the last sibling first.
    std::vector<Transform*> kids = obj->transform_->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) DestroyNow((*it)->gameObject());

    // Index loops: a callback may add a component.
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (c->live_) {
            // Cleared before the callback, so that OnDisable already sees the component as not
            // live. Every live component gets OnDisable before the first OnDestroy of this object.
            c->live_ = false;
            if (c->isBehaviour_) scheduler_.StopAll(static_cast<Behaviour*>(c));
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        // A discarded component gets no OnDestroy but is still taken out of the tables below.
        if (!c->discarded_) c->OnDestroy();
        if (c->isBehaviour_) {
            auto* b = static_cast<Behaviour*>(c);
            // Stopped again because OnDisable or OnDestroy may have started new routines, and
            // those would outlive the behaviour.
            scheduler_.StopAll(b);
            scheduler_.CancelInvokes(b);
            UnregisterBehaviour(b);
        }
        table_.Unregister(c);
    }
    Transform* t = obj->transform_;
    if (t->parent_) {
        auto& sib = t->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
        t->parent_ = nullptr;
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), obj), roots_.end());
    }
    table_.Unregister(obj);
    // Frees the object and its components, so it must come last; obj and t are dangling after this
    // line.
    objects_.erase(obj);
}

void World::Regenerate(GameObject* obj) {
    if (!obj || !objects_.count(obj)) return;
    // Outside holders reach a unit through its root or its behaviours: those get new handles.
    // Its renderers, clip players, colliders and children keep theirs, so the references the
    // unit took to its own parts at set-up survive reuse.
    table_.Regenerate(obj);
    for (auto& c : obj->components_)
        if (c->isBehaviour_) table_.Regenerate(c.get());
    // Handles are renewed for this object and its behaviours only, while the life ends for the
    // whole tree below it.
    EndLife(obj);
}

void World::EndLife(GameObject* obj) {
    // What the tree subscribed to remembers the old life and reads dead from here on.
    ++changes_;
    // Timed destroys that stored the old number no longer match and are dropped in Step.
    ++obj->life_;
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (!c->isBehaviour_) continue;
        auto* b = static_cast<Behaviour*>(c);
        scheduler_.StopAll(b);
        scheduler_.CancelInvokes(b);
    }
    std::vector<Transform*> kids = obj->transform_->children();
    for (Transform* child : kids) EndLife(child->gameObject());
}

size_t World::SlotOf(const std::type_info& type) {
    static std::mutex guard;
    static std::unordered_map<std::type_index, size_t> slots;
    std::lock_guard<std::mutex> lock(guard);
    // A new type gets the current size as its number and a known one keeps its own: the first type
    // asked about gets 0, the second 1, and the first still reads 0 later. The map is shared by
    // all Worlds, hence the lock.
    return slots.emplace(std::type_index(type), slots.size()).first->second;
}

bool World::ClaimSingleton(const std::type_info& key, Component* c) {
    const size_t at = SlotOf(key);
    if (instances_.size() <= at) instances_.resize(at + 1);
    Ref<Object>& slot = instances_[at];
    // The claim fails only against a different component that still exists and has a nonzero
    // Life(). Claiming again with the same component succeeds.
    if (Object* first = slot.Get(); first && first != c && first->Life() != 0) return false;
    slot = Ref<Object>(static_cast<Object*>(c));
    return true;
}

namespace {
// Checks an object before its children, in sibling order. A destroyed object hides its whole
// subtree, even where names below would match.
GameObject* FindIn(GameObject* obj, const std::string& name) {
    if (obj->isDestroyed()) return nullptr;
    if (obj->name() == name) return obj;
    for (Transform* c : obj->transform()->children())
        if (GameObject* f = FindIn(c->gameObject(), name)) return f;
    return nullptr;
}
// Goes on below a match, so a tagged object inside another tagged one is listed too, after its
// ancestor.
void CollectTag(GameObject* obj, const std::string& tag, std::vector<GameObject*>& out) {
    if (obj->isDestroyed()) return;
    if (obj->tag() == tag) out.push_back(obj);
    for (Transform* c : obj->transform()->children()) CollectTag(c->gameObject(), tag, out);
}
}  // namespace

GameObject* World::Find(const std::string& name) const {
    for (GameObject* r : roots_)
        if (GameObject* f = FindIn(r, name)) return f;
    return nullptr;
}

std::vector<GameObject*> World::FindAllByTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_) CollectTag(r, tag, out);
    return out;
}

bool World::Holds(const GameObject* obj, uint64_t serial) const {
    auto it = objects_.find(const_cast<GameObject*>(obj));
    // The lookup must come first: the serial may be read only once the address is known to belong
    // to a living object. A different serial means the address was reused.
    return it != objects_.end() && obj->serial_ == serial;
}

void World::RegisterBehaviour(Behaviour* b) {
    static_assert(sizeof(passes_) / sizeof(passes_[0]) == Behaviour::kPassCount);
    // The numbers only grow and entries are only appended, so each list is sorted by order_.
    // RunFixedPass needs that for its merge.
    b->order_ = nextBehaviourOrder_++;
    for (int k = 0; k < Behaviour::kPassCount; ++k) {
        b->passSlot_[k] = static_cast<uint32_t>(passes_[k].items.size());
        passes_[k].items.push_back(b);
    }
}

void World::UnregisterBehaviour(Behaviour* b) {
    for (int k = 0; k < Behaviour::kPassCount; ++k) {
        const uint32_t slot = b->passSlot_[k];
        // The slot is kNoSlot where the behaviour has already left a list, as the start list does
        // once Start has been called.
        if (slot != Behaviour::kNoSlot && slot < passes_[k].items.size() && passes_[k].items[slot] == b)
            Unlist(k, slot);
    }
}

void World::Unlist(int pass, size_t index) {
    PassList& list = passes_[pass];
    list.items[index]->passSlot_[pass] = Behaviour::kNoSlot;
    // Nulled rather than erased: erasing would shift later entries, spoiling their passSlot_ and
    // the index of a pass in progress.
    list.items[index] = nullptr;
    ++list.holes;
    ++passHoles_;
}

void World::CompactPassLists() {
    if (passDepth_ > 0) return;  // a pass is walking the lists by index
    for (int k = 0; k < Behaviour::kPassCount; ++k) {
        PassList& list = passes_[k];
        // A list is compacted at 32 holes or when more than half of it is holes. With 100 entries,
        // 20 holes wait; with 10 entries, 6 holes are enough.
        if (list.holes == 0 || (list.holes < 32 && list.holes * 2 <= list.items.size())) continue;
        size_t out = 0;
        for (Behaviour* b : list.items) {
            if (!b) continue;
            b->passSlot_[k] = static_cast<uint32_t>(out);
            // Writing in place works because out never gets ahead of the entry being read, and it
            // keeps registration order.
            list.items[out++] = b;
        }
        list.items.resize(out);
        passHoles_ -= list.holes;
        list.holes = 0;
    }
}

// Start for the behaviours that wait for it and FixedUpdate for those that take it, merged in
// registration order: each behaviour in its turn is started if it is not yet, then stepped.
void World::RunFixedPass() {
    PassList& starts = passes_[Behaviour::kStartPass];
    PassList& fixed = passes_[Behaviour::kFixedPass];
    auto stepFixed = [&](size_t j, Behaviour* b) {
        // Re-read the slot: an earlier call may have destroyed b.
        if (fixed.items[j] != b || !b->activeAndEnabled_) return;
        b->FixedUpdate();
        if (fixed.items[j] == b && !b->takes_[Behaviour::kFixedPass]) Unlist(Behaviour::kFixedPass, j);
    };
    // While this is above zero CompactPassLists does nothing, so the indices held below stay valid
    // even if a callback flushes destroyed objects.
    ++passDepth_;
    // Sizes are taken once, so behaviours added during the pass are appended past the end and wait
    // for the next one.
    const size_t ns = starts.items.size(), nf = fixed.items.size();
    size_t i = 0, j = 0;
    for (;;) {
        while (i < ns && !starts.items[i]) ++i;
        while (j < nf && !fixed.items[j]) ++j;
        Behaviour* s = i < ns ? starts.items[i] : nullptr;
        Behaviour* f = j < nf ? fixed.items[j] : nullptr;
        if (!s && !f) break;
        // Takes the lower order_ first; equal numbers mean the same behaviour is in both lists.
        // With 3 and 5 waiting to start and 2 and 3 in the fixed list, the turn goes: step 2,
        // start 3, step 3, start 5.
        if (s && (!f || s->order_ <= f->order_)) {
            const size_t si = i++;
            const bool listedFixed = s == f;
            if (listedFixed) ++j;
            if (!s->activeAndEnabled_) continue;
            // Taken off the list and marked before the call, since Start may destroy s and nothing
            // may be written to it afterwards.
            Unlist(Behaviour::kStartPass, si);
            s->started_ = true;
            s->Start();
            // Goes through the slot check in stepFixed, which compares pointers without reading s
            // in case Start destroyed it.
            if (listedFixed) stepFixed(j - 1, s);
            continue;
        }
        const size_t fj = j++;
        if (f->started_) stepFixed(fj, f);
    }
    --passDepth_;
}

void World::RunStartPass() {
    PassList& starts = passes_[Behaviour::kStartPass];
    ++passDepth_;
    const size_t n = starts.items.size();  // behaviours added during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = starts.items[i];
        // An inactive or disabled behaviour stays listed and is tried again in later passes until
        // it can start.
        if (!b || !b->activeAndEnabled_) continue;
        Unlist(Behaviour::kStartPass, i);
        b->started_ = true;
        b->Start();
    }
    --passDepth_;
}

void World::RunFramePass(int pass) {
    PassList& list = passes_[pass];
    ++passDepth_;
    const size_t n = list.items.size();  // behaviours added during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list.items[i];
        // A behaviour made after this frame's start pass is not started yet and gets no Update or
        // LateUpdate until it is.
        if (!b || !b->activeAndEnabled_ || !b->started_) continue;
        if (pass == Behaviour::kUpdatePass)
            b->Update();
        else
            b->LateUpdate();
        // Re-read the slot: the call may have destroyed b.
        if (list.items[i] == b && !b->takes_[pass]) Unlist(pass, i);
    }
    --passDepth_;
}

void World::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // Scaled time is saved up and spent in whole steps: with a step of 0.02, a frame of 0.05 runs
    // two and carries 0.01 over. The small tolerance below keeps rounding from delaying a step
    // that is due. At a time scale of 0 nothing is added.
    time_.fixedAccumulator += time_.deltaTime;
    while (time_.fixedAccumulator + 1e-9 >= step) {
        time_.fixedAccumulator -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        if (!PassEmpty(Behaviour::kStartPass) || !PassEmpty(Behaviour::kFixedPass)) RunFixedPass();
        // By index, because a service may ask for another one not made yet, and Service() then
        // appends to this vector.
        for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnFixedStep(*this, time_.fixedDeltaTime);
        scheduler_.ResumeFixedStep();
        time_.inFixedStep = false;
    }
}

void World::Step(float dt) {
    MakeCurrent();
    stepping_ = true;
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;

    // 1. input
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnInput(*this);
    // 2. physics steps
    RunFixedSteps();
    // 3. Start, then Update
    if (!PassEmpty(Behaviour::kStartPass)) RunStartPass();
    if (!PassEmpty(Behaviour::kUpdatePass)) RunFramePass(Behaviour::kUpdatePass);
    // 4. routines, then delayed calls and timed destruction
    scheduler_.ResumeFrame();
    scheduler_.RunInvokes();
    if (!timedDestroy_.empty()) {
        std::vector<TimedDestroy> keep;
        for (auto& td : timedDestroy_) {
            // Drops requests whose object is already gone or has begun a new life since.
            if (!td.obj || td.obj->life_ != td.life) continue;
            if (time_.time + 1e-7 >= td.due)
                Destroy(td.obj.Get());
            else
                keep.push_back(td);
        }
        timedDestroy_.swap(keep);
    }
    // 5. animators and clips
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnAnimate(*this, time_.deltaTime);
    // 6. LateUpdate, particles, deferred destruction
    if (!PassEmpty(Behaviour::kLatePass)) RunFramePass(Behaviour::kLatePass);
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnLateFrame(*this, time_.deltaTime);
    // Runs after the last callbacks of the frame, so objects destroyed earlier in it stay in
    // memory until here unless they were destroyed immediately.
    FlushDestroyed();
    stepping_ = false;
}

void World::Draw() {
    // Another World may have been stepped since this one, and drawing code that asks for
    // singletons must reach this World's.
    MakeCurrent();
    for (size_t i = 0; i < services_.size(); ++i) services_[i]->OnDraw(*this);
}

void World::FlushDestroyed() {
    // Callbacks may queue more objects while a batch is destroyed. Swapping the queue out first
    // keeps the loop over the batch stable, and the outer loop takes the newcomers in the same
    // call.
    while (!pendingDestroy_.empty()) {
        std::vector<PendingDestroy> batch;
        batch.swap(pendingDestroy_);
        for (const PendingDestroy& p : batch) {
            auto it = objects_.find(p.obj);
            // An object already destroyed by its parent's teardown or by DestroyImmediate fails
            // one of these checks and is skipped.
            if (it != objects_.end() && p.obj->serial_ == p.serial) DestroyNow(p.obj);
        }
    }
    if (passHoles_ > 0) CompactPassLists();
}

}  // namespace eng
