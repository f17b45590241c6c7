/*
 * Curve points for thrown things and two small helpers; the random pick needs a current World,
 * while the pointer test answers false when there is no input object.
 */
#include "core/MyTool.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

eng::Vec2 MyTool::Bezier(float t, eng::Vec2 start, eng::Vec2 mid, eng::Vec2 end) {
    t = std::clamp(t, 0.0f, 1.0f);
    eng::Vec2 p = start + (mid - start) * t;
    eng::Vec2 q = mid + (end - mid) * t;
    return p + (q - p) * t;
}

eng::Vec2 MyTool::GetMiddlePosition(eng::Vec2 start, eng::Vec2 end) {
    float x = (start.x + end.x) * 0.5f;
    float y = (start.y + end.y) * 0.5f + std::fabs(start.x - end.x);
    // From (0, 0) to (4, 0) the midpoint rises by 4 to (2, 4), but the floor of start.y + 6.5 wins
    // and gives (2, 6.5).
    return {x, std::max(y, start.y + 6.5f)};
}

void MyTool::RandomOne(const std::vector<std::function<void()>>& actions) {
    if (actions.empty()) return;
    int i = eng::World::Current()->random().Range(0, static_cast<int>(actions.size()));
    if (actions[static_cast<size_t>(i)]) actions[static_cast<size_t>(i)]();
}

bool MyTool::IsPointerOverUi() {
    eng::Input* input = eng::Input::Instance();
    return input && input->IsPointerOverUI();
}
