#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The battle's clock display.
class Timetable : public eng::Behaviour {
    ENG_SINGLETON(Timetable)
public:
    int shownTime = -1;

    void UpdateTime(int time) { shownTime = time; }

protected:
};
