/*
 * Turns a clip name into a playable clip: the cached one if there is one, else a sound file from
 * the audio folder, else a sound synthesised from the name's recipe or its fallback. Recipes are
 * read on the first lookup that needs them. The cache owns the clips, so a pointer from Get or
 * Adopt is good only until its clip is released or the cache is cleared, which loading recipes
 * also does.
 */
#include "engine/audio/ClipBank.h"

#include <SDL_mixer.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/Synth.h"
#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/io/JsonRead.h"

namespace eng {

ClipBank::ClipBank() : folder_(AssetPath("audio")) {}

ClipBank::~ClipBank() = default;

void ClipBank::SetDevice(const AudioSpec* spec) {
    hasDevice_ = spec != nullptr;
    if (spec) spec_ = *spec;
}

bool ClipBank::LoadRecipes(const std::filesystem::path& file) {
    // Set before the file is opened, so a missing file is reported once and not looked for again
    // at each lookup.
    recipesLoaded_ = true;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Audio: no recipe file " + file.string() + "; every clip uses its fallback sound");
        recipes_.clear();
        clips_.clear();
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadRecipesFromText(ss.str(), file.string());
}

bool ClipBank::LoadRecipesFromText(const std::string& text, const std::string& origin) {
    recipesLoaded_ = true;
    recipes_.clear();
    clips_.clear();
    nlohmann::json doc = Json::ParseLimitedOrDiscarded<nlohmann::json>(text);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
        Log::Warning("Audio: " + origin + " is not a recipe file; every clip uses its fallback sound");
        return false;
    }
    bool allGood = true;
    for (auto& [name, entry] : doc["clips"].items()) {
        try {
            // The right side is evaluated first, so an entry that throws adds no empty recipe and
            // RecipeFor still finds the name absent.
            recipes_[name] = SynthRecipe::FromJson(entry);
        } catch (const std::exception& e) {
            // One bad entry costs only that clip's own sound.
            Log::Warning("Audio: recipe \"" + name + "\" in " + origin + ": " + e.what() +
                         "; using its fallback");
            allGood = false;
        }
    }
    return allGood;
}

void ClipBank::EnsureRecipes() {
    if (!recipesLoaded_) LoadRecipes(folder_ / "recipes.json");
}

bool ClipBank::HasRecipe(const std::string& name) {
    EnsureRecipes();
    return recipes_.count(name) != 0;
}

SynthRecipe ClipBank::RecipeFor(const std::string& name) {
    EnsureRecipes();
    auto it = recipes_.find(name);
    return it != recipes_.end() ? it->second : SynthRecipe::Fallback(name);
}

std::vector<std::string> ClipBank::RecipeNames() {
    EnsureRecipes();
    std::vector<std::string> out;
    for (auto& [name, r] : recipes_) out.push_back(name);
    return out;
}

std::unique_ptr<AudioClip> ClipBank::LoadFile(const std::string& name) {
    // The mixer decodes into the open device's format, and the clip's length is worked out from
    // spec_, so without a device even a name with a file is synthesised.
    if (!hasDevice_ || name.empty()) return nullptr;
    for (const char* ext : {".ogg", ".wav"}) {
        std::error_code ec;
        auto path = folder_ / (name + ext);
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        if (!chunk) {
            Log::Warning("Audio: cannot decode " + path.string() + " (" + Mix_GetError() +
                         "); synthesising it");
            // A broken .ogg ends the search here; a .wav of the same name is not tried.
            return nullptr;
        }
        return std::make_unique<AudioClip>(name, chunk, spec_);
    }
    return nullptr;
}

// Tests only that a file exists, in LoadFile's order; one that fails to decode still counts, and
// Get then synthesises the clip on the calling thread.
bool ClipBank::HasSoundFile(const std::string& name) const {
    if (!hasDevice_ || name.empty()) return false;
    for (const char* ext : {".ogg", ".wav"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder_ / (name + ext), ec)) return true;
    }
    return false;
}

std::vector<std::string> ClipBank::CachedOfAtLeast(size_t bytes) const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_)
        if (clip->bytes() >= bytes) out.push_back(name);
    return out;
}

AudioClip* ClipBank::Adopt(std::unique_ptr<AudioClip> clip) {
    // If the name is already cached, the older clip stays, since voices may point to it, and the
    // new one is destroyed on return.
    auto [it, added] = clips_.try_emplace(clip->name());
    if (added) it->second = std::move(clip);
    return it->second.get();
}

AudioClip* ClipBank::Get(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second.get();
    auto clip = LoadFile(name);
    // A file with no length is replaced by synthesis too. The seed comes from the name, as in
    // AudioSystem::MakeAside, so a clip made again gets the same seed on either path.
    if (!clip || clip->length() <= 0.0f)
        clip = std::make_unique<AudioClip>(name, Synth::Render(RecipeFor(name), SynthRecipe::HashName(name)),
                                           true);
    AudioClip* raw = clip.get();
    clips_[name] = std::move(clip);
    return raw;
}

}  // namespace eng
