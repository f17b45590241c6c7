#pragma once
#include <SDL.h>

#include <string>
#include <string_view>

namespace eng {

// Which SDL renderer the window gets. On a machine without a graphics card the GL driver is a
// CPU rasteriser, and SDL's accelerated renderer on it costs several cores for a still menu; SDL's
// own software renderer, presenting through the window system's shared-memory framebuffer, draws
// the same picture for a fraction of that. So "auto" keeps the accelerated renderer only when the
// GL renderer it runs on is a real GPU.
enum class RendererMode { Auto, Software, Accelerated };

// "auto", "software" or "accelerated" (any case, surrounding blanks ignored); false otherwise.
bool ParseRendererMode(std::string_view text, RendererMode& mode);
const char* RendererModeName(RendererMode mode);

// True when a GL_RENDERER string names a rasteriser that runs on the CPU (llvmpipe, softpipe,
// swrast, SwiftShader, Microsoft's GDI Generic, ...).
bool IsSoftwareRasteriser(std::string_view glRenderer);

// The mode to use: LAWN_RENDERER when it is set and valid (an invalid value is reported in
// warning and ignored), else the configured one; in "auto", an explicit SDL_RENDER_DRIVER
// decides ("software" or a named accelerated driver), as SDL would.
RendererMode ResolveRendererMode(RendererMode configured, const char* lawnRendererEnv,
                                 const char* sdlRenderDriver, std::string& warning);

// Whether a Linux machine shows a GPU device under devRoot ("/dev"): a DRM node in dri/,
// nvidiactl, dxg or mali0. Without one, GL can only be a CPU rasteriser and is not even asked.
bool HasGpuDevice(const std::string& devRoot);

// The renderer for a window, and one line saying what was chosen and why (logged once).
struct RendererResult {
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    bool vsync = false;
    std::string description;
};

// Makes the window's renderer for mode: software without GL framebuffer acceleration; or
// accelerated with vertical sync where the display offers it (software when none can be made);
// in auto, accelerated first, replaced by software when its GL renderer is a software rasteriser
// (on desktop Linux without a GPU device, software at once: making a GL context on the CPU
// rasteriser only to drop it costs a fifth of a second).
// renderer is null (SDL_GetError says why) when nothing can be made.
RendererResult CreateRenderer(SDL_Window* window, RendererMode mode);

// GL_RENDERER of the current GL context (the one SDL's GL renderers make current); empty when
// there is none.
std::string CurrentGlRenderer();

}  // namespace eng
