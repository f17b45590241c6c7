// The lawn executable: opens the window, builds the game scene and runs the live loop.
//   lawn [--frames N]   N > 0: exit after N frames (used by tests and smoke runs)
// Built a second time as lawn_probe (LAWN_PROBE) with the window tests' probe.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/ReadyPages.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"
#ifdef LAWN_PROBE
#include "game/TestProbe.h"
#endif

namespace {

void Usage() { std::fprintf(stderr, "usage: lawn [--frames N]\n"); }

}  // namespace

int main(int argc, char** argv) {
    // Before SDL allocates anything: large textures can then take pages a helper put in place.
    eng::InstallReadyPages();
    int frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || n <= 0 || n > 100000000) {
                std::fprintf(stderr, "lawn: --frames needs a positive whole number, got \"%s\"\n", argv[i]);
                return 2;
            }
            frames = static_cast<int>(n);
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "lawn: unknown argument \"%s\"\n", arg.c_str());
            Usage();
            return 2;
        }
    }

    eng::Log::SetEcho(true);
#ifdef NDEBUG
    // A release build tells only warnings and errors, unless its debug lines are asked for.
    eng::Log::SetEchoDebug(std::getenv("LAWN_LOG_DEBUG") != nullptr ||
                           std::getenv("LAWN_TEST_LOG") != nullptr);
#endif
    eng::Application app;
    eng::AppConfig config;
    config.title = "草坪保卫战";
    if (!app.Init(config)) {
        std::fprintf(stderr, "lawn: %s\n", app.error().c_str());
        std::fprintf(stderr,
                     "lawn: the game needs a graphical display (is DISPLAY or WAYLAND_DISPLAY set?)\n");
        return 1;
    }
    eng::World world;
    BuildGameScene(world);
#ifdef LAWN_PROBE
    TestProbe::AttachIfAsked(world);
#endif
    return app.Run(world, frames);
}
