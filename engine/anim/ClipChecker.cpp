/*
 * Reads a list of clip lengths that the game relies on and compares it with the clips as loaded.
 * LoadClipRequirements turns the JSON list into a table, and CheckClipLengths looks each entry up
 * in the AnimLibrary and returns readable problem lines. No state is kept between calls, and a
 * malformed list is reported through the error text rather than as an exception.
 */
#include "engine/anim/ClipChecker.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/AnimLibrary.h"
#include "engine/io/JsonRead.h"

namespace eng {

std::vector<ClipRequirement> LoadClipRequirements(const std::filesystem::path& path, std::string* error) {
    std::vector<ClipRequirement> out;
    // Clearing first lets the caller tell a valid but empty list from a failure, since both return
    // an empty vector.
    if (error) error->clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path.string();
        return out;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    try {
        auto root = Json::ParseLimited<nlohmann::json>(ss.str());
        if (!root.is_array()) throw std::runtime_error("the file must be a list");
        for (const auto& r : root)
            out.push_back({r.at("clip").get<std::string>(), r.at("sequence").get<std::string>(),
                           Json::IntAt(r, "frames")});
    } catch (const std::exception& e) {
        if (error) *error = path.string() + ": " + e.what();
        out.clear();
    }
    return out;
}

std::vector<std::string> CheckClipLengths(const std::vector<ClipRequirement>& table, AnimLibrary& library) {
    std::vector<std::string> problems;
    for (const auto& r : table) {
        auto clip = library.GetClip(r.clip);
        if (clip->empty()) {
            problems.push_back("clip '" + r.clip + "' is missing or broken");
            continue;
        }
        const ClipSequence* seq = clip->FindSequence(r.sequence);
        // With 10 frames needed, a count of 8 is reported and a count of 10 passes.
        if (!seq)
            problems.push_back("clip '" + r.clip + "' has no sequence '" + r.sequence + "'");
        else if (seq->count < r.frames)
            problems.push_back("clip '" + r.clip + "' sequence '" + r.sequence + "' has " +
                               std::to_string(seq->count) + " frames, the game needs " +
                               std::to_string(r.frames));
    }
    return problems;
}

}  // namespace eng
