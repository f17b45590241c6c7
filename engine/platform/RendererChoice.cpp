/*
 * Decides between SDL's accelerated and software renderers and creates the one chosen.
 * ResolveRendererMode first reduces the configured mode and the two outside settings to one mode,
 * which CreateRenderer then carries out. If that mode is still Auto, the machine decides: by its
 * device nodes on desktop Linux, then by the name the GL driver reports once a renderer exists.
 * Every path that ends without an accelerated renderer meets at the software one, with the reason
 * kept for the description.
 */
#include "engine/platform/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace eng {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Index of the render driver called name, -1 when SDL has none.
int DriverIndex(const char* name) {
    // The -1 for a missing driver is also SDL_CreateRenderer's "first driver that fits the flags",
    // so CreateSoftware can pass the result on unchecked.
    int n = SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcasecmp(info.name, name) == 0) return i;
    }
    return -1;
}

// Six characters are compared, so "opengl", "opengles" and "opengles2" all match.
bool IsGlDriver(const char* name) { return SDL_strncasecmp(name, "opengl", 6) == 0; }

SDL_Renderer* CreateSoftware(SDL_Window* window) {
    // Present through the window system's framebuffer (shared memory on X11), not through a GL
    // texture: that would bring the CPU rasteriser back in.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int index = DriverIndex("software");
    return SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE);
}

// An accelerated renderer, with vertical sync where it can be had. An explicit SDL_RENDER_DRIVER
// naming an accelerated driver is honoured; otherwise SDL's drivers are tried in order.
SDL_Renderer* CreateAccelerated(SDL_Window* window) {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A hint of "software" doesn't count as named, because it contradicts the accelerated flags.
    // The loop below then passes explicit driver indices, while a named driver is left to SDL
    // through index -1, which makes it read the hint itself.
    bool named = hint && *hint && SDL_strcasecmp(hint, "software") != 0;
    // Vertical sync ranks above driver order: all candidates are tried with it before any is tried
    // without.
    const Uint32 wanted[2] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED};
    for (Uint32 flags : wanted) {
        if (named) {
            if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
            continue;
        }
        int n = SDL_GetNumRenderDrivers();
        for (int i = 0; i < n; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) continue;
            if (SDL_Renderer* r = SDL_CreateRenderer(window, i, flags)) return r;
        }
    }
    return nullptr;
}

}  // namespace

// On false, mode keeps its old value. " Software " is trimmed and lowered to "software" and
// accepted.
bool ParseRendererMode(std::string_view text, RendererMode& mode) {
    std::string s = Lower(Trim(text));
    if (s == "auto")
        mode = RendererMode::Auto;
    else if (s == "software")
        mode = RendererMode::Software;
    else if (s == "accelerated")
        mode = RendererMode::Accelerated;
    else
        return false;
    return true;
}

const char* RendererModeName(RendererMode mode) {
    switch (mode) {
        case RendererMode::Software:
            return "software";
        case RendererMode::Accelerated:
            return "accelerated";
        default:
            return "auto";
    }
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    static constexpr std::array<std::string_view, 7> kCpu = {
        "llvmpipe", "softpipe", "software rasterizer", "swiftshader", "swrast", "gdi generic", "lavapipe"};
    // Drivers add details to the name, as in "llvmpipe (LLVM, 256 bits)", so a substring is
    // enough. An empty name matches nothing and yields false.
    std::string s = Lower(glRenderer);
    return std::any_of(kCpu.begin(), kCpu.end(),
                       [&](std::string_view k) { return s.find(k) != std::string::npos; });
}

RendererMode ResolveRendererMode(RendererMode configured, const char* lawnRendererEnv,
                                 const char* sdlRenderDriver, std::string& warning) {
    warning.clear();
    RendererMode mode = configured;
    if (lawnRendererEnv && *lawnRendererEnv) {
        RendererMode fromEnv;
        if (ParseRendererMode(lawnRendererEnv, fromEnv))
            mode = fromEnv;
        else
            warning = std::string("LAWN_RENDERER=") + lawnRendererEnv +
                      " is not auto, software or accelerated; using " + RendererModeName(mode);
    }
    // This also applies when the environment asked for auto: configured Software,
    // LAWN_RENDERER=auto and driver "opengl" give Auto above and Accelerated here.
    if (mode == RendererMode::Auto && sdlRenderDriver && *sdlRenderDriver)
        mode = SDL_strcasecmp(sdlRenderDriver, "software") == 0 ? RendererMode::Software
                                                                : RendererMode::Accelerated;
    return mode;
}

bool HasGpuDevice(const std::string& devRoot) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // NVIDIA's driver, the GPU of a Windows host under WSL, ARM's Mali driver.
    for (const char* node : {"nvidiactl", "dxg", "mali0"})
        if (fs::exists(fs::path(devRoot) / node, ec)) return true;
    // With the error code overload a missing dri directory gives an empty range instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(fs::path(devRoot) / "dri", ec)) {
        std::string name = entry.path().filename().string();
        // rfind with position 0 is a prefix test: "card0" and "renderD128" pass, "by-path"
        // doesn't.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

std::string CurrentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program needs no link to a GL library. The lookup needs the
    // current context checked above.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* s = getString(kGlRenderer);
    // Copied because CreateRenderer still uses the text after destroying the renderer that owns
    // the context.
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

RendererResult CreateRenderer(SDL_Window* window, RendererMode mode) {
    RendererResult out;
    std::string why;
    // mode may change below; the description reports the mode that was passed in.
    const RendererMode asked = mode;
#if defined(__linux__) && !defined(__ANDROID__)
    if (mode == RendererMode::Auto && !HasGpuDevice("/dev")) {
        mode = RendererMode::Software;
        why = "no GPU device in /dev";
    }
#endif
    if (mode != RendererMode::Software) {
        out.renderer = CreateAccelerated(window);
        if (out.renderer) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(out.renderer, &info);
            std::string gl = IsGlDriver(info.name) ? CurrentGlRenderer() : std::string();
            // Only Auto gives up a working renderer; an explicit Accelerated stays even on a CPU
            // rasteriser. Drivers other than GL leave gl empty and are kept.
            if (mode == RendererMode::Auto && IsSoftwareRasteriser(gl)) {
                // A GL that runs on the CPU: SDL's software renderer is far cheaper.
                SDL_DestroyRenderer(out.renderer);
                out.renderer = nullptr;
                why = "GL renderer \"" + gl + "\" runs on the CPU";
            } else {
                // Taken from what the renderer reports, not from the flags it was requested with.
                out.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
                out.description = std::string("renderer: ") + info.name +
                                  (out.vsync ? " with vsync" : " without vsync") +
                                  (gl.empty() ? std::string() : " on \"" + gl + "\"") + " (" +
                                  RendererModeName(asked) + ")";
                return out;
            }
        } else {
            // SDL's error text is saved now, before the software attempt can overwrite it.
            why = std::string("no accelerated renderer: ") + SDL_GetError();
        }
    } else if (why.empty()) {
        // An empty reason means Software was passed in; the device check above has already filled
        // in its own.
        why = "asked for";
    }
    out.renderer = CreateSoftware(window);
    // The description is filled in even if this creation failed, so callers must test renderer
    // before trusting it.
    out.software = out.renderer != nullptr;
    out.description = "renderer: software, framebuffer acceleration off (" +
                      std::string(RendererModeName(asked)) + ": " + why + ")";
    return out;
}

}  // namespace eng
