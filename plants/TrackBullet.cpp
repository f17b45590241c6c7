/*
 * Each update either looks for a target or moves along a curve towards the one it has.
 * GetTargetZombie picks a target, Aim fixes the start, bend and pace of the curve from the present
 * position, and later updates advance percent from 0 to 1 while the end point follows the target.
 * At 1 the target is hurt and the spike goes back to its pool. A lost target leads to a new search
 * and a new curve from the same spot, and lastPos supplies the direction for drifting and for the
 * rotation.
 */
#include "plants/TrackBullet.h"

#include <cmath>

#include "board/MapBase.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "plants/BalloonTarget.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
constexpr float kPi = 3.14159265358979f;
}

void TrackBullet::Init(eng::Vec2 pos, int attack, bool isHyp) {
    percent = 0.0f;
    isHit = false;
    isHypno = isHyp;
    targetplant = nullptr;
    targetzombie = nullptr;
    attackValue = attack;
    startPos = pos;
    // This gives a spike without a target a direction to drift in: from one unit left and below,
    // the step is (1, 1), so it heads up and to the right at about 2.12 units per second on each
    // axis.
    lastPos = pos - eng::Vec2{1.0f, 1.0f};
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
    transform()->SetRotation(0.0f);
    if (MapManager* maps = MapManager::Instance())
        if (MapBase* map = maps->GetCurrMap(pos)) transform()->SetParent(map->transform(), true);
}

eng::Vec2 TrackBullet::GetMiddlePosition(eng::Vec2 a, eng::Vec2 b) {
    // The second term is the chord turned a quarter to the left and scaled by kBend. From (0, 0)
    // to (4, 0) the middle is (2, 0), the offset (0, 0.6) and the control point (2, 0.6).
    return eng::Vec2{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f} +
           eng::Vec2{kBend * (a.y - b.y), kBend * (b.x - a.x)};
}

bool TrackBullet::Targetable(const ZombieBase* z) {
    if (!z || !z->gameObject()->activeInHierarchy() || z->Hp() <= 0) return false;
    const eng::CapsuleCollider2D* body = z->capsuleCollider2D.Get();
    // A balloon zombie counts even with its body collider off; others need the collider enabled.
    return (body && body->isActiveAndEnabled()) || dynamic_cast<const BalloonTarget*>(z) != nullptr;
}

void TrackBullet::GetTargetZombie() {
    const eng::Vec2 pos = transform()->position();
    ZombieBase* bestZombie = nullptr;
    if (const ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetAllZombies(pos, isHypno, false)) {
            if (!Targetable(z)) continue;
            const float x = z->Position().x;
            // A hypnotised spike takes the largest x, a normal one the smallest. On equal x the
            // zombie found first stays.
            if (!bestZombie || (isHypno ? x > bestZombie->Position().x : x < bestZombie->Position().x))
                bestZombie = z;
        }
    // Any targetable zombie wins over all plants, so plants are searched just when no zombie was
    // found.
    if (bestZombie) {
        targetzombie = bestZombie;
        return;
    }
    PlantBase* bestPlant = nullptr;
    if (const MapManager* maps = MapManager::Instance())
        for (PlantBase* p : maps->GetAllPlant(pos, !isHypno)) {
            if (p->Hp() <= 0) continue;
            const float x = p->transform()->position().x;
            if (!bestPlant || (isHypno ? x > bestPlant->transform()->position().x
                                       : x < bestPlant->transform()->position().x))
                bestPlant = p;
        }
    targetplant = bestPlant;
}

void TrackBullet::Aim(eng::Vec2 target) {
    percent = 0.0f;
    startPos = transform()->position();
    const eng::Vec2 d = target - startPos;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    // The pace is a share of the curve per second: a chord of 8 units gives 4 / 8 = 0.5, so the
    // spike arrives after 2 seconds. The fallback avoids a division by nearly zero when the spike
    // already sits on its target.
    percentSpeed = dist > 1e-4f ? kCurveSpeed / dist : 1e4f;
    lastTargetPos = target;
    midPos = GetMiddlePosition(startPos, target);
}

void TrackBullet::Update() {
    if (isHit) return;
    // Stale targets are dropped before anything else, so that the same update can search again and
    // the code below never steers towards a pooled or dead object.
    if (ZombieBase* z = targetzombie.Get(); z && !Targetable(z)) targetzombie = nullptr;
    if (PlantBase* p = targetplant.Get(); p && (!p->gameObject()->activeInHierarchy() || p->Hp() <= 0))
        targetplant = nullptr;
    const float dt = eng::Time::deltaTime();
    eng::Vec2 pos = transform()->position();
    if (!targetzombie && !targetplant) {
        // An update that finds a target just aims; the movement along the curve begins with the
        // next one.
        GetTargetZombie();
        if (ZombieBase* z = targetzombie.Get()) {
            Aim(z->Position());
        } else if (PlantBase* p = targetplant.Get()) {
            Aim(p->transform()->position());
        } else {
            const eng::Vec2 d = pos - lastPos;
            const float len = std::sqrt(d.x * d.x + d.y * d.y);
            // The old position has to be saved before the step, so that the next update's
            // difference is this step and the drift keeps its direction.
            lastPos = pos;
            if (len > 0.0f) {
                pos = pos + eng::Vec2{d.x / len * kDriftSpeed * dt, d.y / len * kDriftSpeed * dt};
                transform()->SetPosition(pos);
            }
        }
    } else {
        // percentSpeed is not recomputed when the target moves. The arrival time stays as set in
        // Aim, and the spike covers more or less ground per second instead.
        percent += percentSpeed * dt;
        lastTargetPos = targetzombie ? targetzombie->Position() : targetplant->transform()->position();
        lastPos = pos;
        // Only the end point follows the target; the start and the control point stay as Aim set
        // them.
        pos = MyTool::Bezier(percent, startPos, midPos, lastTargetPos);
        transform()->SetPosition(pos);
        transform()->SetZ(0.0f);
        if (percent >= 1.0f) {
            if (ZombieBase* z = targetzombie.Get())
                z->Hurt(attackValue, {0.0f, 0.0f}, true, true);
            else if (PlantBase* p = targetplant.Get())
                p->Hurt(static_cast<float>(attackValue), {0.0f, 0.0f}, nullptr, false);
            // Stops further updates from hurting the target again; Init clears it for the next
            // use.
            isHit = true;
            Destroy();
            return;
        }
    }
    MapManager* maps = MapManager::Instance();
    if (!maps || !maps->GetCurrMap(pos)) {
        Destroy();
        return;
    }
    // The vector points backwards, so half a turn is added to face the direction of travel. A step
    // to the right gives (-1, 0), an angle of 180 and a rotation of 360 degrees. With no step the
    // old rotation stays, as no angle could be taken.
    const eng::Vec2 back = lastPos - pos;
    if (back.x != 0.0f || back.y != 0.0f)
        transform()->SetRotation(std::atan2(back.y, back.x) * 180.0f / kPi + 180.0f);
}

void TrackBullet::Destroy() {
    // The targets are released so that a parked spike holds no references to them.
    targetzombie = nullptr;
    targetplant = nullptr;
    PoolManager::Instance().PushObj(GameConf::Get().CattailBullet, gameObject());
}

void TrackBullet::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<TrackBullet>("TrackBullet");
}
