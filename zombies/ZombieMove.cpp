// Walking, water, ladders and lane changes of the zombie base.
#include <cmath>

#include "board/MapBase.h"
#include "core/AudioConf.h"
#include "core/EFObj.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/base/MathUtil.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "zombies/ZombieBase.h"

namespace {
// Walking distance of one unit of speed per second: a zombie of speed s covers 1.33/s units a
// second at rate 1.
constexpr float kWalkFactor = 1.33f;

// How far the point is past the centre x in the walking direction (negative: still before it).
float PastCentre(float x, float centreX, bool facingLeft) { return facingLeft ? centreX - x : x - centreX; }
}  // namespace

// --- speed ------------------------------------------------------------------------------------

void ZombieBase::Speed(float v) {
    if (v == 0.0f) return;  // 0 would stop the zombie for good and divide the walk by zero
    // The sign is dropped, so Speed(-4) stores 4. Move divides by this value, which makes a larger
    // speed a slower walk.
    speed = std::fabs(v);
    ResetAnimationSpeed();
}

// Recomputes the rate from scratch, so calling it twice does not compound. With frozenLevel 10 and
// AddSpeed 0 the rate is 0.5; one of the two level states makes it 1, both make it 2.
void ZombieBase::ResetSpeedRate() {
    speedRate = 1.0f - 0.05f * static_cast<float>(frozenLevel) + AddSpeed;
    if (HasSpState(static_cast<int>(LVSpState::QuickZombie))) speedRate *= 2.0f;
    if (HasSpState(static_cast<int>(LVSpState::SmallZombie))) speedRate *= 2.0f;
    ResetAnimationSpeed();
}

// --- the walk ---------------------------------------------------------------------------------

void ZombieBase::ResetMoveTarget() {
    // The point Move walks to is the border between this cell and the next, not a cell centre.
    // Without a current cell the old target stays.
    Grid* g = CurrGrid();
    if (!g) return;
    Grid* n = nextGrid.Get();
    float x, y;
    if (n) {
        // A next cell that is not a slope gives its own height. Between two slopes the border lies
        // halfway, so heights 1.0 and 1.4 give 1.2, and stepping onto a slope from flat ground
        // keeps the current height.
        x = (g->Position.x + n->Position.x) * 0.5f;
        y = n->Position.y;
        if (g->isSlope && n->isSlope)
            y = (g->Position.y + n->Position.y) * 0.5f;
        else if (n->isSlope)
            y = g->Position.y;
    } else {
        // With no next cell the zombie walks straight on, towards a point far out at its own
        // height.
        x = isFacingLeft ? -50.0f : 50.0f;
        y = g->Position.y;
    }
    // The small overshoot carries the zombie over the border, to where the next cell's centre is
    // the closer one. Centres at 2.0 and 0.6 walked leftwards give 1.3 - 0.05 = 1.25.
    x += isFacingLeft ? -0.05f : 0.05f;
    MoveTarget = {x, y};
}

// One frame of the walk: find the cell underfoot, settle water, eating and ladder, then step if
// the state is still Walk. The order matters, because the earlier stages can change the state that
// the step depends on.
void ZombieBase::Move() {
    // 1.
    if (speed == 0.0f || speedRate == 0.0f || !CurrGrid()) return;
    // 2.
    Grid* nearest = LaneGridAt(CurrLine(), CurrMap());
    if (!nearest) return;
    CurrGrid(nearest);
    Grid* g = CurrGrid();
    Grid* next = nextGrid.Get();
    Grid* last = lastGrid.Get();
    eng::Vec2 pos = Position();

    // 3. Water.
    if (needInWater && !dontChangeState && !going) {
        // While going is set, a dive, wade or ladder climb is under way, and neither the water
        // stage nor the eating check may start on top of it.
        float past = PastCentre(pos.x, g->Position.x, isFacingLeft);
        bool nextOpen = next && next->isNoIceWater();
        if (!nextOpen && past > OutWaterDistance()) {
            // The zombie climbs out only if the cell ahead is free or missing; otherwise it stays
            // in the water and this is tried again next frame.
            if (inWater && (!next || !next->isOccupied)) MoveOutWater();
        } else if (g->isNoIceWater() && !inWater) {
            // A positive InWaterDistance lets the zombie dive before the centre: facing left at x
            // 3.4 with the centre at 3.0, past is -0.4, so a distance of 0.5 triggers it. At zero
            // or below, this early dive also needs open water ahead.
            float inDis = InWaterDistance();
            if (-past < inDis && (inDis > 0.0f || nextOpen))
                MoveInWater();
            else if ((last && last->isNoIceWater() && past < 0.0f) || (nextOpen && past > 0.0f))
                MoveInWater();
        }
    }

    // 4.
    if (!going) EatStateCheck();

    // 5.
    if (state == ZombieState::Attack) {
        // The ladder must stand on the side the zombie comes from, so one walking left needs the
        // cell's right ladder.
        Grid* ag = AttackGrid.Get();
        if (ag && CanUseLadder() && !dontChangeState &&
            (isFacingLeft ? ag->HaveRightLadder() : ag->HaveLeftLadder()))
            UpLadder();
    }

    // 6.
    if (state != ZombieState::Walk) return;
    next = nextGrid.Get();
    if (!dontChangeState && next && next->needChangeLine && !IsRunning(changeLineRoutine) && needChangeLine &&
        std::fabs(pos.x - next->Position.x) < 1.45f)
        ChangeLine();

    // Past the end line a hypnotised zombie turns round, while others end the game, through the
    // hook if one is set. A client does neither, and no case takes a step in this frame.
    if (MapBase* map = CurrMap(); map && isFacingLeft && pos.x < map->EndLine()) {
        if (isHypno) {
            IsFacingLeft(false);
        } else if (!IsClient()) {
            ZombieHooks* h = ZombieHooks::Find();
            if (h && h->gameOver) {
                h->gameOver(pos.x, pos.y);
            } else if (LVManager* lm = LVManager::Instance()) {
                lm->GameOver(pos);
            }
        }
        return;
    }

    if (anCanMove) {
        // In water the target is lowered by the depth, so the walk does not lift the zombie back
        // to ground height.
        eng::Vec2 target{MoveTarget.x, MoveTarget.y - (inWater ? InWaterDepth() : 0.0f)};
        // At rate 1 and speed 4, a frame of 0.02 s moves 0.02 * 1.33 / 4 = 0.00665 units.
        float step = world().time().deltaTime * kWalkFactor * speedRate / speed;
        transform()->SetPosition(eng::Mathf::MoveTowards(pos, target, step));
        transform()->SetZ(0.0f);
    }
}

void ZombieBase::GoBack() { IsFacingLeft(!isFacingLeft); }

// --- water ------------------------------------------------------------------------------------

void ZombieBase::InWater(bool v) {
    // Both directions set anCanMove, so a walk step held back by it resumes. InWaterChangeEvent
    // comes last and sees the new state.
    inWater = v;
    anCanMove = true;
    for (const ZombiePart& s : legSprites) s.Show(!v);
    InWaterChangeEvent();
}

// Switches to the swimming look at once, without a splash or a change of height. It does nothing
// for zombies that do not need to enter water, whereas DirctOutWater has no such condition.
void ZombieBase::DirctInWater() {
    if (!needInWater) return;
    if (Shadow) Shadow->SetEnabled(false);
    if (WaterMask) WaterMask->SetEnabled(true);
    InWater(true);
    going = false;
}

void ZombieBase::DirctOutWater() {
    if (Shadow) Shadow->SetEnabled(true);
    if (WaterMask) WaterMask->SetEnabled(false);
    InWater(false);
    going = false;
}

void ZombieBase::MoveInWater() { StartRoutine(MoveInWaterRoutine()); }
void ZombieBase::MoveOutWater() { StartRoutine(MoveOutWaterRoutine()); }

// Sinks the zombie in two stages with the mask coming on halfway. For a cell at y 1.0 and depth
// 0.6 the mask starts at about 0.7 and the dive ends at about 0.4. The routine changes only the
// height; Move supplies the forward motion.
eng::Routine ZombieBase::MoveInWaterRoutine() {
    going = true;
    if (Shadow) Shadow->SetEnabled(false);
    Grid* g = CurrGrid();
    if (!g) {
        going = false;
        co_return;
    }
    float depth = InWaterDepth();
    float first = g->Position.y - 0.5f * depth;
    while (Position().y > first) {
        float dt = co_await eng::FixedStep();
        transform()->Translate({0.0f, -5.0f * dt});
    }
    if (WaterMask) WaterMask->SetEnabled(true);
    // The cell is read again at each step, since Move may have carried the zombie into another one
    // during the dive.
    while (CurrGrid() && Position().y > CurrGrid()->Position.y - depth) {
        float dt = co_await eng::FixedStep();
        transform()->Translate({0.0f, -5.0f * dt});
    }
    InWater(true);
    co_await eng::FixedStep();
    eng::Vec2 p = Position();
    if (eng::GameObject* fx = PoolManager::Instance().GetObj(GameConf::Get().EFObj)) {
        // Adding the depth brings the splash back up to the surface. Its order in lane 2 is 594,
        // above the 590 that a zombie with draw slot 90 gets there from MovetoLineRoutine.
        if (EFObj* ef = fx->GetComponent<EFObj>())
            ef->CreateInit(p.x - 0.65f, p.y + depth + 0.3f, 3, {1, 1, 1, 1}, CurrLine() * 200 + 194);
    }
    PlayAudio(world().random().Range(0, 2) == 0 ? AudioConf::Get().DropWater
                                                : AudioConf::Get().ZombieEnteringWater);
    going = false;
}

eng::Routine ZombieBase::MoveOutWaterRoutine() {
    going = true;
    if (WaterMask) WaterMask->SetEnabled(false);
    // inWater stays true until the zombie has risen to the cell's height, so the legs appear only
    // at the top.
    while (CurrGrid() && Position().y < CurrGrid()->Position.y) {
        float dt = co_await eng::FixedStep();
        transform()->Translate({0.0f, 5.0f * dt});
    }
    if (Shadow) Shadow->SetEnabled(true);
    InWater(false);
    going = false;
}

// --- ladders ----------------------------------------------------------------------------------

void ZombieBase::UpLadder() {
    Grid* ag = AttackGrid.Get();
    eng::Vec2 top = (ag ? ag->Position : Position()) + eng::Vec2{0.0f, 1.1f};
    // Move steps only in the Walk state, so leaving Attack keeps the zombie advancing over the
    // obstacle while the routine handles the climb.
    State(ZombieState::Walk);
    dontChangeState = true;
    going = true;
    if (Shadow) Shadow->SetEnabled(false);
    if (inWater) InWater(false);
    StartRoutine(UpLadderRoutine(top));
}

// Climbs along a direction fixed at the start until 1.1 above the current cell, then drops
// straight down to that cell's height. Both loops follow CurrGrid, so the landing height is that
// of the cell reached meanwhile.
eng::Routine ZombieBase::UpLadderRoutine(eng::Vec2 ladderTop) {
    eng::Vec2 dir = (ladderTop - Position()).Normalized();
    while (CurrGrid() && Position().y < CurrGrid()->Position.y + 1.1f) {
        float dt = co_await eng::FixedStep();
        transform()->Translate(dir * (2.0f * dt));
    }
    while (CurrGrid() && Position().y > CurrGrid()->Position.y) {
        float dt = co_await eng::FixedStep();
        transform()->Translate({0.0f, -2.0f * dt});
    }
    if (Shadow && !inWater) Shadow->SetEnabled(true);
    going = false;
    dontChangeState = false;
    ResetAnimationSpeed();
}

// --- lane changes -----------------------------------------------------------------------------

void ZombieBase::ChangeLine() {
    // A client never draws a lane itself. The random choice is made once here and sent out before
    // the move begins.
    if (IsClient() || IsRunning(changeLineRoutine)) return;
    Grid* g = CurrGrid();
    if (!g) return;
    MapManager* mm = MapManager::Instance();
    MapBase* map = mm ? mm->GetCurrMap(Position()) : nullptr;
    if (!map) map = CurrMap();
    if (!map) return;
    int L = g->Point.y;
    int N = map->MapGridNum().y;
    int line;
    // Edge lanes have one neighbour: with five lanes, 4 goes to 3 and 0 goes to 1, while lane 2
    // draws between 1 and 3.
    if (L + 1 == N)
        line = L - 1;
    else if (L == 0)
        line = 1;
    else
        line = world().random().Range(0, 2) == 1 ? L - 1 : L + 1;
    SendSyn(0, 3, line);
    MovetoLine(line);
}

void ZombieBase::MovetoLine(int line) {
    // A request made during a running change is dropped, not queued.
    if (IsRunning(changeLineRoutine)) return;
    changeLineRoutine = StartRoutine(MovetoLineRoutine(line));
}

eng::Routine ZombieBase::MovetoLineRoutine(int line) {
    // 1.
    if (state == ZombieState::Dead) co_return;
    // The cell is held by a Ref and tested again after the waits, because it may be gone by the
    // time the routine resumes.
    eng::Ref<Grid> target = LaneGridAt(line);
    if (!target) co_return;
    // 2.
    State(ZombieState::Walk);
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    dontChangeState = true;
    // The last two digits of the order are the zombie's draw slot, which survives the change: 537
    // gives slot 37, and in lane 3 the order becomes 37 + 600 + 100 = 737.
    int slot = SortOrder() % 100;
    float offset = 0.0f;
    // 3.
    if (inWater && !target->isWaterGrid) {
        // DirctOutWater leaves the height alone, so the loop after it raises the zombie to the dry
        // cell's level before the crossing.
        DirctOutWater();
        while (target && Position().y < target->Position.y) {
            float dt = co_await eng::FixedStep();
            transform()->Translate({0.0f, 5.0f * dt});
        }
        if (Shadow) Shadow->SetEnabled(true);
    }
    if (!target) co_return;
    // 4.
    if (inWater && target->isWaterGrid && needInWater) offset = -0.5f;
    // 5.
    int order = slot + line * 200 + 100;
    if (line > CurrLine()) {
        // Higher lane numbers lie lower on the screen and draw in front. Going down, the new order
        // is taken first; going up, the old one is kept until arrival. Either way the zombie stays
        // in front while crossing.
        SortOrder(order);
        while (target && Position().y > target->Position.y + offset) {
            float dt = co_await eng::FixedStep();
            transform()->Translate({0.0f, -2.0f * dt});
        }
    } else {
        while (target && Position().y < target->Position.y + offset) {
            float dt = co_await eng::FixedStep();
            transform()->Translate({0.0f, 2.0f * dt});
        }
        SortOrder(order);
    }
    if (!target) co_return;
    // 6.
    dontChangeState = false;
    // The zombie is assigned to the new cell only on arrival. Clearing the handle afterwards lets
    // a later lane change start, and the collider, off during the crossing, comes back last.
    CurrGrid(target.Get());
    State(ZombieState::Walk);
    changeLineRoutine = {};
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
}
