/*
 * Carries one freezing shot from launch to hit and back to the pool. Init must run on each object
 * taken from the pool, as it sets the picture, the levels and the flight. In flight, UpdateThis
 * looks for plants of the other side, while zombies, torchwoods and walls arrive through
 * TriggerEnter; isHit shuts both paths. Targets are chilled first, then hurt. A torchwood starts a
 * delayed melt, which swaps this object for a plain pea.
 */
#include "plants/SnowPea.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/Pea.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
// Takes the sign from the absolute value, so the way the last flight left a pooled object does not
// matter: -1 and 1 both become 1 when not mirrored.
void SetMirrored(eng::Transform* t, bool mirrored) {
    if (!t) return;
    eng::Vec2 s = t->localScale();
    s.x = mirrored ? -std::fabs(s.x) : std::fabs(s.x);
    t->SetLocalScale(s);
}
}  // namespace

void SnowPea::Init(int attack, eng::Vec2 pos, int line, eng::Vec2 dirction, int sortOrder, bool isHyp,
                   int frozenLvl, int aoeLvl) {
    if (!snowFlake)
        if (eng::Transform* t = transform()->Find("SnowFlakeParticle")) snowFlake = t->gameObject();
    SetSortingOrder(sortOrder);
    eng::Transform* flake = snowFlake ? snowFlake->transform() : nullptr;
    SetMirrored(transform(), dirction.x < 0.0f);
    SetMirrored(flake, dirction.x < 0.0f);
    FrozenLvl = frozenLvl;
    AoeLvl = aoeLvl;
    Launch(pos, dirction, line, isHyp, attack, kSpeed);
    const eng::Vec2 at = position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().FrozenPea, at.x, at.y);
    BaseInit();
}

int SnowPea::SpriteOrder() const { return sprite ? sprite->sortingOrder() : 0; }

void SnowPea::SetSortingOrder(int sorting) {
    if (!sprite) sprite = gameObject()->GetComponentInChildren<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetSortingOrder(sorting);
    ShadowOrder(sorting);
    if (eng::SortingGroup* g = SnowSort.Get()) g->SetSortingOrder(sorting);
    if (eng::Transform* t = transform()->Find("SnowFlakeParticle"))
        if (auto* g = t->gameObject()->GetComponent<eng::SortingGroup>()) g->SetSortingOrder(sorting);
}

void SnowPea::DestoryBullet() {
    // Drops a pending melt, which could otherwise fire on an object already returned to the pool
    // and launch a stray pea.
    CancelInvoke();
    PushToPool(GameConf::Get().FrozenPea1);
}

void SnowPea::HitEff() { BulletBase::HitEff(GameConf::Get().SnowpeaParticle, SpriteOrder()); }

void SnowPea::UpdateThis() {
    if (isHit) return;
    if (OffBoard()) {
        DestoryBullet();
        return;
    }
    if (PlantBase* plant = LanePlantHit()) {
        plant->Frozen(Dirction, true, FrozenLvl);
        plant->Hurt(static_cast<float>(attackValue), Dirction, nullptr, false);
        PlaySplat();
        HitEff();
    }
}

void SnowPea::TriggerEnter(eng::Collider2D* collision) {
    if (isHit || !collision) return;
    if (collision->CompareTag("Zombie")) {
        ZombieBase* zombie = ZombieOf(collision, true);
        if (!zombie) return;
        zombie->Frozen(Dirction, true, FrozenLvl);
        zombie->Hurt(attackValue, Dirction, true, true);
        // The splash is centred on the pea, not on the struck zombie, and chills without damage.
        if (AoeLvl > 0)
            if (ZombieManager* zm = ZombieManager::Instance())
                for (ZombieBase* z : zm->GetZombies(position(), kAoeRange, isHypno, true))
                    z->Frozen(Dirction, true, AoeLvl);
        HitEff();
    } else if (collision->CompareTag("Torchwood")) {
        // One timer at a time: a second torchwood touched during the delay neither restarts it nor
        // adds a melt. At 6 units/s the pea covers about 1.2 units before it changes.
        if (!IsInvoking("melt")) Invoke("melt", kMeltDelay, [this] { melt(); });
    } else if (WallStops(collision)) {
        PlaySplat();
        HitEff();
    }
}

void SnowPea::melt() {
    // A hit during the delay wins over the melt.
    if (isHit) return;
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Pea);
    if (Pea* pea = obj ? obj->GetComponent<Pea>() : nullptr)
        pea->Init(attackValue, position(), CurrLine, Dirction, SpriteOrder(), isHypno);
    // Set even when no pea could be made, so the snow pea ends here either way.
    isHit = true;
    DestoryBullet();
}

void SnowPea::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<SnowPea>("SnowPea")
        .Field("sprite", &SnowPea::sprite)
        .Field("SnowSort", &SnowPea::SnowSort)
        .Field("FrozenLvl", &SnowPea::FrozenLvl)
        .Field("AoeLvl", &SnowPea::AoeLvl);
}
