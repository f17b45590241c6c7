#include "core/AudioConf.h"

const std::vector<std::string>& AudioConf::ClipNames() {
    static const std::vector<std::string> names = {
#define LAWN_AUDIOCONF_NAME(n) #n,
        LAWN_AUDIOCONF_CLIPS(LAWN_AUDIOCONF_NAME)
#undef LAWN_AUDIOCONF_NAME
    };
    return names;
}

const AudioClipRef* AudioConf::Find(const std::string& name) const {
#define LAWN_AUDIOCONF_MATCH(n) \
    if (name == #n) return &n;
    LAWN_AUDIOCONF_CLIPS(LAWN_AUDIOCONF_MATCH)
#undef LAWN_AUDIOCONF_MATCH
    return nullptr;
}
