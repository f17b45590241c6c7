#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/WorldService.h"

namespace eng {

class GameObject;
class World;

// A named recipe that builds an object tree (components, named children, colliders).
// Template identity is the pool key.
struct Template {
    std::string name;
    std::function<GameObject*(World&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// The World's templates by name. Builders are registered by the code that owns the class.
class TemplateRegistry : public WorldService {
public:
    const Template& Register(const std::string& name, std::function<GameObject*(World&)> build);
    // Null when no builder has that name.
    const Template* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }

private:
    std::map<std::string, std::unique_ptr<Template>> templates_;
};

}  // namespace eng
