/*
 * Decodes picture files into ARGB8888 surfaces and turns them into textures kept by path, size
 * bucket and variant. Get picks the bucket, has LoadSurface decode the file, recolours the pixels
 * if the variant asks for it and uploads them; NaturalSize uses the same loader only to measure.
 * Both share failed_, so a path that failed in one is not read again by the other. Clear drops the
 * textures but keeps the measured sizes and the failed paths.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
bool IsSvg(const std::string& path) {
    return path.size() > 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

std::string FullPath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return AssetPath(path).string();
}

// Takes over the surface: it comes back as it is or is freed after conversion, so the caller goes
// on with the result only.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// Rewrites an ARGB8888 surface in place: grey by luminance, or a white silhouette.
void Recolour(SDL_Surface* s, TextureCache::Variant v) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped in bytes by pitch, which may be larger than four times the width.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            Uint32 a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // The weights add up to 256, so the shift by 8 stays within 0 to 255: white gives 255,
            // pure red 255 * 77 >> 8 = 76.
            Uint32 l = v == TextureCache::Variant::Silhouette ? 255 : (r * 77 + g * 150 + b * 29) >> 8;
            row[x] = (a << 24) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(s);
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [key, tex] : textures_)
        if (tex) SDL_DestroyTexture(tex);
    textures_.clear();
}

int TextureCache::Bucket(float pixels) {
    // Written as a negation so that NaN also ends up in the smallest bucket.
    if (!(pixels > 8.0f)) return 8;
    // Buckets run 8, 10, 13, 17, 22 and so on, so 12 pixels give 13. The last step can pass 4096,
    // hence the cap on return.
    float b = 8.0f;
    while (b < pixels && b < 4096.0f) b = std::ceil(b * 1.25f);
    return static_cast<int>(std::min(b, 4096.0f));
}

SDL_Surface* TextureCache::LoadSurface(const std::string& path, int w, int h) {
    std::string full = FullPath(path);
    SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = nullptr;
    if (IsSvg(path))
        s = IMG_LoadSizedSVG_RW(rw, w > 0 && h > 0 ? w : 0, w > 0 && h > 0 ? h : 0);
    else
        s = IMG_Load_RW(rw, 0);
    // Neither loader closes the stream (the 0 tells IMG_Load_RW not to), so this one close serves
    // both branches.
    SDL_RWclose(rw);
    s = ToArgb(s);
    if (s && (s->w <= 0 || s->h <= 0)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    // A PNG asked for at another size is scaled here, so every variant has the asked size.
    if (s && !IsSvg(path) && w > 0 && h > 0 && (s->w != w || s->h != h)) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (scaled) {
            // Without this the blit would blend with the empty target instead of copying colour
            // and alpha as they are.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(s, nullptr, scaled, nullptr);
            SDL_FreeSurface(s);
            s = scaled;
        }
    }
    return s;
}

Vec2 TextureCache::NaturalSize(const std::string& path) {
    auto it = natural_.find(path);
    if (it != natural_.end()) return it->second;
    Vec2 size{};
    if (!failed_.count(path)) {
        if (SDL_Surface* s = LoadSurface(path, 0, 0)) {
            float unit = IsSvg(path) ? 100.0f : 90.0f;
            size = {s->w / unit, s->h / unit};
            SDL_FreeSurface(s);
        } else {
            failed_.insert(path);
            Log::Warning("art not loaded: " + path + " (" + SDL_GetError() + ")");
        }
    }
    // A failure is stored as zero too, so later calls return at the first lookup.
    natural_[path] = size;
    return size;
}

SDL_Texture* TextureCache::Get(const std::string& path, float pixelW, float pixelH, Variant v) {
    if (path.empty() || failed_.count(path)) return nullptr;
    // SVGs come in size buckets; PNGs at their own size (they do not get sharper).
    int bw = 0, bh = 0;
    if (IsSvg(path)) {
        // The sign is dropped, as a negative size would otherwise fall into the smallest bucket.
        bw = Bucket(std::fabs(pixelW));
        bh = Bucket(std::fabs(pixelH));
    }
    // The variant is packed into the width: its values 0 to 2 stay below the factor 4, so bucket
    // 10 gives 40, 41 and 42 and never meets another bucket. For a PNG both sizes are 0, which
    // leaves one texture per variant.
    auto key = std::make_tuple(path, bw * 4 + static_cast<int>(v), bh);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;

    SDL_Surface* s = LoadSurface(path, bw, bh);
    SDL_Texture* tex = nullptr;
    if (s) {
        if (v != Variant::Normal) Recolour(s, v);
        tex = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    if (!tex) {
        // Marks the path as a whole, so its other sizes and variants return null from now on as
        // well.
        failed_.insert(path);
        Log::Warning("art not loaded: " + path + " (" + SDL_GetError() + ")");
    }
    textures_[key] = tex;
    return tex;
}

}  // namespace eng
