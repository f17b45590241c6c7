#pragma once
#include <functional>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
class Image;
class Text;
class World;
}  // namespace eng
class PlantCard;
class UIPlantCardNC;

// The flying card: a copy of a chooser card that flies between the chooser and a slot of the
// seed bank (or another player's roster entry), then goes back to its pool.
//
// Positions are canvas points (reference pixels from the canvas's bottom-left, y up); the
// helpers below convert the points a flight starts and ends at.
class UIPlantCardAnimation : public eng::Behaviour {
public:
    // Reference pixels a second.
    static constexpr float kSpeed = 2000.0f;

    eng::Ref<eng::Text> WantSunText;  // child "CardSunNumText"
    eng::Ref<eng::Image> image;
    int NeedSun = 0;
    eng::Ref<UIPlantCardNC> uIPlantCardNC;
    eng::Ref<::PlantCard> PlantCard;

    // A flying card from the pool, shown under the interface's canvas (made when none is parked).
    static UIPlantCardAnimation* Take(eng::World& world);
    // The canvas the flying cards fly over; set by the scene that builds the choosers.
    static void SetLayer(eng::World& world, eng::GameObject* canvas);
    // Canvas points of a world position (through the main camera) and of a UI element.
    static eng::Vec2 CanvasPointOfWorld(eng::Vec2 world);
    static eng::Vec2 CanvasPointOf(const eng::GameObject* uiObject);

    eng::Vec2 Position() const;
    void SetPosition(eng::Vec2 canvasPoint);

    // Moves to initPos, takes the sample card's scale, shows nC's picture and cost.
    void CreateInit(eng::Vec2 initPos, UIPlantCardNC* nC, ::PlantCard* pC);
    // The flight between a chooser card and a slot of the local bank: towards the bank it fills
    // the slot on arrival, back to the chooser it empties it.
    void PlayChooseAnimation(eng::Vec2 target, bool isBack);
    // The flight to or from another player's roster entry: runs action (if any) on arrival.
    void PlayChooseAnimation(eng::Vec2 target, std::function<void()> action);
    bool IsFlying() const { return IsRunning(flight_); }

protected:
    void Awake() override;

private:
    eng::Routine Fly(eng::Vec2 target, bool up, std::function<void()> arrive);
    void BackToPool();
    eng::RoutineHandle flight_;
};
