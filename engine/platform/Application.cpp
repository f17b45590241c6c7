#include "engine/platform/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/render/ArtDiskCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
Application* g_app = nullptr;
}  // namespace

Application::Application() { g_app = this; }

Application::~Application() {
    Shutdown();
    if (g_app == this) g_app = nullptr;
}

Application* Application::Instance() { return g_app; }

bool Application::Init(const AppConfig& config) {
#if defined(__GLIBC__)
    // Pictures are large blocks that come and go with the scenes (art, baked copies): from a fixed
    // size on they get pages of their own, which go back to the system when freed. (glibc would
    // otherwise raise that size to the largest block freed so far, and keep such blocks in the
    // heap after they are freed.)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Keep stepping and drawing when the window loses focus or the app goes to the background.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Touch arrives as finger events; the input ignores the mouse copies SDL makes of them.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot open a display: ") + SDL_GetError();
        return false;
    }
    sdlUp_ = true;
    // No sound device is no reason to stop: fall back on the silent driver.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio device (") + SDL_GetError() + "), using the dummy driver");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_InitSubSystem(SDL_INIT_AUDIO);
    }

    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    std::string warning;
    RendererMode mode = ResolveRendererMode(config.renderer, std::getenv("LAWN_RENDERER"),
                                            SDL_GetHint(SDL_HINT_RENDER_DRIVER), warning);
    if (!warning.empty()) Log::Warning(warning);
    Uint64 probeStart = SDL_GetTicks64();
    RendererResult made = CreateRenderer(window_, mode);
    renderer_ = made.renderer;
    software_ = made.software;
    vsync_ = made.vsync;
    if (renderer_)
        Log::Debug(made.description + ", chosen in " + std::to_string(SDL_GetTicks64() - probeStart) + " ms");
    if (!renderer_) {
        error_ = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// The renderer belongs to the window and both need SDL, hence this order. The cleared pointers and
// flag make a second call do nothing.
void Application::Shutdown() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (sdlUp_) SDL_Quit();
    sdlUp_ = false;
}

void Application::PumpEvents(World& world) {
    Input& input = world.Service<Input>();
    SDL_Event e;
    RenderSystem& rs = world.Service<RenderSystem>();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;
        // The window's contents may be gone: the next frame is drawn even if nothing changed.
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) rs.InvalidateFrame();
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
             e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            rs.InvalidateFrame();
        input.HandleEvent(e);
    }
}

int Application::Run(World& world, int maxFrames) {
    if (!window_ || !renderer_) {
        Log::Error("Application::Run without a window");
        return 1;
    }
    RenderSystem& rs = world.Service<RenderSystem>();
    // Rasterised art is kept in the user's cache folder, so later starts need not rasterise it.
    rs.SetArtCacheFolder(ArtDiskCache::DefaultFolder());
    rs.UseSdlRenderer(renderer_);
    Uint64 last = SDL_GetTicks64();
    Uint64 nextSlot = last + frameMs_;
    // LAWN_FPS_LOG set: a line a second on stderr with the frames stepped and drawn (measurements).
    const bool fpsLog = std::getenv("LAWN_FPS_LOG") != nullptr;
    Uint64 fpsFrom = last;
    unsigned long fpsFrames = 0, fpsDrawn = rs.framesDrawn();
    // And where the second went: stepping, drawing, presenting (seconds of the clock).
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    double inStep = 0, inDraw = 0, inPresent = 0;
    while (!quit_ && (maxFrames <= 0 || frames_ < maxFrames)) {
        PumpEvents(world);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        rs.SetScreenSize({static_cast<float>(w), static_cast<float>(h)});

        Uint64 now = SDL_GetTicks64();
        float dt = std::min(static_cast<float>(now - last) / 1000.0f, kMaxFrameDt);
        last = now;
        const Uint64 t0 = fpsLog ? SDL_GetPerformanceCounter() : 0;
        world.Step(dt);
        const Uint64 t1 = fpsLog ? SDL_GetPerformanceCounter() : 0;

        // The backend clears and draws; an unchanged frame is left as it is on screen.
        world.Draw();
        const Uint64 t2 = fpsLog ? SDL_GetPerformanceCounter() : 0;
        if (rs.frameDrawn()) Present(rs);
        ++frames_;
        if (fpsLog) {
            const Uint64 t3 = SDL_GetPerformanceCounter();
            inStep += static_cast<double>(t1 - t0) * tick;
            inDraw += static_cast<double>(t2 - t1) * tick;
            inPresent += static_cast<double>(t3 - t2) * tick;
        }
        if (fpsLog && (++fpsFrames, SDL_GetTicks64() - fpsFrom >= 1000)) {
            double s = static_cast<double>(SDL_GetTicks64() - fpsFrom) / 1000.0;
            const double n = static_cast<double>(fpsFrames);
            std::fprintf(
                stderr,
                "fps: %.1f stepped, %.1f drawn; a frame %.2f ms step, %.2f ms draw, %.2f ms present\n", n / s,
                static_cast<double>(rs.framesDrawn() - fpsDrawn) / s, 1000 * inStep / n, 1000 * inDraw / n,
                1000 * inPresent / n);
            fpsFrom = SDL_GetTicks64();
            fpsFrames = 0;
            fpsDrawn = rs.framesDrawn();
            inStep = inDraw = inPresent = 0;
        }
#if defined(__GLIBC__)
        // What smaller blocks left free in the heap goes back to the system now and then.
        if (frames_ % 1000 == 0) malloc_trim(0);
#endif

        // Sleep to the next 10 ms slot; after a long frame start counting from now.
        now = SDL_GetTicks64();
        if (now < nextSlot) SDL_Delay(static_cast<Uint32>(nextSlot - now));
        nextSlot = std::max(nextSlot, now) + frameMs_;
        if (nextSlot > now + 2 * frameMs_) nextSlot = now + frameMs_;
    }
    Log::Debug("frames: " + std::to_string(rs.framesDrawn()) + " drawn, " +
               std::to_string(rs.framesSkipped()) + " unchanged and not drawn");
    rs.UseSdlRenderer(nullptr);
    return 0;
}

// The software renderer draws into the window's own pixels and presents them whole; when only a
// changed box was drawn, only that box goes to the screen (the rest shows what it showed).
void Application::Present(const RenderSystem& rs) {
    const SdlBackend* backend = rs.sdlBackend();
    SDL_Rect box{};
    if (software_ && backend && backend->lastChangedBox(box) && !SDL_GetRenderTarget(renderer_)) {
        SDL_RenderFlush(renderer_);
        if (SDL_UpdateWindowSurfaceRects(window_, &box, 1) == 0) return;
    }
    SDL_RenderPresent(renderer_);
}

Vec2 Application::windowSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Application::SetResolution(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    if (covering_) {
        // Full screen: the size is the windowed one, for when full screen ends (as SDL keeps it).
        windowedW_ = width;
        windowedH_ = height;
        return;
    }
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool Application::IsFullScreen() const {
    return window_ && (covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0);
}

void Application::SetFullScreen(bool on) {
    if (!window_) return;
    if (covering_) {
        if (on) return;
        // Back to the windowed size, in the middle of the display.
        covering_ = false;
        SetResolution(windowedW_, windowedH_);
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (on && !full && !DesktopAnswersFullScreen(window_)) {
        // Nothing would answer SDL's request: the window covers its display itself, at once.
        SDL_Rect bounds{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
            covering_ = true;
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
            return;
        }
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("full screen change failed: ") + SDL_GetError());
}

void Application::SetTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

bool Application::OpenURL(const std::string& url) {
    if (url.empty()) return false;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open link " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
