/*
 * Flies a pooled pea from launch to its end. Init sets the picture's order and the flight; after
 * that UpdateThis looks for the edge of the board and for plants, while TriggerEnter handles
 * zombies, torchwoods and walls. Both stop at isHit, so a spent pea does no second damage.
 * DestoryBullet stops the glide and gives the object back to the pool.
 */
#include "plants/Pea.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/FirePea.h"
#include "plants/PlantBase.h"
#include "plants/Torchwood.h"
#include "zombies/ZombieBase.h"

void Pea::Init(int attack, eng::Vec2 pos, int currLine, eng::Vec2 dirct, int sortOrder, bool isHyp) {
    SetSortingOrder(sortOrder);
    Launch(pos, dirct, currLine, isHyp, attack, kSpeed);
    BaseInit();
}

int Pea::SpriteOrder() const { return sprite ? sprite->sortingOrder() : 0; }

void Pea::SetSortingOrder(int sorting) {
    // The picture is looked up once and kept for the pea's later lives.
    if (!sprite) sprite = gameObject()->GetComponentInChildren<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetSortingOrder(sorting);
    ShadowOrder(sorting);
}

void Pea::DestoryBullet() {
    // The routines end before the object is pooled, or a glide would move it on in its next life.
    StopAllRoutines();
    glide_ = {};
    PushToPool(GameConf::Get().Pea);
}

void Pea::HitEff() { BulletBase::HitEff(GameConf::Get().PeaParticle, SpriteOrder()); }

void Pea::UpdateThis() {
    if (isHit) return;
    if (OffBoard()) {
        DestoryBullet();
        return;
    }
    if (PlantBase* plant = LanePlantHit()) {
        plant->Hurt(static_cast<float>(attackValue), Dirction, nullptr, false);
        PlaySplat();
        HitEff();
        return;
    }
    // The spin turns the picture, which flies at the shooter's mouth above the body's point.
    if (eng::SpriteRenderer* s = sprite.Get())
        s->transform()->SetRotation(s->transform()->rotation() + kSpinPerFrame);
}

void Pea::TriggerEnter(eng::Collider2D* collision) {
    if (isHit || !collision) return;
    if (collision->CompareTag("Zombie")) {
        ZombieBase* zombie = ZombieOf(collision, false);
        if (!zombie) return;
        zombie->Hurt(attackValue, Dirction, true, true);
        HitEff();
    } else if (collision->CompareTag("Torchwood")) {
        Torchwood* wood = collision->gameObject()->GetComponentInParent<Torchwood>();
        // Only a torchwood of the pea's own lane counts, even if the pea touches another one.
        if (!wood || wood->lineNum() != CurrLine) return;
        const eng::Vec2 at = position();
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayEFAudio(AudioConf::Get().FirePea, at.x, at.y);
        eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().FirePea1);
        // The fire pea takes over place, damage, lane, direction, order and side.
        if (FirePea* fire = obj ? obj->GetComponent<FirePea>() : nullptr)
            fire->Init(at, attackValue, CurrLine, Dirction, SpriteOrder(), isHypno);
        // Set before the pooling, so that a further contact of this pea is ignored.
        isHit = true;
        DestoryBullet();
    } else if (WallStops(collision)) {
        PlaySplat();
        HitEff();
    }
}

void Pea::StartVerticalMove(float distance) {
    StopRoutine(glide_);
    glide_ = StartRoutine(VerticalMove(distance));
}

eng::Routine Pea::VerticalMove(float distance) {
    // The goal is fixed at the start and the steps are whole, so the pea may pass it by less than
    // one step: a distance of 1.0 takes 17 steps and ends at 1.02. A distance of 0 moves nothing.
    const float goal = transform()->position().y + distance;
    const float step = distance >= 0.0f ? kGlideStep : -kGlideStep;
    while (step > 0.0f ? transform()->position().y < goal : transform()->position().y > goal) {
        co_await eng::Wait(kGlideWait);
        transform()->Translate({0.0f, step});
    }
}

void Pea::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<Pea>("Pea").Field("sprite", &Pea::sprite);
}
