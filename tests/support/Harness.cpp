#include "support/Harness.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace test {

namespace {
std::filesystem::path MakeTempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("lawn-test-" + std::to_string(rd()));
        if (std::filesystem::create_directories(p)) return p;
    }
}
}  // namespace

Harness::Harness(float dt) : dataDir_(MakeTempDir()), dt_(dt) {
    ::setenv("XDG_DATA_HOME", dataDir_.c_str(), 1);
    world_ = std::make_unique<eng::World>();
}

Harness::~Harness() {
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Harness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(dt_);
}

void Harness::StepSeconds(float seconds) {
    int frames = static_cast<int>(std::ceil(seconds / dt_ - 1e-4));
    StepFrames(frames);
}

}  // namespace test
