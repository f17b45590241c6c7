#pragma once
#include "core/AudioConf.h"
#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Collider2D;
class SpriteRenderer;
class World;
}  // namespace eng
class PlantBase;
class ZombieBase;

// What a catapult plant aims at: the nearest enemy zombie or plant ahead in its lane.
struct PultTarget {
    PlantBase* plant = nullptr;
    ZombieBase* zombie = nullptr;
    explicit operator bool() const { return plant || zombie; }
};

// The base of the shots the catapult plants lob over the lane: a quadratic Bezier arc from the
// launch point to one target (a zombie or a plant of the other side), which it follows while the
// target lives. A lost target (dead, gone back to the pool, body collider off) fixes the end point
// 1 below where it was last seen; the lob then lands there and deals no direct damage. It is not
// a straight projectile: no rigid body, no lane rule, no portals, walls or other units stop it.
//
// A pooled copy of its kind's template: a sprite renderer and a trigger collider on the root. The
// plant takes it from the pool and calls Init at once. Every spent path (arrival, fall, contact
// with the target) runs HitEvent exactly once and then hands the lob back to the pool.
class BulletPult : public eng::Behaviour {
public:
    // --- data, in declared order ---------------------------------------------------------
    eng::Ref<PlantBase> targetplant;    // the plant aimed at, or none
    eng::Ref<ZombieBase> targetzombie;  // the zombie aimed at, or none
    eng::Vec2 startPos{};
    eng::Vec2 midPos{};
    eng::Vec2 lastTargetPos{};  // where it lands
    eng::Vec2 zombieDeadPos{};  // the target's last known position
    float percent = 0.0f;
    float percentSpeed = 0.0f;
    bool isHit = false;       // spent: the frame step and the contacts do nothing
    bool targetDead = false;  // the end point is fixed from now on
    bool isHypno = false;
    float rotationNum = 0.0f;  // spin, degrees per frame
    int attackValue = 0;
    eng::Ref<eng::SpriteRenderer> sprite;  // the root's picture

    // The shortest distance a flight is timed for: max(distance, 6) / Speed seconds.
    static constexpr float kMinFlight = 6.0f;
    // Below the start by more than this, a lob has come down without arriving.
    static constexpr float kFallDepth = 1.6f;

    // --- virtual operations, in slot order ----------------------------------------------
    // Arc speed in world units per second.
    virtual float Speed() const = 0;
    // A direct hit on a plant plays a splat sound. Base: false.
    virtual bool NeedPeaAudio() const { return false; }
    // The template the lob comes from and goes back under.
    virtual const TemplateRef& Prefab() const = 0;
    // The kind's landing effect, called once per flight: with the struck or lost target zombie,
    // or null (a plant target, a fall); sortOrder is the lob's own sorting order.
    virtual void HitEvent(ZombieBase* zombie, int sortOrder) = 0;

    // Launches a lob just taken from the pool: at `plant` when given, else at `zombie`.
    void Init(PlantBase* plant, ZombieBase* zombie, eng::Vec2 pos, int attack, int sortOrder, bool isHyp);
    // Back to the pool under Prefab.
    void Destroy();
    // The frame step (called from Update while the lob is active).
    void Step(float dt);
    int SortOrder() const;
    eng::Vec2 position() const;

    // Side rule: a lob hurts zombies of its own side and plants of the other.
    bool MayHurt(const ZombieBase* zombie) const;
    bool MayHurt(const PlantBase* plant) const;

    // Binds the five lob kinds for the World's templates.
    static void RegisterClasses(eng::World& world);

protected:
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // One of the three splat sounds at the lob.
    void PlaySplat() const;
    // One of two effect sounds at the lob, with equal chance.
    void PlayOneOf(const AudioClipRef& a, const AudioClipRef& b) const;

private:
    void Track();
    void LoseTarget();
    void DirectHit();
};

// The catapult plants' shared steps (cabbage-, kernel-, melon- and winter melon-pult; PultBase).
namespace Pult {
// The target check: the nearest zombie ahead in the lane with its body on, else the nearest
// plant of the other side ahead. No range limit.
bool HaveTarget(const PlantBase& plant);
// The firing choice: both candidates, the plant only when strictly nearer in x (a tie goes to
// the zombie).
PultTarget ChooseTarget(const PlantBase& plant);
// Throw or Throw2 at the plant.
void ThrowAudio(const PlantBase& plant);
// A lob of `tmpl` from the pool at the target, launched from the plant's position + offset
// (x mirrored and the facing-left rotation for a plant facing left unless `mirror` is false).
BulletPult* Launch(PlantBase& plant, const PultTarget& target, const TemplateRef& tmpl, eng::Vec2 offset,
                   float rotRight, float rotLeft, int damage, bool mirror = true);
// The lane of the plant's cell (-1 without one).
int Line(const PlantBase& plant);
}  // namespace Pult
