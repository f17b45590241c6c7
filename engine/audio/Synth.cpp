/*
 * Turns a recipe into mono samples by either of two paths, one for effects and one for tunes. Each
 * path sizes and zeroes the buffer, then fills it with an oscillator value scaled by volume and
 * envelope, and Render finally limits the whole buffer. No state outlives a call, so the same
 * recipe and seed give the same samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Xorshift generator scaled to -1..1. A state of zero would stay zero for good, which is why both
// renderers seed it with `seed | 1u`.
struct Noise {
    uint32_t state;
    float Next() {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// One sample of a wave at phase p in [0, 1).
float Osc(Waveform w, float p, Noise& noise) {
    switch (w) {
        case Waveform::Sine:
            return std::sin(kTwoPi * p);
        case Waveform::Square:
            return p < 0.5f ? 0.8f : -0.8f;  // squares sound louder: trim
        case Waveform::Saw:
            return 2.0f * p - 1.0f;
        case Waveform::Triangle:
            return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
        case Waveform::Noise:
            return noise.Next();
    }
    return 0.0f;
}

// ADSR level at time t of a sound `len` seconds long (release ends at len).
float Envelope(float t, float len, float a, float d, float s, float r) {
    float relStart = std::max(0.0f, len - r);
    float level;
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = 1.0f - (1.0f - s) * (t - a) / d;
    else
        level = s;
    // The release scales whatever level was reached, so it may begin during attack or decay. With
    // len 0.3 and r 0.05 it starts at 0.25, and at 0.275 the level is halved.
    if (t >= relStart) level *= r > 0 ? std::max(0.0f, (len - t) / r) : 0.0f;
    return level;
}

}  // namespace

std::vector<float> Synth::Render(const SynthRecipe& recipe, uint32_t seed) {
    std::vector<float> out;
    if (recipe.isTune())
        RenderTune(recipe, seed, out);
    else
        RenderEffect(recipe, seed, out);
    // Soft limit so stacked voices never wrap around.
    for (float& s : out) s = std::tanh(s);
    return out;
}

void Synth::RenderEffect(const SynthRecipe& r, uint32_t seed, std::vector<float>& out) {
    const float rate = static_cast<float>(kSampleRate);
    const int one = std::max(1, static_cast<int>(r.length * rate));
    const int gap = static_cast<int>(r.gap * rate);
    // Gaps lie only between repeats: two of 6615 samples with a gap of 2205 take 15435.
    out.assign(static_cast<size_t>(one * r.repeat + gap * (r.repeat - 1)), 0.0f);
    Noise noise{seed | 1u};
    const float ratio = r.pitchEnd / r.pitchStart;
    for (int k = 0; k < r.repeat; ++k) {
        float phase = 0.0f, low = 0.0f;
        // Later repeats step the pitch a little, so a double bleep reads as two sounds.
        float stepUp = 1.0f + 0.06f * static_cast<float>(k);
        size_t base = static_cast<size_t>(k) * static_cast<size_t>(one + gap);
        for (int i = 0; i < one; ++i) {
            float t = static_cast<float>(i) / rate;
            float u = t / r.length;
            // Equal times give equal pitch ratios: a sweep from 400 to 100 Hz passes 200 Hz
            // halfway.
            float f = r.pitchStart * std::pow(ratio, u) * stepUp;
            if (r.vibratoDepth > 0) f *= 1.0f + r.vibratoDepth * std::sin(kTwoPi * r.vibratoRate * t);
            // Phase is summed step by step because f changes with each sample; f * t would bend
            // the pitch wrongly.
            phase += f / rate;
            phase -= std::floor(phase);
            float tone = Osc(r.wave, phase, noise);
            // Noise through a one-pole low-pass that follows the pitch: splats and thuds get a body.
            float alpha = std::min(1.0f, kTwoPi * f * 3.0f / rate);
            low += alpha * (noise.Next() - low);
            float s = (1.0f - r.noise) * tone + r.noise * low * 1.6f;
            out[base + static_cast<size_t>(i)] =
                s * r.volume * Envelope(t, r.length, r.attack, r.decay, r.sustain, r.release);
        }
    }
}

void Synth::RenderTune(const SynthRecipe& r, uint32_t seed, std::vector<float>& out) {
    const float rate = static_cast<float>(kSampleRate);
    const float secPerBeat = 60.0f / r.bpm;
    out.assign(TuneSamples(r), 0.0f);
    Noise noise{seed | 1u};
    for (const SynthVoice& v : r.voices) {
        float cursor = 0.0f;
        float phase = 0.0f;
        for (const SynthNote& n : v.notes) {
            float len = n.beats * secPerBeat;
            if (n.freq > 0) {
                // A rest only moves the cursor. Starts come from the time in seconds, so the
                // fractions cut off each note's sample count don't add up.
                size_t start = static_cast<size_t>(cursor * rate);
                size_t count = static_cast<size_t>(len * rate);
                for (size_t i = 0; i < count && start + i < out.size(); ++i) {
                    float t = static_cast<float>(i) / rate;
                    phase += n.freq / rate;
                    phase -= std::floor(phase);
                    // Release takes at most half the note: a note of 0.1 s with release 0.08 fades
                    // over its last 0.05 s.
                    float env =
                        Envelope(t, len, v.attack, v.decay, v.sustain, std::min(v.release, len * 0.5f));
                    // Added, not assigned, since voices overlap in the same buffer.
                    out[start + i] += Osc(v.wave, phase, noise) * v.volume * env;
                }
            }
            cursor += len;
        }
    }
}

}  // namespace eng
