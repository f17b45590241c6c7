#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/Synth.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool synthesised)
    : name_(std::move(name)), samples_(std::move(samples)), synthesised_(synthesised) {
    length_ = static_cast<float>(samples_.size()) / static_cast<float>(Synth::kSampleRate);
}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, const AudioSpec& spec)
    : name_(std::move(name)), synthesised_(false), chunk_(chunk) {
    // Bytes for one sample on every channel: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes
    // at 44100 Hz last 1 second.
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (chunk && frameBytes > 0 && spec.frequency > 0)
        length_ = static_cast<float>(chunk->alen) / static_cast<float>(frameBytes) /
                  static_cast<float>(spec.frequency);
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::Chunk(const AudioSpec& spec) {
    if (chunk_ || samples_.empty()) return chunk_;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, Synth::kSampleRate, spec.format,
                          static_cast<Uint8>(spec.channels), spec.frequency) < 0)
        return nullptr;
    const int srcLen = static_cast<int>(samples_.size() * sizeof(float));
    cvt.len = srcLen;
    // The buffer must hold the source and every intermediate stage.
    cvt.buf =
        static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(srcLen) * static_cast<size_t>(cvt.len_mult)));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, samples_.data(), static_cast<size_t>(srcLen));
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    // The buffer had room for the widest stage (len_mult times the source: eight for a 22 kHz
    // mono float clip made 44.1 kHz stereo, four times the result); the device plays only
    // len_cvt bytes of it, so the rest goes back now instead of staying with the clip.
    const int len = cvt.needed ? cvt.len_cvt : srcLen;
    if (len < srcLen * cvt.len_mult)
        if (auto* fit = static_cast<Uint8*>(SDL_realloc(cvt.buf, static_cast<size_t>(std::max(len, 1)))))
            cvt.buf = fit;
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk releases abuf and the chunk with SDL_free
    chunk->abuf = cvt.buf;
    chunk->alen = static_cast<Uint32>(len);
    chunk->volume = MIX_MAX_VOLUME;
    chunk_ = chunk;
    std::vector<float>().swap(samples_);  // the device plays its own copy; the length stays
    return chunk_;
}

size_t AudioClip::bytes() const { return (chunk_ ? chunk_->alen : 0) + samples_.size() * sizeof(float); }

}  // namespace eng
