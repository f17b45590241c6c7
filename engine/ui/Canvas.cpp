/*
 * Keeps the canvas listed in the UISystem while it is enabled, and converts between window and
 * reference pixels. The member functions pass the current screen size to the static ones, which
 * hold the arithmetic and work for any size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { world().Service<UISystem>().Add(this); }

void Canvas::OnDisable() {
    if (auto* ui = world().FindService<UISystem>()) ui->Remove(this);
}

Vec2 Canvas::screenSize() const {
    auto* rs = gameObject()->world().FindService<RenderSystem>();
    return rs ? rs->screenSize() : Vec2{kReferenceWidth, kReferenceHeight};
}

float Canvas::scaleFactor() const { return ScaleFactor(screenSize()); }

Vec2 Canvas::size() const { return SizeFor(screenSize()); }

float Canvas::ScaleFactor(Vec2 s) {
    if (s.x <= 0 || s.y <= 0) return 1.0f;
    return std::min(s.x / kReferenceWidth, s.y / kReferenceHeight);
}

Vec2 Canvas::SizeFor(Vec2 s) {
    if (s.x <= 0 || s.y <= 0) return {kReferenceWidth, kReferenceHeight};
    // Dividing both sides by the one factor leaves one side at its reference length: 960x1080
    // gives k = 0.5 and a canvas of 1920x2160.
    float k = ScaleFactor(s);
    return {s.x / k, s.y / k};
}

Vec2 Canvas::ReferenceToScreen(Vec2 ref, Vec2 screen) {
    float k = ScaleFactor(screen);
    // Scales first, then flips y in window pixels: on a 960x540 window, (100, 100) becomes (50,
    // 490).
    return {ref.x * k, screen.y - ref.y * k};
}

Vec2 Canvas::ScreenToReference(Vec2 p, Vec2 screen) {
    float k = ScaleFactor(screen);
    return {p.x / k, (screen.y - p.y) / k};
}

}  // namespace eng
