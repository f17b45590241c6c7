// A LAN host without a window, for scripts, soaks and checks from outside:
//   lanhost --port N [--cmd on|off] [--level ID] [--bind ADDRESS] [--seconds S] [--speed K]
//           [--soak S] [--guests N]
// It admits guests as the game's host does and prints one line per admission, refusal, kick and
// leave. With --level (10001 or "1-1") it starts that level once a guest (--guests: N guests)
// has joined, and the
// battle once every guest is ready (or at once when the guest sends no ready mark in 10 s).
// --bind defaults to every address of this machine; --seconds ends the run (default: never).
// --speed runs game time K times as fast as real time (1..8; the LAN clocks stay real).
// --soak S: after S seconds of fight, at a moment when no pickup is near its end, the battle
// stands still ("freeze"); 2 s later the host prints what it holds ("counts plants P zombies Z
// suns N sun S moon M") and goes on standing until the guests have left or the run ends.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "core/SkyManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/LevelRun.h"
#include "net/SocketServer.h"
#include "plants/Sun.h"
#include "tools/lan_counts.h"

namespace {
// SIGTERM or SIGINT ends the run as --seconds does: the guests are told, the data folder removed.
volatile std::sig_atomic_t stopAsked = 0;
void AskStop(int) { stopAsked = 1; }

int Usage() {
    std::fprintf(stderr,
                 "usage: lanhost --port N [--cmd on|off] [--level ID] [--bind ADDRESS] [--seconds S] "
                 "[--speed K] [--soak S] [--guests N]\n");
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
    int speed = 1;
    int wanted = 1;
    double soak = -1.0;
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
        } else if (arg == "--speed") {
            speed = static_cast<int>(std::strtol(value.c_str(), &end, 10));
            if (!end || *end != '\0' || speed < 1 || speed > 8) return Usage();
        } else if (arg == "--guests") {
            wanted = static_cast<int>(std::strtol(value.c_str(), &end, 10));
            if (!end || *end != '\0' || wanted < 1 || wanted > 3) return Usage();
        } else if (arg == "--soak") {
            soak = std::strtod(value.c_str(), &end);
            if (!end || *end != '\0' || soak <= 0.0) return Usage();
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
            enum class Stage { Waiting, Choosing, Battle, Frozen } stage = Stage::Waiting;
            double choosingSince = 0.0;
            double startedAt = -1.0;
            double fightSince = -1.0;
            double nextReport = 0.0;
            double frozenAt = -1.0;  // real seconds
            bool counted = false;
            bool hadGuests = false;
            std::map<int, double> sunSeen;  // a pickup's number: game time it was first seen
            std::signal(SIGTERM, AskStop);
            std::signal(SIGINT, AskStop);
            for (double t = 0.0; (seconds < 0.0 || t < seconds) && !stopAsked; t += dt) {
                for (int i = 0; i < speed; ++i) world.Step(dt);
                hadGuests = hadGuests || server->noHostPlayerNum() > 0;
                LVManager* lvm = LVManager::Instance();
                if (soak > 0.0 && lvm && lvm->GameIsStart() && stage != Stage::Frozen) {
                    const double now = eng::Time::time();
                    if (fightSince < 0.0) fightSince = now;
                    // A line every 30 s of fight: what the battle holds.
                    if (now - fightSince >= nextReport) {
                        Print("fight " + std::to_string(static_cast<int>(nextReport)) +
                              " s: " + LanCounts::Now().Line());
                        nextReport += 30.0;
                    }
                    // No pickup near its end: each peer's own timer would take it at a slightly
                    // different moment than the host's.
                    bool quiet = true;
                    if (SkyManager* sky = SkyManager::Instance())
                        for (const auto& ref : sky->sunList)
                            if (const Sun* sun = ref.Get(); sun && !sun->IsClicked()) {
                                const double seen = sunSeen.emplace(sun->OnlineSunId, now).first->second;
                                if (now - seen > Sun::kPlantLifetime - 3.0) quiet = false;
                            }
                    if (now - fightSince >= soak && quiet) {
                        eng::Time::SetTimeScale(0.0f);
                        Print("freeze at " + std::to_string(static_cast<int>(now - fightSince)) +
                              " s of fight");
                        stage = Stage::Frozen;
                        frozenAt = t;
                    }
                }
                if (stage == Stage::Frozen) {
                    if (!counted && t - frozenAt >= 2.0) {
                        counted = true;
                        Print("counts " + LanCounts::Now().Line());
                    }
                    if (counted && server->noHostPlayerNum() == 0) break;  // the guests compared and left
                }
                if (level && lvm) {
                    if (stage == Stage::Waiting && server->noHostPlayerNum() >= wanted) {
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
                            startedAt = t;
                        }
                    } else if (stage == Stage::Battle && !lvm->GameIsStart() && !lvm->IsLost() &&
                               startedAt >= 0.0) {
                        // No banner in this World: the fight begins once the camera is back.
                        CameraControl* cam = CameraControl::Instance();
                        if (t - startedAt > 0.5 && (!cam || !cam->isMoving())) {
                            lvm->LVStartEFOver();
                            startedAt = -1.0;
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
