// A LAN soak on loopback: a headless host (tools/lanhost, started here) and three scripted guests
// (whole games without a window, in this process) play a battle of level 1-1 together for
// several minutes of game time:
//   lansoak --lanhost PATH [--guests N] [--fight S] [--speed K] [--timeout S]
// Each guest joins by 127.0.0.1 and a free port, picks its cards in the chooser and marks itself
// ready; in the fight it places sunflowers and pea shooters in its own lanes and picks up its
// share of the pickups, all with the pointer as a player does. After S seconds of fight the host
// freezes its battle; the guests stand still too, let the last records arrive, and then every
// peer's live plants, zombies, pickups and purses are printed and compared. Exit 0 when all four
// agree and every guest placed and picked up something, 1 otherwise, 2 for bad arguments.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "board/MapBase.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/input/Input.h"
#include "engine/net/TcpTransport.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/GameRoot.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"
#include "hud/SeedChooser.h"
#include "hud/StartButton.h"
#include "hud/UIPlantCardAnimation.h"
#include "hud/UIPlantCardNC.h"
#include "net/SocketClient.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "plants/Sun.h"
#include "tools/lan_counts.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int Usage() {
    std::fprintf(stderr,
                 "usage: lansoak --lanhost PATH [--guests N] [--fight S] [--speed K] [--timeout S]\n");
    return 2;
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// A free loopback port, chosen by the system.
uint16_t FreePort() {
    eng::TcpTransport probe({nullptr, [](int, std::string_view) { return true; }, nullptr});
    auto port = probe.Listen("127.0.0.1", 0);
    return port ? *port : 0;
}

// The headless host as a child process whose lines this process reads without waiting.
struct HostProcess {
    pid_t pid = -1;
    int out = -1;
    std::string pending;
    bool Start(const std::string& path, const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            return false;
        }
        out = fds[0];
        fcntl(out, F_SETFL, fcntl(out, F_GETFL) | O_NONBLOCK);
        return true;
    }
    // The complete lines read so far.
    std::vector<std::string> Lines() {
        char buf[4096];
        for (;;) {
            const ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) break;
            pending.append(buf, static_cast<size_t>(n));
        }
        std::vector<std::string> lines;
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            lines.push_back(pending.substr(0, nl));
            pending.erase(0, nl + 1);
        }
        return lines;
    }
    void Stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        for (int i = 0; i < 50 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    ~HostProcess() {
        Stop();
        if (out >= 0) close(out);
    }
};

// One scripted guest: a whole game without a window, driven with its own pointer.
struct Guest {
    int index = 0;
    std::string name;
    std::unique_ptr<eng::World> world;
    bool chose = false, ready = false;
    int placed = 0, pickups = 0;  // asked for
    std::vector<int> asked;       // the pickups it asked for
    // What the host carried out for it: plants standing under its name, and pickups it asked
    // for that are gone or on their way to the bank.
    int Planted() const {
        int n = 0;
        if (PlantManager* pm = PlantManager::Instance())
            for (const auto& ref : pm->plants)
                if (const PlantBase* p = ref.Get(); p && p->currGrid() && p->PlacePlayer == name) ++n;
        return n;
    }
    int Collected() const {
        int n = 0;
        SkyManager* sky = SkyManager::Instance();
        for (int id : asked) {
            bool waiting = false;
            if (sky)
                for (const auto& ref : sky->sunList)
                    if (const Sun* sun = ref.Get(); sun && sun->OnlineSunId == id && !sun->IsClicked())
                        waiting = true;
            n += waiting ? 0 : 1;
        }
        return n;
    }
    double nextAct = 0.0;
    std::vector<int> lanes;  // the lanes it defends

    // Each guest has a data folder of its own: the game's first frame reads the settings there.
    void Make(int i, int guests, const std::filesystem::path& data, float dt) {
        index = i;
        name = "客" + std::to_string(i + 1);
        for (int lane = 0; lane < 5; ++lane)
            if (lane % guests == i) lanes.push_back(lane);
        const std::filesystem::path mine = data / name;
        std::filesystem::create_directories(mine);
        ::setenv("XDG_DATA_HOME", mine.c_str(), 1);
        world = std::make_unique<eng::World>();
        world->MakeCurrent();
        BuildGameScene(*world);
        UserSave save;
        save.playerName = name;
        save.CardSlotNum = 6;
        // Teammates cannot choose the same card: enough kinds that every guest finds two.
        save.UnlockedPlants = {PlantType::PeaShooter, PlantType::SunFlower, PlantType::WallNut,
                               PlantType::SnowPea,    PlantType::WallNut,   PlantType::Cherry};
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/" + name);
        world->Step(dt);
    }
    void Event(const SDL_Event& e) { world->Service<eng::Input>().HandleEvent(e); }
    void Move(eng::Vec2 screen) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<Sint32>(screen.x);
        e.motion.y = static_cast<Sint32>(screen.y);
        Event(e);
    }
    void Button(bool down, eng::Vec2 screen) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(screen.x);
        e.button.y = static_cast<Sint32>(screen.y);
        Event(e);
    }
    // A press and release one frame apart, at a window pixel.
    void Click(eng::Vec2 screen, float dt) {
        Move(screen);
        Button(true, screen);
        world->Step(dt);
        Button(false, screen);
        world->Step(dt);
    }
    static eng::Vec2 OfUi(const eng::GameObject* ui) {
        eng::Camera* cam = eng::Camera::Main();
        return eng::Canvas::ReferenceToScreen(UIPlantCardAnimation::CanvasPointOf(ui),
                                              cam ? cam->screenSize() : eng::Vec2{1920, 1080});
    }
    static eng::Vec2 OfWorld(eng::Vec2 at) {
        eng::Camera* cam = eng::Camera::Main();
        return cam ? cam->WorldToScreen(at) : at;
    }

    // One look at the game and at most one action.
    void Act(float dt) {
        world->MakeCurrent();
        LVManager* lvm = LVManager::Instance();
        SeedChooser* chooser = SeedChooser::Instance();
        if (!lvm || !lvm->InGame()) return;
        const double now = eng::Time::time();
        if (now < nextAct) return;
        nextAct = now + 0.25;
        if (!lvm->GameIsStart()) {
            // Choosing: two of the sunflower, the pea shooter, the wall-nut and the repeater, each guest
            // starting at its own kind (a card a teammate chose is not there to take), then ready.
            if (!chooser || chooser->IsMoving() || chooser->transform()->localScale().x <= 0.0f) return;
            SeedBank* bank = SeedBank::Instance();
            if (!chose) {
                static constexpr PlantType kWish[] = {PlantType::SunFlower, PlantType::PeaShooter,
                                                      PlantType::WallNut, PlantType::Repeater};
                int held = 0;
                for (int s = 0; bank && s < bank->SlotCount(); ++s)
                    if (PlantCard* c = bank->Slot(s); c && c->isChoosed) ++held;
                for (size_t k = 0; held < 2 && k < std::size(kWish); ++k) {
                    const PlantType want = kWish[(k + static_cast<size_t>(index)) % std::size(kWish)];
                    bool have = false;
                    for (int s = 0; bank && s < bank->SlotCount(); ++s)
                        if (PlantCard* c = bank->Slot(s); c && c->isChoosed && c->CardPlantType == want)
                            have = true;
                    if (have) continue;
                    for (UIPlantCardNC* card : chooser->GetCardInfos(0))
                        if (card->CardPlantType == want && !card->IsChoosed()) {
                            Click(OfUi(card->gameObject()), dt);
                            nextAct = now + 1.0;  // the card flies to the bank
                            return;
                        }
                }
                chose = true;
            }
            if (!ready && chooser->startButton) {
                Click(OfUi(chooser->startButton->gameObject()), dt);
                ready = true;
            }
            return;
        }
        // The fight: first this guest's share of the pickups, then a plant where one is wanted.
        if (SkyManager* sky = SkyManager::Instance())
            for (const auto& ref : sky->sunList)
                if (Sun* sun = ref.Get(); sun && sun->CanGet() && sun->OnlineSunId % 3 == index % 3) {
                    Move(OfWorld(sun->transform()->position()));
                    world->Step(dt);
                    ++pickups;
                    asked.push_back(sun->OnlineSunId);
                    return;
                }
        SeedBank* bank = SeedBank::Instance();
        MapManager* maps = MapManager::Instance();
        MapBase* yard = maps ? maps->GetMap(0) : nullptr;
        if (!bank || !yard) return;
        for (int s = 0; s < bank->SlotCount(); ++s) {
            PlantCard* card = bank->Slot(s);
            if (!card || !card->isChoosed || card->CardState() != ::CardState::CanPlace) continue;
            const bool producer = card->CardPlantType == PlantType::SunFlower;
            // Sunflowers in the back two columns, shooters from the third on.
            for (int lane : lanes)
                for (int col = producer ? 0 : 2; col < (producer ? 2 : 6); ++col) {
                    Grid* cell = yard->GridList()[static_cast<size_t>(lane * 9 + col)];
                    if (cell->CurrPlantBase()) continue;
                    Click(OfUi(card->gameObject()), dt);
                    Click(OfWorld(cell->Position), dt);
                    ++placed;
                    nextAct = now + 1.0;
                    return;
                }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string lanhost;
    int guests = 3;
    double fight = 180.0;
    int speed = 2;
    double timeout = 900.0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        char* end = nullptr;
        if (arg == "--lanhost") {
            lanhost = value;
        } else if (arg == "--guests") {
            guests = static_cast<int>(std::strtol(value.c_str(), &end, 10));
            if (*end || guests < 1 || guests > 3) return Usage();
        } else if (arg == "--fight") {
            fight = std::strtod(value.c_str(), &end);
            if (*end || fight <= 0.0) return Usage();
        } else if (arg == "--speed") {
            speed = static_cast<int>(std::strtol(value.c_str(), &end, 10));
            if (*end || speed < 1 || speed > 8) return Usage();
        } else if (arg == "--timeout") {
            timeout = std::strtod(value.c_str(), &end);
            if (*end || timeout <= 0.0) return Usage();
        } else {
            return Usage();
        }
    }
    if (lanhost.empty()) return Usage();

    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("lansoak-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    int status = 1;
    {
        const uint16_t port = FreePort();
        HostProcess host;
        if (!port ||
            !host.Start(lanhost, {"--port", std::to_string(port), "--bind", "127.0.0.1", "--level", "1-1",
                                  "--guests", std::to_string(guests), "--speed", std::to_string(speed),
                                  "--soak", std::to_string(static_cast<int>(fight)), "--seconds",
                                  std::to_string(static_cast<int>(timeout))})) {
            std::fprintf(stderr, "lansoak: the host did not start\n");
            return 1;
        }
        const float dt = 0.01f;
        std::vector<Guest> peers(static_cast<size_t>(guests));
        for (int i = 0; i < guests; ++i) peers[static_cast<size_t>(i)].Make(i, guests, data, dt);

        const auto start = Clock::now();
        auto next = start;
        bool listening = false, frozen = false;
        LanCounts hostCounts;
        bool haveHostCounts = false;
        Clock::time_point countsAt{};
        auto lastReport = Clock::now();
        for (;;) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (elapsed > timeout) {
                Say("lansoak: no end within " + std::to_string(static_cast<int>(timeout)) + " s");
                break;
            }
            for (const std::string& line : host.Lines()) {
                Say("host: " + line);
                if (line.rfind("listening", 0) == 0 && !listening) {
                    listening = true;
                    for (Guest& g : peers) {
                        g.world->MakeCurrent();
                        SocketClient::Instance()->JoinGame("127.0.0.1", port);
                    }
                }
                if (line.rfind("freeze", 0) == 0) {
                    frozen = true;
                    for (Guest& g : peers) {
                        g.world->MakeCurrent();
                        eng::Time::SetTimeScale(0.0f);
                    }
                }
                if (line.rfind("counts ", 0) == 0 && LanCounts::Parse(line.substr(7), hostCounts)) {
                    haveHostCounts = true;
                    countsAt = Clock::now();
                }
            }
            for (Guest& g : peers) {
                g.world->MakeCurrent();
                for (int i = 0; i < speed; ++i) g.world->Step(dt);
                if (!frozen) g.Act(dt);
            }
            // The host counted 2 s after it froze; the guests count a second later still, when
            // every record it sent before has arrived.
            if (haveHostCounts && Clock::now() - countsAt > std::chrono::milliseconds(1500)) {
                bool agree = true;
                Say("host    " + hostCounts.Line());
                for (Guest& g : peers) {
                    g.world->MakeCurrent();
                    const LanCounts c = LanCounts::Now();
                    const bool same = c == hostCounts;
                    agree = agree && same;
                    const int planted = g.Planted(), collected = g.Collected();
                    Say(g.name + "     " + c.Line() + (same ? "" : "   <- differs") +
                        "   (its plants standing " + std::to_string(planted) + " of " +
                        std::to_string(g.placed) + " placed, pickups " + std::to_string(collected) + " of " +
                        std::to_string(g.pickups) + " asked for)");
                    if (planted == 0 || collected == 0) {
                        Say(g.name + " placed or picked up nothing");
                        agree = false;
                    }
                }
                if (hostCounts.zombies + hostCounts.plants == 0) {
                    Say("lansoak: the battle held nothing to compare");
                    agree = false;
                }
                Say(agree ? "lansoak: all peers agree" : "lansoak: the peers differ");
                status = agree ? 0 : 1;
                for (Guest& g : peers) {
                    g.world->MakeCurrent();
                    SocketClient::Instance()->CloseClient();
                }
                break;
            }
            if (Clock::now() - lastReport > std::chrono::seconds(15)) {
                lastReport = Clock::now();
                for (Guest& g : peers) {
                    g.world->MakeCurrent();
                    LVManager* lvm = LVManager::Instance();
                    Say(g.name + ": " +
                        (lvm && lvm->GameIsStart() ? "fighting, "
                         : lvm && lvm->InGame()    ? "choosing, "
                                                   : "") +
                        LanCounts::Now().Line() + " (placed " + std::to_string(g.placed) + ", picked up " +
                        std::to_string(g.pickups) + ")");
                }
            }
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
            if (Clock::now() - next > std::chrono::milliseconds(200))
                next = Clock::now();  // behind: catch up
        }
        // Let the host see its guests leave, then end it.
        for (int i = 0; i < 50; ++i) {
            for (Guest& g : peers) {
                g.world->MakeCurrent();
                g.world->Step(dt);
            }
            for (const std::string& line : host.Lines()) Say("host: " + line);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        host.Stop();
        for (const std::string& line : host.Lines()) Say("host: " + line);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return status;
}
