// A LAN host without a window, for scripts, soaks and checks from outside:
//   lanhost --port N [--cmd on|off] [--level ID] [--bind ADDRESS] [--seconds S]
// It admits guests as the game's host does and prints one line per admission, refusal, kick and
// leave. With --level (10001 or "1-1") it starts that level once a guest has joined, and the
// battle once every guest is ready (or at once when the guest sends no ready mark in 10 s).
// --bind defaults to every address of this machine; --seconds ends the run (default: never).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "engine/scene/World.h"
#include "game/LevelRun.h"
#include "net/SocketServer.h"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: lanhost --port N [--cmd on|off] [--level ID] [--bind ADDRESS] [--seconds S]\n");
    return 2;
}

// "10001" or "1-1"; 0 when it is neither.
int ParseLevel(const std::string& text) {
    char* end = nullptr;
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        const long id = std::strtol(text.c_str(), &end, 10);
        return end && *end == '\0' && id > 0 && id < 100000 ? static_cast<int>(id) : 0;
    }
    const long world = std::strtol(text.substr(0, dash).c_str(), &end, 10);
    if (!end || *end != '\0' || world < 1 || world > 9) return 0;
    const long number = std::strtol(text.substr(dash + 1).c_str(), &end, 10);
    if (!end || *end != '\0' || number < 1 || number > 999) return 0;
    return static_cast<int>(world * 10000 + number);
}

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    long port = 0;
    bool cmd = false;
    int level = 0;
    double seconds = -1.0;
    std::string bind = "0.0.0.0";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        char* end = nullptr;
        if (arg == "--port") {
            port = std::strtol(value.c_str(), &end, 10);
            if (!end || *end != '\0' || port < 1025 || port > 65535) return Usage();
        } else if (arg == "--cmd") {
            if (value != "on" && value != "off") return Usage();
            cmd = value == "on";
        } else if (arg == "--level") {
            level = ParseLevel(value);
            if (level == 0) return Usage();
        } else if (arg == "--bind") {
            bind = value;
        } else if (arg == "--seconds") {
            seconds = std::strtod(value.c_str(), &end);
            if (!end || *end != '\0' || seconds <= 0.0) return Usage();
        } else {
            return Usage();
        }
    }
    if (port == 0) return Usage();

    // A throw-away data folder: the host writes no profile or settings of the user's.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("lanhost-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    int status = 0;
    {
        eng::World world;
        PrepareLevelWorld(world);
        GameManager* gm = GameManager::Instance();
        if (gm && gm->LocalPlayerSave) gm->LocalPlayerSave->CmdEnable = cmd;
        SocketServer* server = SocketServer::Instance();
        server->Report = Print;
        auto bound = server->StartServer(bind, static_cast<uint16_t>(port));
        if (!bound) {
            std::fprintf(stderr, "lanhost: %s\n", bound.error().c_str());
            status = 1;
        } else {
            Print("listening on " + bind + ":" + std::to_string(*bound));
            const float dt = 0.01f;
            const auto start = std::chrono::steady_clock::now();
            auto next = start;
            enum class Stage { Waiting, Choosing, Battle } stage = Stage::Waiting;
            double choosingSince = 0.0;
            for (double t = 0.0; seconds < 0.0 || t < seconds; t += dt) {
                world.Step(dt);
                LVManager* lvm = LVManager::Instance();
                if (level && lvm) {
                    if (stage == Stage::Waiting && server->noHostPlayerNum() > 0) {
                        Print("start level " + std::to_string(level));
                        lvm->StartGame(nullptr, level);
                        stage = Stage::Choosing;
                        choosingSince = t;
                    } else if (stage == Stage::Choosing) {
                        CameraControl* cam = CameraControl::Instance();
                        const bool panned = !cam || !cam->isMoving();
                        if (panned && (server->roster.AllReady() || t - choosingSince > 10.0)) {
                            Print("start battle");
                            lvm->StartRunLv();
                            server->StartRunLv();
                            stage = Stage::Battle;
                        }
                    } else if (stage == Stage::Battle && !lvm->InGame()) {
                        Print("battle over");
                        stage = Stage::Waiting;
                        level = 0;
                    }
                }
                next += std::chrono::microseconds(10000);
                std::this_thread::sleep_until(next);
            }
            server->CloseServer();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}
