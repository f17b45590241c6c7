/*
 * Flies a spore puff from its launch to a hit, the end of its range or the edge of the map. Init
 * sets up the flight, UpdateThis then checks distance, map and plants in the lane, and
 * TriggerEnter deals with zombies and walls. Both do nothing once isHit is set, so a spent puff
 * takes no further part.
 */
#include "plants/ShroomPuff.h"

#include <cmath>

#include "core/GameConf.h"
#include "core/MapManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"

void ShroomPuff::Init(int attack, eng::Vec2 pos, int currLine, eng::Vec2 dirct, int sortOrder, bool NeedDis,
                      bool isHyp, bool IsLow) {
    SetSortingOrder(sortOrder);
    isLow = IsLow;
    needDis = NeedDis;
    // The range is measured from this launch point, not from the plant.
    createX = pos.x;
    Launch(pos, dirct, currLine, isHyp, attack, kSpeed);
    if (eng::Transform* trail = particle.Get()) {
        eng::Vec2 s = trail->localScale();
        // A pooled puff may still be mirrored from its last flight, so the sign is removed before
        // the new one is applied: a scale of -0.8 launched to the right becomes 0.8.
        s.x = std::fabs(s.x) * (dirct.x < 0.0f ? -1.0f : 1.0f);
        trail->SetLocalScale(s);
    }
    if (eng::SpriteRenderer* look = sprite.Get()) look->SetFlipX(dirct.x < 0.0f);
    BaseInit();
}

void ShroomPuff::SetSortingOrder(int sorting) {
    if (eng::Transform* trail = particle.Get())
        if (auto* group = trail->gameObject()->GetComponent<eng::SortingGroup>())
            group->SetSortingOrder(sorting);
    if (eng::SpriteRenderer* look = sprite.Get()) look->SetSortingOrder(sorting);
    ShadowOrder(sorting);
}

void ShroomPuff::DestoryBullet() {
    // Set before the puff goes back to the pool, so that a late update or contact is ignored.
    isHit = true;
    PushToPool(GameConf::Get().ShroomPuff);
}

void ShroomPuff::HitEff() {
    const eng::SpriteRenderer* look = sprite.Get();
    // The effect draws at the order Init gave the sprite, or at 0 without a sprite.
    BulletBase::HitEff(GameConf::Get().PuffParticle, look ? look->sortingOrder() : 0);
}

void ShroomPuff::UpdateThis() {
    if (isHit) return;
    const eng::Vec2 pos = position();
    // Without needDis this test is skipped, and a puff that hits nothing flies on until it leaves
    // the map.
    if (needDis && std::fabs(pos.x - createX) > kRange) {
        DestoryBullet();
        return;
    }
    const MapManager* maps = MapManager::Instance();
    if (!maps || !maps->GetCurrMap(pos)) {
        DestoryBullet();
        return;
    }
    if (PlantBase* plant = LanePlantHit()) {
        plant->Hurt(static_cast<float>(attackValue), Dirction, nullptr, false);
        HitEff();
        PlaySplat();
    }
}

void ShroomPuff::TriggerEnter(eng::Collider2D* collision) {
    if (isHit || !collision) return;
    if (collision->CompareTag("Zombie")) {
        ZombieBase* zombie = ZombieOf(collision, true);
        // A collider that yields no zombie leaves the puff flying.
        if (!zombie) return;
        zombie->Hurt(attackValue, Dirction, true, true);
        HitEff();
    } else if (WallStops(collision)) {
        PlaySplat();
        HitEff();
    }
}

void ShroomPuff::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<ShroomPuff>("ShroomPuff")
        .Field("particle", &ShroomPuff::particle)
        .Field("sprite", &ShroomPuff::sprite);
}
