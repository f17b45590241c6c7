#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/WorldService.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
class World;
class Behaviour;

// The World's trigger layer. Each physics step (after FixedUpdate) it moves the kinematic bodies,
// finds the overlapping collider pairs by sweep-and-prune on x within horizontal bands one unit
// high (so lanes do not meet in one sweep) and tells the Behaviours of both objects
// OnTriggerEnter2D / Stay2D / Exit2D, pairs in the order of their objects' creation serials.
// Stays go only to behaviours that take them: one whose OnTriggerStay2D is the default hears no
// more after its first.
// Any two usable colliders on different objects pair, unless one object is an ancestor of the
// other; no body is needed. A collider that stops being active and enabled ends its contacts at
// once: the exits are delivered from inside SetEnabled / SetActive / destruction, while both
// colliders still exist. A unit that goes back to the pool and is taken again while a pass
// dispatches is a new life: it hears none of the events the pass found for its old one.
class PhysicsWorld final : public WorldService {
public:
    // The current World's physics (made on first use); null when no World is current.
    static PhysicsWorld* Instance();

    // Called by colliders and bodies as they become active and enabled, and stop being so.
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void Add(Rigidbody2D* b);
    void Remove(Rigidbody2D* b);

    // One physics step: MoveBodies, then UpdateContacts.
    void OnFixedStep(World& world, float fixedDt) override;
    void MoveBodies(float dt);
    // The trigger pass: sweep, compare with the last step, dispatch enter, stay and exit.
    void UpdateContacts();

    // Usable colliders containing the point / touching the circle, from the transforms as they are
    // now. Topmost first: highest creation serial of the object first, then the later collider.
    // An empty tag takes every collider.
    std::vector<Collider2D*> OverlapPoint(Vec2 point, std::string_view tag = {}) const;
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, std::string_view tag = {}) const;
    // The first of OverlapPoint(point) (null when none), without listing the others.
    Collider2D* TopmostAt(Vec2 point) const;

    // Whether the last trigger pass left the two in contact (and nothing ended it since).
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    size_t colliderCount() const { return entries_.size() - holes_; }
    size_t contactCount() const { return contacts_.size() - deadContacts_; }

private:
    enum class Event : uint8_t { Enter, Stay, Exit };
    static constexpr uint8_t Bit(Event k) { return static_cast<uint8_t>(1u << static_cast<unsigned>(k)); }
    static constexpr uint8_t kAllKinds = 7;
    // The kinds of event b takes (bits by Event).
    static uint8_t Takes(const Behaviour* b);
    // Whether some active and enabled behaviour of c's object takes exits now.
    bool HearsExits(const Collider2D* c) const;
    struct Entry {
        Collider2D* c = nullptr;  // null once removed; the hole goes at the next pass
        GameObject* go = nullptr;
        Transform* t = nullptr;  // go's transform
        Aabb box;
        Shape2D shape;
        uint64_t key = 0;  // rank of the collider: object serial, then place on the object
        // Its object's active and enabled behaviours, found again when the object's flags move on.
        std::vector<Behaviour*> takers;
        Behaviour* firstTaker = nullptr;  // takers[0] (or null), read without the list
        uint32_t takersVersion = 0;
        bool takersKnown = false;
        // The kinds of event (bits by Event) some taker may take; a kind drops out only once
        // every taker was seen not to take it.
        uint8_t kinds = kAllKinds;
        // A taker of its events was seen to drop a kind: kinds is worked out again at the next
        // pass (a kind that stays set too long only makes events nobody is called for).
        bool recheck = false;
        bool usable = false;
        bool child = false;  // has a parent: only then can the pair be parent and child
    };
    // a is the collider with the lower rank (object serial, then collider order); pairs sort by
    // the two ranks.
    struct Pair {
        uint64_t ka = 0, kb = 0;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        uint32_t ia = 0, ib = 0;  // entries of a and b (kept up to date while a contact)
        bool operator<(const Pair& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
    };
    // A collider's bounds and shape as a pass found them, packed so the pair tests read nothing
    // else (but for colliders on children, whose family is looked up).
    struct BandItem {
        float minX, maxX, minY, maxY;
        Aabb core;
        float radius;
        uint32_t entry;
        uint64_t key;  // the collider's rank; its object's serial above the low 16 bits
        bool plain;    // a box (radius 0) on a root object: bounds that meet are a contact
        bool child;
        bool usable;
        // Exactly as the refresh before found it (shape, usability, ancestors): whatever pair of
        // two still items the sweep meets, the last pass decided it as this one would.
        bool still;
        uint32_t lineage;  // its transform's lineage(): the same ancestors while it stands
        Transform* parent;
    };
    Pair MakePair(const BandItem& x, const BandItem& y) const;
    // What the sweep reads of a usable collider in each band it spans: 32 bytes.
    struct Swept {
        float minX, maxX, minY, maxY;
        uint64_t object;  // its object's serial
        uint32_t entry;
        int16_t firstBand;
        bool plain;
    };
    // What delivery reads of an entry, side by side: the collider and the behaviours that hear it
    // (the first kept here, the others in the entry's list). Rebuilt every pass.
    struct Hear {
        Collider2D* c = nullptr;
        Behaviour* first = nullptr;
        Behaviour* const* all = nullptr;
        uint32_t count = 0;
    };
    // What a pass's events carry of each collider, read once a pass, by entry: after a callback
    // changed the World the handles, epochs and lives decide what is still delivered.
    struct Snap {
        Ref<Collider2D> ref;
        uint32_t epoch = 0, life = 0;  // life of its tree when the pass found its events
    };
    // An event as the pass found it: its entries are used as they stand while nothing in the
    // World has changed since (see World::changeCount).
    struct Found {
        uint32_t ia = 0, ib = 0;  // entries of the pass
        Event kind = Event::Enter;
    };
    // The same, checked through the snapshot once something changed.
    struct Pending {
        Ref<Collider2D> ra, rb;
        uint32_t ea = 0, eb = 0;
        uint32_t la = 0, lb = 0;
        Event kind = Event::Enter;
    };
    static Pending Expand(const Found& f, const std::vector<Snap>& snaps);

    static bool Usable(const Collider2D* c);
    // Whether two items of different objects make a contact: exactly what the sweep decides for a
    // pair it meets (both usable, bounds that meet, shapes that touch, not parent and child).
    bool Touching(const BandItem& x, const BandItem& y) const;
    // The shape test of two items whose bounds meet.
    bool ShapesTouch(const BandItem& x, const BandItem& y) const;
    // Whether a pair the sweep meets was already a contact of the last pass.
    bool WasTouching(const BandItem& x, const BandItem& y) const;
    // Brings the entries and the sweep order up to date; false when no collider moved, changed or came or
    // went since the last pass (its contacts then stand as they were).
    bool RefreshSweepList();
    void FindPairs();
    void Dispatch(Event kind, Ref<Collider2D> a, Ref<Collider2D> b, uint32_t la = 0, uint32_t lb = 0,
                  const Pending* found = nullptr);
    // To the behaviours of mine's object, about other.
    void Deliver(Collider2D* mine, Event kind, const Ref<Collider2D>& other, const Pending* found = nullptr);
    // The same from the object's component at index first on.
    void DeliverFrom(Collider2D* mine, size_t first, Event kind, const Ref<Collider2D>& other,
                     const Pending* found);
    // Whether the contact an event was found for still stands (neither collider removed since).
    static bool ContactLive(const Pending& e);
    // The World's and this service's change counters as a pass found its events.
    struct Stamp {
        uint64_t world = 0, physics = 0;
    };
    // Delivery while nothing has changed since the pass found the event; falls back to the
    // checked path from the first callback that changed something.
    // Where a callback changed something: the side and the behaviour just called.
    struct Cut {
        int side = 0;
        Behaviour* b = nullptr;
    };
    // False, with where it stopped, once a callback changed something.
    template <Event K>
    bool DeliverFast(const Found& f, const Stamp& stamp, Cut& cut);
    // The rest of an event after a cut, the checked way.
    void DeliverRest(const Found& f, const std::vector<Snap>& snaps, const Cut& cut);
    // The collider's entry (if it has one) works out its kinds again at the next pass.
    void MarkRecheck(const Collider2D* c);
    bool Unchanged(const Stamp& s) const;
    // After something changed: whether both sides of an event stand as the pass found them
    // (colliders still registered in the same registration, the same lives, the same
    // behaviours hearing them), so its behaviours are still those collected for its entries.
    bool StandsAsFound(const Found& f, const std::vector<Snap>& snaps) const;
    std::vector<Collider2D*> Query(const Shape2D& probe, std::string_view tag) const;

    World* world_ = nullptr;  // the World this service belongs to (known from the first collider)
    uint64_t changes_ = 0;    // colliders registered and removed, and every pass begun
    uint64_t passes_ = 0;     // passes begun: the entries and hears_ stand as a pass left them
    Stamp lastPass_;          // both counters when a pass last found its pairs

    // The usable and unusable colliders, each at its collider's sweepIndex_ (places move only
    // when removals are closed up at a pass), and their order on min x for the sweep.
    std::vector<Entry> entries_;
    struct SweepItem {
        float minX;
        uint32_t entry;
    };
    std::vector<SweepItem> order_;
    std::vector<BandItem> items_;  // per entry, as the last refresh found it
    // Per entry, as the refresh before found it: the pairs that touched then are the contacts the
    // last pass left, so a pair found touching again needs no look-up. Entries from steadyCount_
    // on came since.
    std::vector<BandItem> prevItems_;
    size_t steadyCount_ = 0;
    std::vector<Hear> hears_;     // per entry
    std::vector<uint8_t> kinds_;  // per entry: Entry::kinds, side by side
    float lowY_ = 0, highY_ = 0;  // span of the usable colliders
    bool anyUsable_ = false;
    std::vector<uint32_t> remap_;  // scratch: old entry to new when holes close
    size_t holes_ = 0;
    size_t added_ = 0;  // appended since the last pass, still unsorted
    std::vector<Rigidbody2D*> bodies_;
    size_t bodyHoles_ = 0;
    // Sorted on the ranks; ia and ib are the entries as they stand (moved with them when holes close).
    // A contact ended between passes (its collider removed) stays in place with a and b null
    // until the next pass drops it.
    std::vector<Pair> contacts_;
    size_t deadContacts_ = 0;
    // The contacts of each entry, by index into contacts_ in pair order (entry e's are
    // byEntry_[byEntryStart_[e] .. byEntryStart_[e + 1])); made when a collider with contacts
    // goes, good until contacts_ is made again.
    std::vector<uint32_t> byEntry_, byEntryStart_;
    bool byEntryKnown_ = false;
    void IndexContacts();
    std::vector<Pair> next_;                 // scratch: the contacts the pass leaves
    std::vector<std::vector<Swept>> bands_;  // scratch of the pass, kept for its capacity
    std::vector<Pair> entered_;              // scratch: pairs that are new this pass
    // Whether the pair is in contacts_ (by its ranks, which stay with a collider).
    bool InContacts(const Pair& p) const;
    std::vector<Found> events_;
    std::vector<Snap> snaps_;
    uint64_t nextOrder_ = 1;
};

}  // namespace eng
