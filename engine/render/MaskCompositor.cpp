/*
 * Draws batches of masked items by building two intermediate pictures, the share of the
 * destination that survives and the colour to add, and laying both on the output or the lit
 * targets. DrawBatch first has BuildMaskTextures render the batch's masks and their complement,
 * which are reused while following batches name the same masks. The box those masks cover,
 * setBox_, then narrows the area to compose. BeginFrame has to run before a frame's first batch,
 * because the reuse test compares mask pointers and cannot see that a mask has moved.
 */
#include "engine/render/MaskCompositor.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/DrawView.h"
#include "engine/render/GeometryBatcher.h"
#include "engine/render/ScratchTargets.h"
#include "engine/render/SdlHelpers.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextureCache.h"

namespace eng {

void MaskCompositor::BuildMaskTextures(const std::vector<const SpriteMask*>& set, const DrawView& v) {
    if (setValid_ && set == set_) return;
    set_ = set;
    setValid_ = true;
    for (int pass = 0; pass < 2; ++pass) {
        // Only the part under this frame's masked items is ever read.
        Target t = pass == 0 ? Target::Mask : Target::MaskInverse;
        if (!painter_.Ready(t)) continue;
        // The targets start at opposite values and get opposite ink, so BLEND keeps them
        // complements. Two overlapping masks of alpha 0.5 take Mask from 0 to 0.5 to 0.75, and
        // MaskInverse from 1 to 0.5 to 0.25.
        painter_.FillTarget(t, &maskedBox_, pass == 0 ? 0 : 255);
        Uint8 ink = pass == 0 ? 255 : 0;
        if (pass == 0) setBox_ = {};
        for (const SpriteMask* mask : set) {
            DrawItem item;
            item.sprite = mask->sprite();
            item.matrix = mask->transform()->localToWorld();
            const Affine2& view = v.world;
            Vec2 size = item.sprite.size;
            if (size.x == 0 || size.y == 0) size = textures_.NaturalSize(item.sprite.path);
            float x0 = -item.sprite.pivot.x * size.x, x1 = (1 - item.sprite.pivot.x) * size.x;
            float y0 = -item.sprite.pivot.y * size.y, y1 = (1 - item.sprite.pivot.y) * size.y;
            // The last factor maps picture coordinates onto the sprite's local box and flips v. A
            // 2x1 sprite with a centred pivot sends (0,0) to (-1,0.5) and (1,1) to (1,-0.5).
            Affine2 m = view * item.matrix * Affine2{x1 - x0, 0, 0, -(y1 - y0), x0, y1};
            float pw = std::sqrt(m.a * m.a + m.b * m.b), ph = std::sqrt(m.c * m.c + m.d * m.d);
            // A mask is its shape alone: its picture's colours must not reach the mask targets.
            SDL_Texture* tex = textures_.Get(item.sprite.path, pw, ph, TextureCache::Variant::Silhouette);
            if (!tex) continue;
            painter_.Quad(tex, m, 0, 0, 1, 1, {ink, ink, ink, 255}, SDL_BLENDMODE_BLEND);
            if (pass == 0) {
                // All four corners are needed, since a rotated mask can have its extremes at any
                // of them.
                Vec2 c[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({0, 1}), m.Apply({1, 1})};
                SDL_Vertex corners[4];
                for (int k = 0; k < 4; ++k) corners[k].position = {c[k].x, c[k].y};
                sdl::Unite(setBox_, GeometryBatcher::BoundsOf(corners, 4));
            }
        }
    }
}

// The batch must hold at least one item, because the first one supplies the interaction and the
// mask set for all.
void MaskCompositor::DrawBatch(const std::vector<PreparedItem>& items, size_t begin, size_t end, bool pair,
                               const DrawView& view, const Color& fog) {
    const PreparedItem& first = items[begin];
    bool inside = first.item->maskInteraction == MaskInteraction::VisibleInsideMask;
    bool software = painter_.software();
    SDL_Rect box = first.bounds;
    for (size_t i = begin + 1; i < end; ++i) SDL_UnionRect(&box, &items[i].bounds, &box);
    BuildMaskTextures(first.masks, view);
    if (!software && inside) {
        // Beyond the masks an inside-only batch shows nothing: T1 = 1 and T2 = 0 there.
        SDL_Rect cut;
        if (!SDL_IntersectRect(&box, &setBox_, &cut)) return;
        box = cut;
    } else if (!software && !pair) {
        // An outside-only batch away from the masks is drawn as it is (clipped to the parts of its
        // box the masks do not reach); only the part under them is composed.
        SDL_Rect under;
        bool any = SDL_IntersectRect(&box, &setBox_, &under);
        // With no overlap, an empty box at the top left corner makes the second piece below the
        // whole box and the other three empty.
        if (!any) under = {box.x, box.y, 0, 0};
        // The pieces must not overlap, or translucent items would be blended twice where they
        // meet.
        SDL_Rect pieces[4] = {{box.x, box.y, box.w, under.y - box.y},
                              {box.x, under.y + under.h, box.w, box.y + box.h - under.y - under.h},
                              {box.x, under.y, under.x - box.x, under.h},
                              {under.x + under.w, under.y, box.x + box.w - under.x - under.w, under.h}};
        painter_.SetTarget(Target::Output);
        for (const SDL_Rect& piece : pieces) {
            if (sdl::Empty(piece)) continue;
            painter_.SetClip(&piece);
            for (size_t i = begin; i < end; ++i)
                if (SDL_HasIntersection(&items[i].bounds, &piece))
                    painter_.DrawInk(items[i], Ink::Colour, fog);
            painter_.SetClip(nullptr);
        }
        if (!any) return;
        box = under;
    }
    Target in = inside ? Target::Mask : Target::MaskInverse;
    Target out = inside ? Target::MaskInverse : Target::Mask;
    Target t1 = Target::MaskCoverage, t2 = Target::MaskColour;
    if (!painter_.Ready(in) || !painter_.Ready(out) || !painter_.Ready(t1) || !painter_.Ready(t2)) return;
    // For alpha 0.5 under mask 0.8, T1 goes from 1 to 0.5, then 0.4 after MOD and 0.6 after ADD,
    // which is 1 - 0.5 * 0.8.
    painter_.FillTarget(t1, &box, 255);
    for (size_t i = begin; i < end; ++i) painter_.DrawInk(items[i], Ink::Coverage, fog);
    painter_.Compose(t1, in, box, SDL_BLENDMODE_MOD);
    painter_.Compose(t1, out, box, SDL_BLENDMODE_ADD);
    painter_.FillTarget(t2, &box, 0);
    for (size_t i = begin; i < end; ++i) painter_.DrawInk(items[i], Ink::Colour, fog);
    painter_.Compose(t2, in, box, SDL_BLENDMODE_MOD);
    if (pair) {
        // LitCoverage holds what still shows through, so it is only multiplied; the colour target
        // also receives T2.
        painter_.Compose(Target::LitCoverage, t1, box, SDL_BLENDMODE_MOD);
        painter_.Compose(Target::LitColour, t1, box, SDL_BLENDMODE_MOD);
        painter_.Compose(Target::LitColour, t2, box, SDL_BLENDMODE_ADD);
    } else {
        painter_.Compose(Target::Output, t1, box, SDL_BLENDMODE_MOD);
        painter_.Compose(Target::Output, t2, box, SDL_BLENDMODE_ADD);
    }
}

}  // namespace eng
