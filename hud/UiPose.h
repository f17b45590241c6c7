#pragma once
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

// Small helpers for the interface's timed pictures (banners, the game-over panel): a pose is
// a scale and an alpha put on a picture and everything drawn under it.
namespace UiPose {

inline void Put(eng::GameObject* obj, float scale, float alpha) {
    if (!obj) return;
    obj->transform()->SetLocalScale({scale, scale});
    for (eng::Graphic* g : obj->GetComponentsInChildren<eng::Graphic>(true)) {
        eng::Color c = g->color();
        c.a = std::clamp(alpha, 0.0f, 1.0f);
        g->SetColor(c);
    }
}

// 0 before a, 1 after b, linear between.
inline float Ramp(float t, float a, float b) {
    if (b <= a) return t >= b ? 1.0f : 0.0f;
    return std::clamp((t - a) / (b - a), 0.0f, 1.0f);
}

// A word that pops in over `in` seconds from `from` times its size, holds, and fades out over
// the last `out` seconds of [start, end); hidden outside it.
inline void Pop(eng::GameObject* obj, float t, float start, float end, float in, float out, float from) {
    if (!obj) return;
    if (t < start || t >= end) {
        Put(obj, 0.0f, 0.0f);
        return;
    }
    const float k = Ramp(t, start, start + in);
    const float scale = from + (1.0f - from) * k;
    const float alpha = std::min(k * 1.5f, 1.0f) * (1.0f - Ramp(t, end - out, end));
    Put(obj, scale, alpha);
}

}  // namespace UiPose
