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

    // Whether the last trigger pass left the two in contact (and nothing ended it since).
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    size_t colliderCount() const { return entries_.size() - holes_; }
    size_t contactCount() const { return contacts_.size(); }

private:
    enum class Event : uint8_t { Enter, Stay, Exit };
    struct Entry {
        Collider2D* c = nullptr;  // null once removed; the hole goes at the next pass
        GameObject* go = nullptr;
        Aabb box;
        Shape2D shape;
        uint64_t key = 0;  // rank of the collider: object serial, then place on the object
        // Its object's active and enabled behaviours, found again when the object's flags move on.
        std::vector<Behaviour*> takers;
        uint32_t takersVersion = 0;
        bool takersKnown = false;
        bool stays = true;  // some taker may take stays (false only once all were seen not to)
        // Its contacts as the lower collider in contacts_ (valid while stamp is the index's).
        uint32_t indexStamp = 0, firstContact = 0, lowerContacts = 0;
        // What its events carry, read once a pass.
        Ref<Collider2D> ref;
        uint32_t epoch = 0, life = 0;
        bool usable = false;
        bool child = false;  // has a parent: only then can the pair be parent and child
    };
    // a is the collider with the lower rank (object serial, then collider order); pairs sort by
    // the two ranks.
    struct Pair {
        uint64_t ka = 0, kb = 0;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        uint32_t ia = 0, ib = 0;  // entries of a and b in the pass that found the pair
        bool operator<(const Pair& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
    };
    // A collider's bounds in one band, packed for the sweep.
    struct BandItem {
        float minX, maxX, minY, maxY;
        uint64_t serial;  // of the object
        uint32_t entry;
        int firstBand;
        bool plain;  // a box (radius 0) on a root object: bounds that meet are a contact
    };
    // An event as the pass found it. Its entries are used as they stand while nothing in the
    // World has changed since (see World::changeCount); after a change the handles, epochs and
    // lives decide what is still delivered.
    struct Pending {
        uint32_t ia = 0, ib = 0;  // entries of the pass
        Ref<Collider2D> ra, rb;
        uint32_t ea = 0, eb = 0;
        uint32_t la = 0, lb = 0;  // lives of the two trees when the pass found the event
        Event kind = Event::Enter;
    };

    static bool Usable(const Collider2D* c);
    static Pair MakePair(const Entry& x, uint32_t ix, const Entry& y, uint32_t iy);
    void TestPair(uint32_t ix, uint32_t iy);
    // Brings the entries and the sweep order up to date; false when no collider moved, changed or came or
    // went since the last pass (its contacts then stand as they were).
    bool RefreshSweepList();
    void FindPairs();
    void Dispatch(Event kind, Ref<Collider2D> a, Ref<Collider2D> b, uint32_t la = 0, uint32_t lb = 0,
                  const Pending* found = nullptr);
    static void Deliver(GameObject* obj, Event kind, const Ref<Collider2D>& other,
                        const Pending* found = nullptr);
    // The same from the object's component at index first on.
    static void DeliverFrom(GameObject* obj, size_t first, Event kind, const Ref<Collider2D>& other,
                            const Pending* found);
    // Whether the contact an event was found for still stands (neither collider removed since).
    static bool ContactLive(const Pending& e);
    // The World's and this service's change counters as a pass found its events.
    struct Stamp {
        uint64_t world = 0, physics = 0;
    };
    // Delivery while nothing has changed since the pass found the event; falls back to the
    // checked path from the first callback that changed something.
    void DeliverFast(const Pending& e, const Stamp& stamp);
    bool Unchanged(const Stamp& s) const;
    std::vector<Collider2D*> Query(const Shape2D& probe, std::string_view tag) const;

    World* world_ = nullptr;  // the World this service belongs to (known from the first collider)
    uint64_t changes_ = 0;    // colliders registered and removed, and every pass begun
    Stamp lastPass_;          // both counters when a pass last found its pairs

    // The usable and unusable colliders, each at its collider's sweepIndex_ (places move only
    // when removals are closed up at a pass), and their order on min x for the sweep.
    std::vector<Entry> entries_;
    struct SweepItem {
        float minX;
        uint32_t entry;
    };
    std::vector<SweepItem> order_;
    std::vector<uint32_t> remap_;  // scratch: old entry to new when holes close
    size_t holes_ = 0;
    size_t added_ = 0;  // appended since the last pass, still unsorted
    std::vector<Rigidbody2D*> bodies_;
    size_t bodyHoles_ = 0;
    std::vector<Pair> contacts_;                // sorted
    std::vector<Pair> found_;                   // scratch of the pass
    std::vector<Pair> next_;                    // scratch: the contacts the pass leaves
    std::vector<std::vector<BandItem>> bands_;  // scratch of the pass, kept for its capacity
    // Contacts are looked up through their lower collider: contacts_ is sorted on it, so each
    // collider's contacts as the lower one sit together, and its entry keeps where.
    bool indexStale_ = false;  // contacts_ changed outside a pass
    uint32_t indexStamp_ = 0;
    std::vector<uint32_t> seen_;  // per contact of the last pass: 1 + its index in found_, or 0
    std::vector<Pair> entered_;   // scratch: pairs that are new this pass
    void IndexContacts(bool fresh);
    int64_t FindContact(uint32_t ia, const Collider2D* b) const;
    std::vector<Pending> events_;
    uint64_t nextOrder_ = 1;
};

}  // namespace eng
