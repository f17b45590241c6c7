#pragma once
#include <SDL.h>

#include <string>

#include "engine/base/Vec2.h"
#include "engine/platform/RendererChoice.h"

namespace eng {

class RenderSystem;

class World;

// Window settings at start-up.
struct AppConfig {
    std::string title = "Lawn Defence";
    int width = 1280;  // 1280x720 and 1920x1080 are the game's windowed modes
    int height = 720;
    bool fullScreen = false;
    // Which renderer (see RendererChoice.h); the LAWN_RENDERER environment variable overrides it.
    RendererMode renderer = RendererMode::Auto;
};

// The platform side of a run: SDL, the window and its renderer, and the live loop that feeds
// events to the World's Input, steps and draws the World, and caps the frame rate at 100.
// Frames present with vertical sync where the renderer has it (the cap still holds); a frame
// that shows nothing new is neither drawn nor presented (RenderSystem::frameDrawn).
// The game keeps running while the window is in the background. There is one per process
// (it owns the window); Instance() reaches it from game code.
class Application {
public:
    static constexpr int kFrameMs = 10;         // 100 frames per second
    static constexpr float kMaxFrameDt = 0.1f;  // longer stalls are stepped as 0.1 s

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Instance();

    // Opens SDL (video, audio, events), the window and a renderer chosen by what the machine has
    // (RendererChoice.h: software when the GL renderer runs on the CPU or no accelerated one can
    // be made), logged once. False with a readable reason in error() when no display can be opened.
    bool Init(const AppConfig& config);
    const std::string& error() const { return error_; }

    // Runs the loop on world until a quit is requested (window closed, RequestQuit), or for
    // maxFrames frames when that is positive. Returns the process exit code.
    int Run(World& world, int maxFrames = -1);
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    int framesRun() const { return frames_; }
    // Frames per second the live loop runs at most (100 unless changed); 1..1000.
    int frameRateCap() const { return 1000 / frameMs_; }
    void SetFrameRateCap(int fps) { frameMs_ = fps >= 1000 ? 1 : fps <= 1 ? 1000 : 1000 / fps; }

    // Window size in pixels; SetResolution changes the windowed size (1280x720 or 1920x1080).
    Vec2 windowSize() const;
    void SetResolution(int width, int height);
    bool IsFullScreen() const;
    // Desktop full screen. Where nothing would answer the request (an X server with no window
    // manager), the window is moved and sized to cover its display instead, at once.
    void SetFullScreen(bool on);
    void SetTitle(const std::string& title);

    // Opens a link in the system's browser; false (and a log line) when that fails.
    static bool OpenURL(const std::string& url);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool softwareRenderer() const { return software_; }
    bool vsync() const { return vsync_; }

private:
    void PumpEvents(World& world);
    void Present(const RenderSystem& rs);
    void Shutdown();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    bool vsync_ = false;
    std::string error_;
    bool sdlUp_ = false;
    bool quit_ = false;
    int frames_ = 0;
    int frameMs_ = kFrameMs;
    // Full screen by covering the display (see SetFullScreen), and the windowed size to go back to.
    bool covering_ = false;
    int windowedW_ = 1280, windowedH_ = 720;
};

}  // namespace eng
