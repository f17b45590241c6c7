/*
 * Gives BulletPult the kernel's template and plays one of two sounds on a hit.
 */
#include "plants/Kernal.h"

#include "core/GameConf.h"

const TemplateRef& Kernal::Prefab() const { return GameConf::Get().Kernal; }

void Kernal::HitEvent(ZombieBase* /*zombie*/, int /*sortOrder*/) {
    const AudioConf& conf = AudioConf::Get();
    PlayOneOf(conf.kernalpult1, conf.kernalpult2);
}
