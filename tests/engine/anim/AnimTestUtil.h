#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimLibrary.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/World.h"

namespace test {

inline std::filesystem::path AnimFixture(const std::string& file) {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fixtures" / "anim" /
           file;
}

// One part, two sequences: "walk" (10 frames) and "hit" (4 frames), at 12 frames a second.
inline eng::Clip TwoSequenceClip() {
    std::string error;
    eng::Clip clip = eng::Clip::Parse(R"({
        "parts": [{"name": "body", "sprite": "art/test/body.svg", "size": [1, 1]}],
        "sequences": [{"name": "walk", "first": 0, "count": 10}, {"name": "hit", "first": 10, "count": 4}]
    })",
                                      &error);
    return clip;
}

// Records every frame a player announces, as (sequence, frame).
struct FrameLog {
    std::vector<std::pair<std::string, int>> seen;
    void Attach(eng::ClipPlayer& p) {
        p.onFrameChanged.Add(
            &p, [this](eng::ClipPlayer& c) { seen.emplace_back(c.sequenceName(), c.currentFrame()); });
    }
    std::vector<int> Frames() const {
        std::vector<int> out;
        for (auto& s : seen) out.push_back(s.second);
        return out;
    }
};

// A player on a fresh object, showing "walk" of TwoSequenceClip.
inline eng::ClipPlayer* MakePlayer(eng::World& world, const std::string& name = "clip") {
    world.Service<eng::AnimLibrary>().AddClip("TwoSeq", TwoSequenceClip());
    auto* p = world.CreateObject(name)->AddComponent<eng::ClipPlayer>();
    p->SetClip("TwoSeq");
    return p;
}

}  // namespace test
