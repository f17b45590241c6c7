#pragma once
#include <functional>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

class MapBase;

// Moves the one camera (the object it sits on, always at z -10): jumps for menu changes and
// yard switches, smooth glides for the level-start pan and the menu transitions, and a short
// shake for blasts on the shown yard. Records which yard is on screen.
class CameraControl : public eng::Behaviour {
    ENG_SINGLETON(CameraControl)
public:
    static constexpr float kArriveDistance = 0.01f;
    static constexpr float kStartPanX = 3.5f;

    // The yard that contains the camera position, or none (start scene, menus).
    eng::Ref<MapBase> CurrMap;
    eng::RoutineHandle ShakeCoroutine;
    // The glide's speed per axis, carried from one glide to the next.
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    eng::RoutineHandle MoveCoroutine;

    // Stops shake and glide and jumps to (pos, -10); CurrMap follows.
    void SetPosition(eng::Vec2 pos);
    void SetPosition(float x, float y) { SetPosition(eng::Vec2{x, y}); }
    // The level-start pan: jump to x -3.5 of the first yard, glide right to x 3.5.
    void MoveForLVStart(std::function<void()> action);
    // The pan back to x -3.5 when the battle starts.
    void MoveBackForLVStart(std::function<void()> action);
    // Glides to pos; lands exactly there and runs the action once.
    void MoveTo(eng::Vec2 pos, std::function<void()> action = {});
    void MoveTo(float x, float y, std::function<void()> action = {}) {
        MoveTo(eng::Vec2{x, y}, std::move(action));
    }
    // Shows yard mapId at the same x; false (nothing moves) for an unknown yard or during a glide.
    bool GoOtherYard(int mapId);
    // Shakes when pos lies on the shown yard and no shake runs.
    void ShakeCamera(eng::Vec2 pos);

    bool isMoving() const { return IsRunning(MoveCoroutine); }
    bool isShaking() const { return IsRunning(ShakeCoroutine); }

    eng::Routine DoMove(eng::Vec2 targetPos, float waitTime, float speed, std::function<void()> action);
    eng::Routine Shake();

protected:
private:
    void StopMoves();
    void Place(eng::Vec2 p);
};
