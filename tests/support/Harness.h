#pragma once
#include <SDL_events.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace test {

// A fresh World per test: null backends, a temporary data folder (XDG_DATA_HOME points at it),
// a fixed frame length. Destroying the harness deletes the World and the folder.
class Harness {
public:
    explicit Harness(float dt = 0.01f);
    ~Harness();

    eng::World& world() { return *world_; }
    float dt() const { return dt_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void StepFrames(int frames);
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds);
    eng::GameObject* Find(const std::string& name) { return world_->Find(name); }
    template <class T>
    T* Make(const std::string& name = "obj") {
        return world_->CreateObject(name)->AddComponent<T>();
    }

    // --- input injection: events go through eng::Input::HandleEvent and count from the next
    // step. Screen positions are window pixels (y down), 1920x1080 unless the test resized.
    void Inject(const SDL_Event& e);
    void PointerMove(eng::Vec2 screen);
    void PointerDown(eng::Vec2 screen, int sdlButton = 1);
    void PointerUp(eng::Vec2 screen, int sdlButton = 1);
    // Move, press, step, release, step: a whole click over two frames.
    void Click(eng::Vec2 screen);
    void ClickWorld(eng::Vec2 world);                                 // through the main camera
    void Touch(int type, eng::Vec2 screen, SDL_FingerID finger = 1);  // SDL_FINGERDOWN/UP/MOTION
    void KeyDown(SDL_Keycode key, bool repeat = false);
    void KeyUp(SDL_Keycode key);
    void Type(const std::string& utf8);  // one text-input event
    void Wheel(float dy);
    // Window pixel of a point of the UI's reference space (1920x1080, y up).
    eng::Vec2 ScreenOfUI(eng::Vec2 reference);

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<eng::World> world_;
    float dt_;
};

}  // namespace test
