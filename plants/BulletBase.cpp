/*
 * Carries out the shared life of a straight projectile: set-up, flight, contact tests, portal
 * passage and return to the pool. Launch writes the lane, side and direction that the later tests
 * read. Update then keeps the shot level over its lane's ground before the kind's own UpdateThis
 * runs. A trigger contact goes to the kind's TriggerEnter first, and to PortalStep only if the
 * projectile is still active afterwards. Because a portal rewrites CurrLine, lane tests made after
 * the passage use the new lane.
 */
#include "plants/BulletBase.h"

#include <cmath>

#include "board/MapBase.h"
#include "board/MapWall.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "plants/Splat.h"
#include "zombies/ZombieBase.h"

BulletHooks* BulletHooks::Find() {
    eng::World* w = eng::World::Current();
    return w ? w->FindService<BulletHooks>() : nullptr;
}

BulletHooks& BulletHooks::Of(eng::World& world) { return world.Service<BulletHooks>(); }

// The lookup runs only while the reference is empty, so a reused copy keeps the body it found
// earlier.
void BulletBase::FindBody() {
    if (!rigibody) rigibody = gameObject()->GetComponent<eng::Rigidbody2D>();
}

eng::Vec2 BulletBase::position() const { return transform()->position(); }

void BulletBase::SetVelocity(eng::Vec2 dirct, float speed) {
    FindBody();
    eng::Rigidbody2D* body = rigibody.Get();
    if (!body) return;
    body->SetVelocity({0.0f, 0.0f});
    const float len = std::sqrt(dirct.x * dirct.x + dirct.y * dirct.y);
    // Guards the division below; the body has already been stopped, so a direction this short
    // leaves it at rest. Otherwise a direction of (3, 4) at speed 10 has length 5 and gives a
    // velocity of (6, 8).
    if (len < 0.00001f) return;
    body->SetVelocity({dirct.x / len * speed, dirct.y / len * speed});
}

void BulletBase::HangUnderYard(eng::Vec2 pos) {
    MapManager* maps = MapManager::Instance();
    if (!maps) return;
    if (MapBase* map = maps->GetCurrMap(pos)) transform()->SetParent(map->transform(), true);
}

void BulletBase::Launch(eng::Vec2 pos, eng::Vec2 dirct, int line, bool hyp, int attack, float speed,
                        bool hang) {
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
    Dirction = dirct;
    CurrLine = line;
    isHypno = hyp;
    attackValue = attack;
    isHit = false;
    SetVelocity(dirct, speed);
    if (hang) HangUnderYard(pos);
    // Baseline for Update. GroundRise reads both the position and CurrLine, so this has to follow
    // their assignment; with values left from an earlier flight, the first Update could shift the
    // shot by an unrelated height.
    riseLine = line;
    groundRise = GroundRise();
}

float BulletBase::GroundRise() const {
    if (CurrLine < 0) return 0.0f;
    const MapManager* maps = MapManager::Instance();
    const MapBase* map = maps ? maps->GetCurrMap(position()) : nullptr;
    return map ? map->LaneRise(CurrLine, position().x) : 0.0f;
}

// The two overloads test the flag in opposite ways: a shot with isHypno false hurts zombies whose
// flag is false and plants whose flag is true.
bool BulletBase::MayHurt(const ZombieBase* zombie) const { return zombie && zombie->isHypno == isHypno; }

bool BulletBase::MayHurt(const PlantBase* plant) const { return plant && plant->isHypno != isHypno; }

ZombieBase* BulletBase::ZombieOf(eng::Collider2D* collision, bool searchParents, bool anyLane) const {
    if (!collision) return nullptr;
    eng::GameObject* obj = collision->gameObject();
    ZombieBase* zombie =
        searchParents ? obj->GetComponentInParent<ZombieBase>() : obj->GetComponent<ZombieBase>();
    if (!zombie) return nullptr;
    // It is the projectile's own -1 that anyLane lets through; a shot with a real lane still needs
    // the zombie to be in that same lane.
    const bool laneOk = zombie->CurrLine() == CurrLine || (anyLane && CurrLine == -1);
    if (!laneOk || !MayHurt(zombie)) return nullptr;
    return zombie;
}

PlantBase* BulletBase::LanePlantHit() const {
    MapManager* maps = MapManager::Instance();
    if (!maps || CurrLine < 0) return nullptr;
    const eng::Vec2 pos = position();
    // Only the cell under the shot in its own lane is looked at. With a cell centre at x 2.0, a
    // shot at 1.85 is close enough to hit, while one at 1.75 is not.
    Grid* grid = maps->GetGridByWorldPos(pos, CurrLine);
    if (!grid) return nullptr;
    PlantBase* plant = grid->currPlantBase.Get();
    if (!plant || !MayHurt(plant)) return nullptr;
    if (plant->IsLowPlant() && !isLow && !plant->CarryPlant && !plant->ProtectPlant) return nullptr;
    // A pea exactly 0.2 from the centre misses; the margin absorbs the float sums of positions.
    if (std::fabs(pos.x - grid->Position.x) >= kPlantHitDx - 1e-5f) return nullptr;
    return plant;
}

bool BulletBase::WallStops(eng::Collider2D* collision) const {
    if (!collision || !collision->CompareTag("Wall")) return false;
    const MapWall* wall = collision->gameObject()->GetComponent<MapWall>();
    // A collider tagged "Wall" without a MapWall component stops nothing.
    return wall && !wall->IsPass(Dirction);
}

bool BulletBase::OffBoard() const { return std::fabs(position().x) > kOffBoardX; }

void BulletBase::PushToPool(const TemplateRef& tmpl) {
    FindBody();
    if (eng::Rigidbody2D* body = rigibody.Get()) body->SetVelocity({0.0f, 0.0f});
    PoolManager::Instance().PushObj(tmpl, gameObject());
}

void BulletBase::HitEff(const TemplateRef& particle, int sortOrder) {
    // Set before the hand-back, so the projectile already counts as finished when DestoryBullet
    // runs.
    isHit = true;
    eng::Vec2 u{};
    FindBody();
    if (eng::Rigidbody2D* body = rigibody.Get()) {
        // The heading has to be read before DestoryBullet, since the return through PushToPool
        // zeroes the velocity. A resting body leaves u at zero, and the particle then appears
        // exactly at the projectile.
        const eng::Vec2 v = body->velocity();
        const float len = std::sqrt(v.x * v.x + v.y * v.y);
        if (len > 0.0f) u = {v.x / len, v.y / len};
    }
    eng::Random& rng = world().random();
    // Both numbers are drawn even if the pool yields no particle, so each call advances the
    // World's random sequence equally. A shot flying right with r1 at 0.15 puts its particle 0.15
    // ahead.
    const float r1 = rng.Range(0.1f, 0.2f);
    const float r2 = rng.Range(0.1f, 0.2f);
    if (eng::GameObject* p = PoolManager::Instance().GetObj(particle)) {
        p->transform()->SetPosition(position() + eng::Vec2{u.x * r1, u.y * r2});
        if (auto* group = p->GetComponent<eng::SortingGroup>()) group->SetSortingOrder(sortOrder);
    }
    DestoryBullet();
}

void BulletBase::PlaySplat() const { Splat::PlayAt(world().random(), position()); }

void BulletBase::Update() {
    if (!gameObject()->activeInHierarchy()) return;
    if (!isHit && CurrLine >= 0) {
        // Level flight over the lane's ground: up the swamp front's step with it. A shot passed
        // to another lane by a portal takes that lane's ground as it finds it.
        const float rise = GroundRise();
        // Only the change in rise is applied: from 0.0 to 0.3 in the same lane lifts the shot by
        // 0.3.
        if (riseLine == CurrLine && rise != groundRise)
            transform()->SetPosition(position() + eng::Vec2{0.0f, rise - groundRise});
        riseLine = CurrLine;
        groundRise = rise;
    }
    // Runs even when isHit is set, so a kind's step has to test that flag itself.
    UpdateThis();
}

void BulletBase::OnTriggerEnter2D(eng::Collider2D* other) {
    // TriggerEnter may end this object's life, so self is tested before gameObject() is used
    // again.
    eng::Ref<BulletBase> self = this;
    TriggerEnter(other);
    // A contact that handed the projectile back to the pool ends its turn here.
    if (!self || !gameObject()->activeInHierarchy()) return;
    PortalStep(other);
}

void BulletBase::PortalStep(eng::Collider2D* other) {
    if (!other || !other->CompareTag("Portal") || CurrLine < 0) return;
    BulletHooks* hooks = BulletHooks::Find();
    if (!hooks || !hooks->findPortal) return;
    std::optional<PortalPass> portal = hooks->findPortal(other);
    if (!portal || portal->line != CurrLine) return;
    const eng::Vec2 pos = position();
    eng::Vec2 out{};
    // The first passage works from either side and comes out beyond the next portal: entering at x
    // 1.9 a portal at 2.0 whose partner stands at 5.0 leads to 5.2. Later passages need the shot
    // to be still short of the portal in its flight direction, so the exit portal does not send it
    // straight back.
    if (!FirstTp) {
        const float dx = pos.x > portal->position.x ? -0.2f : 0.2f;
        out = portal->nextPosition + eng::Vec2{dx, 0.0f};
        FirstTp = true;
    } else if (Dirction.x > 0.0f && pos.x < portal->position.x) {
        out = portal->nextPosition + eng::Vec2{0.2f, 0.0f};
    } else if (Dirction.x < 0.0f && pos.x > portal->position.x) {
        out = portal->nextPosition + eng::Vec2{-0.2f, 0.0f};
    } else {
        return;
    }
    transform()->SetPosition(out);
    // riseLine keeps the old lane here, which tells Update to take the new lane's rise as its
    // baseline without moving the shot. The order below follows the new lane: lane 2 gives 599.
    CurrLine = portal->nextLine;
    SetSortingOrder(CurrLine * 200 + 199);
}

// Expects the lane's top order, lane * 200 + 199. For lane 2, 599 becomes 412, which is 12 above
// the lane's base of 400.
void BulletBase::ShadowOrder(int sorting) {
    eng::Transform* t = transform()->Find("Shadow");
    if (!t) return;
    if (auto* r = t->gameObject()->GetComponent<eng::SpriteRenderer>())
        r->SetSortingOrder(sorting - 199 + 12);
}
