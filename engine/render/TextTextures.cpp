/*
 * Renders text into textures and keeps them, so unchanged text is laid out once. Get derives the
 * pixel size and wrap width, looks the picture up by a key of everything that shapes it, and
 * stamps it with frame_; DropUnused later removes entries by that stamp.
 */
#include "engine/render/TextTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/BakeCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontCache.h"
#include "engine/render/SdlHelpers.h"
#include "engine/render/TextMesh.h"

namespace eng {

namespace {
constexpr unsigned long kKeepFrames = 120;  // frames a text picture outlives its last use
}  // namespace

SDL_Texture* TextTextures::Get(const DrawItem& item, float pxPerRef, float& w, float& h) {
    using sdl::ToByte;
    FontCache& fonts = FontCache::Get();
    if (!fonts.available()) return nullptr;
    int px = std::max(1, static_cast<int>(std::lround(item.fontSize * pxPerRef)));
    // World boxes are scaled by 90 to reference pixels: a width of 2 becomes 180.
    float wrapRef = item.screenSpace ? item.sprite.size.x : item.sprite.size.x * 90.0f;
    if (item.fitText) {
        float boxRefY = item.screenSpace ? item.sprite.size.y : item.sprite.size.y * 90.0f;
        Vec2 fit{wrapRef * pxPerRef * TextMesh::kFitWidth, boxRefY * pxPerRef * TextMesh::kFitHeight};
        px = fonts.FitPixelSize(item.text, px, TextMesh::kFitMinPixels, fit);
    }
    int wrap = wrapRef > 0 ? static_cast<int>(std::lround(wrapRef * pxPerRef)) : 0;
    Color c = item.color;
    // Alpha is left out, as the text is rendered opaque, so a fading label reuses one texture. The
    // separator keeps "A1" at size 2 apart from "A" at size 12.
    std::string key = item.text + '\x1f' + std::to_string(px) + ',' + std::to_string(wrap) + ',' +
                      std::to_string(item.textAlign) + ',' + std::to_string(ToByte(c.r)) + ',' +
                      std::to_string(ToByte(c.g)) + ',' + std::to_string(ToByte(c.b));
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        TextLayout layout = fonts.Layout(item.text, px, static_cast<float>(wrap), {c.r, c.g, c.b, 1});
        if (SDL_Surface* s = fonts.Render(layout, px, item.textAlign)) {
            e.tex = SDL_CreateTextureFromSurface(renderer_, s);
            e.w = s->w;
            e.h = s->h;
            SDL_FreeSurface(s);
            if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        }
        // Stored even when rendering failed, so a failure is not retried on each call.
        it = entries_.emplace(key, e).first;
    }
    it->second.lastFrame = frame_;
    w = static_cast<float>(it->second.w);
    h = static_cast<float>(it->second.h);
    return it->second.tex;
}

void TextTextures::DropUnused(BakeCache& baked) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A picture last used in frame 10 survives through frame 130 and goes at 131.
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            if (SDL_Texture* t = it->second.tex) {
                // The bake cache must let go of the texture while its pointer is still valid.
                baked.DropSource(t);
                SDL_DestroyTexture(t);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextTextures::Clear() {
    for (auto& [k, e] : entries_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    entries_.clear();
}

}  // namespace eng
