#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipe.h"

namespace eng {

// Clips by name, made on first use and cached. A file assets/audio/NAME.ogg or NAME.wav wins
// when the device can decode it; otherwise the clip is synthesised from its recipe in
// assets/audio/recipes.json, or from a recipe derived from the name when it has none, so no
// name is ever silent. Owned by the AudioSystem.
class ClipBank {
public:
    ClipBank();
    ~ClipBank();

    // Replaces the recipes with those of a file. A missing or damaged file is logged and leaves
    // the bank with the entries that could be read (possibly none). Clears the cache.
    bool LoadRecipes(const std::filesystem::path& file);
    // Same, from JSON text: {"clips": {"name": {...}, ...}}.
    bool LoadRecipesFromText(const std::string& text, const std::string& origin = "recipes");

    // Never null. Synthesises or decodes on first call.
    AudioClip* Get(const std::string& name);
    bool HasRecipe(const std::string& name);
    // The recipe that makes this clip (its own or the fallback).
    SynthRecipe RecipeFor(const std::string& name);
    std::vector<std::string> RecipeNames();
    size_t cachedCount() const { return clips_.size(); }

    // Folder searched for sound files (assets/audio by default).
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // The open device's format, or null in silent mode: files are decoded only with a device.
    void SetDevice(const AudioSpec* spec);
    // Frees every cached clip (and its mixer chunk). Voices using them must be stopped first.
    void Clear() { clips_.clear(); }
    // Frees one cached clip (made again by the next Get); no voice may be playing it.
    void Release(const std::string& name) { clips_.erase(name); }
    bool IsCached(const std::string& name) const { return clips_.count(name) != 0; }
    // The cached clips of at least this many bytes, by name.
    std::vector<std::string> CachedOfAtLeast(size_t bytes) const;
    // Whether the clip would be decoded from a sound file (with a device) rather than synthesised.
    bool HasSoundFile(const std::string& name) const;
    // Takes a clip made elsewhere (a helper thread) unless one of its name is cached already;
    // the cached one.
    AudioClip* Adopt(std::unique_ptr<AudioClip> clip);

private:
    void EnsureRecipes();
    std::unique_ptr<AudioClip> LoadFile(const std::string& name);

    std::filesystem::path folder_;
    std::map<std::string, SynthRecipe> recipes_;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    bool recipesLoaded_ = false;
    bool hasDevice_ = false;
    AudioSpec spec_;
};

}  // namespace eng
