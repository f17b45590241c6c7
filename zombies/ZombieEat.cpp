// Eating and bites of the zombie base.
#include <cmath>

#include "core/AudioConf.h"
#include "core/Grid.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"

namespace {
// Reach to a zombie of the other side, straight-line.
constexpr float kZombieBiteReach = 0.4f;
// Reach to the plant of the own cell, and the most a zombie may stand off its lane's height.
constexpr float kOwnCellReach = 0.6f;
constexpr float kLaneHeightTolerance = 0.2f;
// Reach check of the cell ahead while eating: fixed, whatever NextGridAttackDis says (the kinds
// with a longer reach check their meal themselves).
constexpr float kNextCellKeepReach = 0.85f;

// The main plant of the cell when a zombie of side `hypno` eats it.
PlantBase* Food(const Grid* g, bool hypno) {
    PlantBase* p = g ? g->CurrPlantBase() : nullptr;
    return (p && p->ZombieCanEat() && p->isHypno == hypno) ? p : nullptr;
}

bool Alive(const ZombieBase* z) {
    return z && z->hp > 0 && z->capsuleCollider2D && z->capsuleCollider2D->enabled();
}
}  // namespace

void ZombieBase::EatStateCheck() {
    eng::Vec2 pos = Position();
    float d = inWater ? InWaterDepth() : 0.0f;
    // 1. The plant ahead.
    if (Grid* next = nextGrid.Get(); next && Food(next, isHypno) &&
                                     std::fabs(pos.x - next->Position.x) < NextGridAttackDis() &&
                                     std::fabs(pos.y - next->Position.y + d) < kLaneHeightTolerance) {
        AttackGrid = next;
        State(ZombieState::Attack);
        return;
    }
    // 2. The plant of its own cell, not yet passed.
    if (Grid* g = CurrGrid(); g && Food(g, isHypno)) {
        bool notPassed = isFacingLeft ? pos.x >= g->Position.x : pos.x <= g->Position.x;
        if (notPassed && std::fabs(pos.x - g->Position.x) < kOwnCellReach &&
            std::fabs(pos.y - g->Position.y + d) < kLaneHeightTolerance) {
            AttackGrid = g;
            State(ZombieState::Attack);
            return;
        }
    }
    // 3. A zombie of the other side in its lane, on the side it faces.
    ZombieHooks* h = ZombieHooks::Find();
    if (!h || !h->getZombieByLineMinDistance || !CurrGrid()) return;
    ZombieBase* other = h->getZombieByLineMinDistance(CurrLine(), pos, isFacingLeft, !isHypno, true);
    if (other && other != this && eng::Vec2::Distance(other->Position(), pos) <= kZombieBiteReach) {
        hypnoAttackTarget = other;
        AttackGrid = nullptr;
        State(ZombieState::Attack);
    } else {
        hypnoAttackTarget = nullptr;
    }
}

void ZombieBase::EatCheck() {
    ZombieBase* target = hypnoAttackTarget.Get();
    if (target) {
        // 2.
        if (!Alive(target) || eng::Vec2::Distance(target->Position(), Position()) > kZombieBiteReach) {
            State(ZombieState::Walk);
            hypnoAttackTarget = nullptr;
        }
    } else {
        hypnoAttackTarget = nullptr;
        // 1. and 3.: the meal is gone, inedible or of the other side.
        // With neither meal left (a target that died and went back to the pool reads empty, as
        // does a retired cell) the zombie walks on instead of standing in Attack for good.
        Grid* ag = AttackGrid.Get();
        if (!ag || !Food(ag, isHypno)) {
            State(ZombieState::Walk);
            AttackGrid = nullptr;
        }
    }
    // 4. Reach.
    if (state != ZombieState::Attack) return;
    Grid* ag = AttackGrid.Get();
    if (!ag) return;
    float dx = std::fabs(Position().x - ag->Position.x);
    if ((ag == nextGrid.Get() && dx > kNextCellKeepReach) || (ag == CurrGrid() && dx > kOwnCellReach)) {
        State(ZombieState::Walk);
        AttackGrid = nullptr;
    }
}

void ZombieBase::Attack(bool isFlat) {
    // 1.
    if (!CurrGrid()) return;
    // 2. A zombie of the other side.
    if (ZombieBase* target = hypnoAttackTarget.Get()) {
        target->Hurt(static_cast<int>(attackValue()), AttackDir(), true, false);
        if (!isFlat) {
            const AudioConf& a = AudioConf::Get();
            int pick = world().random().Range(0, 3);
            PlayAudio(pick == 0 ? a.EatPlant1 : pick == 1 ? a.EatPlant2 : a.EatPlant3);
        }
        return;
    }
    // 3. The plant of the cell it eats from.
    if (Grid* ag = AttackGrid.Get()) {
        if (PlantBase* p = ag->CurrPlantBase()) p->Hurt(attackValue(), AttackDir(), this, isFlat);
    }
}
