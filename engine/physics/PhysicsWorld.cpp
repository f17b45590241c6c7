#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

PhysicsWorld* PhysicsWorld::Instance() {
    World* w = World::Current();
    return w ? &w->Service<PhysicsWorld>() : nullptr;
}

// --- registration -------------------------------------------------------------

void PhysicsWorld::Add(Collider2D* c) {
    if (c->sweepIndex_ >= 0) return;
    if (c->order_ == 0) c->order_ = nextOrder_++;
    ++c->epoch_;
    c->sweepIndex_ = static_cast<int>(entries_.size());
    Entry e;
    e.c = c;
    e.go = c->gameObject();
    e.serial = e.go->serial();
    // Bounds are filled in at the next pass; until then it sits at the end, out of order.
    entries_.push_back(e);
    ++added_;
}

void PhysicsWorld::Remove(Collider2D* c) {
    if (c->sweepIndex_ < 0) return;
    entries_[c->sweepIndex_].c = nullptr;
    ++holes_;
    c->sweepIndex_ = -1;
    if (c->contactCount_ == 0) return;

    // Take the contacts out first: the exit callbacks below may end or start others.
    std::vector<Pair> ended;
    auto keep = contacts_.begin();
    for (auto it = contacts_.begin(); it != contacts_.end(); ++it) {
        if (it->a == c || it->b == c) {
            --it->a->contactCount_;
            --it->b->contactCount_;
            ended.push_back(*it);
        } else {
            *keep++ = *it;
        }
    }
    contacts_.erase(keep, contacts_.end());
    if (c->world().tearingDown()) return;  // nobody is left to care, and their state may be half gone
    for (const Pair& p : ended) Dispatch(Event::Exit, p.a, p.b);
}

void PhysicsWorld::Add(Rigidbody2D* b) {
    if (b->bodyIndex_ >= 0) return;
    b->bodyIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(b);
}

void PhysicsWorld::Remove(Rigidbody2D* b) {
    if (b->bodyIndex_ < 0) return;
    bodies_[b->bodyIndex_] = nullptr;
    ++bodyHoles_;
    b->bodyIndex_ = -1;
}

// --- the step -----------------------------------------------------------------

void PhysicsWorld::OnFixedStep(World&, float fixedDt) {
    MoveBodies(fixedDt);
    UpdateContacts();
}

void PhysicsWorld::MoveBodies(float dt) {
    if (bodyHoles_ > 0) {
        size_t out = 0;
        for (Rigidbody2D* b : bodies_) {
            if (!b) continue;
            b->bodyIndex_ = static_cast<int>(out);
            bodies_[out++] = b;
        }
        bodies_.resize(out);
        bodyHoles_ = 0;
    }
    for (Rigidbody2D* b : bodies_) {
        if (!b->simulated_ || (b->velocity_.x == 0.0f && b->velocity_.y == 0.0f)) continue;
        if (b->gameObject()->isDestroyed()) continue;
        b->transform()->Translate(b->velocity_ * dt);
    }
}

bool PhysicsWorld::Usable(const Collider2D* c) {
    if (c->gameObject()->isDestroyed()) return false;
    return !c->body_ || c->body_->simulated_;
}

void PhysicsWorld::RefreshSweepList() {
    if (holes_ > 0) {
        size_t out = 0;
        for (Entry& e : entries_)
            if (e.c) entries_[out++] = e;
        entries_.resize(out);
        holes_ = 0;
    }
    for (Entry& e : entries_) {
        e.usable = Usable(e.c);
        e.child = e.go->transform()->parent() != nullptr;
        e.shape = e.c->WorldShape();
        e.box = e.shape.Bounds();
    }
    auto byMinX = [](const Entry& x, const Entry& y) { return x.box.min.x < y.box.min.x; };
    if (added_ > 32) {
        std::stable_sort(entries_.begin(), entries_.end(), byMinX);
    } else {
        // Bodies move little between steps, so the list is nearly sorted: insertion sort is linear.
        for (size_t i = 1; i < entries_.size(); ++i) {
            if (!byMinX(entries_[i], entries_[i - 1])) continue;
            Entry e = entries_[i];
            size_t j = i;
            for (; j > 0 && byMinX(e, entries_[j - 1]); --j) entries_[j] = entries_[j - 1];
            entries_[j] = e;
        }
    }
    added_ = 0;
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].c->sweepIndex_ = static_cast<int>(i);
}

PhysicsWorld::Pair PhysicsWorld::MakePair(const Entry& x, const Entry& y) {
    Pair p;
    bool xFirst = std::tie(x.serial, x.c->order_) < std::tie(y.serial, y.c->order_);
    const Entry& lo = xFirst ? x : y;
    const Entry& hi = xFirst ? y : x;
    p.a = lo.c;
    p.b = hi.c;
    p.sa = lo.serial;
    p.oa = lo.c->order_;
    p.sb = hi.serial;
    p.ob = hi.c->order_;
    return p;
}

void PhysicsWorld::FindPairs() {
    found_.clear();
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        const Entry& x = entries_[i];
        if (!x.usable) continue;
        for (size_t j = i + 1; j < n && entries_[j].box.min.x <= x.box.max.x; ++j) {
            const Entry& y = entries_[j];
            if (!y.usable || y.box.min.y > x.box.max.y || x.box.min.y > y.box.max.y) continue;
            if (x.go == y.go) continue;
            // A collider on a child is part of the same thing as its parent's.
            if (x.child || y.child) {
                Transform* tx = x.go->transform();
                Transform* ty = y.go->transform();
                if (tx->IsChildOf(ty) || ty->IsChildOf(tx)) continue;
            }
            if (!Shape2D::Overlap(x.shape, y.shape)) continue;
            found_.push_back(MakePair(x, y));
        }
    }
    std::sort(found_.begin(), found_.end());
}

void PhysicsWorld::UpdateContacts() {
    RefreshSweepList();
    FindPairs();

    // Both lists are sorted by the same key, so one merge tells enter, stay and exit apart.
    events_.clear();
    size_t i = 0, j = 0;
    auto push = [this](Event k, const Pair& p) {
        events_.push_back({k, Ref<Collider2D>(p.a), Ref<Collider2D>(p.b), p.a->epoch_, p.b->epoch_});
    };
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i] < found_[j])) {
            push(Event::Exit, contacts_[i++]);
        } else if (i == contacts_.size() || found_[j] < contacts_[i]) {
            push(Event::Enter, found_[j++]);
        } else {
            push(Event::Stay, found_[j++]);
            ++i;
        }
    }
    for (const Pair& p : contacts_) --p.a->contactCount_, --p.b->contactCount_;
    contacts_.swap(found_);
    for (const Pair& p : contacts_) ++p.a->contactCount_, ++p.b->contactCount_;

    // Callbacks may destroy, disable or create anything: every event re-checks its colliders.
    // The list is moved out so a nested pass (a test calling UpdateContacts) cannot clobber it.
    std::vector<Pending> events;
    events.swap(events_);
    for (const Pending& e : events) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b) continue;
        // An enter or stay whose contact was ended meanwhile (disabled, even if re-enabled) is dropped;
        // its exit was already delivered.
        if (e.kind != Event::Exit &&
            (a->sweepIndex_ < 0 || b->sweepIndex_ < 0 || a->epoch_ != e.ea || b->epoch_ != e.eb))
            continue;
        Dispatch(e.kind, e.a, e.b);
    }
    if (events_.empty()) events_.swap(events);  // keep the capacity
}

void PhysicsWorld::Dispatch(Event kind, Ref<Collider2D> a, Ref<Collider2D> b) {
    if (Collider2D* ca = a.Get()) Deliver(ca->gameObject(), kind, b);
    if (Collider2D* cb = b.Get()) Deliver(cb->gameObject(), kind, a);
}

void PhysicsWorld::Deliver(GameObject* obj, Event kind, const Ref<Collider2D>& other) {
    Ref<GameObject> self(obj);
    // By index, re-reading both handles: a callback may add components or destroy either object.
    for (size_t i = 0;; ++i) {
        GameObject* o = self.Get();
        Collider2D* oc = other.Get();
        if (!o || !oc || i >= o->components().size()) return;
        Component* comp = o->components()[i].get();
        if (!comp->isBehaviour() || !comp->isActiveAndEnabled()) continue;
        auto* b = static_cast<Behaviour*>(comp);
        switch (kind) {
            case Event::Enter: b->OnTriggerEnter2D(oc); break;
            case Event::Stay: b->OnTriggerStay2D(oc); break;
            case Event::Exit: b->OnTriggerExit2D(oc); break;
        }
    }
}

// --- queries -------------------------------------------------------------------

std::vector<Collider2D*> PhysicsWorld::Query(const Shape2D& probe, std::string_view tag) const {
    std::vector<Collider2D*> out;
    Aabb probeBox = probe.Bounds();
    for (const Entry& e : entries_) {
        Collider2D* c = e.c;
        if (!c || !Usable(c)) continue;
        if (!tag.empty() && c->gameObject()->tag() != tag) continue;
        Shape2D s = c->WorldShape();
        if (!s.Bounds().Overlaps(probeBox) || !Shape2D::Overlap(s, probe)) continue;
        out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const Collider2D* x, const Collider2D* y) {
        uint64_t sx = x->gameObject()->serial(), sy = y->gameObject()->serial();
        return sx != sy ? sx > sy : x->order_ > y->order_;
    });
    return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 point, std::string_view tag) const {
    return Query(Shape2D::Point(point), tag);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::string_view tag) const {
    return Query(Shape2D::Circle(center, radius), tag);
}

bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || a->contactCount_ == 0 || b->contactCount_ == 0) return false;
    for (const Pair& p : contacts_)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return true;
    return false;
}

}  // namespace eng
