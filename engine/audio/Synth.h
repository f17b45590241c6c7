#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/SynthRecipe.h"

namespace eng {

// Renders recipes into mono float samples in [-1, 1]. Pure and deterministic: the noise comes
// from a generator seeded by the caller (the clip bank passes a hash of the clip's name).
class Synth {
public:
    static constexpr int kSampleRate = 22050;

    static std::vector<float> Render(const SynthRecipe& recipe, uint32_t seed);
    // The length in seconds of what Render makes of a tune, known before it is made.
    static float TuneLength(const SynthRecipe& tune) {
        return static_cast<float>(TuneSamples(tune)) / static_cast<float>(kSampleRate);
    }

private:
    static size_t TuneSamples(const SynthRecipe& r) {
        return static_cast<size_t>(r.Duration() * static_cast<float>(kSampleRate)) + 1;
    }
    static void RenderEffect(const SynthRecipe& r, uint32_t seed, std::vector<float>& out);
    static void RenderTune(const SynthRecipe& r, uint32_t seed, std::vector<float>& out);
};

}  // namespace eng
