/*
 * Moves a large piercing star through its life: Init resets it at size zero with its collider off,
 * GoMove launches it, and UpdateThis grows it and later looks for plants. Zombies and walls arrive
 * through TriggerEnter instead. Both paths add to HitNum, which decides when the star is spent,
 * and DestoryBullet ignores requests as long as CanPass holds.
 */
#include "plants/BigGreenStar.h"

#include <algorithm>
#include <cmath>

#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "plants/PlantBase.h"
#include "plants/Star.h"
#include "zombies/ZombieBase.h"

namespace {
template <class T>
bool Holds(const std::vector<eng::Ref<T>>& list, const T* item) {
    // Compares the objects behind the handles, so a handle whose object is gone matches no live
    // target.
    return std::any_of(list.begin(), list.end(), [item](const eng::Ref<T>& r) { return r.Get() == item; });
}
}  // namespace

eng::Collider2D* BigGreenStar::Body() const { return gameObject()->GetComponent<eng::Collider2D>(); }

void BigGreenStar::SetScale(float s) { transform()->SetLocalScale({s, s}); }

void BigGreenStar::Init(int attack, eng::Vec2 pos, int currLine, eng::Vec2 dirc, bool isHyp) {
    if (!sprite) sprite = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
    // Stars go back to a pool, so the hit lists, score and phase of the last flight must be wiped
    // here.
    hitOverGrids.clear();
    hitOverZombies.clear();
    HitNum = 0;
    isHypno = isHyp;
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
    StartX = pos.x;
    Dirction = dirc;
    CurrLine = currLine;
    if (eng::Collider2D* body = Body()) body->SetEnabled(false);
    SetVelocity({0.0f, 0.0f}, 0.0f);
    attackValue = attack;
    isHit = false;
    HangUnderYard(pos);
    CanPass = true;
    Scale = 0.0f;
    SetScale(0.0f);
}

void BigGreenStar::GoMove() {
    SetVelocity(Dirction, kSpeed);
    if (eng::Collider2D* body = Body()) body->SetEnabled(true);
}

void BigGreenStar::SetSortingOrder(int sorting) {
    if (!sprite) sprite = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetSortingOrder(sorting);
}

void BigGreenStar::DestoryBullet() {
    if (CanPass) return;  // nothing ends it while it still passes through
    PushToPool(GameConf::Get().BigGreenStar);
}

void BigGreenStar::HitEff() {
    if (eng::GameObject* p = PoolManager::Instance().GetObj(GameConf::Get().StarParticle)) {
        p->transform()->SetPosition(position());
        if (auto* group = p->GetComponent<eng::SortingGroup>())
            group->SetSortingOrder(sprite ? sprite->sortingOrder() : 0);
    }
    // HitNum 1 gives 3.0 - 0.3 = 2.7. Scale itself stays at 3, so UpdateThis does not take the
    // shrunken star for one still growing.
    if (!CanPass) SetScale(kFullScale - 0.3f * static_cast<float>(HitNum));
}

void BigGreenStar::UpdateThis() {
    if (eng::SpriteRenderer* s = sprite.Get())
        s->transform()->SetRotation(s->transform()->rotation() + kSpinPerFrame);
    // At 3 per second full size takes one second; until then the return skips the map and plant
    // checks.
    if (Scale < kFullScale) {
        Scale = std::min(kFullScale, Scale + kGrowPerSecond * eng::Time::deltaTime());
        SetScale(Scale);
        return;
    }
    if (isHit) return;
    // Only the distance along x counts. The score restarts at 0, but the hit lists stay, so a
    // target struck while passing is not hurt again.
    if (CanPass && std::fabs(position().x - StartX) > kPassDistance) {
        HitNum = 0;
        CanPass = false;
    }
    MapManager* maps = MapManager::Instance();
    if (!maps || !maps->GetCurrMap(position())) {
        // Off the map this has no effect during the passing phase; the star just flies on.
        DestoryBullet();
        return;
    }
    // A negative CurrLine means no fixed line, so the cell is found from the position alone.
    Grid* grid =
        CurrLine < 0 ? maps->GetGridByWorldPos(position()) : maps->GetGridByWorldPos(position(), CurrLine);
    if (!grid || Holds(hitOverGrids, grid)) return;
    PlantBase* plant = grid->currPlantBase.Get();
    if (!plant || !MayHurt(plant)) return;
    const eng::Vec2 d = plant->transform()->position() - position();
    if (std::sqrt(d.x * d.x + d.y * d.y) >= Star::kPlantReach) return;
    // Noted only once the plant is within reach, so a cell entered at its edge is tried again next
    // frame.
    hitOverGrids.emplace_back(grid);
    plant->Hurt(static_cast<float>(attackValue), Dirction, nullptr, false);
    HitEff();
    PlaySplat();
    HitNum += 3;
    // One plant scores 3 and leaves the star flying; a plant and two zombies make 5 and end it.
    if (HitNum > 4) DestoryBullet();
}

void BigGreenStar::TriggerEnter(eng::Collider2D* collision) {
    if (isHit || !collision) return;
    if (collision->CompareTag("Zombie")) {
        ZombieBase* zombie = ZombieOf(collision, true, true);
        if (!zombie || Holds(hitOverZombies, zombie)) return;
        hitOverZombies.emplace_back(zombie);
        // Hurt may remove the zombie, so it is held by handle and dazed only if it still exists.
        eng::Ref<ZombieBase> hit = zombie;
        zombie->Hurt(attackValue, Dirction, true, true);
        if (ZombieBase* z = hit.Get()) z->Dizzy(kDizzySeconds, false);
        HitNum += 1;
        HitEff();
        if (HitNum > 4) DestoryBullet();
    } else if (WallStops(collision)) {
        PlaySplat();
        HitEff();
        DestoryBullet();
    }
}

void BigGreenStar::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<BigGreenStar>("BigGreenStar")
        .Field("light2", &BigGreenStar::light2)
        .Field("sprite", &BigGreenStar::sprite);
}
