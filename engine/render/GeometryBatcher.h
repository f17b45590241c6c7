#pragma once
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstddef>
#include <vector>

namespace eng {

// Accelerated renderers: triangles are queued into batches of one texture and blend mode
// (vertex colours carry tint and alpha) and each batch is sent with one SDL_RenderGeometry call.
// A shape joins an earlier batch of its kind only when it overlaps nothing queued after that
// batch, so the picture is the same as drawing one shape at a time.
class GeometryBatcher {
public:
    explicit GeometryBatcher(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Queues nv vertices and ni indices (into v) of one shape touching at most rect.
    void Enqueue(SDL_Texture* tex, int blend, const SDL_Vertex* v, int nv, const int* idx, int ni,
                 const SDL_Rect& rect);
    // Sends every queued batch, in order. Call before anything that draws outside the queue.
    void Flush();
    // Forgets what is queued without drawing it.
    void Discard() { count_ = 0; }

    // The window pixels n vertices may touch (a pixel of margin around their box).
    static SDL_Rect BoundsOf(const SDL_Vertex* v, int n);

private:
    struct Batch {
        SDL_Texture* tex = nullptr;
        int blend = 0;
        std::vector<SDL_Vertex> verts;
        std::vector<int> idx;
        std::vector<SDL_Rect> rects;  // window pixels each queued shape may touch
        SDL_Rect box{};               // their union
    };

    SDL_Renderer* renderer_;
    std::vector<Batch> batches_;  // kept for their capacity; the first count_ are queued
    size_t count_ = 0;
};

}  // namespace eng
