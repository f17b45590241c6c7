/*
 * Gathers textured triangles into batches and submits them with few draw calls. Enqueue walks back
 * through the latest batches for one with the same texture and blend mode, and opens a new one
 * when none is in reach or a shape in between is in the way. Flush submits in queue order and sets
 * the count back to zero, while the batch objects stay for the next round.
 */
#include "engine/render/GeometryBatcher.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// How far back a shape looks for a batch of its kind, and how many shapes it may test on the way.
constexpr size_t kLookBack = 8, kMaxTests = 256, kMaxBatches = 256;
}  // namespace

// Needs n of at least 1, since v[0] is read first. Vertices from x 2.3 to 5.5 give a left edge of
// 1 and a width of 6.
SDL_Rect GeometryBatcher::BoundsOf(const SDL_Vertex* v, int n) {
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    // A pixel of margin: what the rasteriser may touch, never less.
    int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
    return {x0, y0, static_cast<int>(std::ceil(maxX)) + 1 - x0, static_cast<int>(std::ceil(maxY)) + 1 - y0};
}

void GeometryBatcher::Enqueue(SDL_Texture* tex, int blend, const SDL_Vertex* v, int nv, const int* idx,
                              int ni, const SDL_Rect& rect) {
    if (!tex || nv <= 0 || ni <= 0) return;
    Batch* into = nullptr;
    size_t tests = 0;
    // With 20 batches queued, stop is 12 and batches 19 down to 12 are looked at.
    size_t stop = count_ > kLookBack ? count_ - kLookBack : 0;
    for (size_t b = count_; b-- > stop;) {
        Batch& batch = batches_[b];
        if (batch.tex == tex && batch.blend == blend) {
            into = &batch;
            break;
        }
        // Moving the shape ahead of this batch is safe only if it touches none of its pixels.
        if (!SDL_HasIntersection(&batch.box, &rect)) continue;
        // Running out of tests is treated like an overlap: the shape opens a new batch, which
        // costs a draw call but keeps the order right.
        if (tests + batch.rects.size() > kMaxTests) break;
        tests += batch.rects.size();
        bool overlaps = false;
        for (const SDL_Rect& r : batch.rects)
            if (SDL_HasIntersection(&r, &rect)) {
                overlaps = true;
                break;
            }
        if (overlaps) break;
    }
    if (!into) {
        if (count_ == kMaxBatches) Flush();
        if (batches_.size() <= count_) batches_.emplace_back();
        into = &batches_[count_++];
        into->tex = tex;
        into->blend = blend;
        into->verts.clear();
        into->idx.clear();
        into->rects.clear();
        into->box = rect;
    } else {
        SDL_UnionRect(&into->box, &rect, &into->box);
    }
    int base = static_cast<int>(into->verts.size());
    into->verts.insert(into->verts.end(), v, v + nv);
    // Indices count from the shape's own first vertex, so with 4 vertices already in the batch
    // index 2 becomes 6.
    for (int i = 0; i < ni; ++i) into->idx.push_back(base + idx[i]);
    into->rects.push_back(rect);
}

void GeometryBatcher::Flush() {
    for (size_t b = 0; b < count_; ++b) {
        Batch& batch = batches_[b];
        SDL_SetTextureBlendMode(batch.tex, static_cast<SDL_BlendMode>(batch.blend));
        SDL_SetTextureColorMod(batch.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(batch.tex, 255);
        SDL_RenderGeometry(renderer_, batch.tex, batch.verts.data(), static_cast<int>(batch.verts.size()),
                           batch.idx.data(), static_cast<int>(batch.idx.size()));
    }
    count_ = 0;
}

}  // namespace eng
