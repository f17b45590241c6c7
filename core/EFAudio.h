#pragma once
#include <string>

#include "core/AudioConf.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}

// A pooled one-shot effect sound (template "EFAudio": an object with its own AudioSource).
// It closes itself once its source stops.
class EFAudio : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> audioSource;
    std::string PlayClipName;

    // Plays the clip once at Volume.
    void Init(const AudioClipRef& clip, float Volume);
    // Leaves the audio manager's lists and goes back to the pool (which silences it).
    void Close();
    // Lets template files name EFAudio.
    static void RegisterClass(eng::World& world);

    void Update() override;

private:
    bool live_ = false;
};
