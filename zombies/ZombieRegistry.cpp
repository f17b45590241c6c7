/*
 * Keeps the list of zombie classes filled during static initialisation and searches it linearly,
 * the first match winning.
 */
#include "zombies/ZombieRegistry.h"

namespace zombiereg {
namespace {
std::vector<Entry>& List() {
    // Built on first use, so Add works in whatever order the .cpp files initialise.
    static std::vector<Entry> list;
    return list;
}
}  // namespace

bool Add(const Entry& entry) {
    List().push_back(entry);
    return true;
}

const std::vector<Entry>& All() { return List(); }

const Entry* Find(std::type_index type) {
    for (const Entry& e : List())
        if (e.type == type) return &e;
    return nullptr;
}

const Entry* Find(const std::string& className) {
    for (const Entry& e : List())
        if (className == e.className) return &e;
    return nullptr;
}

}  // namespace zombiereg
