/*
 * Runs a World on a fixed time step and feeds it made-up input. Each input helper fills a zeroed
 * SDL event and passes it through Inject to the World's input service, where it waits for a later
 * step. Only the click helpers step frames themselves; after the others the test has to step
 * before it looks at the result.
 */
#include "support/Harness.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace test {

namespace {
std::filesystem::path MakeTempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("lawn-test-" + std::to_string(rd()));
        // create_directories returns false when the folder already exists, so a name in use leads
        // to another draw and two runs never share a folder.
        if (std::filesystem::create_directories(p)) return p;
    }
}
}  // namespace

Harness::Harness(float dt) : dataDir_(MakeTempDir()), dt_(dt) {
    ::setenv("XDG_DATA_HOME", dataDir_.c_str(), 1);
    // Built only after XDG_DATA_HOME is set, so whatever the World reads from it at start already
    // names the temporary folder.
    world_ = std::make_unique<eng::World>();
}

Harness::~Harness() {
    // The World goes first, so nothing it does while closing can touch a folder already removed.
    // Left to the member destructors, it would outlive the folder.
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Harness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(dt_);
}

void Harness::StepSeconds(float seconds) {
    // The small tolerance absorbs float error: 0.3 / 0.01 may come out just above 30 and would
    // otherwise round up to 31 frames. A real remainder still counts, so 0.305 gives 31.
    int frames = static_cast<int>(std::ceil(seconds / dt_ - 1e-4));
    StepFrames(frames);
}

void Harness::Inject(const SDL_Event& e) { world_->Service<eng::Input>().HandleEvent(e); }

void Harness::PointerMove(eng::Vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    Inject(e);
}

namespace {
SDL_Event ButtonEvent(Uint32 type, eng::Vec2 p, int button) {
    SDL_Event e{};
    e.type = type;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    return e;
}
}  // namespace

void Harness::PointerDown(eng::Vec2 p, int button) { Inject(ButtonEvent(SDL_MOUSEBUTTONDOWN, p, button)); }

void Harness::PointerUp(eng::Vec2 p, int button) { Inject(ButtonEvent(SDL_MOUSEBUTTONUP, p, button)); }

void Harness::Click(eng::Vec2 p) {
    PointerMove(p);
    PointerDown(p);
    // This step puts press and release in separate frames.
    StepFrames(1);
    PointerUp(p);
    StepFrames(1);
}

void Harness::ClickWorld(eng::Vec2 w) {
    eng::Camera* cam = eng::Camera::Main();
    // With no main camera the world point is used as a window pixel unchanged.
    Click(cam ? cam->WorldToScreen(w) : w);
}

void Harness::Touch(int type, eng::Vec2 p, SDL_FingerID finger) {
    auto* rs = world_->FindService<eng::RenderSystem>();
    eng::Vec2 size = rs ? rs->screenSize() : eng::Vec2{1920, 1080};
    SDL_Event e{};
    e.type = static_cast<Uint32>(type);
    e.tfinger.fingerId = finger;
    // SDL gives finger positions as shares of the window, so x = 960 in a 1920 wide window becomes
    // 0.5.
    e.tfinger.x = p.x / size.x;
    e.tfinger.y = p.y / size.y;
    Inject(e);
}

void Harness::KeyDown(SDL_Keycode key, bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    Inject(e);
}

void Harness::KeyUp(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = key;
    Inject(e);
}

void Harness::Type(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds; the zeroed event supplies the
    // terminator, and longer text is cut.
    std::strncpy(e.text.text, utf8.c_str(), sizeof(e.text.text) - 1);
    Inject(e);
}

void Harness::Wheel(float dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number field drops fractions: 0.5 becomes 0 here and survives only in preciseY.
    e.wheel.y = static_cast<Sint32>(dy);
    e.wheel.preciseY = dy;
    Inject(e);
}

eng::Vec2 Harness::ScreenOfUI(eng::Vec2 reference) {
    auto* rs = world_->FindService<eng::RenderSystem>();
    return eng::Canvas::ReferenceToScreen(reference, rs ? rs->screenSize() : eng::Vec2{1920, 1080});
}

}  // namespace test
