/*
 * Moves a piercing shot through two separate hit paths that share one score, HitNum. UpdateThis
 * polls each tick for the aimed balloon and for plants in the lane, while TriggerEnter handles
 * zombies and walls as colliders report them. Init must run before each flight, because it empties
 * the hit lists and score that the previous flight left on a pooled object.
 */
#include "plants/Thron.h"

#include <algorithm>
#include <cmath>

#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/BalloonTarget.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"

namespace {
template <class T>
bool Holds(const std::vector<eng::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const eng::Ref<T>& r) { return r.Get() == item; });
}
}  // namespace

void Thron::Init(int attack, eng::Vec2 pos, int currLine, eng::Vec2 dirct, int sortOrder, bool isHyp,
                 ZombieBase* zombie) {
    SetSortingOrder(sortOrder);
    isHypno = isHyp;
    eng::Vec2 scale = transform()->localScale();
    // Taking the absolute value first drops any mirroring left from an earlier flight, so a
    // leftward shot always ends with a negative x scale.
    scale.x = std::fabs(scale.x);
    if (dirct.x < 0.0f) scale.x = -scale.x;
    transform()->SetLocalScale(scale);
    hitOverGrids.clear();
    hitOverZombies.clear();
    HitNum = 0;
    // The cast also yields null for a null zombie, so any other target leaves the balloon branch
    // of UpdateThis idle.
    TargetZombie = dynamic_cast<BalloonTarget*>(zombie) ? zombie : nullptr;
    Launch(pos, dirct, currLine, isHyp, attack, kSpeed, false);
}

void Thron::SetSortingOrder(int sorting) {
    if (!sprite) sprite = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetSortingOrder(sorting);
    ShadowOrder(sorting);
}

void Thron::DestoryBullet() { PushToPool(GameConf::Get().Thron); }

void Thron::UpdateThis() {
    if (isHit) return;
    if (OffBoard()) {
        DestoryBullet();
        return;
    }
    if (ZombieBase* target = TargetZombie.Get()) {
        const auto* balloon = dynamic_cast<const BalloonTarget*>(target);
        // Lane, flight and health are checked again on each update, since the target can change
        // after launch.
        if (target->CurrLine() == CurrLine && balloon && balloon->IsFly() && target->Hp() > 0 &&
            std::fabs(target->Position().x - position().x) < kBalloonReach) {
            target->Hurt(attackValue, {0.0f, 0.0f}, true, true);
            DestoryBullet();
            return;
        }
    }
    PlantBase* plant = LanePlantHit();
    if (!plant) return;
    // Plants are remembered by cell, not by plant, so a second plant in the same cell is passed
    // over.
    Grid* grid = plant->currGrid();
    if (Holds(hitOverGrids, grid)) return;
    hitOverGrids.emplace_back(grid);
    plant->Hurt(static_cast<float>(attackValue), Dirction, nullptr, false);
    PlaySplat();
    // Two plants give 6 and end the flight, as do one plant and two zombies (3 + 1 + 1 = 5).
    HitNum += 3;
    if (HitNum >= 5) DestoryBullet();
}

void Thron::TriggerEnter(eng::Collider2D* collision) {
    if (isHit || !collision) return;
    if (collision->CompareTag("Zombie")) {
        ZombieBase* zombie = ZombieOf(collision, true);
        if (!zombie || Holds(hitOverZombies, zombie)) return;
        hitOverZombies.emplace_back(zombie);
        zombie->Hurt(attackValue, {0.0f, 0.0f}, true, true);
        HitNum += 1;
        if (HitNum > 4) DestoryBullet();
    } else if (WallStops(collision)) {
        // Set before pooling so that both hit paths return early from here on.
        isHit = true;
        DestoryBullet();
    }
}

void Thron::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<Thron>("Thron").Field("sprite", &Thron::sprite);
}
