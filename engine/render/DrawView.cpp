/*
 * Derives both pixel maps from the output size and the main camera, flipping y in each.
 */
#include "engine/render/DrawView.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace eng {

DrawView DrawView::For(int w, int h) {
    DrawView v;
    float cx = 0, cy = 0, ortho = 6.0f;
    if (Camera* cam = Camera::Main()) {
        Vec2 c = cam->transform()->position();
        cx = c.x;
        cy = c.y;
        ortho = cam->orthographicSize();
    }
    float ppu = h / (2.0f * Camera::ViewHalfHeight(ortho, {static_cast<float>(w), static_cast<float>(h)}));
    // Puts the camera's position at the window's centre: at 1920x1080 with half-height 6, ppu is
    // 90 and a point one unit right lands at x 1050.
    v.world = {ppu, 0, 0, -ppu, w * 0.5f - cx * ppu, h * 0.5f + cy * ppu};
    // Interface items scale like the canvas (fit: the smaller factor), like hit tests.
    float sy = std::min(w / Camera::kReferenceWidth, h / Camera::kReferenceHeight), sx = sy;
    v.screen = {sx, 0, 0, -sy, 0, static_cast<float>(h)};
    v.worldPx = ppu;
    v.refPx = sy;
    return v;
}

}  // namespace eng
