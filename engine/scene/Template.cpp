/*
 * Resolves template names through one map that holds builders from code, templates read from files
 * and null entries for names that could not be used. Find fills it on demand. SetFolder and
 * AddBehaviourClass clear the null entries, so those names get another try under the new
 * conditions.
 */
#include "engine/scene/Template.h"

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/scene/TemplateLoader.h"

namespace eng {

namespace {
// A name from code that could reach outside the folder is not looked up at all.
bool PlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}
}  // namespace

TemplateRegistry::TemplateRegistry() : folder_(AssetPath("templates")) {}
TemplateRegistry::~TemplateRegistry() = default;

const Template& TemplateRegistry::Register(const std::string& name,
                                           std::function<GameObject*(World&)> build) {
    // The slot may be new, a null left by a failed Find, or a template in use. The last is
    // overwritten in place, which keeps pointers from Find valid.
    auto& slot = templates_[name];
    if (!slot) slot = std::make_unique<Template>();
    slot->name = name;
    slot->build = std::move(build);
    return *slot;
}

const Template* TemplateRegistry::Find(const std::string& name) {
    auto it = templates_.find(name);
    if (it != templates_.end()) return it->second.get();
    // The null entry is made before the checks, so each early return below leaves the name marked
    // and the next Find does not touch the disk.
    std::unique_ptr<Template>& slot = templates_[name];
    if (!PlainName(name)) return nullptr;
    std::error_code ec;
    const std::filesystem::path file = folder_ / (name + ".json");
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    if (!std::filesystem::exists(file, ec)) return nullptr;
    TemplateLoad load = LoadFile(file);
    if (!load.ok()) {
        for (const std::string& e : load.errors) Log::Error("template " + e);
        return nullptr;
    }
    slot = std::make_unique<Template>(std::move(load.tmpl));
    return slot.get();
}

void TemplateRegistry::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    ForgetFailures();
}

void TemplateRegistry::ForgetFailures() {
    // Only null entries go. Templates already loaded stay, even after SetFolder, so the new folder
    // serves just the names not yet resolved. Erase returns the next iterator, which keeps the
    // loop valid.
    for (auto it = templates_.begin(); it != templates_.end();)
        it = it->second ? std::next(it) : templates_.erase(it);
}

TemplateLoad TemplateRegistry::LoadFile(const std::filesystem::path& file) const {
    return LoadTemplate(file, *this);
}

const BehaviourClass* TemplateRegistry::FindBehaviour(const std::string& name) const {
    auto it = behaviours_.find(name);
    return it == behaviours_.end() ? nullptr : it->second.get();
}

BehaviourClass& TemplateRegistry::AddBehaviourClass(const std::string& name,
                                                    std::function<Behaviour*(GameObject&)> add,
                                                    void (*thrower)()) {
    auto& slot = behaviours_[name];
    // Registering again (a second World set-up call) keeps the fields already bound.
    if (!slot) slot = std::make_unique<BehaviourClass>(name, std::move(add), thrower);
    ForgetFailures();  // a file that named this class before it was known may load now
    return *slot;
}

}  // namespace eng
