/*
 * Builds the recipes that Synth renders, either from JSON or from a clip's name alone. FromJson
 * starts from the struct's defaults, overwrites the keys it finds and throws on the first bad
 * value, so a caller gets a whole recipe or none. A tune's note text goes through ParseNotes and
 * NoteFrequency to become frequencies and beats. The range checks keep the renderer's divisions by
 * pitch, length and bpm away from zero.
 */
#include "engine/audio/SynthRecipe.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace eng {

namespace {

Waveform ParseWave(const std::string& s) {
    if (s == "sine") return Waveform::Sine;
    if (s == "square") return Waveform::Square;
    if (s == "saw") return Waveform::Saw;
    if (s == "triangle") return Waveform::Triangle;
    if (s == "noise") return Waveform::Noise;
    throw std::invalid_argument("unknown wave \"" + s + "\"");
}

float Num(const nlohmann::json& j, const char* key, float def, float lo, float hi) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (!it->is_number()) throw std::invalid_argument(std::string("\"") + key + "\" is not a number");
    float v = it->get<float>();
    if (!std::isfinite(v) || v < lo || v > hi)
        throw std::invalid_argument(std::string("\"") + key + "\" out of range");
    return v;
}

// Envelope as [attack, decay, sustain, release].
void ReadEnvelope(const nlohmann::json& j, float& a, float& d, float& s, float& r) {
    // Without an env key the four references keep their defaults. Values land in a local array
    // first, so a bad fourth entry leaves the caller's fields as they were.
    auto it = j.find("env");
    if (it == j.end()) return;
    if (!it->is_array() || it->size() != 4) throw std::invalid_argument("\"env\" needs 4 numbers");
    float v[4];
    for (int i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) throw std::invalid_argument("\"env\" needs 4 numbers");
        v[i] = (*it)[i].get<float>();
        if (!std::isfinite(v[i]) || v[i] < 0 || v[i] > 10)
            throw std::invalid_argument("\"env\" out of range");
    }
    // The shared limit of 10 suits times; sustain is a level, so it is cut to 1 instead of
    // rejected.
    a = v[0], d = v[1], s = std::min(v[2], 1.0f), r = v[3];
}

}  // namespace

float SynthVoice::Beats() const {
    float b = 0;
    for (const auto& n : notes) b += n.beats;
    return b;
}

float SynthRecipe::Duration() const {
    if (isTune()) {
        float beats = 0;
        // The longest voice sets the length; in the render shorter ones fall silent after their
        // last note. Eight beats at 120 bpm make 8 * 60 / 120 = 4 s.
        for (const auto& v : voices) beats = std::max(beats, v.Beats());
        return beats * 60.0f / bpm;
    }
    return length * static_cast<float>(repeat) + gap * static_cast<float>(repeat - 1);
}

float SynthRecipe::NoteFrequency(const std::string& note) {
    if (note == "-" || note == "r") return 0.0f;
    // B maps to 11, not -1, because octave numbers change at C: B4 lies just below C5.
    static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G')
        throw std::invalid_argument("bad note \"" + note + "\"");
    int semi = kSemis[note[0] - 'A'];
    size_t i = 1;
    // Sharps and flats only shift semi, so B#4 comes out as C5 and Cb4 as B3.
    if (note[i] == '#')
        ++semi, ++i;
    else if (note[i] == 'b')
        --semi, ++i;
    // Octaves 0..10 span all that can be heard (C10 is near 17 kHz).
    if (i >= note.size() || note.size() - i > 2 ||
        note.find_first_not_of("0123456789", i) != std::string::npos)
        throw std::invalid_argument("bad note \"" + note + "\"");
    int octave = std::stoi(note.substr(i));
    if (octave > 10) throw std::invalid_argument("octave out of range in \"" + note + "\"");
    // C4 is 60 and A4 is 69, the 440 Hz reference. C#5 gives 6 * 12 + 1 = 73, four semitones up,
    // so 440 * 2^(4/12), about 554 Hz.
    int midi = (octave + 1) * 12 + semi;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::vector<SynthNote> SynthRecipe::ParseNotes(const std::string& text) {
    std::vector<SynthNote> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        SynthNote n;
        auto colon = tok.find(':');
        n.freq = NoteFrequency(tok.substr(0, colon));
        if (colon != std::string::npos) {
            try {
                n.beats = std::stof(tok.substr(colon + 1));
            } catch (const std::exception&) {
                throw std::invalid_argument("bad length in \"" + tok + "\"");
            }
            // Written as a negated test so that NaN, which stof accepts, is rejected too.
            if (!(n.beats > 0 && n.beats <= 64)) throw std::invalid_argument("bad length in \"" + tok + "\"");
        }
        out.push_back(n);
    }
    return out;
}

SynthRecipe SynthRecipe::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("recipe is not an object");
    SynthRecipe r;
    if (auto it = j.find("wave"); it != j.end()) {
        if (!it->is_string()) throw std::invalid_argument("\"wave\" is not text");
        r.wave = ParseWave(it->get<std::string>());
    }
    if (auto it = j.find("pitch"); it != j.end()) {
        if (it->is_number())
            r.pitchStart = r.pitchEnd = it->get<float>();
        else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
            r.pitchStart = (*it)[0].get<float>();
            r.pitchEnd = (*it)[1].get<float>();
        } else {
            throw std::invalid_argument("\"pitch\" needs a number or [start, end]");
        }
        // Zero must stay out: the sweep divides by pitchStart and raises the ratio of the two to a
        // power.
        if (!(r.pitchStart > 0 && r.pitchStart < 20000 && r.pitchEnd > 0 && r.pitchEnd < 20000))
            throw std::invalid_argument("\"pitch\" out of range");
    }
    r.noise = Num(j, "noise", r.noise, 0, 1);
    ReadEnvelope(j, r.attack, r.decay, r.sustain, r.release);
    r.length = Num(j, "length", r.length, 0.01f, 30);
    r.volume = Num(j, "volume", r.volume, 0, 1);
    r.vibratoRate = Num(j, "vibratoRate", r.vibratoRate, 0, 100);
    r.vibratoDepth = Num(j, "vibratoDepth", r.vibratoDepth, 0, 1);
    // Fractions are dropped after the range check, so 2.9 gives 2 and the lowest result is 1.
    r.repeat = static_cast<int>(Num(j, "repeat", 1, 1, 16));
    r.gap = Num(j, "gap", r.gap, 0, 5);
    if (auto it = j.find("voices"); it != j.end()) {
        if (!it->is_array() || it->empty()) throw std::invalid_argument("\"voices\" needs a list");
        // Read only for tunes; Duration and the tune render divide by bpm, hence a lower limit
        // above zero.
        r.bpm = Num(j, "bpm", 90, 20, 300);
        for (const auto& vj : *it) {
            if (!vj.is_object()) throw std::invalid_argument("voice is not an object");
            SynthVoice v;
            if (auto w = vj.find("wave"); w != vj.end()) {
                if (!w->is_string()) throw std::invalid_argument("\"wave\" is not text");
                v.wave = ParseWave(w->get<std::string>());
            }
            v.volume = Num(vj, "volume", v.volume, 0, 1);
            ReadEnvelope(vj, v.attack, v.decay, v.sustain, v.release);
            auto n = vj.find("notes");
            if (n == vj.end() || !n->is_string()) throw std::invalid_argument("voice needs \"notes\" text");
            v.notes = ParseNotes(n->get<std::string>());
            if (v.notes.empty()) throw std::invalid_argument("voice has no notes");
            r.voices.push_back(std::move(v));
        }
    }
    return r;
}

uint32_t SynthRecipe::HashName(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across platforms and runs
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

SynthRecipe SynthRecipe::Fallback(const std::string& name) {
    uint32_t h = HashName(name);
    // Each call moves h on, so the order of the draws below is part of the result: swapping two
    // changes the sound of names without a recipe. Remainders 0 to 9999 cover lo to hi with both
    // ends, so for 220..1200 a remainder of 0 gives 220 and 9999 gives 1200.
    auto next = [&h](float lo, float hi) {
        h ^= h << 13, h ^= h >> 17, h ^= h << 5;  // xorshift32
        return lo + (hi - lo) * static_cast<float>(h % 10000u) / 9999.0f;
    };
    SynthRecipe r;
    static const Waveform kWaves[4] = {Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Sine};
    r.wave = kWaves[h % 4u];
    r.pitchStart = next(220, 1200);
    // The end is 0.5 to 1.6 times the start, so sweeps can fall or rise, reaching 1200 * 1.6 =
    // 1920 Hz at most.
    r.pitchEnd = r.pitchStart * next(0.5f, 1.6f);
    r.noise = next(0, 0.4f);
    r.length = next(0.15f, 0.45f);
    r.attack = 0.005f;
    r.decay = r.length * 0.3f;
    r.sustain = 0.5f;
    r.release = r.length * 0.3f;
    r.volume = 0.6f;
    return r;
}

}  // namespace eng
