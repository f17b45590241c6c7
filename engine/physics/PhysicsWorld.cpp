#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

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
    ++changes_;
    if (!world_) world_ = &c->world();
    if (c->order_ == 0) {
        c->order_ = nextOrder_++;
        // Its place among the object's colliders: after every one that already has a place, so
        // ranks keep the registration order within the object.
        uint64_t place = 0;
        for (const auto& comp : c->gameObject()->components())
            if (auto* other = dynamic_cast<Collider2D*>(comp.get());
                other && other != c && other->order_ != 0)
                place = std::max(place, (other->rank_ & 0xFFFF) + 1);
        c->rank_ = std::min<uint64_t>(place, 0xFFFF);
    }
    ++c->epoch_;
    c->sweepIndex_ = static_cast<int>(entries_.size());
    Entry e;
    e.c = c;
    e.go = c->gameObject();
    // Bounds are filled in at the next pass; until then it sits at the end, out of order.
    entries_.push_back(e);
    ++added_;
}

void PhysicsWorld::Remove(Collider2D* c) {
    if (c->sweepIndex_ < 0) return;
    ++changes_;
    entries_[c->sweepIndex_].c = nullptr;
    ++holes_;
    c->sweepIndex_ = -1;
    if (c->contactCount_ == 0) return;
    if (c->world().tearingDown()) {
        // Nobody is left to hear the exits: every contact ends at once, not one scan per collider.
        for (const Pair& p : contacts_) p.a->contactCount_ = p.b->contactCount_ = 0;
        contacts_.clear();
        indexStale_ = true;
        return;
    }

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
    indexStale_ = true;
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

bool PhysicsWorld::RefreshSweepList() {
    // A step in which no collider moved and nothing came, went or changed its standing finds
    // exactly the pairs of the last one.
    bool changed = holes_ > 0 || added_ > 0 || !world_ || world_->changeCount() != lastPass_.world ||
                   changes_ != lastPass_.physics;
    if (holes_ > 0) {
        size_t out = 0;
        for (Entry& e : entries_)
            if (e.c) entries_[out++] = e;
        entries_.resize(out);
        holes_ = 0;
    }
    takers_.clear();
    for (Entry& e : entries_) {
        const bool usable = Usable(e.c);
        const bool child = e.go->transform()->parent() != nullptr;
        const Shape2D shape = e.c->WorldShape();
        if (usable != e.usable || child != e.child || shape.radius != e.shape.radius ||
            shape.core.min.x != e.shape.core.min.x || shape.core.min.y != e.shape.core.min.y ||
            shape.core.max.x != e.shape.core.max.x || shape.core.max.y != e.shape.core.max.y)
            changed = true;
        e.usable = usable;
        e.child = child;
        e.shape = shape;
        e.box = shape.Bounds();
        // Serials stay far below 2^48; the low 16 bits order the colliders of one object.
        e.key = (e.go->serial() << 16) | e.c->rank_;
        // The behaviours that hear this collider's events, and whether any may take stays.
        e.firstTaker = static_cast<uint32_t>(takers_.size());
        bool stays = false;
        for (const auto& comp : e.go->components()) {
            if (!comp->isBehaviour() || !comp->isActiveAndEnabled()) continue;
            auto* b = static_cast<Behaviour*>(comp.get());
            takers_.push_back(b);
            stays = stays || b->takesTriggerStay_;
        }
        e.takerCount = static_cast<uint32_t>(takers_.size()) - e.firstTaker;
        e.c->takesStay_ = stays;
        e.ref = Ref<Collider2D>(e.c);
        e.epoch = e.c->epoch_;
        e.life = e.go->Life();  // registered, so the collider's life is its object's
    }
    if (!changed) return false;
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
    return true;
}

PhysicsWorld::Pair PhysicsWorld::MakePair(const Entry& x, uint32_t ix, const Entry& y, uint32_t iy) {
    return x.key < y.key ? Pair{x.key, y.key, x.c, y.c, ix, iy} : Pair{y.key, x.key, y.c, x.c, iy, ix};
}

void PhysicsWorld::TestPair(uint32_t ix, uint32_t iy) {
    const Entry& x = entries_[ix];
    const Entry& y = entries_[iy];
    if (x.go == y.go) return;
    // A collider on a child is part of the same thing as its parent's.
    if (x.child || y.child) {
        Transform* tx = x.go->transform();
        Transform* ty = y.go->transform();
        if (tx->IsChildOf(ty) || ty->IsChildOf(tx)) return;
    }
    if (!Shape2D::Overlap(x.shape, y.shape)) return;
    found_.push_back(MakePair(x, ix, y, iy));
}

namespace {
constexpr float kBandHeight = 1.0f;
constexpr int kMaxBands = 4096;  // past this span the bands grow taller
}  // namespace

void PhysicsWorld::FindPairs() {
    found_.clear();
    const size_t n = entries_.size();
    float lowY = 0, highY = 0;
    bool any = false;
    for (const Entry& e : entries_) {
        if (!e.usable) continue;
        lowY = any ? std::min(lowY, e.box.min.y) : e.box.min.y;
        highY = any ? std::max(highY, e.box.max.y) : e.box.max.y;
        any = true;
    }
    if (!any) return;
    float height = kBandHeight;
    while ((highY - lowY) / height >= static_cast<float>(kMaxBands)) height *= 2.0f;
    const int bandCount = static_cast<int>((highY - lowY) / height) + 1;
    if (bands_.size() < static_cast<size_t>(bandCount)) bands_.resize(static_cast<size_t>(bandCount));
    for (int k = 0; k < bandCount; ++k) bands_[static_cast<size_t>(k)].clear();
    auto bandOf = [&](float y) {
        return std::clamp(static_cast<int>((y - lowY) / height), 0, bandCount - 1);
    };

    // The sweep list is sorted on min x, so every band is filled in that order too.
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = entries_[i];
        if (!e.usable) continue;
        int first = bandOf(e.box.min.y);
        int last = bandOf(e.box.max.y);
        BandItem item{e.box.min.x, e.box.max.x, e.box.min.y,        e.box.max.y,
                      e.key >> 16, static_cast<uint32_t>(i), first, e.shape.radius == 0.0f && !e.child};
        for (int k = first; k <= last; ++k) bands_[static_cast<size_t>(k)].push_back(item);
    }
    for (int k = 0; k < bandCount; ++k) {
        const std::vector<BandItem>& band = bands_[static_cast<size_t>(k)];
        const size_t m = band.size();
        for (size_t i = 0; i < m; ++i) {
            const BandItem& x = band[i];
            for (size_t j = i + 1; j < m && band[j].minX <= x.maxX; ++j) {
                const BandItem& y = band[j];
                if (y.minY > x.maxY || x.minY > y.maxY) continue;
                // A pair that shares several bands is tested in the first band they share.
                if (std::max(x.firstBand, y.firstBand) != k || x.serial == y.serial) continue;
                // Two boxes whose bounds meet (the sweep and the test above) touch.
                if (x.plain && y.plain)
                    found_.push_back(MakePair(entries_[x.entry], x.entry, entries_[y.entry], y.entry));
                else
                    TestPair(x.entry, y.entry);
            }
        }
    }
}

void PhysicsWorld::IndexContacts(bool fresh) {
    // fresh: the pairs' entries are those of the pass that just made them; otherwise the
    // entries may have moved since, and the colliders say where they are.
    indexStale_ = false;
    if (++indexStamp_ == 0) ++indexStamp_;  // 0 stands for "never indexed"
    for (size_t i = 0; i < contacts_.size();) {
        Collider2D* a = contacts_[i].a;
        size_t j = i + 1;
        while (j < contacts_.size() && contacts_[j].a == a) ++j;
        Entry& e = entries_[fresh ? contacts_[i].ia : static_cast<uint32_t>(a->sweepIndex_)];
        e.indexStamp = indexStamp_;
        e.firstContact = static_cast<uint32_t>(i);
        e.lowerContacts = static_cast<uint32_t>(j - i);
        i = j;
    }
}

int64_t PhysicsWorld::FindContact(uint32_t ia, const Collider2D* b) const {
    const Entry& e = entries_[ia];
    if (e.indexStamp != indexStamp_) return -1;
    const size_t end = e.firstContact + e.lowerContacts;
    for (size_t i = e.firstContact; i < end; ++i)
        if (contacts_[i].b == b) return static_cast<int64_t>(i);
    return -1;
}

void PhysicsWorld::UpdateContacts() {
    const bool moved = RefreshSweepList();
    ++changes_;  // an outer pass still dispatching sees that this one ran

    // Last pass's contacts that are found again stay; the rest end. Only the new pairs need
    // sorting; one merge of the two sorted lists then gives every event in pair order.
    entered_.clear();
    if (moved) {
        FindPairs();
        if (indexStale_) IndexContacts(false);
        seen_.assign(contacts_.size(), 0);
        for (size_t k = 0; k < found_.size(); ++k) {
            const Pair& p = found_[k];
            int64_t at = FindContact(p.ia, p.b);
            if (at >= 0)
                seen_[static_cast<size_t>(at)] = static_cast<uint32_t>(k + 1);
            else
                entered_.push_back(p);
        }
        std::sort(entered_.begin(), entered_.end());
    } else {
        // Every contact stands, its colliders at the entries they had.
        found_.clear();
        seen_.resize(contacts_.size());
        for (size_t k = 0; k < contacts_.size(); ++k) {
            Pair& p = contacts_[k];
            p.ia = static_cast<uint32_t>(p.a->sweepIndex_);
            p.ib = static_cast<uint32_t>(p.b->sweepIndex_);
            seen_[k] = 0;
        }
    }
    if (!world_) return;  // no collider was ever registered
    const Stamp stamp{world_->changeCount(), changes_};
    lastPass_ = stamp;

    events_.clear();
    auto push = [this](Event k, uint32_t ia, uint32_t ib) {
        const Entry& x = entries_[ia];
        const Entry& y = entries_[ib];
        events_.push_back({ia, ib, x.ref, y.ref, x.epoch, y.epoch, x.life, y.life, k});
    };
    next_.clear();  // the new contact list, in pair order
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < entered_.size()) {
        if (j == entered_.size() || (i < contacts_.size() && contacts_[i] < entered_[j])) {
            if (moved && seen_[i] == 0) {
                const Pair& p = contacts_[i];
                push(Event::Exit, static_cast<uint32_t>(p.a->sweepIndex_), static_cast<uint32_t>(p.b->sweepIndex_));
                --p.a->contactCount_, --p.b->contactCount_;
            } else {
                const Pair& p = moved ? found_[seen_[i] - 1] : contacts_[i];
                if (entries_[p.ia].c->takesStay_ || entries_[p.ib].c->takesStay_) push(Event::Stay, p.ia, p.ib);
                next_.push_back(p);
            }
            ++i;
        } else {
            const Pair& p = entered_[j++];
            push(Event::Enter, p.ia, p.ib);
            ++p.a->contactCount_, ++p.b->contactCount_;
            next_.push_back(p);
        }
    }
    contacts_.swap(next_);
    IndexContacts(true);

    // Callbacks may destroy, disable or create anything: once one has changed something, every
    // event re-checks its colliders. The list is moved out so a nested pass (a test calling
    // UpdateContacts) cannot clobber it.
    std::vector<Pending> events;
    events.swap(events_);
    for (const Pending& e : events) {
        if (Unchanged(stamp)) {
            DeliverFast(e, stamp);
            continue;
        }
        Collider2D* a = e.ra.Get();
        Collider2D* b = e.rb.Get();
        if (!a || !b) continue;
        // An enter or stay whose contact was ended meanwhile (disabled, even if re-enabled) is dropped;
        // its exit was already delivered.
        if (e.kind != Event::Exit &&
            (a->sweepIndex_ < 0 || b->sweepIndex_ < 0 || a->epoch_ != e.ea || b->epoch_ != e.eb))
            continue;
        Dispatch(e.kind, e.ra, e.rb, e.la, e.lb, &e);
    }
    if (events_.empty()) events_.swap(events);  // keep the capacity
}

bool PhysicsWorld::Unchanged(const Stamp& s) const {
    return world_->changeCount() == s.world && changes_ == s.physics;
}

void PhysicsWorld::DeliverFast(const Pending& e, const Stamp& stamp) {
    // Side a, then side b, as Dispatch does; each behaviour in component order.
    for (int side = 0; side < 2; ++side) {
        const Entry& entry = entries_[side == 0 ? e.ia : e.ib];
        Collider2D* other = entries_[side == 0 ? e.ib : e.ia].c;
        for (uint32_t k = 0; k < entry.takerCount; ++k) {
            Behaviour* b = takers_[entry.firstTaker + k];
            switch (e.kind) {
                case Event::Enter:
                    b->OnTriggerEnter2D(other);
                    break;
                case Event::Stay:
                    if (!b->takesTriggerStay_) continue;
                    b->OnTriggerStay2D(other);
                    break;
                case Event::Exit:
                    b->OnTriggerExit2D(other);
                    break;
            }
            if (Unchanged(stamp)) continue;
            // The callback changed the World: the rest of this event goes the checked way, from
            // the component after the one just called, if this side still lives the same life.
            Collider2D* ca = e.ra.Get();
            Collider2D* cb = e.rb.Get();
            Collider2D* mine = side == 0 ? ca : cb;
            if (e.kind != Event::Exit && !ContactLive(e)) return;
            if (mine && mine->Life() == (side == 0 ? e.la : e.lb) && ca && cb) {
                GameObject* obj = mine->gameObject();
                size_t next = 0;
                while (next < obj->components().size() && obj->components()[next].get() != b) ++next;
                DeliverFrom(obj, next + 1, e.kind, side == 0 ? e.rb : e.ra, &e);
            }
            if (e.kind != Event::Exit && !ContactLive(e)) return;
            if (side == 0 && cb && cb->Life() == e.lb) Deliver(cb->gameObject(), e.kind, e.ra, &e);
            return;
        }
    }
}

// la and lb (0: now) are the lives the event belongs to; a side living another life is skipped.
// With the pass's event, an enter or stay stops where a callback ended the contact: what is left
// of it would come after its exit.
void PhysicsWorld::Dispatch(Event kind, Ref<Collider2D> a, Ref<Collider2D> b, uint32_t la, uint32_t lb,
                            const Pending* found) {
    if (Collider2D* ca = a.Get(); ca && (la == 0 || ca->Life() == la)) Deliver(ca->gameObject(), kind, b, found);
    if (found && kind != Event::Exit && !ContactLive(*found)) return;
    if (Collider2D* cb = b.Get(); cb && (lb == 0 || cb->Life() == lb)) Deliver(cb->gameObject(), kind, a, found);
}

bool PhysicsWorld::ContactLive(const Pending& e) {
    const Collider2D* a = e.ra.Get();
    const Collider2D* b = e.rb.Get();
    return a && b && a->sweepIndex_ >= 0 && b->sweepIndex_ >= 0 && a->epoch_ == e.ea && b->epoch_ == e.eb;
}

void PhysicsWorld::Deliver(GameObject* obj, Event kind, const Ref<Collider2D>& other, const Pending* found) {
    DeliverFrom(obj, 0, kind, other, found);
}

void PhysicsWorld::DeliverFrom(GameObject* obj, size_t first, Event kind, const Ref<Collider2D>& other,
                               const Pending* found) {
    Collider2D* oc = other.Get();
    if (!oc) return;
    const Ref<GameObject> self(obj);
    const uint32_t life = obj->Life();
    // By index; both handles are read again after each callback, which may add components,
    // destroy either object or send this one back to the pool.
    for (size_t i = first; i < obj->components().size(); ++i) {
        Component* comp = obj->components()[i].get();
        if (!comp->isBehaviour() || !comp->isActiveAndEnabled()) continue;
        auto* b = static_cast<Behaviour*>(comp);
        if (kind == Event::Stay && !b->takesTriggerStay_) continue;
        switch (kind) {
            case Event::Enter:
                b->OnTriggerEnter2D(oc);
                break;
            case Event::Stay:
                b->OnTriggerStay2D(oc);
                break;
            case Event::Exit:
                b->OnTriggerExit2D(oc);
                break;
        }
        obj = self.Get();
        oc = other.Get();
        if (!obj || !oc || obj->Life() != life) return;
        if (found && kind != Event::Exit && !ContactLive(*found)) return;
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
