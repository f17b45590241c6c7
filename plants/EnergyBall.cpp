/*
 * Moves a piercing ball that remembers whom it has hurt. Plants are found by a lane check on each
 * update and remembered by their cell, zombies arrive through trigger contacts and are remembered
 * themselves. Neither kind of hit sets isHit, so the ball keeps going until a wall or the edge
 * sends it back to the pool.
 */
#include "plants/EnergyBall.h"

#include <algorithm>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"

namespace {
// Compares by identity with a linear search. Callers rule out a null item first, since an empty
// reference in the list could match it.
template <class T>
bool Holds(const std::vector<eng::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const eng::Ref<T>& r) { return r.Get() == item; });
}
}  // namespace

void EnergyBall::Init(int attack, eng::Vec2 pos, int currLine, eng::Vec2 dirct, int sortOrder, bool isHyp) {
    SetSortingOrder(sortOrder);
    Launch(pos, dirct, currLine, isHyp, attack, kSpeed);
    // The ball is pooled, so the lists of the previous flight must go, or units hit then would be
    // spared now.
    hitOverGrids.clear();
    hitOverZombies.clear();
    BaseInit();
}

void EnergyBall::SetSortingOrder(int sorting) {
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetSortingOrder(sorting);
    if (eng::SpriteRenderer* m = MidBall.Get()) m->SetSortingOrder(sorting + 1);
    ShadowOrder(sorting);
}

void EnergyBall::DestoryBullet() {
    StopAllRoutines();
    PushToPool(GameConf::Get().EnergyBall);
}

void EnergyBall::UpdateThis() {
    if (isHit) return;
    if (OffBoard()) {
        DestoryBullet();
        return;
    }
    if (PlantBase* plant = LanePlantHit()) {
        Grid* grid = plant->currGrid();
        // The memory is per cell: once a plant on a cell is hurt, another plant on the same cell
        // is passed over by this ball. A plant without a cell is not hurt at all.
        if (grid && !Holds(hitOverGrids, grid)) {
            hitOverGrids.emplace_back(grid);
            plant->Hurt(static_cast<float>(attackValue), Dirction, nullptr, false);
            PlaySplat();
        }
    }
    if (eng::SpriteRenderer* s = sprite.Get())
        s->transform()->SetRotation(s->transform()->rotation() + kSpinPerFrame);
}

void EnergyBall::TriggerEnter(eng::Collider2D* collision) {
    if (isHit || !collision) return;
    if (collision->CompareTag("Zombie")) {
        ZombieBase* zombie = ZombieOf(collision, true);
        // Leaving before the sound and the damage keeps a repeated contact with the same zombie
        // silent and harmless.
        if (!zombie || Holds(hitOverZombies, zombie)) return;
        if (AudioManager* audio = AudioManager::Instance()) {
            const AudioConf& conf = AudioConf::Get();
            const eng::Vec2 at = position();
            audio->PlayEFAudio(world().random().Range(0, 2) == 0 ? conf.zizzle1 : conf.zizzle2, at.x, at.y);
        }
        hitOverZombies.emplace_back(zombie);
        zombie->BoomHurt(attackValue, true);
    } else if (WallStops(collision)) {
        // Set before the return to the pool, so further contacts and updates of this flight do
        // nothing.
        isHit = true;
        DestoryBullet();
    }
}

void EnergyBall::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<EnergyBall>("EnergyBall")
        .Field("MidBall", &EnergyBall::MidBall)
        .Field("sprite", &EnergyBall::sprite);
}
