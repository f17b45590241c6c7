#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace eng {

// One drawable part of a clip: its picture (size and pivot included) and whether a NewSprite
// replacement may take its place (shadows usually say no).
struct ClipPart {
    std::string name;
    Sprite sprite;
    bool skin = true;
};

// Pose of a part at one frame, relative to the clip's object.
struct PartPose {
    Vec2 position{};
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vec2 scale{1.0f, 1.0f};
    float alpha = 1.0f;  // 0 hides the part
    Affine2 Matrix() const;
};

// A named run of frames of the clip's timeline.
struct ClipSequence {
    std::string name;
    int first = 0;
    int count = 1;
};

// A vector clip: parts moved by per-frame poses, cut into named sequences. Immutable once
// loaded and shared by every player through the AnimLibrary. An empty clip (no parts, no
// sequences) stands in for one that failed to load.
class Clip {
public:
    static constexpr float kDefaultFrameRate = 12.0f;

    // Reads a clip from its JSON text; on failure returns an empty clip and sets *error.
    static Clip Parse(const std::string& text, std::string* error);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    float frameRate() const { return frameRate_; }
    bool empty() const { return sequences_.empty(); }

    const std::vector<ClipPart>& parts() const { return parts_; }
    int PartIndex(const std::string& part) const;  // -1 when missing
    const std::vector<ClipSequence>& sequences() const { return sequences_; }
    const ClipSequence* FindSequence(const std::string& name) const;
    // Length of the whole timeline (the end of the furthest sequence).
    int timelineLength() const { return timeline_; }
    // Pose of a part at a timeline frame (clamped into the timeline).
    const PartPose& Pose(int part, int frame) const;
    // Material texture name ("_EyeTex") -> index of the part whose picture it replaces.
    const std::map<std::string, int>& textureSlots() const { return textureSlots_; }

private:
    std::string name_;
    float frameRate_ = kDefaultFrameRate;
    std::vector<ClipPart> parts_;
    std::vector<ClipSequence> sequences_;
    std::map<std::string, int> textureSlots_;
    int timeline_ = 0;
    std::vector<PartPose> poses_;  // baked at load: [frame * parts + part]
};

}  // namespace eng
