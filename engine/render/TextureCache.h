#pragma once
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/base/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

// Textures of the art for one SDL renderer. SVGs are rasterised at about the pixel size they are
// shown at, rounded up to a size bucket (steps of 25 %), so a sprite stays crisp at any window
// size without re-rasterising for every small change of scale; PNGs are loaded as they are.
// Paths are relative to the assets folder, or absolute. A missing or broken file is logged once
// and then drawn as nothing.
class TextureCache {
public:
    enum class Variant { Normal, Gray, Silhouette };  // Gray: "_OpenGray"; Silhouette: white shape

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Texture for the picture shown about pixelW x pixelH on screen; null when it cannot be loaded.
    SDL_Texture* Get(const std::string& path, float pixelW, float pixelH, Variant v = Variant::Normal);
    // The picture's own size in world units (SVG: 100 user units a unit; PNG: 90 pixels a unit);
    // zero when it cannot be loaded.
    Vec2 NaturalSize(const std::string& path);
    // Drops every texture (the window size changed, or the renderer goes away).
    void Clear();
    size_t size() const { return textures_.size(); }

    // Decodes a file to a new ARGB8888 surface (SVG rasterised at w x h when both > 0, else at
    // its own size); null on failure. Needs no renderer.
    static SDL_Surface* LoadSurface(const std::string& path, int w, int h);
    static int Bucket(float pixels);

private:
    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures_;
    std::map<std::string, Vec2> natural_;
    std::set<std::string> failed_;
};

}  // namespace eng
