/*
 * Renders a World off screen by lending its RenderSystem a temporary software renderer, then
 * writes the resulting surface as PNG or reads single pixels from it.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace eng {

SDL_Surface* Screenshot::RenderWorld(World& world, int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
    if (!sw) {
        Log::Error(std::string("software renderer not made: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    RenderSystem& rs = world.Service<RenderSystem>();
    SDL_Renderer* previous = rs.sdlRenderer();
    Vec2 previousSize = rs.screenSize();
    rs.UseSdlRenderer(sw, surface);
    world.Draw();
    // SDL may still hold queued draw commands; flushing puts them into the surface before it is
    // handed out.
    SDL_RenderFlush(sw);
    // Back to the old renderer first: that frees the textures made for this one while it lives.
    rs.UseSdlRenderer(previous);
    // Drawing set the screen size to that of the surface, so the saved one is put back.
    rs.SetScreenSize(previousSize);
    SDL_DestroyRenderer(sw);
    return surface;
}

bool Screenshot::SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // The error code keeps a failure here from throwing; a missing folder then shows up as a
    // failed save below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("screenshot not written: " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

unsigned Screenshot::PixelAt(SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h || s->format->format != SDL_PIXELFORMAT_ARGB8888)
        return 0;
    // The pitch counts bytes, so the row is found on a byte pointer: with pitch 400, pixel (3, 2)
    // starts at byte 800 + 12.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

}  // namespace eng
