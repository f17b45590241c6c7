#pragma once
#include <functional>
#include <vector>

#include "engine/base/Vec2.h"

// Small stateless helpers shared by shots, mirrored views and menus.
struct MyTool {
    // Quadratic Bezier point at t, t clamped to 0..1.
    static eng::Vec2 Bezier(float t, eng::Vec2 start, eng::Vec2 mid, eng::Vec2 end);
    // Control point of a lob: the midpoint raised by the horizontal distance, at least start.y + 6.5.
    static eng::Vec2 GetMiddlePosition(eng::Vec2 start, eng::Vec2 end);
    // (x, y) -> (-x, y): positions between the two mirrored team views.
    static eng::Vec2 ReverseX(eng::Vec2 v) { return {-v.x, v.y}; }
    // Runs one of the callbacks, chosen uniformly with the World's generator.
    static void RandomOne(const std::vector<std::function<void()>>& actions);
    // Whether the pointer lies over an interface element right now.
    static bool IsPointerOverUi();
};
