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
    indexStale_ = true;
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
        e.c->takesStay_ = TakesStay(e.go);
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

bool PhysicsWorld::TakesStay(const GameObject* go) {
    for (const auto& comp : go->components())
        if (comp->isBehaviour() && static_cast<const Behaviour*>(comp.get())->takesTriggerStay_) return true;
    return false;
}

PhysicsWorld::Pair PhysicsWorld::MakePair(const Entry& x, const Entry& y) {
    // Serials stay far below 2^48; the low 16 bits order the colliders of one object.
    uint64_t kx = (x.serial << 16) | x.c->rank_;
    uint64_t ky = (y.serial << 16) | y.c->rank_;
    return kx < ky ? Pair{kx, ky, x.c, y.c} : Pair{ky, kx, y.c, x.c};
}

void PhysicsWorld::TestPair(const Entry& x, const Entry& y) {
    if (x.go == y.go) return;
    // A collider on a child is part of the same thing as its parent's.
    if (x.child || y.child) {
        Transform* tx = x.go->transform();
        Transform* ty = y.go->transform();
        if (tx->IsChildOf(ty) || ty->IsChildOf(tx)) return;
    }
    if (!Shape2D::Overlap(x.shape, y.shape)) return;
    found_.push_back(MakePair(x, y));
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
        BandItem item{e.box.min.x, e.box.max.x, e.box.min.y, e.box.max.y, static_cast<uint32_t>(i), first};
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
                if (std::max(x.firstBand, y.firstBand) != k) continue;
                TestPair(entries_[x.entry], entries_[y.entry]);
            }
        }
    }
}

namespace {
size_t SlotHash(const void* a, const void* b) {
    auto x = reinterpret_cast<uintptr_t>(a) * 0x9E3779B97F4A7C15ull;
    auto y = reinterpret_cast<uintptr_t>(b) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<size_t>((x ^ (y >> 7)) >> 17);
}
}  // namespace

void PhysicsWorld::IndexContacts() {
    indexStale_ = false;
    size_t want = 16;
    while (want < contacts_.size() * 2) want *= 2;
    slots_.assign(want, Slot{});
    const size_t mask = want - 1;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        const Pair& p = contacts_[i];
        size_t at = SlotHash(p.a, p.b) & mask;
        while (slots_[at].a) at = (at + 1) & mask;
        slots_[at] = {p.a, p.b, static_cast<uint32_t>(i)};
    }
}

int64_t PhysicsWorld::FindContact(const Collider2D* a, const Collider2D* b) const {
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t at = SlotHash(a, b) & mask; slots_[at].a; at = (at + 1) & mask)
        if (slots_[at].a == a && slots_[at].b == b) return slots_[at].index;
    return -1;
}

void PhysicsWorld::UpdateContacts() {
    RefreshSweepList();
    FindPairs();

    // Last pass's contacts that are found again stay; the rest end. Only the new pairs need
    // sorting; one merge of the two sorted lists then gives every event in pair order.
    if (indexStale_) IndexContacts();
    seen_.assign(contacts_.size(), 0);
    entered_.clear();
    for (const Pair& p : found_) {
        int64_t at = FindContact(p.a, p.b);
        if (at >= 0)
            seen_[static_cast<size_t>(at)] = 1;
        else
            entered_.push_back(p);
    }
    std::sort(entered_.begin(), entered_.end());

    events_.clear();
    found_.clear();  // becomes the new contact list, in pair order
    auto push = [this](Event k, const Pair& p) {
        events_.push_back({k, Ref<Collider2D>(p.a), Ref<Collider2D>(p.b), p.a->epoch_, p.b->epoch_,
                           p.a->Life(), p.b->Life()});
    };
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < entered_.size()) {
        if (j == entered_.size() || (i < contacts_.size() && contacts_[i] < entered_[j])) {
            const Pair& p = contacts_[i];
            if (!seen_[i]) {
                push(Event::Exit, p);
                --p.a->contactCount_, --p.b->contactCount_;
            } else {
                if (p.a->takesStay_ || p.b->takesStay_) push(Event::Stay, p);
                found_.push_back(p);
            }
            ++i;
        } else {
            const Pair& p = entered_[j++];
            push(Event::Enter, p);
            ++p.a->contactCount_, ++p.b->contactCount_;
            found_.push_back(p);
        }
    }
    contacts_.swap(found_);
    IndexContacts();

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
        Dispatch(e.kind, e.a, e.b, e.la, e.lb);
    }
    if (events_.empty()) events_.swap(events);  // keep the capacity
}

// la and lb (0: now) are the lives the event belongs to; a side living another life is skipped.
void PhysicsWorld::Dispatch(Event kind, Ref<Collider2D> a, Ref<Collider2D> b, uint32_t la, uint32_t lb) {
    if (Collider2D* ca = a.Get(); ca && (la == 0 || ca->Life() == la)) Deliver(ca->gameObject(), kind, b);
    if (Collider2D* cb = b.Get(); cb && (lb == 0 || cb->Life() == lb)) Deliver(cb->gameObject(), kind, a);
}

void PhysicsWorld::Deliver(GameObject* obj, Event kind, const Ref<Collider2D>& other) {
    Collider2D* oc = other.Get();
    if (!oc) return;
    const Ref<GameObject> self(obj);
    const uint32_t life = obj->Life();
    // By index; both handles are read again after each callback, which may add components,
    // destroy either object or send this one back to the pool.
    for (size_t i = 0; i < obj->components().size(); ++i) {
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
