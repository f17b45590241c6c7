#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/scene/WorldService.h"

namespace eng {

// The World's cache of clips (assets/clips/NAME.json) and animator controllers
// (assets/animators/NAME.json), read through AssetPath on first use. A missing or malformed
// file is logged once as an error and cached as an empty asset, so callers never see null.
class AnimLibrary : public WorldService {
public:
    std::shared_ptr<const Clip> GetClip(const std::string& name);
    std::shared_ptr<const AnimatorController> GetController(const std::string& name);

    // Puts an asset under a name (tests, generated clips); replaces a cached one.
    void AddClip(const std::string& name, Clip clip);
    void AddController(const std::string& name, AnimatorController controller);

    // Reads a file outside the asset folder; an unreadable or malformed file logs and gives an empty asset.
    static Clip LoadClipFile(const std::filesystem::path& path, const std::string& name);
    static AnimatorController LoadControllerFile(const std::filesystem::path& path, const std::string& name);

private:
    std::unordered_map<std::string, std::shared_ptr<const Clip>> clips_;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
};

}  // namespace eng
