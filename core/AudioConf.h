#pragma once
#include <string>
#include <vector>

#include "core/AudioConfNames.h"
#include "core/TemplateRef.h"
#include "engine/scene/WorldService.h"

// A clip of the clip table: its name is the key of the engine's clip bank, which plays a file
// from assets/audio/ or a sound synthesised from that name's recipe.
struct AudioClipRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClipRef&) const = default;
};

// The table of sound and music clips, and the template of the pooled effect-sound object.
struct AudioConf : eng::WorldService {
    TemplateRef EFAudio{"EFAudio"};
#define LAWN_AUDIOCONF_FIELD(n) AudioClipRef n{#n};
    LAWN_AUDIOCONF_CLIPS(LAWN_AUDIOCONF_FIELD)
#undef LAWN_AUDIOCONF_FIELD

    // The clip of that name, or null.
    const AudioClipRef* Find(const std::string& name) const;
    static const std::vector<std::string>& ClipNames();
    // The current World's table (the only way to it).
    static const AudioConf& Get();
};
