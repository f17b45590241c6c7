/*
 * Serves the clip table by field or by name, with names and matches made from the one macro list.
 */
#include "core/AudioConf.h"

#include "engine/scene/World.h"

const AudioConf& AudioConf::Get() {
    if (eng::World* w = eng::World::Current()) return w->Service<AudioConf>();
    static const AudioConf outside;
    return outside;
}

const std::vector<std::string>& AudioConf::ClipNames() {
    static const std::vector<std::string> names = {
#define LAWN_AUDIOCONF_NAME(n) #n,
        LAWN_AUDIOCONF_CLIPS(LAWN_AUDIOCONF_NAME)
#undef LAWN_AUDIOCONF_NAME
    };
    return names;
}

// The match is exact and case-sensitive, and the pointer leads into this table, so it must not
// outlive it.
const AudioClipRef* AudioConf::Find(const std::string& name) const {
#define LAWN_AUDIOCONF_MATCH(n) \
    if (name == #n) return &n;
    LAWN_AUDIOCONF_CLIPS(LAWN_AUDIOCONF_MATCH)
#undef LAWN_AUDIOCONF_MATCH
    return nullptr;
}
