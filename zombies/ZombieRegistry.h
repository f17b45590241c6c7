#pragma once
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieStats.h"

// The zombie classes the program holds. Each class's .cpp registers it with one line,
//     LAWN_REGISTER_ZOMBIE(Zombie)
// which defines the class's `static void RegisterClass(eng::World&)` (declared in its header)
// and lists the class for ZombieManager::RegisterClasses. RegisterClass binds the class under
// its own name with the base's template fields, then with what the class adds:
//   - `static void BindFields(eng::BehaviourBinder<Kind>&)`: its own template fields;
//   - `static void RegisterOwn(eng::World&)`: behaviours it brings along (an effect, a thrown
//     object);
//   - `static void FactoryMade(Kind&, Grid* targetCell)`: what the factory hands a new copy
//     beyond its sub-kind (the bungee zombie's target cell).
// The factory makes a kind of the class when the kind's row in assets/config/zombies.json names
// the class; a class with a `Type` field (its sub-kind enumeration) gets the row's `sub` written
// into it before the set-up, and finds its row again by that value.
namespace zombiereg {

using BindFn = void (*)(eng::World&);
using SubFn = int (*)(const ZombieBase&);
struct Entry {
    const char* className;
    BindFn bind;
    std::type_index type;
    SubFn subKind;  // reads the class's `Type`; null for a class without sub-kinds
};

// Adds a class at program start (static initialisation); the list is fixed from then on.
bool Add(const Entry& entry);
const std::vector<Entry>& All();
// The entry of a class, by its C++ type or its name; null for a class that is not listed.
const Entry* Find(std::type_index type);
const Entry* Find(const std::string& className);

template <class K>
concept HasSubKind = requires(K& k) {
    k.Type = static_cast<decltype(k.Type)>(0);
};

template <class K>
bool Add(const char* className) {
    SubFn sub = nullptr;
    if constexpr (HasSubKind<K>)
        sub = [](const ZombieBase& z) { return static_cast<int>(static_cast<const K&>(z).Type); };
    return Add(Entry{className, &K::RegisterClass, std::type_index(typeid(K)), sub});
}

template <class K>
void Bind(eng::World& world, const char* className) {
    auto binder = world.templates().RegisterBehaviour<K>(className);
    ZombieBase::BaseFields(binder);
    if constexpr (requires { K::BindFields(binder); }) K::BindFields(binder);
    if constexpr (requires { K::RegisterOwn(world); }) K::RegisterOwn(world);
    ZombieManager::RegisterClassSetup(world, className,
                                      [](ZombieBase& z, const ZombieStats& row, Grid* targetCell) {
                                          K* k = dynamic_cast<K*>(&z);
                                          if (!k) return false;
                                          if constexpr (HasSubKind<K>)
                                              k->Type = static_cast<decltype(k->Type)>(row.sub);
                                          if constexpr (requires { K::FactoryMade(*k, targetCell); })
                                              K::FactoryMade(*k, targetCell);
                                          return true;
                                      });
}

}  // namespace zombiereg

#define LAWN_REGISTER_ZOMBIE(Cls)                                                         \
    void Cls::RegisterClass(::eng::World& world) { ::zombiereg::Bind<Cls>(world, #Cls); } \
    namespace {                                                                           \
    [[maybe_unused]] const bool lawnZombieRegistered_##Cls = ::zombiereg::Add<Cls>(#Cls); \
    }
