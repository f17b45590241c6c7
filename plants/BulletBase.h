#pragma once
#include <functional>
#include <optional>

#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/WorldService.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
class GameObject;
}  // namespace eng
class ZombieBase;
class PlantBase;
struct Grid;

// What a projectile needs to know of a portal it entered: where the portal and the next one of
// its group stand, and the lanes of their cells. Portals fill the slot below when they land.
struct PortalPass {
    eng::Vec2 position{};      // the entered portal
    int line = -1;             // lane of the entered portal's cell
    eng::Vec2 nextPosition{};  // the next portal of the group
    int nextLine = -1;         // lane of the next portal's cell
};

struct BulletHooks : eng::WorldService {
    static BulletHooks* Find();
    static BulletHooks& Of(eng::World& world);
    // The portal that owns a collider tagged "Portal"; empty when there is none (then nothing
    // passes). Empty slot: no portals in this World.
    std::function<std::optional<PortalPass>(eng::Collider2D* portal)> findPortal;
};

// The base of every projectile that flies straight at constant speed (peas, stars, thorns, the
// energy ball, the spore puff). A projectile is a pooled copy of its kind's template, with a
// Rigidbody2D and a trigger collider on its root. Its shooter takes it from the pool and calls the
// kind's Init at once; it hands itself back through DestoryBullet.
//
// Each frame while active it runs UpdateThis; each trigger enter runs TriggerEnter and then the
// portal step for the same collider. A kind's Init uses Launch for the shared set-up (in the
// kind's own order where it differs) and ends with BaseInit where its kind clears the portal mark.
class BulletBase : public eng::Behaviour {
public:
    // --- data, in declared order ---------------------------------------------------------
    eng::Ref<eng::Rigidbody2D> rigibody;  // found on the root at the first set-up
    bool isHit = false;                   // finished: every frame step and contact does nothing
    bool isHypno = false;                 // side, copied from the shooter
    bool isLow = false;                   // also hits low plants (the spore puff only)
    eng::Vec2 Dirction{};                 // as passed to the set-up, not normalised
    int attackValue = 0;
    int CurrLine = -1;  // the lane it belongs to; -1 any lane
    bool FirstTp = false;
    // The lane's ground rise under the projectile at its last step, and the lane it was taken in:
    // a lane-bound shot climbs and descends with a stepped lane's ground.
    float groundRise = 0.0f;
    int riseLine = -1;

    // The off-board limit of the pea kinds and the thorn: world |x| above it.
    static constexpr float kOffBoardX = 15.0f;
    // A lane-bound plant hit: |projectile x - cell x| below it.
    static constexpr float kPlantHitDx = 0.2f;

    // --- virtual operations, in slot order ----------------------------------------------
    // Puts the projectile's renderers on a sorting order (the shooters pass the lane's band).
    virtual void SetSortingOrder(int sorting) = 0;
    // Hands the projectile back to the pool under its kind's template.
    virtual void DestoryBullet() = 0;
    // The frame step, called every frame while active. Base: nothing.
    virtual void UpdateThis() {}
    // The contact handler, called for every trigger collider entered. Base: nothing.
    virtual void TriggerEnter(eng::Collider2D* collision) { (void)collision; }

    // Clears the portal mark (the pea kinds end their set-up with it).
    void BaseInit() { FirstTp = false; }

    // --- shared rules the kinds use ---------------------------------------------------------
    // Launch: position (z 0), direction, lane, side, damage, isHit cleared, velocity, and hung
    // under the yard at the start position when hang is set.
    void Launch(eng::Vec2 pos, eng::Vec2 dirct, int line, bool hyp, int attack, float speed,
                bool hang = true);
    // Velocity zero, then the normalised direction x speed (zero for a direction shorter than 1e-5).
    void SetVelocity(eng::Vec2 dirct, float speed);
    // Hangs the projectile under the yard that contains pos (stays put without one).
    void HangUnderYard(eng::Vec2 pos);
    // Side rule: may this projectile hurt that zombie / that plant?
    bool MayHurt(const ZombieBase* zombie) const;
    bool MayHurt(const PlantBase* plant) const;
    // The zombie owning a collider tagged "Zombie" (on its object, or also on its parents), when
    // it passes the lane rule (anyLane: -1 matches any lane) and the side rule; else null.
    ZombieBase* ZombieOf(eng::Collider2D* collision, bool searchParents, bool anyLane = false) const;
    // The plant test of the lane-bound kinds: the cell's main plant this projectile hits now, or
    // null. Low plants count only for low shots or when they carry a plant or have a protector.
    PlantBase* LanePlantHit() const;
    // True when a "Wall" collider refuses Dirction (the projectile is stopped).
    bool WallStops(eng::Collider2D* collision) const;
    // Hit effect: isHit, the particle from the pool placed a little ahead along the velocity on
    // the given sorting order, then DestoryBullet.
    void HitEff(const TemplateRef& particle, int sortOrder);
    // One of the three splat sounds at the projectile.
    void PlaySplat() const;
    // Past the off-board limit of the lane-bound kinds.
    bool OffBoard() const;
    eng::Vec2 position() const;
    // The portal step, run after TriggerEnter for the same collider (one tagged "Portal").
    void PortalStep(eng::Collider2D* other);

protected:
    void Update() final;
    void OnTriggerEnter2D(eng::Collider2D* other) final;
    // Hands this object back to the pool under tmpl.
    void PushToPool(const TemplateRef& tmpl);
    void FindBody();
    // The rise of the lane's ground under the projectile on its yard (MapBase::LaneRise).
    float GroundRise() const;
    // The ground shadow (child "Shadow", when the template has one) sits in the lane's band with
    // the plants' shadows, below the units.
    void ShadowOrder(int sorting);
};

namespace eng {
class World;
}
// Binds the straight projectiles and the hit and drop effect classes for the World's templates.
void RegisterProjectileClasses(eng::World& world);
