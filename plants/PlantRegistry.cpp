/*
 * Keeps the list of plant classes in a function-local static, so registrations made by other
 * files' static initialisers find it built whatever order they run in.
 */
#include "plants/PlantRegistry.h"

namespace plantreg {
namespace {
std::vector<Entry>& List() {
    static std::vector<Entry> list;
    return list;
}
}  // namespace

bool Add(const char* className, BindFn bind) {
    List().push_back({className, bind});
    return true;
}

const std::vector<Entry>& All() { return List(); }

}  // namespace plantreg
