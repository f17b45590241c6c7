#include "plants/Butter.h"

#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "zombies/ZombieBase.h"

const TemplateRef& Butter::Prefab() const { return GameConf::Get().Butter; }

void Butter::HitEvent(ZombieBase* zombie, int /*sortOrder*/) {
    if (AudioManager* audio = AudioManager::Instance()) {
        const eng::Vec2 at = position();
        audio->PlayEFAudio(AudioConf::Get().butter, at.x, at.y);
    }
    // The zombie decides: on a guest only the host's record butters it.
    if (zombie) zombie->Butter(false);
}
