#pragma once
#include <filesystem>
#include <memory>
#include <string>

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

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<eng::World> world_;
    float dt_;
};

}  // namespace test
