#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// How far ahead the passes ask for memory they will soon read.
constexpr size_t kAhead = 8;
inline void Prefetch(const void* p) { __builtin_prefetch(p); }
}  // namespace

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
    e.t = e.go->transform();
    // Serials stay far below 2^48; the low 16 bits order the colliders of one object.
    e.key = (e.go->serial() << 16) | c->rank_;
    // Bounds are filled in at the next pass; until then it sits at the end, out of order.
    entries_.push_back(e);
    ++added_;
}

void PhysicsWorld::Remove(Collider2D* c) {
    if (c->sweepIndex_ < 0) return;
    ++changes_;
    const auto entry = static_cast<uint32_t>(c->sweepIndex_);
    entries_[entry].c = nullptr;
    ++holes_;
    c->sweepIndex_ = -1;
    if (c->contactCount_ == 0) return;
    if (c->world().tearingDown()) {
        // Nobody is left to hear the exits: every contact ends at once, not one scan per collider.
        for (const Pair& p : contacts_)
            if (p.a) p.a->contactCount_ = p.b->contactCount_ = 0;
        contacts_.clear();
        deadContacts_ = 0;
        byEntryKnown_ = false;
        return;
    }

    // Take the contacts out first: the exit callbacks below may end or start others. They stay
    // in place, emptied, so the places of the others hold until the next pass.
    if (!byEntryKnown_) IndexContacts();
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ended;
    if (entry + 1 < byEntryStart_.size()) {
        for (uint32_t k = byEntryStart_[entry]; k < byEntryStart_[entry + 1]; ++k) {
            Pair& p = contacts_[byEntry_[k]];
            if (p.a != c && p.b != c) continue;  // already ended by its other side
            --p.a->contactCount_;
            --p.b->contactCount_;
            ended.emplace_back(p.a, p.b);
            p.a = p.b = nullptr;
            ++deadContacts_;
        }
    }
    // Each exit as its turn comes: an earlier one's callbacks may have changed who hears it.
    for (const auto& [ra, rb] : ended) {
        const Collider2D* a = ra.Get();
        const Collider2D* b = rb.Get();
        if (a && b && (HearsExits(a) || HearsExits(b))) Dispatch(Event::Exit, ra, rb);
    }
}

uint8_t PhysicsWorld::Takes(const Behaviour* b) {
    return static_cast<uint8_t>((b->takesTriggerEnter_ ? Bit(Event::Enter) : 0) |
                                (b->takesTriggerStay_ ? Bit(Event::Stay) : 0) |
                                (b->takesTriggerExit_ ? Bit(Event::Exit) : 0));
}

bool PhysicsWorld::HearsExits(const Collider2D* c) const {
    // A registered collider's entry answers while its object's behaviours stand as they were
    // collected (a kind, once dropped, never comes back); otherwise the behaviours are asked.
    if (c->sweepIndex_ >= 0) {
        const Entry& e = entries_[static_cast<size_t>(c->sweepIndex_)];
        if (e.takersKnown && e.go->flagsVersion() == e.takersVersion) return e.kinds & Bit(Event::Exit);
    }
    for (const auto& comp : c->gameObject()->components())
        if (comp->isBehaviour() && comp->isActiveAndEnabled() &&
            (Takes(static_cast<const Behaviour*>(comp.get())) & Bit(Event::Exit)))
            return true;
    return false;
}

void PhysicsWorld::IndexContacts() {
    // Counting sort of the contacts by entry, both sides; each entry's run keeps pair order.
    byEntryStart_.assign(entries_.size() + 1, 0);
    for (const Pair& p : contacts_) {
        if (!p.a) continue;
        ++byEntryStart_[p.ia + 1];
        ++byEntryStart_[p.ib + 1];
    }
    for (size_t e = 1; e < byEntryStart_.size(); ++e) byEntryStart_[e] += byEntryStart_[e - 1];
    byEntry_.resize(byEntryStart_.back());
    remap_.assign(byEntryStart_.begin(), byEntryStart_.end() - 1);  // scratch: where each run fills
    for (size_t k = 0; k < contacts_.size(); ++k) {
        const Pair& p = contacts_[k];
        if (!p.a) continue;
        byEntry_[remap_[p.ia]++] = static_cast<uint32_t>(k);
        byEntry_[remap_[p.ib]++] = static_cast<uint32_t>(k);
    }
    byEntryKnown_ = true;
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
    // The entries the last refresh saw (the rest came since, at the end).
    size_t steady = items_.size();
    if (holes_ > 0) {
        // Entries keep their places between removals; here the holes close, and the sweep order,
        // the last refresh's items and the contacts follow the entries that moved.
        remap_.assign(entries_.size(), UINT32_MAX);
        size_t out = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].c) continue;
            remap_[i] = static_cast<uint32_t>(out);
            entries_[i].c->sweepIndex_ = static_cast<int>(out);
            if (out != i) {
                entries_[out] = std::move(entries_[i]);
                if (i < steady) {
                    items_[out] = items_[i];
                    items_[out].entry = static_cast<uint32_t>(out);
                }
            }
            ++out;
        }
        size_t kept = 0;
        for (size_t i = 0; i < steady; ++i) kept += remap_[i] != UINT32_MAX;
        steady = kept;
        entries_.resize(out);
        kept = 0;
        for (const SweepItem& item : order_)
            if (remap_[item.entry] != UINT32_MAX) order_[kept++] = {item.minX, remap_[item.entry]};
        order_.resize(kept);
        // A removed collider's contacts went with it (emptied), so every other contact's entries
        // are still there.
        for (Pair& p : contacts_) p.ia = remap_[p.ia], p.ib = remap_[p.ib];
        holes_ = 0;
    }
    const size_t n = entries_.size();
    items_.resize(steady);
    prevItems_.swap(items_);
    steadyCount_ = steady;
    snaps_.resize(n);
    items_.resize(n);
    hears_.resize(n);
    kinds_.resize(n);
    anyUsable_ = false;
    for (size_t k = 0; k < n; ++k) {
        // Each entry reads its collider, object and transform, and a body where there is one:
        // four heap objects of their own.
        if (k + 2 * kAhead < n) {
            const Entry& ahead = entries_[k + 2 * kAhead];
            Prefetch(ahead.c);
            Prefetch(ahead.go);
            Prefetch(ahead.t);
        }
        if (k + kAhead < n)
            if (const Collider2D* ahead = entries_[k + kAhead].c; ahead && ahead->body_)
                Prefetch(ahead->body_);
        Entry& e = entries_[k];
        // Registered, so the collider's life is its object's.
        snaps_[k] = {Ref<Collider2D>(e.c), e.c->epoch_, e.go->Life()};
        const bool usable = Usable(e.c);
        const bool child = e.t->parent() != nullptr;
        const Shape2D shape = e.c->WorldShape();
        if (usable != e.usable || child != e.child || shape.radius != e.shape.radius ||
            shape.core.min.x != e.shape.core.min.x || shape.core.min.y != e.shape.core.min.y ||
            shape.core.max.x != e.shape.core.max.x || shape.core.max.y != e.shape.core.max.y)
            changed = true;
        const uint32_t lineage = e.t->lineage();
        bool still = false;
        if (k < steady) {
            const BandItem& was = prevItems_[k];
            still = was.usable == usable && was.child == child && was.lineage == lineage &&
                    was.radius == shape.radius && was.core.min.x == shape.core.min.x &&
                    was.core.min.y == shape.core.min.y && was.core.max.x == shape.core.max.x &&
                    was.core.max.y == shape.core.max.y;
        }
        e.usable = usable;
        e.child = child;
        e.shape = shape;
        e.box = shape.Bounds();
        // The behaviours that hear this collider's events, and the kinds any of them may take.
        if (!e.takersKnown || e.takersVersion != e.go->flagsVersion()) {
            e.takers.clear();
            e.kinds = 0;
            for (const auto& comp : e.go->components()) {
                if (!comp->isBehaviour() || !comp->isActiveAndEnabled()) continue;
                auto* b = static_cast<Behaviour*>(comp.get());
                e.takers.push_back(b);
                e.kinds |= Takes(b);
            }
            e.firstTaker = e.takers.empty() ? nullptr : e.takers[0];
            e.takersKnown = true;
            e.takersVersion = e.go->flagsVersion();
        } else if (e.recheck && e.kinds != 0) {
            // A default callback clears its kind as it runs; events of that kind then stop being
            // made. Only the entries whose takers were seen to drop one are looked at.
            e.kinds = 0;
            for (const Behaviour* b : e.takers) e.kinds |= Takes(b);
        }
        e.recheck = false;
        kinds_[k] = e.kinds;
        hears_[k] = {e.c, e.firstTaker, e.takers.data(), static_cast<uint32_t>(e.takers.size())};
        items_[k] = {e.box.min.x,
                     e.box.max.x,
                     e.box.min.y,
                     e.box.max.y,
                     shape.core,
                     shape.radius,
                     static_cast<uint32_t>(k),
                     e.key,
                     shape.radius == 0.0f && !child,
                     child,
                     usable,
                     still,
                     lineage,
                     e.t->parent()};
        if (usable) {
            lowY_ = anyUsable_ ? std::min(lowY_, e.box.min.y) : e.box.min.y;
            highY_ = anyUsable_ ? std::max(highY_, e.box.max.y) : e.box.max.y;
            anyUsable_ = true;
        }
    }
    if (!changed) return false;
    // The sweep order: by min x, ties by entry. Entries appended since the last pass are the last ones.
    for (size_t i = order_.size(); i < entries_.size(); ++i)
        order_.push_back({0.0f, static_cast<uint32_t>(i)});
    for (SweepItem& item : order_) item.minX = items_[item.entry].minX;
    auto before = [](const SweepItem& x, const SweepItem& y) {
        return x.minX != y.minX ? x.minX < y.minX : x.entry < y.entry;
    };
    if (added_ > 32) {
        std::sort(order_.begin(), order_.end(), before);
    } else {
        // Bodies move little between steps, so the order is nearly right: insertion sort is
        // linear. Most units pass a few others; one put back far behind (a shot home again)
        // finds its place by halving.
        constexpr size_t kNear = 8;
        for (size_t i = 1; i < order_.size(); ++i) {
            if (!before(order_[i], order_[i - 1])) continue;
            const SweepItem item = order_[i];
            size_t to = i - 1;
            while (to > 0 && i - to < kNear && before(item, order_[to - 1])) --to;
            auto at = order_.begin() + static_cast<std::ptrdiff_t>(to);
            if (to > 0 && i - to == kNear && before(item, order_[to - 1]))
                at = std::upper_bound(order_.begin(), at, item, before);
            std::move_backward(at, order_.begin() + static_cast<std::ptrdiff_t>(i),
                               order_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            *at = item;
        }
    }
    added_ = 0;
    return true;
}

namespace {
inline float Larger(float a, float b) { return a < b ? b : a; }  // as std::max
}  // namespace

inline bool PhysicsWorld::ShapesTouch(const BandItem& x, const BandItem& y) const {
    // Different objects (the sweep saw to that). A collider on a child is part of the same thing
    // as its parent's.
    // Siblings (units on one yard) are never each other's ancestors.
    if ((x.child | y.child) && x.parent != y.parent) [[unlikely]] {
        Transform* tx = entries_[x.entry].go->transform();
        Transform* ty = entries_[y.entry].go->transform();
        if (tx->IsChildOf(ty) || ty->IsChildOf(tx)) return false;
    }
    // Two boxes whose bounds meet touch; otherwise the distance of the cores (Shape2D's test,
    // worked out without branches).
    const float r = x.radius + y.radius;
    const float dx = Larger(0.0f, Larger(x.core.min.x - y.core.max.x, y.core.min.x - x.core.max.x));
    const float dy = Larger(0.0f, Larger(x.core.min.y - y.core.max.y, y.core.min.y - x.core.max.y));
    return (x.plain & y.plain) | (dx * dx + dy * dy <= r * r);
}

inline bool PhysicsWorld::Touching(const BandItem& x, const BandItem& y) const {
    const bool meet = x.usable & y.usable & (x.minX <= y.maxX) & (y.minX <= x.maxX) & (x.minY <= y.maxY) &
                      (y.minY <= x.maxY);
    return meet && ShapesTouch(x, y);
}

inline bool PhysicsWorld::WasTouching(const BandItem& x, const BandItem& y) const {
    // A collider that came since the last pass has no contacts yet.
    if (x.entry >= steadyCount_ || y.entry >= steadyCount_) return false;
    const BandItem& px = prevItems_[x.entry];
    const BandItem& py = prevItems_[y.entry];
    // A child whose ancestors changed since may have been its partner's family then, or be now:
    // its contacts are looked up. With the same ancestors on both sides the test of the items
    // then is the last pass's.
    if ((x.child | y.child | px.child | py.child) && (x.lineage != px.lineage || y.lineage != py.lineage))
        return InContacts(MakePair(x, y));
    return Touching(px, py);
}

bool PhysicsWorld::InContacts(const Pair& p) const {
    auto at = std::lower_bound(contacts_.begin(), contacts_.end(), p);
    for (; at != contacts_.end() && at->ka == p.ka && at->kb == p.kb; ++at)
        if (at->a == p.a && at->b == p.b) return true;
    return false;
}

PhysicsWorld::Pair PhysicsWorld::MakePair(const BandItem& x, const BandItem& y) const {
    Collider2D* cx = entries_[x.entry].c;
    Collider2D* cy = entries_[y.entry].c;
    return x.key < y.key ? Pair{x.key, y.key, cx, cy, x.entry, y.entry}
                         : Pair{y.key, x.key, cy, cx, y.entry, x.entry};
}

namespace {
constexpr float kBandHeight = 1.0f;
constexpr int kMaxBands = 4096;  // past this span the bands grow taller
}  // namespace

void PhysicsWorld::FindPairs() {
    // Only the pairs that are new this pass are kept; the contacts of the last pass are tested
    // where they stand.
    entered_.clear();
    if (!anyUsable_) return;
    const float lowY = lowY_, highY = highY_;
    float height = kBandHeight;
    while ((highY - lowY) / height >= static_cast<float>(kMaxBands)) height *= 2.0f;
    const int bandCount = static_cast<int>((highY - lowY) / height) + 1;
    if (bands_.size() < static_cast<size_t>(bandCount)) bands_.resize(static_cast<size_t>(bandCount));
    for (int k = 0; k < bandCount; ++k) bands_[static_cast<size_t>(k)].clear();
    auto bandOf = [&](float y) {
        return std::clamp(static_cast<int>((y - lowY) / height), 0, bandCount - 1);
    };

    // The sweep list is sorted on min x, so every band is filled in that order too.
    for (const SweepItem& at : order_) {
        const BandItem& item = items_[at.entry];
        if (!item.usable) continue;
        const int first = bandOf(item.minY);
        const int last = bandOf(item.maxY);
        const Swept swept{
            item.minX, item.maxX, item.minY, item.maxY, item.key >> 16, at.entry, static_cast<int16_t>(first),
            item.plain};
        for (int k = first; k <= last; ++k) bands_[static_cast<size_t>(k)].push_back(swept);
    }
    for (int k = 0; k < bandCount; ++k) {
        const std::vector<Swept>& band = bands_[static_cast<size_t>(k)];
        const size_t m = band.size();
        for (size_t i = 0; i < m; ++i) {
            const Swept& x = band[i];
            for (size_t j = i + 1; j < m && band[j].minX <= x.maxX; ++j) {
                const Swept& y = band[j];
                // Bounds that meet on y too, of different objects; a pair that shares several
                // bands is tested in the first band they share. Worked out without branches:
                // which way each goes is hard to foretell.
                const bool meet = (y.minY <= x.maxY) & (x.minY <= y.maxY) &
                                  (std::max(x.firstBand, y.firstBand) == k) & (x.object != y.object);
                if (!meet) continue;
                const BandItem& ix = items_[x.entry];
                const BandItem& iy = items_[y.entry];
                if (ix.still & iy.still) continue;  // a contact already, or no contact still
                // A pair that touched at the last pass is a contact already, tested where it stands.
                if (WasTouching(ix, iy) || !((x.plain & y.plain) || ShapesTouch(ix, iy))) continue;
                entered_.push_back(MakePair(ix, iy));
            }
        }
    }
}

void PhysicsWorld::UpdateContacts() {
    const uint64_t pass = ++passes_;
    const bool moved = RefreshSweepList();
    ++changes_;  // an outer pass still dispatching sees that this one ran

    // The last pass's contacts that still touch stay; the rest end. Only the new pairs need
    // sorting; one merge of the two sorted lists then gives every event in pair order.
    entered_.clear();
    if (moved) {
        FindPairs();
        std::sort(entered_.begin(), entered_.end());
    }
    if (!world_) return;  // no collider was ever registered
    const Stamp stamp{world_->changeCount(), changes_};
    lastPass_ = stamp;

    events_.clear();
    // An event no behaviour of either side takes is not made.
    auto push = [this](Event k, uint32_t ia, uint32_t ib) {
        if ((kinds_[ia] | kinds_[ib]) & Bit(k)) events_.push_back({ia, ib, k});
    };
    next_.clear();  // the new contact list, in pair order
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < entered_.size()) {
        if (i < contacts_.size() && !contacts_[i].a) {  // ended between passes
            ++i;
            continue;
        }
        if (j == entered_.size() || (i < contacts_.size() && contacts_[i] < entered_[j])) {
            const Pair& p = contacts_[i];
            const BandItem& x = items_[p.ia];
            const BandItem& y = items_[p.ib];
            if (moved && !(x.still & y.still) && !Touching(x, y)) {
                push(Event::Exit, p.ia, p.ib);
                --p.a->contactCount_, --p.b->contactCount_;
            } else {
                push(Event::Stay, p.ia, p.ib);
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
    deadContacts_ = 0;
    byEntryKnown_ = false;

    // Callbacks may destroy, disable or create anything: once one has changed something, every
    // event re-checks its colliders. The list is moved out so a nested pass (a test calling
    // UpdateContacts) cannot clobber it.
    std::vector<Found> events;
    events.swap(events_);
    if (events.empty()) {
        events_.swap(events);
        return;
    }
    std::vector<Snap> snaps;
    snaps.swap(snaps_);
    for (size_t n = 0; n < events.size(); ++n) {
        const Found& f = events[n];
        // The behaviours an event a few ahead will call: each a heap object of its own.
        if (n + kAhead < events.size()) {
            Prefetch(hears_[events[n + kAhead].ia].first);
            Prefetch(hears_[events[n + kAhead].ib].first);
        }
        // While nothing changed, or once the event's own two sides are seen to stand as found,
        // the behaviours collected for its entries are called straight away.
        const bool fast = Unchanged(stamp) || (passes_ == pass && StandsAsFound(f, snaps));
        if (fast) {
            const Stamp now{world_->changeCount(), changes_};
            Cut cut;
            bool whole = f.kind == Event::Stay    ? DeliverFast<Event::Stay>(f, now, cut)
                         : f.kind == Event::Enter ? DeliverFast<Event::Enter>(f, now, cut)
                                                  : DeliverFast<Event::Exit>(f, now, cut);
            if (!whole) DeliverRest(f, snaps, cut);
            continue;
        }
        const Pending e = Expand(f, snaps);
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
    if (snaps_.empty()) snaps_.swap(snaps);
}

PhysicsWorld::Pending PhysicsWorld::Expand(const Found& f, const std::vector<Snap>& snaps) {
    const Snap& a = snaps[f.ia];
    const Snap& b = snaps[f.ib];
    return {a.ref, b.ref, a.epoch, b.epoch, a.life, b.life, f.kind};
}

bool PhysicsWorld::Unchanged(const Stamp& s) const {
    return world_->changeCount() == s.world && changes_ == s.physics;
}

bool PhysicsWorld::StandsAsFound(const Found& f, const std::vector<Snap>& snaps) const {
    for (const uint32_t k : {f.ia, f.ib}) {
        const Snap& snap = snaps[k];
        const Collider2D* c = snap.ref.Get();  // through the handle: it may have gone
        if (!c || c->sweepIndex_ < 0 || c->epoch_ != snap.epoch || c->Life() != snap.life) return false;
        const Entry& e = entries_[k];
        if (e.c != c || !e.takersKnown || e.go->flagsVersion() != e.takersVersion) return false;
    }
    return true;
}

template <PhysicsWorld::Event K>
bool PhysicsWorld::DeliverFast(const Found& f, const Stamp& stamp, Cut& cut) {
    // Side a, then side b, as Dispatch does; each behaviour in component order.
    for (int side = 0; side < 2; ++side) {
        const uint32_t mine = side == 0 ? f.ia : f.ib;
        const Hear& hear = hears_[mine];
        Collider2D* other = hears_[side == 0 ? f.ib : f.ia].c;
        for (uint32_t k = 0; k < hear.count; ++k) {
            Behaviour* b = k == 0 ? hear.first : hear.all[k];
            if (!(Takes(b) & Bit(K))) {
                entries_[mine].recheck = true;  // perhaps none of them takes it any more
                continue;
            }
            if constexpr (K == Event::Enter)
                b->OnTriggerEnter2D(other);
            else if constexpr (K == Event::Stay)
                b->OnTriggerStay2D(other);
            else
                b->OnTriggerExit2D(other);
            if (!Unchanged(stamp)) {
                cut = {side, b};
                return false;
            }
            // Nothing went, so b is still there to ask.
            if (!(Takes(b) & Bit(K))) entries_[mine].recheck = true;
        }
    }
    return true;
}

void PhysicsWorld::DeliverRest(const Found& f, const std::vector<Snap>& snaps, const Cut& cut) {
    // The callback changed the World: the rest of this event goes the checked way, from the
    // component after the one just called, if this side still lives the same life.
    const int side = cut.side;
    const Pending e = Expand(f, snaps);
    Collider2D* ca = e.ra.Get();
    Collider2D* cb = e.rb.Get();
    Collider2D* mine = side == 0 ? ca : cb;
    // b may be gone, so its flags are not read here: the side's entry is looked at next pass.
    MarkRecheck(mine);
    if (e.kind != Event::Exit && !ContactLive(e)) return;
    if (mine && mine->Life() == (side == 0 ? e.la : e.lb) && ca && cb) {
        GameObject* obj = mine->gameObject();
        size_t next = 0;
        while (next < obj->components().size() && obj->components()[next].get() != cut.b) ++next;
        DeliverFrom(mine, next + 1, e.kind, side == 0 ? e.rb : e.ra, &e);
    }
    if (e.kind != Event::Exit && !ContactLive(e)) return;
    if (side == 0 && cb && cb->Life() == e.lb) Deliver(cb, e.kind, e.ra, &e);
}

void PhysicsWorld::MarkRecheck(const Collider2D* c) {
    // A collider that is not registered has no entry; it gets a new one, with its takers found
    // afresh, when it comes back.
    if (c && c->sweepIndex_ >= 0) entries_[static_cast<size_t>(c->sweepIndex_)].recheck = true;
}

// la and lb (0: now) are the lives the event belongs to; a side living another life is skipped.
// With the pass's event, an enter or stay stops where a callback ended the contact: what is left
// of it would come after its exit.
void PhysicsWorld::Dispatch(Event kind, Ref<Collider2D> a, Ref<Collider2D> b, uint32_t la, uint32_t lb,
                            const Pending* found) {
    if (Collider2D* ca = a.Get(); ca && (la == 0 || ca->Life() == la)) Deliver(ca, kind, b, found);
    if (found && kind != Event::Exit && !ContactLive(*found)) return;
    if (Collider2D* cb = b.Get(); cb && (lb == 0 || cb->Life() == lb)) Deliver(cb, kind, a, found);
}

bool PhysicsWorld::ContactLive(const Pending& e) {
    const Collider2D* a = e.ra.Get();
    const Collider2D* b = e.rb.Get();
    return a && b && a->sweepIndex_ >= 0 && b->sweepIndex_ >= 0 && a->epoch_ == e.ea && b->epoch_ == e.eb;
}

void PhysicsWorld::Deliver(Collider2D* mine, Event kind, const Ref<Collider2D>& other, const Pending* found) {
    DeliverFrom(mine, 0, kind, other, found);
}

void PhysicsWorld::DeliverFrom(Collider2D* mine, size_t first, Event kind, const Ref<Collider2D>& other,
                               const Pending* found) {
    Collider2D* oc = other.Get();
    if (!oc) return;
    GameObject* obj = mine->gameObject();
    const Ref<Collider2D> own(mine);
    const Ref<GameObject> self(obj);
    const uint32_t life = obj->Life();
    // By index; both handles are read again after each callback, which may add components,
    // destroy either object or send this one back to the pool.
    for (size_t i = first; i < obj->components().size(); ++i) {
        Component* comp = obj->components()[i].get();
        if (!comp->isBehaviour() || !comp->isActiveAndEnabled()) continue;
        auto* b = static_cast<Behaviour*>(comp);
        if (!(Takes(b) & Bit(kind))) continue;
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
        // b lives as long as its object: a component goes only with it.
        if (obj && !(Takes(b) & Bit(kind))) MarkRecheck(own.Get());
        if (!obj || !oc || obj->Life() != life) return;
        if (found && kind != Event::Exit && !ContactLive(*found)) return;
    }
}

// --- queries -------------------------------------------------------------------

namespace {
// Topmost first: the higher object serial, then the later-registered collider.
bool Above(uint64_t xSerial, uint64_t xOrder, uint64_t ySerial, uint64_t yOrder) {
    return xSerial != ySerial ? xSerial > ySerial : xOrder > yOrder;
}
}  // namespace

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
        return Above(x->gameObject()->serial(), x->order_, y->gameObject()->serial(), y->order_);
    });
    return out;
}

Collider2D* PhysicsWorld::TopmostAt(Vec2 point) const {
    const Shape2D probe = Shape2D::Point(point);
    const Aabb probeBox = probe.Bounds();
    Collider2D* top = nullptr;
    uint64_t topSerial = 0;
    for (size_t k = 0; k < entries_.size(); ++k) {
        if (k + kAhead < entries_.size()) Prefetch(entries_[k + kAhead].c);
        const Entry& e = entries_[k];
        Collider2D* c = e.c;
        if (!c || !Usable(c)) continue;
        const uint64_t serial = e.go->serial();
        if (top && !Above(serial, c->order_, topSerial, top->order_)) continue;  // under the best
        Shape2D s = c->WorldShape();
        if (!s.Bounds().Overlaps(probeBox) || !Shape2D::Overlap(s, probe)) continue;
        top = c;
        topSerial = serial;
    }
    return top;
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
