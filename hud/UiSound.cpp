#include "hud/UiSound.h"

#include "core/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

void PlayUiClip(const std::string& clip, eng::Vec2 at) {
    if (clip.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayEFAudio(AudioClipRef{clip}, at.x, at.y, true);
        return;
    }
    // Scenes without the audio manager (tools, small tests) still sound.
    if (eng::World* w = eng::World::Current()) w->Service<eng::AudioSystem>().StartVoice(clip, 1.0f, false);
}
