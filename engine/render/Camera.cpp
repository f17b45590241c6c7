/*
 * Maps points between window pixels and world units around the camera's position, and keeps each
 * World's enabled cameras in a service list whose front is the main one. Both conversions use the
 * same screen size and half extents, so they undo each other.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// The cameras of a World, oldest first.
struct CameraList : WorldService {
    std::vector<Camera*> cameras;
};
}  // namespace

Camera* Camera::Main() {
    World* w = World::Current();
    if (!w) return nullptr;
    auto* list = w->FindService<CameraList>();
    if (!list || list->cameras.empty()) return nullptr;
    return list->cameras.front();
}

void Camera::OnEnable() {
    auto& list = world().Service<CameraList>().cameras;
    // Joining at the back means a camera that is disabled and enabled again loses its place to the
    // others.
    list.push_back(this);
    transform()->SetZ(-10.0f);
}

void Camera::OnDisable() {
    auto& list = world().Service<CameraList>().cameras;
    std::erase(list, this);
}

Vec2 Camera::screenSize() const {
    auto* rs = gameObject()->world().FindService<RenderSystem>();
    return rs ? rs->screenSize() : Vec2{kReferenceWidth, kReferenceHeight};
}

float Camera::ViewHalfHeight(float orthographicSize, Vec2 s) {
    if (s.x <= 0 || s.y <= 0) return orthographicSize;
    float aspect = s.x / s.y;
    // On 1440x1080 the aspect is 1.333, so a half-height of 6 becomes 6 * 1.778 / 1.333 = 8, and
    // the half-width 8 * 1.333 = 10.67 equals the design's.
    return aspect >= kDesignAspect ? orthographicSize : orthographicSize * kDesignAspect / aspect;
}

Vec2 Camera::halfExtents() const {
    Vec2 s = screenSize();
    float aspect = s.y > 0 ? s.x / s.y : kDesignAspect;
    float half = ViewHalfHeight(orthographicSize_, s);
    return {half * aspect, half};
}

Vec2 Camera::designHalfExtents() const { return {orthographicSize_ * kDesignAspect, orthographicSize_}; }

Vec2 Camera::ScreenToWorld(Vec2 p) const {
    Vec2 s = screenSize();
    Vec2 h = halfExtents();
    Vec2 c = transform()->position();
    // The y term is reversed because pixels count down while world y goes up: p.y 0 gives c.y +
    // h.y, the top edge.
    return {c.x + (p.x / s.x - 0.5f) * 2.0f * h.x, c.y + (0.5f - p.y / s.y) * 2.0f * h.y};
}

Vec2 Camera::WorldToScreen(Vec2 w) const {
    Vec2 s = screenSize();
    Vec2 h = halfExtents();
    Vec2 c = transform()->position();
    return {((w.x - c.x) / (2.0f * h.x) + 0.5f) * s.x, (0.5f - (w.y - c.y) / (2.0f * h.y)) * s.y};
}

}  // namespace eng
