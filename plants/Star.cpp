/*
 * Flies a star, or an invisible probe (isCheck) that tells its starfruit whether a shot would find
 * something. Plants are looked for each frame through the grid, zombies and walls come in through
 * TriggerEnter. Both kinds report a zombie or plant hit to the starfruit first; then a real star
 * deals damage and ends, while a probe flies on until a wall or the edge of the map stops it.
 */
#include "plants/Star.h"

#include <cmath>

#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "plants/Starfruit.h"
#include "zombies/ZombieBase.h"

void Star::FindParts() {
    if (!sprite) sprite = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
}

void Star::Init(int attack, eng::Vec2 pos, int currLine, eng::Vec2 dirc, PlantBase* starfruit, bool check,
                bool isHyp) {
    FindParts();
    isHypno = isHyp;
    if (eng::Light2D* l = light2.Get()) l->SetOn(!check);
    Starfruit = starfruit;
    isCheck = check;
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetEnabled(!check);
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
    Dirction = dirc;
    CurrLine = currLine;
    eng::Vec2 scale = transform()->localScale();
    // Undoes a mirroring left on a pooled object; stars fly in many directions and are not
    // flipped.
    if (scale.x < 0.0f) transform()->SetLocalScale({-scale.x, scale.y});
    SetVelocity(dirc, kSpeed);
    attackValue = attack;
    isHit = false;
    HangUnderYard(pos);
}

void Star::SetSortingOrder(int sorting) {
    FindParts();
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetSortingOrder(sorting);
}

const TemplateRef& Star::PoolKey() const { return GameConf::Get().Star; }

void Star::DestoryBullet() { PushToPool(PoolKey()); }

void Star::HitEff() {
    // A probe ends without particles, as nothing of it was visible.
    if (isCheck) {
        isHit = true;
        DestoryBullet();
        return;
    }
    BulletBase::HitEff(GameConf::Get().StarParticle, sprite ? sprite->sortingOrder() : 0);
}

void Star::Report() {
    // The leading :: names the class, which the member of the same name hides. An empty reference
    // or another kind of plant makes the cast null, and nothing is reported.
    if (auto* fruit = dynamic_cast<::Starfruit*>(Starfruit.Get())) fruit->CheckZombieResult();
}

PlantBase* Star::StarPlantHit(eng::Ref<Grid>* cellOut) const {
    MapManager* maps = MapManager::Instance();
    if (!maps) return nullptr;
    const eng::Vec2 pos = position();
    // A negative lane means the star is not bound to a row, so the cell is taken from its position
    // alone.
    Grid* grid = CurrLine < 0 ? maps->GetGridByWorldPos(pos) : maps->GetGridByWorldPos(pos, CurrLine);
    if (!grid) return nullptr;
    PlantBase* plant = grid->currPlantBase.Get();
    if (!plant || !MayHurt(plant)) return nullptr;
    const eng::Vec2 d = plant->transform()->position() - pos;
    if (std::sqrt(d.x * d.x + d.y * d.y) >= kPlantReach) return nullptr;
    // Written just on a hit; a caller that does not need the cell passes null.
    if (cellOut) *cellOut = grid;
    return plant;
}

void Star::UpdateThis() {
    if (isHit) return;
    if (eng::SpriteRenderer* s = sprite.Get())
        s->transform()->SetRotation(s->transform()->rotation() + kSpinPerFrame);
    MapManager* maps = MapManager::Instance();
    // Having left every map, it goes back to the pool without an effect.
    if (!maps || !maps->GetCurrMap(position())) {
        DestoryBullet();
        return;
    }
    PlantBase* plant = StarPlantHit();
    if (!plant) return;
    Report();
    if (isCheck) return;  // a probe flies on
    plant->Hurt(static_cast<float>(attackValue), Dirction, nullptr, false);
    HitEff();
    PlaySplat();
}

void Star::TriggerEnter(eng::Collider2D* collision) {
    if (isHit || !collision) return;
    if (collision->CompareTag("Zombie")) {
        ZombieBase* zombie = ZombieOf(collision, true, true);
        if (!zombie) return;
        // Report runs starfruit code that might remove this star, so the reference is tested
        // before any member is touched again.
        eng::Ref<Star> self = this;
        Report();
        if (!self || isCheck) return;
        zombie->Hurt(attackValue, Dirction, true, true);
        AfterZombieHurt(zombie);
        HitEff();
    } else if (WallStops(collision)) {
        // Walls stop probes as well, but silently.
        if (!isCheck) PlaySplat();
        HitEff();
    }
}

void Star::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Star>("Star")
        .Field("light2", &Star::light2)
        .Field("sprite", &Star::sprite);
}
