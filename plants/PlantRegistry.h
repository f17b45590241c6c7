#pragma once
#include <vector>

#include "core/GameTypes.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"

// The plant kinds the program holds. Each kind's .cpp registers its class with one line,
//     LAWN_REGISTER_PLANT(PeaShooter)
// which binds the class (by its own name) and its template fields for every World that
// PlantManager::RegisterClasses is called on. A kind with template fields of its own adds a
// static `BindFields(eng::BehaviourBinder<Kind>&)`.
namespace plantreg {

using BindFn = void (*)(eng::World&);
struct Entry {
    const char* className;
    BindFn bind;
};

// Adds a kind at program start (static initialisation); the list is fixed from then on.
bool Add(const char* className, BindFn bind);
const std::vector<Entry>& All();

template <class T>
void Bind(eng::World& world, const char* className) {
    auto binder = world.templates().RegisterBehaviour<T>(className);
    binder.Field("eye1", &PlantBase::eye1)
        .Field("eye2", &PlantBase::eye2)
        .Field("ExtraREnderer", &PlantBase::ExtraREnderer);
    if constexpr (requires { T::BindFields(binder); }) T::BindFields(binder);
}

}  // namespace plantreg

#define LAWN_REGISTER_PLANT(Cls)                                                        \
    namespace {                                                                         \
    [[maybe_unused]] const bool lawnPlantRegistered_##Cls =                             \
        ::plantreg::Add(#Cls, [](::eng::World& w) { ::plantreg::Bind<Cls>(w, #Cls); }); \
    }
