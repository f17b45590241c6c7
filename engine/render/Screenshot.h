#pragma once
#include <string>

struct SDL_Surface;

namespace eng {

class World;

// Draws a World with the software renderer into a surface, with no window: what the screenshot
// tool and the picture tests look at. Byte-for-byte repeatable.
class Screenshot {
public:
    // A new ARGB8888 surface of w x h with the World's current frame (caller frees); null on
    // failure. The World's own SDL renderer, if any, is restored afterwards.
    static SDL_Surface* RenderWorld(World& world, int w, int h);
    // Writes a surface as PNG, making missing folders; false (and a log line) on failure.
    static bool SavePng(SDL_Surface* surface, const std::string& path);
    // Colour of one pixel as 0xAARRGGBB (0 outside the surface).
    static unsigned PixelAt(SDL_Surface* surface, int x, int y);
};

}  // namespace eng
