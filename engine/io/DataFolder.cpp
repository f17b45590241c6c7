/*
 * Builds the save paths on top of SDL's preference folder, each function calling the one before it
 * and passing any error up. SavePath creates the saves folder but no folders named inside
 * relative.
 */
#include "engine/io/DataFolder.h"

#include <SDL.h>

#include "engine/io/File.h"

namespace eng {

Result<std::string> DataFolder::Root() {
    char* raw = SDL_GetPrefPath(Org, App);
    if (!raw) return Error{std::string("no data folder: ") + SDL_GetError()};
    std::string path = raw;
    // SDL hands over ownership of the string, so it is copied before being freed.
    SDL_free(raw);
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

Result<std::string> DataFolder::Saves() {
    auto root = Root();
    if (!root) return root;
    std::string saves = *root + "/saves";
    if (auto made = File::CreateFolder(saves); !made) return Error{made.error()};
    return saves;
}

Result<std::string> DataFolder::SavePath(const std::string& relative) {
    auto saves = Saves();
    if (!saves) return saves;
    return *saves + "/" + relative;
}

}  // namespace eng
