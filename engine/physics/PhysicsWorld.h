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
        uint64_t serial = 0;
        bool usable = false;
        bool child = false;  // has a parent: only then can the pair be parent and child
    };
    // a is the collider with the lower rank (object serial, then collider order); pairs sort by
    // the two ranks.
    struct Pair {
        uint64_t ka = 0, kb = 0;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool operator<(const Pair& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
    };
    // A collider's bounds in one band, packed for the sweep.
    struct BandItem {
        float minX, maxX, minY, maxY;
        uint32_t entry;
        int firstBand;
    };
    struct Pending {
        Event kind;
        Ref<Collider2D> a, b;
        uint32_t ea = 0, eb = 0;
        uint32_t la = 0, lb = 0;  // lives of the two trees when the pass found the event
    };

    static bool Usable(const Collider2D* c);
    static Pair MakePair(const Entry& x, const Entry& y);
    static uint64_t RankOf(const Collider2D* c);
    static bool TakesStay(const GameObject* go);
    void TestPair(const Entry& x, const Entry& y);
    void RefreshSweepList();
    void FindPairs();
    void Dispatch(Event kind, Ref<Collider2D> a, Ref<Collider2D> b, uint32_t la = 0, uint32_t lb = 0);
    static void Deliver(GameObject* obj, Event kind, const Ref<Collider2D>& other);
    std::vector<Collider2D*> Query(const Shape2D& probe, std::string_view tag) const;

    std::vector<Entry> entries_;  // the sweep list, kept sorted on box.min.x between passes
    size_t holes_ = 0;
    size_t added_ = 0;  // appended since the last pass, still unsorted
    std::vector<Rigidbody2D*> bodies_;
    size_t bodyHoles_ = 0;
    std::vector<Pair> contacts_;                // sorted
    std::vector<Pair> found_;                   // scratch of the pass
    std::vector<std::vector<BandItem>> bands_;  // scratch of the pass, kept for its capacity
    // Open-addressed index of contacts_ by its two colliders: the pass looks every found pair up
    // instead of sorting them all, since most contacts persist from one step to the next.
    struct Slot {
        const Collider2D* a = nullptr;
        const Collider2D* b = nullptr;
        uint32_t index = 0;
    };
    std::vector<Slot> slots_;
    bool indexStale_ = false;    // contacts_ changed outside a pass
    std::vector<uint8_t> seen_;  // per contact of the last pass: found again
    std::vector<Pair> entered_;  // scratch: pairs that are new this pass
    void IndexContacts();
    int64_t FindContact(const Collider2D* a, const Collider2D* b) const;
    std::vector<Pending> events_;
    uint64_t nextOrder_ = 1;
};

}  // namespace eng
