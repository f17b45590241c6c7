/*
 * Turns clip and animator JSON files into shared, const assets and remembers them by name in two
 * maps. The getters look in their map first and go to the static loaders only on a miss, while the
 * Add methods write the same maps directly. Replacing an entry drops only the map's reference, so
 * whoever already holds the old asset keeps it.
 */
#include "engine/anim/AnimLibrary.h"

#include <fstream>
#include <sstream>

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
bool ReadText(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    // An empty file still counts as read; its empty text goes on to Parse to be judged.
    return !in.bad();
}

// T needs a static Parse(text, &error) and SetName. An unreadable file gives a nameless T, a
// malformed one an empty T that still carries its name.
template <class T>
T LoadFile(const std::filesystem::path& path, const std::string& name, const char* kind) {
    std::string text, error;
    if (!ReadText(path, text)) {
        Log::Error(std::string(kind) + " '" + name + "': cannot read " + path.string());
        return T{};
    }
    T asset = T::Parse(text, &error);
    if (!error.empty())
        Log::Error(std::string(kind) + " '" + name + "': " + error + " (" + path.string() + ")");
    asset.SetName(name);
    return asset;
}
}  // namespace

Clip AnimLibrary::LoadClipFile(const std::filesystem::path& path, const std::string& name) {
    return LoadFile<Clip>(path, name, "clip");
}

AnimatorController AnimLibrary::LoadControllerFile(const std::filesystem::path& path,
                                                   const std::string& name) {
    return LoadFile<AnimatorController>(path, name, "animator");
}

std::shared_ptr<const Clip> AnimLibrary::GetClip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    auto clip = std::make_shared<const Clip>(LoadClipFile(AssetPath("clips/" + name + ".json"), name));
    clips_[name] = clip;
    return clip;
}

std::shared_ptr<const AnimatorController> AnimLibrary::GetController(const std::string& name) {
    auto it = controllers_.find(name);
    if (it != controllers_.end()) return it->second;
    auto c = std::make_shared<const AnimatorController>(
        LoadControllerFile(AssetPath("animators/" + name + ".json"), name));
    controllers_[name] = c;
    return c;
}

void AnimLibrary::AddClip(const std::string& name, Clip clip) {
    // The map key replaces any name the clip came with, and must do so here, before the shared
    // copy becomes const.
    clip.SetName(name);
    clips_[name] = std::make_shared<const Clip>(std::move(clip));
}

void AnimLibrary::AddController(const std::string& name, AnimatorController controller) {
    controller.SetName(name);
    controllers_[name] = std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace eng
