#pragma once
#include <string>

namespace eng {
struct Template;
class GameObject;
class World;
}  // namespace eng

// One entry of an asset table: a template name, resolved through the current World's template
// registry when it is used. A name whose class has no builder yet resolves to null and logs a
// clear error once per name and World, so the caller can go on without the object.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const char* name) : name_(name) {}

    const std::string& name() const { return name_; }
    // The registered template, or null (with the error logged).
    const eng::Template* Resolve() const;
    bool HasBuilder() const;
    // A plain copy of the template; null when it has no builder.
    eng::GameObject* Instantiate() const;

private:
    std::string name_;
};
