#pragma once
// Drawing a World once into a PNG, as every screenshot and sheet tool ends.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"

// Renders the world at w x h through the software renderer, saves it at path and says so.
inline bool ShootWorld(eng::World& world, int w, int h, const std::string& path) {
    SDL_Surface* shot = eng::Screenshot::RenderWorld(world, w, h);
    const bool ok = eng::Screenshot::SavePng(shot, path);
    if (shot) SDL_FreeSurface(shot);
    std::printf("%s %s (%dx%d)\n", ok ? "wrote" : "failed to write", path.c_str(), w, h);
    return ok;
}

// Points the game's data folder at a new scratch folder, never the player's own saves; returns
// the folder (empty when none could be made).
inline std::string UseScratchDataFolder() {
    char dir[] = "/tmp/lawn-shot-XXXXXX";
    if (!mkdtemp(dir)) return {};
    setenv("XDG_DATA_HOME", dir, 1);
    return dir;
}
