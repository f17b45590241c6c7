#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class AnimLibrary;

// A sequence the game acts on up to some frame: it needs at least `frames` frames.
struct ClipRequirement {
    std::string clip;
    std::string sequence;
    int frames = 1;
};

// Reads assets/clips/requirements.json style lists: [{"clip", "sequence", "frames"}, ...].
// A malformed file sets *error and gives what could be read before the fault (nothing).
std::vector<ClipRequirement> LoadClipRequirements(const std::filesystem::path& path, std::string* error);

// One line per requirement that a clip fails: missing clip, missing sequence, or too short.
std::vector<std::string> CheckClipLengths(const std::vector<ClipRequirement>& table, AnimLibrary& library);

}  // namespace eng
