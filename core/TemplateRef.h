#pragma once
#include <string>

namespace eng {
struct Template;
class GameObject;
class World;
}  // namespace eng

// One entry of an asset table: a template name, resolved through the current World's template
// registry when it is used (a data file assets/templates/NAME.json, or a builder that a test
// registers). A name with neither, or whose file fails its check, resolves to null and logs a
// clear error once per name and World, so the caller can go on without the object.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const char* name) : name_(name) {}

    const std::string& name() const { return name_; }
    // The registered template, or null (with the error logged).
    const eng::Template* Resolve() const;
    bool HasBuilder() const;
    // A plain copy of the template; null when it cannot be had.
    eng::GameObject* Instantiate() const;

private:
    std::string name_;
};
