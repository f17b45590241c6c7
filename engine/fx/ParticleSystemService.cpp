/*
 * Holds the list of particle systems and steps it once a frame, first starting any system whose
 * play is pending. Remove only blanks a slot, so callbacks can change the list during the step,
 * and the blanks are dropped once the loop is done.
 */
#include "engine/fx/ParticleSystemService.h"

#include <algorithm>

#include "engine/fx/ParticleSystem.h"

namespace eng {

void ParticleSystemService::Add(ParticleSystem* ps) {
    if (std::find(systems_.begin(), systems_.end(), ps) == systems_.end()) systems_.push_back(ps);
}

void ParticleSystemService::Remove(ParticleSystem* ps) {
    // Erasing here would shift later entries under the loop in OnLateFrame and make it skip one.
    std::replace(systems_.begin(), systems_.end(), ps, static_cast<ParticleSystem*>(nullptr));
}

size_t ParticleSystemService::systemCount() const {
    return static_cast<size_t>(
        std::count_if(systems_.begin(), systems_.end(), [](auto* p) { return p != nullptr; }));
}

void ParticleSystemService::OnLateFrame(World&, float dt) {
    // Index loop: a stopped event may enable or destroy systems.
    for (size_t i = 0; i < systems_.size(); ++i) {
        ParticleSystem* ps = systems_[i];
        if (!ps) continue;
        if (ps->pendingPlay_) {
            ps->pendingPlay_ = false;
            if (ps->settings.playOnEnable) ps->Play();
        }
        ps->Simulate(dt);
    }
    systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
}

}  // namespace eng
