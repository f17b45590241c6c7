#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The battle's clock display: the game clock as hours and minutes.
class Timetable : public eng::Behaviour {
    ENG_SINGLETON(Timetable)
public:
    // The clock text, the child "Time".
    eng::Ref<eng::Text> TimeText;

    void Awake() override;
    // time: minutes of the day (0..1439).
    void UpdateTime(int time);
    // "HH:MM" for a minute of the day: 480 reads 08:00, 605 reads 10:05.
    static std::string FormatTime(int time);

    // The clock face under a UI parent, top right of the screen.
    static Timetable* Build(eng::World& world, eng::GameObject* parent);
};
