/*
 * Turns template names into templates and objects, and expands the one name list into the table's
 * lookups. Resolve searches the current World on each call and caches no result, so a template
 * added later is found. Instantiate builds on Resolve, which gives null without a World, so a
 * template in hand means there is a World to build in.
 */
#include "core/GameConf.h"

#include <set>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace {
// Names already reported as missing, per World, so a missing builder is logged once.
struct MissingTemplates : eng::WorldService {
    std::set<std::string> reported;
};
}  // namespace

const eng::Template* TemplateRef::Resolve() const {
    eng::World* w = eng::World::Current();
    if (!w || name_.empty()) return nullptr;
    if (const eng::Template* t = w->templates().Find(name_)) return t;
    if (w->Service<MissingTemplates>().reported.insert(name_).second)
        eng::Log::Error("no template \"" + name_ + "\" (no file templates/" + name_ + ".json)");
    return nullptr;
}

bool TemplateRef::HasBuilder() const {
    eng::World* w = eng::World::Current();
    // Unlike Resolve, this logs nothing when the name is missing.
    return w && w->templates().Has(name_);
}

eng::GameObject* TemplateRef::Instantiate() const {
    const eng::Template* t = Resolve();
    return t ? eng::World::Current()->Instantiate(*t) : nullptr;
}

const GameConf& GameConf::Get() {
    if (eng::World* w = eng::World::Current()) return w->Service<GameConf>();
    // Outside a World the table can still be searched by name, but Resolve gives null for its
    // entries.
    static const GameConf outside;
    return outside;
}

const std::vector<std::string>& GameConf::Names() {
    static const std::vector<std::string> names = {
#define LAWN_GAMECONF_NAME(n) #n,
        LAWN_GAMECONF_TEMPLATES(LAWN_GAMECONF_NAME)
#undef LAWN_GAMECONF_NAME
    };
    return names;
}

const TemplateRef* GameConf::Find(const std::string& name) const {
#define LAWN_GAMECONF_MATCH(n) \
    if (name == #n) return &n;
    LAWN_GAMECONF_TEMPLATES(LAWN_GAMECONF_MATCH)
#undef LAWN_GAMECONF_MATCH
    return nullptr;
}
