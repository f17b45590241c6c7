#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

// Template files (assets/templates/NAME.json) describe an object tree in data; the format is in
// docs/engine-templates.md. This header is what game code needs to let files name its behaviour
// classes and set their fields.

namespace eng {

using TemplateJson = nlohmann::ordered_json;
// The objects of one built copy, in the file's order (depth-first, the root first).
using TemplateObjects = std::vector<GameObject*>;

namespace tmpl {

// Throws a null K*: catching it as T* tells whether K is a T, without an object of either.
using KindThrower = void (*)();
template <class K>
[[noreturn]] void ThrowKind() {
    throw static_cast<K*>(nullptr);
}
template <class T>
bool IsKind(KindThrower thrower) {
    try {
        thrower();
    } catch (T*) {
        return true;
    } catch (...) {
    }
    return false;
}

// Where a value sits while one file is compiled: collects the errors and the references that
// can only be resolved once the whole tree is known.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // "<file>: <place>: <what>" is recorded; the file will not load.
    virtual void Error(const std::string& what) = 0;
    const std::string& place() const { return place_; }
    void SetPlace(std::string place) { place_ = std::move(place); }
    // A path of object names from the root ("Lamp[1]/Light", "." for the root). The slot gets the
    // object's index once the tree is read; the object must carry a T (checked by isKind).
    virtual std::shared_ptr<int> RefTo(const TemplateJson& path, bool (*isKind)(KindThrower),
                                       const char* kindName) = 0;

private:
    std::string place_;
};

// Plain values; false (with the error recorded) when the JSON has the wrong shape.
bool Read(const TemplateJson& j, bool& out, FieldContext& cx);
bool Read(const TemplateJson& j, int& out, FieldContext& cx);
bool Read(const TemplateJson& j, float& out, FieldContext& cx);
bool Read(const TemplateJson& j, std::string& out, FieldContext& cx);
bool Read(const TemplateJson& j, Vec2& out, FieldContext& cx);
bool Read(const TemplateJson& j, Color& out, FieldContext& cx);
bool Read(const TemplateJson& j, Sprite& out, FieldContext& cx);
// Calls each(element) for the elements of an array, the place set to "<place>[i]".
bool ReadArray(const TemplateJson& j, FieldContext& cx, const std::function<bool(const TemplateJson&)>& each);

template <class T>
T* Pick(GameObject* obj) {
    if (!obj) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return obj;
    else if constexpr (std::is_same_v<T, Transform>)
        return obj->transform();
    else
        return obj->GetComponent<T>();
}

// A field value compiled from JSON: makes the C++ value for a built copy.
template <class V>
using Maker = std::function<V(const TemplateObjects&)>;

template <class V>
struct Value {
    static Maker<V> Compile(const TemplateJson& j, FieldContext& cx) {
        V v{};
        if (!Read(j, v, cx)) return {};
        return [v](const TemplateObjects&) { return v; };
    }
};

template <class T>
struct Value<Ref<T>> {
    static bool Accepts(KindThrower k) { return IsKind<T>(k); }
    static Maker<Ref<T>> Compile(const TemplateJson& j, FieldContext& cx) {
        std::shared_ptr<int> slot;
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>)
            slot = cx.RefTo(j, nullptr, "object");
        else
            slot = cx.RefTo(j, &Accepts, typeid(T).name());
        if (!slot) return {};
        return [slot](const TemplateObjects& objs) {
            size_t i = static_cast<size_t>(*slot);
            return Ref<T>(i < objs.size() ? Pick<T>(objs[i]) : nullptr);
        };
    }
};

template <class E>
struct Value<std::vector<E>> {
    static Maker<std::vector<E>> Compile(const TemplateJson& j, FieldContext& cx) {
        std::vector<Maker<E>> parts;
        bool ok = ReadArray(j, cx, [&](const TemplateJson& e) {
            Maker<E> m = Value<E>::Compile(e, cx);
            if (!m) return false;
            parts.push_back(std::move(m));
            return true;
        });
        if (!ok) return {};
        return [parts](const TemplateObjects& objs) {
            std::vector<E> out;
            out.reserve(parts.size());
            for (const auto& m : parts) out.push_back(m(objs));
            return out;
        };
    }
};

}  // namespace tmpl

// Sets one field of a new behaviour once its copy's tree is complete.
using FieldApply = std::function<void(Behaviour&, const TemplateObjects&)>;

// A behaviour class template files may name, and its settable fields.
class BehaviourClass {
public:
    using FieldCompiler = std::function<FieldApply(const TemplateJson&, tmpl::FieldContext&)>;

    BehaviourClass(std::string name, std::function<Behaviour*(GameObject&)> add, tmpl::KindThrower thrower)
        : name_(std::move(name)), add_(std::move(add)), thrower_(thrower) {}

    // A field by name: plain values (bool, int, float, string, Vec2, Color, Sprite), handles to
    // objects or components of the same tree (Ref<T>, by path) and lists of either.
    template <class T, class M, class B>
    BehaviourClass& FieldOf(const std::string& field, M B::*member) {
        fields_[field] = [member](const TemplateJson& j, tmpl::FieldContext& cx) -> FieldApply {
            tmpl::Maker<M> make = tmpl::Value<M>::Compile(j, cx);
            if (!make) return {};
            return [member, make](Behaviour& b, const TemplateObjects& objs) {
                static_cast<T&>(b).*member = make(objs);
            };
        };
        return *this;
    }

    const std::string& name() const { return name_; }
    Behaviour* Add(GameObject& obj) const { return add_(obj); }
    tmpl::KindThrower thrower() const { return thrower_; }
    const FieldCompiler* FindField(const std::string& field) const {
        auto it = fields_.find(field);
        return it == fields_.end() ? nullptr : &it->second;
    }

private:
    std::string name_;
    std::function<Behaviour*(GameObject&)> add_;
    tmpl::KindThrower thrower_;
    std::map<std::string, FieldCompiler> fields_;
};

// The class registration with its fields: RegisterBehaviour<LawnMower>("LawnMower").Field(...).
template <class T>
class BehaviourBinder {
public:
    explicit BehaviourBinder(BehaviourClass& cls) : cls_(cls) {}
    template <class M, class B>
    BehaviourBinder& Field(const std::string& field, M B::*member) {
        static_assert(std::is_base_of_v<B, T>, "the field belongs to another class");
        cls_.FieldOf<T>(field, member);
        return *this;
    }

private:
    BehaviourClass& cls_;
};

// Reads and checks one template file (named after its template) against the registry's behaviour
// classes. Every fault is reported, each with the file and its place in it.
TemplateLoad LoadTemplate(const std::filesystem::path& file, const TemplateRegistry& registry);
// The same from text already read: label names it in the errors, name is the template's name, and
// the bases it extends are looked up in folder.
TemplateLoad CompileTemplate(const std::string& text, const std::string& label, const std::string& name,
                             const std::filesystem::path& folder, const TemplateRegistry& registry);

template <class T>
BehaviourBinder<T> TemplateRegistry::RegisterBehaviour(const std::string& name) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    return BehaviourBinder<T>(AddBehaviourClass(
        name, [](GameObject& obj) -> Behaviour* { return obj.AddComponent<T>(); }, &tmpl::ThrowKind<T>));
}

}  // namespace eng
