/*
 * Parses a clip's JSON text into parts, named frame ranges on one shared timeline, and a table
 * with a ready pose for each frame and part. The order matters: tracks and texture slots refer to
 * parts by index, and the sequences fix the timeline length that sizes the table the tracks fill.
 * Playback then needs no interpolation, since Pose only indexes the table. A failure at any step
 * throws, and Parse returns an empty clip.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "engine/io/JsonRead.h"

namespace eng {

using nlohmann::json;

// Alpha is not part of the matrix and has to be read from the pose separately.
Affine2 PartPose::Matrix() const { return Affine2::TRS(position, rotation, scale); }

namespace {

struct Fail : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Far past any clip the game has (the longest runs 1200 frames over 21 parts), small enough that
// the sampled poses of the largest allowed clip stay a few megabytes.
constexpr int kMaxFrames = 100000;
constexpr size_t kMaxParts = 256;
// 1048576 poses. Ten parts may still use all 100000 frames; from eleven parts on this limit comes
// first, and 21 parts get at most 49932 frames.
constexpr size_t kMaxPoses = 1 << 20;
// Whole numbers pass as well as fractions. Checking by hand gives an error that names the field.
Vec2 ReadVec2(const json& j, const char* what) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw Fail(std::string(what) + " must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

float ReadFloat(const json& j, const char* what) {
    if (!j.is_number()) throw Fail(std::string(what) + " must be a number");
    return j.get<float>();
}

// One channel of a track: keys (frame, value) sorted by frame, sampled at whole frames with
// linear interpolation; held before the first and after the last key.
template <class T>
struct Channel {
    // Frames must be strictly rising: the binary search needs the order, and the division in
    // Sample needs two different frames.
    std::vector<std::pair<int, T>> keys;
    T Sample(int frame, T fallback) const {
        if (keys.empty()) return fallback;
        if (frame <= keys.front().first) return keys.front().second;
        if (frame >= keys.back().first) return keys.back().second;
        // Finds the first key at or after frame. The two returns above rule out both the first key
        // and the end, so hi - 1 exists.
        auto hi = std::lower_bound(keys.begin(), keys.end(), frame,
                                   [](const auto& k, int f) { return k.first < f; });
        auto lo = hi - 1;
        // Between keys (10, 0) and (20, 4), frame 15 gives t = 0.5 and the value 2. On a key's own
        // frame t is 1.
        float t = static_cast<float>(frame - lo->first) / static_cast<float>(hi->first - lo->first);
        return lo->second + (hi->second - lo->second) * t;
    }
};

}  // namespace

Clip Clip::Parse(const std::string& text, std::string* error) {
    Clip clip;
    try {
        json root = Json::ParseLimited<json>(text);
        if (!root.is_object()) throw Fail("the file is not a JSON object");

        if (root.contains("frameRate")) {
            clip.frameRate_ = ReadFloat(root["frameRate"], "frameRate");
            if (!(clip.frameRate_ > 0.0f)) throw Fail("frameRate must be above 0");
        }

        const json& parts = root.value("parts", json::array());
        if (!parts.is_array()) throw Fail("parts must be a list");
        for (const json& p : parts) {
            ClipPart part;
            part.name = p.at("name").get<std::string>();
            part.sprite.path = p.at("sprite").get<std::string>();
            if (part.name.empty() || part.sprite.path.empty()) throw Fail("a part needs a name and a sprite");
            // Tracks and texture slots find a part by name and PartIndex stops at the first match,
            // so a twin could never be reached.
            if (clip.PartIndex(part.name) >= 0) throw Fail("part '" + part.name + "' is listed twice");
            // Size 0 means the SVG's own size (100 user units a world unit); pivot defaults to the feet.
            part.sprite.size = p.contains("size") ? ReadVec2(p["size"], "size") : Vec2{0.0f, 0.0f};
            part.sprite.pivot = p.contains("pivot") ? ReadVec2(p["pivot"], "pivot") : Vec2{0.5f, 0.0f};
            part.skin = p.value("skin", true);
            clip.parts_.push_back(std::move(part));
        }

        const json& seqs = root.at("sequences");
        if (!seqs.is_array() || seqs.empty()) throw Fail("sequences must be a non-empty list");
        for (const json& s : seqs) {
            ClipSequence seq;
            seq.name = s.at("name").get<std::string>();
            seq.first = Json::IntAt(s, "first");
            seq.count = Json::IntAt(s, "count");
            if (seq.name.empty()) throw Fail("a sequence needs a name");
            if (seq.first < 0 || seq.count < 1)
                throw Fail("sequence '" + seq.name + "' needs first >= 0 and count >= 1");
            // Subtracting from the limit avoids first + count, which could overflow an int for
            // huge values in the file.
            if (seq.first > kMaxFrames - seq.count)
                throw Fail("sequence '" + seq.name + "' ends past frame " + std::to_string(kMaxFrames));
            if (clip.FindSequence(seq.name)) throw Fail("sequence '" + seq.name + "' is listed twice");
            // The timeline reaches to the furthest end: 10 frames from 0 and 5 frames from 20 make
            // it 25. Sequences may overlap or leave gaps.
            clip.timeline_ = std::max(clip.timeline_, seq.first + seq.count);
            clip.sequences_.push_back(std::move(seq));
        }

        const size_t partCount = clip.parts_.size();
        if (partCount > kMaxParts) throw Fail("more than " + std::to_string(kMaxParts) + " parts");
        // Checked before the table is allocated, so a small file cannot ask for a huge one. The
        // cast comes before the product, which is at most 100000 * 256.
        if (static_cast<size_t>(clip.timeline_) * partCount > kMaxPoses)
            throw Fail("too many frames for its parts (" + std::to_string(clip.timeline_) + " frames of " +
                       std::to_string(partCount) + " parts)");
        // One row per frame, partCount wide: with 3 parts, part 1 at frame 2 sits at 2 * 3 + 1 =
        // 7. A part without a track keeps the default pose throughout.
        clip.poses_.assign(static_cast<size_t>(clip.timeline_) * partCount, PartPose{});
        const json& tracks = root.value("tracks", json::object());
        if (!tracks.is_object()) throw Fail("tracks must be an object of part names");
        for (auto it = tracks.begin(); it != tracks.end(); ++it) {
            int part = clip.PartIndex(it.key());
            if (part < 0) throw Fail("track for unknown part '" + it.key() + "'");
            if (!it.value().is_array()) throw Fail("track '" + it.key() + "' must be a list of keys");
            // Each field has its own channel because a key may carry only some of them. With pos
            // at frames 0 and 10 and only rot at 5, the position still runs straight from 0 to 10.
            Channel<Vec2> pos, scale;
            Channel<float> rot, alpha;
            int last = -1;
            for (const json& k : it.value()) {
                int f = Json::IntAt(k, "frame", 0, kMaxFrames);
                // last starts at -1 so that a key at frame 0 passes; equal frames are refused
                // along with falling ones.
                if (f <= last) throw Fail("keys of track '" + it.key() + "' must have rising frames");
                last = f;
                if (k.contains("pos")) pos.keys.emplace_back(f, ReadVec2(k["pos"], "pos"));
                if (k.contains("rot")) rot.keys.emplace_back(f, ReadFloat(k["rot"], "rot"));
                if (k.contains("scale")) scale.keys.emplace_back(f, ReadVec2(k["scale"], "scale"));
                if (k.contains("alpha")) alpha.keys.emplace_back(f, ReadFloat(k["alpha"], "alpha"));
            }
            // Keys beyond the timeline are not sampled themselves but still shape the frames that
            // lead up to them.
            for (int f = 0; f < clip.timeline_; ++f) {
                PartPose& pose = clip.poses_[static_cast<size_t>(f) * partCount + static_cast<size_t>(part)];
                pose.position = pos.Sample(f, Vec2{});
                pose.rotation = rot.Sample(f, 0.0f);
                pose.scale = scale.Sample(f, Vec2{1.0f, 1.0f});
                pose.alpha = std::clamp(alpha.Sample(f, 1.0f), 0.0f, 1.0f);
            }
        }

        const json& slots = root.value("textureSlots", json::object());
        if (!slots.is_object()) throw Fail("textureSlots must be an object");
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            // Several slots may name the same part. A value that is not a string throws here and
            // fails the whole clip.
            int part = clip.PartIndex(it.value().get<std::string>());
            if (part < 0) throw Fail("texture slot '" + it.key() + "' names an unknown part");
            clip.textureSlots_[it.key()] = part;
        }
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return Clip{};
    }
    if (error) error->clear();
    return clip;
}

// The index is also the part's column in poses_, so the order of parts_ must not change once the
// table is filled.
int Clip::PartIndex(const std::string& part) const {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == part) return static_cast<int>(i);
    return -1;
}

const ClipSequence* Clip::FindSequence(const std::string& name) const {
    for (const auto& s : sequences_)
        if (s.name == name) return &s;
    return nullptr;
}

// The frame is clamped, so one past the end gives the last pose. The part is not: it must be from
// 0 to the number of parts less one, which leaves no valid call on a clip without parts.
const PartPose& Clip::Pose(int part, int frame) const {
    frame = std::clamp(frame, 0, std::max(0, timeline_ - 1));
    return poses_[static_cast<size_t>(frame) * parts_.size() + static_cast<size_t>(part)];
}

}  // namespace eng
