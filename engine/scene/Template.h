#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/WorldService.h"

namespace eng {

class BehaviourClass;
template <class T>
class BehaviourBinder;
class Behaviour;
class GameObject;
class World;

// A named recipe that builds an object tree (components, named children, colliders).
// Template identity is the pool key.
struct Template {
    std::string name;
    std::function<GameObject*(World&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// What loading one template file gave: the template, or every fault found, each reading
// "<file>: <place>: <what>".
struct TemplateLoad {
    Template tmpl;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty() && static_cast<bool>(tmpl); }
};

// The World's templates by name. A name is looked up first among the builders registered in
// code (test fixtures), then as the data file <folder>/<name>.json, read and checked on first
// use. A file that fails its check is logged once and the name resolves to null from then on.
// The behaviour classes a file may name are registered here with their settable fields.
class TemplateRegistry : public WorldService {
public:
    TemplateRegistry();
    ~TemplateRegistry() override;

    // A builder in code; replaces a template of the same name (the pointer stays the same).
    const Template& Register(const std::string& name, std::function<GameObject*(World&)> build);
    // Null when there is neither a builder nor a template file of that name.
    const Template* Find(const std::string& name);
    bool Has(const std::string& name) { return Find(name) != nullptr; }

    // Where the template files are (default: assets/templates). Forgets what failed to load, as
    // registering a behaviour class does.
    void SetFolder(std::filesystem::path folder);
    const std::filesystem::path& folder() const { return folder_; }
    // Reads and checks one file against the registered behaviour classes (nothing is kept).
    TemplateLoad LoadFile(const std::filesystem::path& file) const;

    // A behaviour class that template files may name, with the fields they may set
    // (defined in TemplateLoader.h): RegisterBehaviour<LawnMower>("LawnMower").Field(...).
    template <class T>
    BehaviourBinder<T> RegisterBehaviour(const std::string& name);
    const BehaviourClass* FindBehaviour(const std::string& name) const;

private:
    BehaviourClass& AddBehaviourClass(const std::string& name, std::function<Behaviour*(GameObject&)> add,
                                      void (*thrower)());
    // Names that were looked for and not usable are looked for again at their next use.
    void ForgetFailures();

    std::map<std::string, std::unique_ptr<Template>> templates_;  // null: looked for, not usable
    std::map<std::string, std::unique_ptr<BehaviourClass>> behaviours_;
    std::filesystem::path folder_;
};

}  // namespace eng
