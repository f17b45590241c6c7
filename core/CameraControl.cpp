/*
 * Moves the camera by writing its position through Place, either at once or from two routines that
 * advance once per fixed step. The routine handles double as busy flags, and each routine clears
 * its own handle when it ends. The jumps set CurrMap from the position they land on; a glide
 * leaves it unchanged.
 */
#include "core/CameraControl.h"

#include <cmath>

#include "board/MapBase.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/base/MathUtil.h"
#include "engine/scene/Transform.h"

namespace {
MapBase* YardAt(eng::Vec2 p) {
    MapManager* mm = MapManager::Instance();
    return mm ? mm->GetCurrMap(p) : nullptr;
}
}  // namespace

void CameraControl::Place(eng::Vec2 p) {
    transform()->SetPosition(p);
    transform()->SetZ(-10.0f);
}

void CameraControl::StopMoves() {
    StopRoutine(ShakeCoroutine);
    StopRoutine(MoveCoroutine);
}

void CameraControl::SetPosition(eng::Vec2 pos) {
    StopMoves();
    Place(pos);
    CurrMap = YardAt(pos);
}

void CameraControl::MoveForLVStart(std::function<void()> action) {
    Place({-kStartPanX, 0.0f});
    CurrMap = YardAt({-kStartPanX, 0.0f});
    StopMoves();
    MoveCoroutine =
        StartRoutine(DoMove({kStartPanX, transform()->position().y}, 0.6f, 20.0f, std::move(action)));
}

void CameraControl::MoveBackForLVStart(std::function<void()> action) {
    StopMoves();
    MoveCoroutine =
        StartRoutine(DoMove({-kStartPanX, transform()->position().y}, 0.6f, 20.0f, std::move(action)));
}

void CameraControl::MoveTo(eng::Vec2 pos, std::function<void()> action) {
    StopMoves();
    MoveCoroutine = StartRoutine(DoMove(pos, 0.0f, 8.0f, std::move(action)));
}

// speed times the step length is SmoothDamp's smoothing time, so a larger value glides more
// slowly: at a step of 0.02 s, 20 gives 0.4 s and 8 gives 0.16 s.
eng::Routine CameraControl::DoMove(eng::Vec2 targetPos, float waitTime, float speed,
                                   std::function<void()> action) {
    co_await eng::Wait(waitTime);
    for (;;) {
        co_await eng::FixedStep();
        float dt = world().time().fixedDeltaTime;
        eng::Vec2 p = transform()->position();
        float x = eng::Mathf::SmoothDamp(p.x, targetPos.x, velocityX, speed * dt, INFINITY, dt);
        float y = eng::Mathf::SmoothDamp(p.y, targetPos.y, velocityY, speed * dt, INFINITY, dt);
        Place({x, y});
        // SmoothDamp nears its target ever more slowly, so the loop ends within kArriveDistance
        // and the Place below sets the exact point.
        if (eng::Vec2::Distance({x, y}, targetPos) < kArriveDistance) break;
    }
    Place(targetPos);
    // The handle is cleared before the action runs, so an action that starts a new glide does not
    // have its handle wiped afterwards.
    MoveCoroutine = {};
    if (action) action();
}

bool CameraControl::GoOtherYard(int mapId) {
    MapManager* mm = MapManager::Instance();
    if (!mm || mapId < 0 || mapId >= mm->MapCount() || isMoving()) return false;
    MapBase* map = mm->GetMap(mapId);
    if (!map) return false;
    eng::Vec2 p{transform()->position().x, map->Position().y};
    Place(p);
    CurrMap = YardAt(p);
    if (SkyManager* sky = SkyManager::Instance()) sky->clickedSunNum = 0;
    // A running shake steers toward a point in the old yard and would pull the camera back there.
    StopRoutine(ShakeCoroutine);
    return true;
}

void CameraControl::ShakeCamera(eng::Vec2 pos) {
    if (YardAt(pos) != CurrMap.Get() || isShaking()) return;
    ShakeCoroutine = StartRoutine(Shake());
}

eng::Routine CameraControl::Shake() {
    // At 20 units per second a 0.02 s step covers 0.4, more than the 0.11 of this diagonal, so
    // each leg then takes one step.
    eng::Vec2 target = transform()->position() + eng::Vec2{0.08f, 0.08f};
    while (transform()->position().y < target.y) {
        co_await eng::FixedStep();
        float dt = world().time().fixedDeltaTime;
        Place(eng::Mathf::MoveTowards(transform()->position(), target, 20.0f * dt));
    }
    target = transform()->position() - eng::Vec2{0.08f, 0.08f};
    while (transform()->position().y > target.y) {
        co_await eng::FixedStep();
        float dt = world().time().fixedDeltaTime;
        Place(eng::Mathf::MoveTowards(transform()->position(), target, 20.0f * dt));
    }
    ShakeCoroutine = {};
}
