#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// One note of a sequenced tune; freq 0 is a rest.
struct SynthNote {
    float freq = 0.0f;
    float beats = 1.0f;
};

// One line of a tune (melody, bass, pad), played with its own wave and envelope per note.
struct SynthVoice {
    Waveform wave = Waveform::Triangle;
    float volume = 0.3f;
    float attack = 0.01f, decay = 0.1f, sustain = 0.6f, release = 0.08f;
    std::vector<SynthNote> notes;
    float Beats() const;
};

// How a placeholder sound is made. An effect is one tone with a pitch sweep, a share of filtered
// noise and an ADSR envelope over `length` seconds, optionally repeated; a tune (voices not empty)
// is a loop of note sequences at `bpm`.
struct SynthRecipe {
    Waveform wave = Waveform::Square;
    float pitchStart = 440.0f;  // Hz; the sweep is exponential from start to end
    float pitchEnd = 440.0f;
    float noise = 0.0f;  // 0..1 share of low-passed noise mixed with the tone
    float attack = 0.005f, decay = 0.05f, sustain = 0.5f, release = 0.05f;  // s, level, s
    float length = 0.3f;                                                    // seconds of one repetition
    float volume = 0.7f;
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // share of the pitch
    int repeat = 1;             // copies of the sound, `gap` seconds apart
    float gap = 0.0f;
    float bpm = 0.0f;  // tunes only
    std::vector<SynthVoice> voices;

    bool isTune() const { return !voices.empty(); }
    // Length of the rendered buffer in seconds.
    float Duration() const;

    // Reads a recipe object; unknown keys are ignored, a malformed value throws
    // std::invalid_argument naming the key.
    static SynthRecipe FromJson(const nlohmann::json& j);
    // A deterministic recipe derived from the name, so a clip without an entry still sounds.
    static SynthRecipe Fallback(const std::string& name);
    // "A4" -> 440, "C#5", "Eb3"; "-" or "r" -> 0 (rest). Throws std::invalid_argument.
    static float NoteFrequency(const std::string& note);
    // "C4 E4:2 - G4:0.5" -> notes (duration in beats after ':', default 1).
    static std::vector<SynthNote> ParseNotes(const std::string& text);
    static uint32_t HashName(const std::string& name);
};

}  // namespace eng
