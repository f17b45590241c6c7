#include "engine/scene/Template.h"

namespace eng {

const Template& TemplateRegistry::Register(const std::string& name,
                                           std::function<GameObject*(World&)> build) {
    auto& slot = templates_[name];
    if (!slot) slot = std::make_unique<Template>();
    slot->name = name;
    slot->build = std::move(build);
    return *slot;
}

const Template* TemplateRegistry::Find(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

}  // namespace eng
