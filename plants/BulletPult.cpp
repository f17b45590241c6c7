/*
 * Flies lobbed shots along a curve to one target, and holds the steps by which catapult plants
 * pick that target and fire. Pult::Launch takes a shot from the pool and Init fixes its start,
 * side and pace; from then on Step follows the target each frame, advances percent from 0 to 1 and
 * places the object itself. A flight ends by arrival, by falling too low or by touching the
 * target's collider, and each of these runs HitEvent before Destroy. The frame step and the
 * contact handler share isHit and targetDead, so a spent shot does nothing more and one that lost
 * its target ignores contacts.
 */
#include "plants/BulletPult.h"

#include <algorithm>
#include <cmath>

#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "plants/Butter.h"
#include "plants/Cabbage.h"
#include "plants/CannonCob.h"
#include "plants/CobCannonTarget.h"
#include "plants/Kernal.h"
#include "plants/Melon.h"
#include "plants/PlantBase.h"
#include "plants/Splat.h"
#include "plants/Wintermelon.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
constexpr eng::Vec2 kDown{0.0f, -1.0f};
// From this progress on the control point of the arc stays where it is.
constexpr float kFixMidAt = 0.6f;
}  // namespace

// --- the flight -------------------------------------------------------------------------------

void BulletPult::Init(PlantBase* plant, ZombieBase* zombie, eng::Vec2 pos, int attack, int sortOrder,
                      bool isHyp) {
    targetplant = plant;
    // The plant takes precedence, so at most one handle is set, and Track and DirectHit need not
    // weigh one target against the other.
    targetzombie = plant ? nullptr : zombie;
    eng::Vec2 at = pos;
    if (plant)
        at = plant->transform()->position();
    else if (zombie)
        at = zombie->transform()->position();
    lastTargetPos = at;
    zombieDeadPos = at;
    isHypno = isHyp;
    percent = 0.0f;
    isHit = false;
    targetDead = false;
    attackValue = attack;
    startPos = pos;
    if (!sprite) sprite = gameObject()->GetComponent<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetSortingOrder(sortOrder);
    const float distance = eng::Vec2::Distance(lastTargetPos, startPos);
    // Progress per second, fixed for the whole flight even if the target moves. With a Speed of 3,
    // a distance of 9 gives 1/3 and lasts three seconds, while a distance of 2 is timed as 6 and
    // lasts two.
    percentSpeed = Speed() / std::max(distance, kMinFlight);
    midPos = MyTool::GetMiddlePosition(startPos, lastTargetPos);
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
    rotationNum = world().random().Range(2.0f, 3.0f);
    if (MapManager* maps = MapManager::Instance())
        if (MapBase* map = maps->GetCurrMap(pos)) transform()->SetParent(map->transform(), true);
    // Nothing aimed at: the end point is fixed from the start.
    if (!plant && !zombie) LoseTarget();
}

void BulletPult::Update() { Step(eng::Time::deltaTime()); }

void BulletPult::Step(float dt) {
    if (isHit) return;
    // Runs before the arrival test, so a target lost since the last frame takes no direct hit.
    if (!targetDead) Track();
    // The step that brings percent to 1 only places the lob at its end point; the landing is
    // handled one step later, after the target has been checked again.
    if (percent >= 1.0f) {
        if (!targetDead) DirectHit();
        // The handle is read afresh here, after the blow in DirectHit, rather than kept from
        // before it.
        HitEvent(targetzombie.Get(), SortOrder());
        Destroy();
        return;
    }
    // Started at y 2.0, a lob counts as fallen below y 0.4. The landing effect then gets null even
    // if the target is still alive, and no direct damage is dealt.
    if (position().y < startPos.y - kFallDepth) {
        HitEvent(nullptr, SortOrder());
        Destroy();
        return;
    }
    // The clamp keeps the curve from running past its end: 0.98 plus a step of 0.05 becomes 1.
    percent = std::min(percent + percentSpeed * dt, 1.0f);
    // The spin is per frame, but a paused game does not turn it.
    if (dt > 0.0f) transform()->SetRotation(transform()->rotation() - rotationNum);
    if (percent < kFixMidAt) midPos = MyTool::GetMiddlePosition(startPos, lastTargetPos);
    transform()->SetPosition(MyTool::Bezier(percent, startPos, midPos, lastTargetPos));
    transform()->SetZ(0.0f);
}

// Refreshes the end point from the living target, or gives the target up. The zombie is tested
// first, then the plant; when both handles read empty the target counts as lost.
void BulletPult::Track() {
    if (ZombieBase* z = targetzombie.Get()) {
        const eng::CapsuleCollider2D* body = z->capsuleCollider2D.Get();
        // A zombie whose body collider is off counts as lost even with health left.
        if (z->Hp() < 1 || !body || !body->enabled() || !z->gameObject()->activeInHierarchy()) {
            LoseTarget();
            return;
        }
        const eng::Vec2 at = z->transform()->position();
        // The aim is 0.5 above the zombie's position, while zombieDeadPos keeps the position
        // itself. For a zombie at y 1.0 the lob heads for 1.5; if the zombie is then lost,
        // LoseTarget moves the end point to 0.0.
        lastTargetPos = at + eng::Vec2{0.0f, 0.5f};
        zombieDeadPos = at;
        return;
    }
    if (PlantBase* p = targetplant.Get()) {
        if (p->Hp() <= 0.0f || p->isDead()) {
            LoseTarget();
            return;
        }
        lastTargetPos = p->transform()->position();
        zombieDeadPos = lastTargetPos;
        return;
    }
    // The target went back to the pool (its handle reads empty): it is lost where last seen.
    LoseTarget();
}

void BulletPult::LoseTarget() {
    if (targetDead) return;
    targetDead = true;
    lastTargetPos = zombieDeadPos + eng::Vec2{0.0f, -1.0f};
}

// Deals the arrival damage. The side is tested now and not at launch, so a target that changed
// sides during the flight is not hurt, and a plant spared this way makes no splat sound either.
void BulletPult::DirectHit() {
    if (PlantBase* p = targetplant.Get()) {
        if (!MayHurt(p)) return;
        p->Hurt(static_cast<float>(attackValue), kDown, nullptr, false);
        if (NeedPeaAudio()) PlaySplat();
        return;
    }
    ZombieBase* z = targetzombie.Get();
    if (z && z->gameObject()->activeInHierarchy() && MayHurt(z)) z->Hurt(attackValue, kDown, true, true);
}

// A lob aimed at a plant has an empty targetzombie and always returns early here, so it ends only
// through Step.
void BulletPult::OnTriggerEnter2D(eng::Collider2D* other) {
    if (isHit || targetDead || !other || !gameObject()->activeInHierarchy()) return;
    ZombieBase* z = targetzombie.Get();
    // Only the target's own body collider stops a lob; it flies through everything else.
    if (!z || other->gameObject() != z->gameObject() || !other->CompareTag("Zombie")) return;
    // Set before HitEvent, so that a further contact raised during the effect or the blow cannot
    // land the lob twice.
    isHit = true;
    // HitEvent may finish the zombie off, so the pointer is read again from this handle before the
    // direct damage. Note the order: on contact the effect comes before the damage, on arrival
    // after it.
    eng::Ref<ZombieBase> hit = z;
    HitEvent(z, SortOrder());
    z = hit.Get();
    if (z && z->gameObject()->activeInHierarchy() && MayHurt(z)) z->Hurt(attackValue, kDown, true, true);
    Destroy();
}

void BulletPult::Destroy() {
    // Arrival and fall come here without the mark; with it, the lob stays inert until the next
    // Init clears it.
    isHit = true;
    PoolManager::Instance().PushObj(Prefab(), gameObject());
}

int BulletPult::SortOrder() const {
    const eng::SpriteRenderer* s = sprite.Get();
    return s ? s->sortingOrder() : 0;
}

eng::Vec2 BulletPult::position() const { return transform()->position(); }

bool BulletPult::MayHurt(const ZombieBase* zombie) const { return zombie && zombie->isHypno == isHypno; }
bool BulletPult::MayHurt(const PlantBase* plant) const { return plant && plant->isHypno != isHypno; }

void BulletPult::PlaySplat() const { Splat::PlayAt(world().random(), position()); }

void BulletPult::PlayOneOf(const AudioClipRef& a, const AudioClipRef& b) const {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const eng::Vec2 at = position();
    audio->PlayEFAudio(world().random().Range(0, 2) == 0 ? a : b, at.x, at.y);
}

void BulletPult::RegisterClasses(eng::World& world) {
    world.templates().RegisterBehaviour<Cabbage>("Cabbage");
    world.templates().RegisterBehaviour<Kernal>("Kernal");
    world.templates().RegisterBehaviour<Butter>("Butter");
    world.templates().RegisterBehaviour<Melon>("Melon");
    world.templates().RegisterBehaviour<Wintermelon>("Wintermelon");
    CannonCob::RegisterClass(world);
    CobCannonTarget::RegisterClass(world);
}

// --- the catapult plants' shared steps ------------------------------------------------------------

namespace Pult {

int Line(const PlantBase& plant) {
    const Grid* g = plant.currGrid();
    return g ? g->Point.y : -1;
}

// Uses the same two searches with the same arguments as ChooseTarget, so check and choice agree
// unless the board changes in between.
bool HaveTarget(const PlantBase& plant) {
    const eng::Vec2 pos = plant.transform()->position();
    const int line = Line(plant);
    if (const ZombieManager* zm = ZombieManager::Instance())
        if (zm->GetZombieByLineMinDistance(line, pos, plant.isFacingLeft, plant.isHypno, true)) return true;
    if (const MapManager* maps = MapManager::Instance())
        if (maps->GetMinDisPlant(pos, line, plant.isFacingLeft, !plant.isHypno)) return true;
    return false;
}

PultTarget ChooseTarget(const PlantBase& plant) {
    const eng::Vec2 pos = plant.transform()->position();
    const int line = Line(plant);
    PultTarget t;
    if (const MapManager* maps = MapManager::Instance())
        t.plant = maps->GetMinDisPlant(pos, line, plant.isFacingLeft, !plant.isHypno);
    if (const ZombieManager* zm = ZombieManager::Instance())
        t.zombie = zm->GetZombieByLineMinDistance(line, pos, plant.isFacingLeft, plant.isHypno, true);
    // One candidate has to go, because Init would always take the plant if given both. From x 1, a
    // plant at 4 is 3 away and a zombie at 3.5 is 2.5 away, so the zombie stays.
    if (t.plant && t.zombie) {
        const float toPlant = std::fabs(t.plant->transform()->position().x - pos.x);
        const float toZombie = std::fabs(t.zombie->transform()->position().x - pos.x);
        if (toPlant < toZombie)
            t.zombie = nullptr;
        else
            t.plant = nullptr;
    }
    return t;
}

void ThrowAudio(const PlantBase& plant) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const AudioConf& conf = AudioConf::Get();
    const eng::Vec2 at = plant.transform()->position();
    audio->PlayEFAudio(plant.world().random().Range(0, 2) == 0 ? conf.Throw : conf.Throw2, at.x, at.y);
}

BulletPult* Launch(PlantBase& plant, const PultTarget& target, const TemplateRef& tmpl, eng::Vec2 offset,
                   float rotRight, float rotLeft, int damage, bool mirror) {
    // Tested before the pool is asked, so no object is taken out when there is nothing to aim at.
    if (!target) return nullptr;
    eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
    BulletPult* lob = obj ? obj->GetComponent<BulletPult>() : nullptr;
    if (!lob) return nullptr;
    // Detached from any earlier parent before it is turned and placed; Init then hangs it under
    // the yard at its start position, if there is one.
    obj->transform()->SetParent(nullptr, true);
    // mirror affects only the launch offset, turning (0.5, 1) into (-0.5, 1) for a plant facing
    // left. The rotation below follows the facing alone.
    const bool left = plant.isFacingLeft && mirror;
    obj->transform()->SetRotation(plant.isFacingLeft ? rotLeft : rotRight);
    const eng::Vec2 start = plant.transform()->position() + (left ? MyTool::ReverseX(offset) : offset);
    lob->Init(target.plant, target.zombie, start, damage, plant.GetBulletSortOrder(0), plant.isHypno);
    return lob;
}

}  // namespace Pult
