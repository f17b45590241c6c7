#pragma once
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

// Output format of the open sound device.
struct AudioSpec {
    int frequency = 0;
    unsigned short format = 0;  // SDL audio format
    int channels = 0;
};

// One sound by name: synthesised samples (mono floats at Synth::kSampleRate) or a decoded file,
// and the mixer chunk made from it for the open device. Owned by the ClipBank.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, bool synthesised);
    // A clip decoded by the mixer from a file; its length comes from the chunk.
    AudioClip(std::string name, Mix_Chunk* chunk, const AudioSpec& spec);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool synthesised() const { return synthesised_; }
    // Mono samples for synthesised clips (empty for file clips, and once the chunk is made: the
    // device's copy is all that plays).
    const std::vector<float>& samples() const { return samples_; }

    // The chunk for this device, converted on first call; null when conversion fails.
    Mix_Chunk* Chunk(const AudioSpec& spec);
    // Bytes the clip holds (samples and chunk).
    size_t bytes() const;

private:
    std::string name_;
    std::vector<float> samples_;
    float length_ = 0.0f;
    bool synthesised_ = true;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace eng
