/*
 * Writes a minute count as HH:MM into a text child and builds the clock face that holds it.
 */
#include "hud/Timetable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/UiKit.h"

void Timetable::Awake() {
    if (eng::GameObject* child = gameObject()->FindChild("Time")) TimeText = child->GetComponent<eng::Text>();
}

std::string Timetable::FormatTime(int time) {
    const int hours = time / 60;
    const int minutes = time % 60;
    // 600 minutes is ten hours, the first value whose hour has two digits. 65 joins "0", "1", ":0"
    // and "5" into 01:05.
    std::string text = time < 600 ? "0" : "";
    text += std::to_string(hours);
    text += minutes < 10 ? ":0" : ":";
    text += std::to_string(minutes);
    return text;
}

void Timetable::UpdateTime(int time) {
    if (TimeText) TimeText->SetText(FormatTime(time));
}

Timetable* Timetable::Build(eng::World& world, eng::GameObject* parent) {
    const eng::Vec2 size{252, 108};
    eng::Image* face = UiKit::MakeImage(world, parent, "Timetable", "art/hud/Clock.svg", {}, size);
    // Both anchors are the parent's top right corner, so the negative offsets move the face
    // inward.
    face->rectTransform()->Set({1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -20.0f}, size);
    face->SetRaycastTarget(false);
    // The digits sit on the face right of the dial.
    UiKit::MakeText(world, face->gameObject(), "Time", "08:00", {34.0f, -2.0f}, {150.0f, 70.0f}, 50,
                    {1.0f, 0.95f, 0.78f, 1.0f});
    // Added after the text child is made, because Awake finds it by the name "Time".
    return face->gameObject()->AddComponent<Timetable>();
}
