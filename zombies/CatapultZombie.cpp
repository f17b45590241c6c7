/*
 * Runs the catapult mostly from its animation events. SpecialAnimEvent2 on the moving clip looks
 * for a target and enters Attack, SpecialAnimEvent1 launches a ball, and SpecialAnimEvent3 reloads
 * the arm and either stays in Attack or drives on. BasketNum steers all of them: at zero the
 * zombie stops lobbing and rams instead. Apart from that cycle, FixedUpdate crushes plants under
 * the vehicle, and CheckState and SpecialAnimEvent4 handle the end.
 */
#include "zombies/CatapultZombie.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "zombies/Basketball.h"
#include "zombies/CharredZombie.h"
#include "zombies/Glissor.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-1.14f, 1.52f};
}  // namespace

void CatapultZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    // Without a clip the parts are not bound again and keep whatever they had.
    if (!clip) return;
    ball1 = {clip, "_Ball1Tex"};
    ball2 = {clip, "_Ball2Tex"};
    ball3 = {clip, "_Ball3Tex"};
    ball4 = {clip, "_Ball4Tex"};
    sidingRenderer = {clip, "_SidingTex"};
    poleRenderer = {clip, "_PoleTex"};
    EquipRenderer = {clip, "_BucketTex"};
}

// Binds the parts first, since the pictures below are set through them. Everything a former life
// may have changed is put back: a leftover exploded_ would suppress the next blast, and a leftover
// isHalfHp would keep the damaged look from being applied.
void CatapultZombie::InitZombieHpState() {
    BindParts();
    BasketNum = static_cast<int>(Stats().Own("balls"));
    isHalfHp = false;
    exploded_ = false;
    BasketGrid = nullptr;
    for (const ZombiePart* b : {&ball1, &ball2, &ball3, &ball4}) b->Show(true);
    sidingRenderer.SetPicture(Siding1);
    poleRenderer.SetPicture(pole1);
    ClearStages();
    FillStages(EquipRenderer, {bucket1, bucket2, bucket3});
}

// Picks one of four arm pictures from isHalfHp and the ball on the arm, so isHalfHp must be up to
// date before the call.
void CatapultZombie::ShowPole(bool loaded) const {
    if (isHalfHp)
        poleRenderer.SetPicture(loaded ? pole2 : pole2noBall);
    else
        poleRenderer.SetPicture(loaded ? pole1 : pole1noBall);
}

// The two deaths are told apart by hit points: HurtPlant sets Dead on a spike while hp may still
// be above zero, and then the blast is left to SpecialAnimEvent4. An empty catapult in Attack is
// given the walk clip because SpecialAnimEvent2, which deals the ram, is an event of that clip.
void CatapultZombie::CheckState() {
    ZombieBase::CheckState();
    if (state == ZombieState::Dead) {
        if (Shadow) Shadow->SetEnabled(false);
        if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
        // Shot to pieces it blows up at once; burst by spikes it plays its death first.
        if (hp <= 0) SpecialAnimEvent4();
        return;
    }
    // Empty, it rams a zombie in its way with the moving clip, whose targeting event is the blow.
    if (state == ZombieState::Attack && BasketNum <= 0) SetAnimatorChange(ZombieChange::Walk);
}

void CatapultZombie::EatCheck() {
    // With balls left the base's contact check is skipped, so a loaded catapult enters Attack
    // through SpecialAnimEvent2 and not by running into something.
    if (BasketNum > 0) return;
    ZombieBase::EatCheck();
}

Grid* CatapultZombie::FindBasketGrid() const {
    MapManager* mm = MapManager::Instance();
    return mm ? mm->GetLastPlantGrid(Position(), CurrLine(), isFacingLeft, isHypno) : nullptr;
}

// hypnoList chooses the side to search: a catapult that is not hypnotised passes true to find
// hypnotised zombies, and a hypnotised one passes false.
ZombieBase* CatapultZombie::FarthestEnemy(bool hypnoList) const {
    ZombieManager* zm = ZombieManager::Instance();
    return zm ? zm->GetLastZombieByLine(CurrLine(), Position(), !isFacingLeft, hypnoList) : nullptr;
}

void CatapultZombie::SpecialAnimEvent2() {
    if (state == ZombieState::Dead) return;
    // 1.
    anCanMove = true;
    // 2. It only stops near a cell centre.
    Grid* cell = CurrGrid();
    // With a cell centre at x 3.0 a loaded catapult may aim between 2.1 and 3.9. The empty one
    // skips this test, so its ram lands wherever it meets the target.
    if (BasketNum > 0 && (!cell || std::fabs(Position().x - cell->Position.x) > kAimFromCentre)) return;
    // 3.
    BasketGrid = FindBasketGrid();
    // 4.
    if (BasketGrid && BasketNum > 0) {
        // A plant cell comes first; zombies of the other side are searched for when the lane has
        // none.
        State(ZombieState::Attack);
    } else if (BasketNum > 0) {
        hypnoAttackTarget = FarthestEnemy(!isHypno);
        if (hypnoAttackTarget) State(ZombieState::Attack);
    }
    // 5. The empty catapult's ram.
    if (state == ZombieState::Attack && BasketNum <= 0)
        if (ZombieBase* target = hypnoAttackTarget.Get())
            target->Hurt(kRam, {isFacingLeft ? -1.0f : 1.0f, 0.0f}, true, true);
}

void CatapultZombie::SpecialAnimEvent1() {
    if (state == ZombieState::Dead || BasketNum <= 0) return;
    // Both are references that can go empty between the aiming and this event, so they are read
    // again; with neither left no ball is spent.
    Grid* cell = BasketGrid.Get();
    ZombieBase* target = hypnoAttackTarget.Get();
    if (!cell && !target) return;
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Basketball);
    auto* ball = obj ? obj->GetComponent<Basketball>() : nullptr;
    if (!ball) return;
    const eng::Vec2 p = Position();
    // The cup trails the vehicle: at x 5.0 the ball starts at 6.4 when facing left and at 3.6 when
    // facing right.
    const eng::Vec2 from{p.x + (isFacingLeft ? kLaunch.x : -kLaunch.x), p.y + kLaunch.y};
    const int damage = static_cast<int>(Stats().Own("ballDamage"));
    // Lane 0 gives 199 and lane 2 gives 599, one below the start of the next lane's range.
    const int order = CurrLine() * 200 + 199;  // above every unit of the lane
    if (cell)
        ball->Init(from, cell, damage, order);
    else
        ball->Init(from, target, damage, order);
    PlayAudio(AudioConf::Get().basketball);
    ShowPole(false);
    // Counted down after the ball has been set up, so a failed fetch costs nothing.
    // SpecialAnimEvent3 relies on the lowered count.
    --BasketNum;
}

void CatapultZombie::SpecialAnimEvent3() {
    if (state == ZombieState::Dead) return;
    // 1. One ball always sits on the arm: the basket empties from the fourth-last throw on.
    const ZombiePart* basket[] = {&ball4, &ball3, &ball2, &ball1};
    // Starting with 20, the 16th throw leaves 4 and hides ball4, and the 19th leaves 1 and hides
    // ball1, the last ball now being on the arm. The 20th leaves 0: nothing is hidden and the arm
    // stays empty.
    if (BasketNum >= 1 && BasketNum <= 4) basket[BasketNum - 1]->Show(false);
    // 2.
    if (BasketNum > 0) ShowPole(true);
    // 3.
    BasketGrid = FindBasketGrid();
    // A plant still ahead keeps an ordinary catapult in Attack for the next throw. With no plant
    // cell it falls through to Walk, and SpecialAnimEvent2 has to aim again.
    if (BasketGrid && BasketNum > 0) {
        if (!isHypno) return;
        if ((hypnoAttackTarget = FarthestEnemy(false))) return;
    }
    // 4.
    State(ZombieState::Walk);
}

void CatapultZombie::SpecialAnimEvent4() {
    // DirectDead works with a delay, and both CheckState and the clip can lead here, so the flag
    // holds the cloud, the sound and the removal to one per life.
    if (exploded_) return;
    exploded_ = true;
    PlayAudio(AudioConf::Get().explosion);
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().CloudParticle)) {
        obj->transform()->SetParent(nullptr);
        if (auto* fx = obj->GetComponent<WreckEF>()) fx->Play(Position(), SortOrder() + 3);
    }
    DirectDead({.canDropItem = true, .delay = 0.1f});
}

void CatapultZombie::FixedUpdate() {
    if (IsOVer || (state != ZombieState::Walk && state != ZombieState::Attack)) return;
    const eng::Vec2 p = Position();
    Grid* next = nextGrid.Get();
    if (next && next->CurrPlantBase() && eng::Vec2::Distance(p, next->Position) < kCrushNext) HurtPlant(next);
    // Asked again because HurtPlant on the cell ahead may have met spikes and set Dead; a burst
    // catapult must not go on to crush its own cell.
    if (state != ZombieState::Walk && state != ZombieState::Attack) return;
    Grid* own = CurrGrid();
    if (own && own->CurrPlantBase() && eng::Vec2::Distance(p, own->Position) < kCrushOwn) HurtPlant(own);
}

void CatapultZombie::HurtPlant(Grid* grid) {
    PlantBase* plant = grid ? grid->CurrPlantBase() : nullptr;
    if (!plant) return;
    const PlantType kind = plant->GetPlantType();
    // Spikes are tested before the sides are compared, so they burst the tyres whichever side they
    // belong to.
    if (kind == PlantType::Spike || kind == PlantType::SpikeRock) {
        PlayAudio(AudioConf::Get().balloon_pop);
        plant->Hurt(attackValue(), {0.0f, 0.0f}, this, kind == PlantType::SpikeRock);
        State(ZombieState::Dead);
        return;
    }
    // Equal flags mean opposite sides: an ordinary plant and an ordinary zombie both have false
    // and are enemies, as are two hypnotised ones.
    if (plant->isHypno == isHypno) plant->Hurt(attackValue(), {0.0f, 0.0f}, this, true);
}

void CatapultZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    // 300 hit points still show the whole look and 299 the damaged one. The flag makes the change
    // happen once, and it is set before ShowPole reads it.
    if (!isHalfHp && hp < kDamagedBelow) {
        isHalfHp = true;
        ShowPole(BasketNum > 0);
        sidingRenderer.SetPicture(Siding2);
    }
    if (HitSound) PlaySplat();
}

void CatapultZombie::PlaceCharred() { PlaceCorpse(CharredZombie::kCatapult, kCharredOffset); }

// Registers the ball and the cloud effect, the two classes whose components the launch and the
// blast ask for on pooled objects.
void CatapultZombie::RegisterOwn(eng::World& world) {
    Basketball::RegisterClass(world);
    WreckEF::RegisterClass(world);
}

LAWN_REGISTER_ZOMBIE(CatapultZombie)

void CatapultZombie::BindFields(eng::BehaviourBinder<CatapultZombie>& b) {
    b.Field("bucket1", &CatapultZombie::bucket1)
        .Field("bucket2", &CatapultZombie::bucket2)
        .Field("bucket3", &CatapultZombie::bucket3)
        .Field("Siding1", &CatapultZombie::Siding1)
        .Field("Siding2", &CatapultZombie::Siding2)
        .Field("pole1", &CatapultZombie::pole1)
        .Field("pole1noBall", &CatapultZombie::pole1noBall)
        .Field("pole2", &CatapultZombie::pole2)
        .Field("pole2noBall", &CatapultZombie::pole2noBall)
        .Field("normalHead", &CatapultZombie::normalHead)
        .Field("yuckHead", &CatapultZombie::yuckHead);
}
