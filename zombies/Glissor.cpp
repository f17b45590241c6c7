/*
 * Drives a vehicle that runs over plants, draws an ice road behind it and ends as a wreck.
 * FixedUpdate hurts plants within reach and stretches the road; a spike plant flattens the wheel
 * and kills the vehicle. CheckState then reads the wheel's picture to choose between wrecking at
 * once and playing a burst animation that ends in GoDead. The wrecked_ flag keeps the wreck to one
 * per life, and WreckEF returns each effect to its pool when its particles have died out.
 */
#include "zombies/Glissor.h"

#include "board/Iceroad.h"
#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "zombies/CharredZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{0.34f, 1.77f};

void PlayWreck(const TemplateRef& tmpl, eng::Vec2 at, int order) {
    eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
    if (!obj) return;
    // Detached before Play sets its position, so the effect does not move or vanish with a parent.
    obj->transform()->SetParent(nullptr);
    if (auto* fx = obj->GetComponent<WreckEF>()) fx->Play(at, order);
}
}  // namespace

void Glissor::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    if (!clip) return;
    EquipRenderer = {clip, "_CoverTex"};
    wheelRenderer = {clip, "_WheelTex"};
}

bool Glissor::RollerBurst() const {
    // The wheel's picture is itself the record of a burst. The empty test keeps a missing
    // flatWheel picture from matching an empty slot and counting as one.
    return wheelRenderer.Picture().path == flatWheel.path && !flatWheel.empty();
}

void Glissor::InitZombieHpState() {
    BindParts();
    iceroad = nullptr;
    wrecked_ = false;
    // Slowing works on this copy, so each life starts again from the row's full speed.
    speedValue_ = Stats().speed;
    if (eng::ParticleSystem* ps = SmokePs.Get()) {
        ps->Stop(true);
        ps->SetSortingOrder(SortOrder() + 1);
    }
    canFrozen = false;
    canIce = false;
    canButter = false;
    wheelRenderer.SetPicture(wheel);
    ClearStages();
    FillStages(EquipRenderer, {cover1, cover2, cover3});
    if (GameIsStart() && !IsOVer) {
        PlayAudio(AudioConf::Get().glissor);
        // The road starts 0.2 s later, and StartIceroad tests state and cell at that moment, since
        // the vehicle may have died or moved in between.
        DoFuncWait([this] { StartIceroad(); }, 0.2f);
    }
}

void Glissor::StartIceroad() {
    if (iceroad || state == ZombieState::Dead) return;
    Grid* g = CurrGrid();
    // No road is laid on a slope or on unfrozen water, nor without a cell. This start is not tried
    // again later in the same life.
    if (!g || g->isSlope || g->isNoIceWater()) return;
    eng::GameObject* obj = GameConf::Get().Iceroad.Instantiate();
    Iceroad* road = obj ? obj->GetComponent<Iceroad>() : nullptr;
    if (!road) return;
    road->CreateInit(Position(), CurrLine(), isFacingLeft);
    iceroad = road;
}

void Glissor::LetGoIceroad() {
    if (Iceroad* road = iceroad.Get()) road->startDisappear();
    // Forgetting the road makes a second call harmless, which matters because slopes, water and
    // death can each let go of it.
    iceroad = nullptr;
}

void Glissor::FixedUpdate() {
    if (IsOVer || (state != ZombieState::Walk && state != ZombieState::Attack)) return;
    Grid* next = nextGrid.Get();
    if (next && next->CurrPlantBase() && eng::Vec2::Distance(Position(), next->Position) < kNextReach)
        HurtPlant(next);
    // The plant ahead may have been a spike that just killed the vehicle; without this test a dead
    // one would go on to hurt the plant on its own cell.
    if (state == ZombieState::Dead) return;
    Grid* own = CurrGrid();
    if (own && own->CurrPlantBase() && eng::Vec2::Distance(Position(), own->Position) < kOwnReach)
        HurtPlant(own);
    if (state == ZombieState::Walk)
        if (Iceroad* road = iceroad.Get()) road->ChangeLong(Position().x);
}

void Glissor::HurtPlant(Grid* grid) {
    PlantBase* plant = grid ? grid->CurrPlantBase() : nullptr;
    if (!plant) return;
    PlantType kind = plant->GetPlantType();
    // Spikes are handled before the sides are compared, so a spike plant of either side bursts the
    // wheel.
    if (kind == PlantType::Spike || kind == PlantType::SpikeRock) {
        PlayAudio(AudioConf::Get().balloon_pop);
        if (kind == PlantType::Spike)
            plant->Hurt(attackValue(), AttackDir(), this, false);
        else
            plant->Hurt(attackValue(), {0.0f, 0.0f}, this, true);
        // The picture has to change before the death, because CheckState asks RollerBurst() which
        // ending to play.
        wheelRenderer.SetPicture(flatWheel);
        State(ZombieState::Dead);
        return;
    }
    // Equal isHypno flags mean opposite sides, so only an enemy plant is crushed.
    if (plant->isHypno == isHypno) plant->Hurt(attackValue(), AttackDir(), this, true);
}

void Glissor::CurrGridChangeEvent(Grid* /*lastGrid*/) {
    // The limit is tested before the step is taken, so the last step may end below it: with speed
    // 1.0, limit 0.5 and step 0.2, the values run 0.8, 0.6, 0.4 and then stay.
    if (speedValue_ > Stats().Own("slowsAbove")) {
        speedValue_ -= Stats().Own("speedStep");
        Speed(speedValue_);
    }
    Grid* g = CurrGrid();
    if (g && g->isSlope && iceroad) LetGoIceroad();
}

void Glissor::InWaterChangeEvent() {
    if (!IsOVer && inWater && iceroad) LetGoIceroad();
}

void Glissor::CheckState() {
    ZombieBase::CheckState();
    if (state != ZombieState::Dead) return;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    if (Shadow) Shadow->SetEnabled(false);
    if (eng::ParticleSystem* ps = SmokePs.Get()) ps->Stop();
    // An intact wheel gives the explosion at once; a burst one plays code 31 or 32 first, and
    // SpecialAnimEvent1 calls GoDead from it.
    if (!RollerBurst())
        GoDead();
    else
        SetAnimatorChange(world().random().Range(0, 2) == 0 ? 31 : 32);
}

void Glissor::SpecialAnimEvent1() {
    if (state == ZombieState::Dead) GoDead();
}

void Glissor::GoDead() {
    // Both the state change and the animation event lead here, and a second pass would repeat the
    // explosion and the removal.
    if (wrecked_) return;
    wrecked_ = true;
    const GameConf& conf = GameConf::Get();
    PlayWreck(conf.CarParticle, Position(), SortOrder() + 2);
    PlayWreck(conf.CloudParticle, Position(), SortOrder() + 3);
    PlayAudio(AudioConf::Get().explosion);
    DirectDead({.canDropItem = true, .delay = 0.1f});
}

void Glissor::SpriteChangeEvent(const eng::Sprite& sprite) {
    // Smoke begins with the last cover picture, so it shows only on a badly damaged vehicle.
    if (!sprite.empty() && sprite.path == cover3.path)
        if (eng::ParticleSystem* ps = SmokePs.Get()) ps->Play();
}

void Glissor::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    if (!HitSound) return;
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.ShieldHit1 : a.ShieldHit2);
}

void Glissor::ZombieOnDead(bool /*dropItem*/) { LetGoIceroad(); }

void Glissor::PlaceCharred() {
    // Set before the corpse is placed, so that a death check that follows finds GoDead already
    // done and adds no explosion to the charred remains.
    wrecked_ = true;
    PlaceCorpse(CharredZombie::kGlissor, kCharredOffset);
}

void Glissor::SpecialAnimEvent2() {
    if (state != ZombieState::Attack) return;
    ZombieBase* target = hypnoAttackTarget.Get();
    if (!target) return;
    // A struck zombie takes a fixed 50, not attackValue(), which is what plants take.
    target->Hurt(50, AttackDir(), true, true);
    target->Frozen(AttackDir(), false, 1);
}

LAWN_REGISTER_ZOMBIE(Glissor)

void Glissor::BindFields(eng::BehaviourBinder<Glissor>& b) {
    b.Field("cover1", &Glissor::cover1)
        .Field("cover2", &Glissor::cover2)
        .Field("cover3", &Glissor::cover3)
        .Field("wheel", &Glissor::wheel)
        .Field("flatWheel", &Glissor::flatWheel)
        .Field("SmokePs", &Glissor::SmokePs)
        .Field("normalHead", &Glissor::normalHead);
}

void Glissor::RegisterOwn(eng::World& world) { WreckEF::RegisterClass(world); }

// --- wreck effects -------------------------------------------------------------------------------

void WreckEF::Play(eng::Vec2 pos, int sortOrder) {
    transform()->SetPosition(pos);
    for (eng::ParticleSystem* ps : gameObject()->GetComponentsInChildren<eng::ParticleSystem>()) {
        ps->SetSortingOrder(sortOrder);
        ps->Restart();
    }
    live_ = true;
}

void WreckEF::LateUpdate() {
    // A finished effect must not be pushed to the pool again on each later frame.
    if (!live_) return;
    for (eng::ParticleSystem* ps : gameObject()->GetComponentsInChildren<eng::ParticleSystem>())
        if (ps->IsAlive()) return;
    live_ = false;
    // Reached only when none of the particle systems is alive. The object's own template name
    // picks the pool, so one class serves both wreck effects.
    PoolManager::Instance().PushObj(TemplateRef(gameObject()->templateName().c_str()), gameObject());
}

void WreckEF::RegisterClass(eng::World& world) { world.templates().RegisterBehaviour<WreckEF>("WreckEF"); }
