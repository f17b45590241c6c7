#pragma once
#include <string>

#include "engine/io/Result.h"

namespace eng {

// The game's persistent folder: SDL_GetPrefPath(Org, App), so on Linux
// $XDG_DATA_HOME/LawnDefence/LawnDefence/ (tests point XDG_DATA_HOME at a temporary folder),
// on Android the app's internal storage. Looked up on every call, not cached, so a test that
// moves XDG_DATA_HOME gets its own folder.
class DataFolder {
public:
    static constexpr const char* Org = "LawnDefence";
    static constexpr const char* App = "LawnDefence";

    // The preference folder, created if missing; ends without a separator.
    static Result<std::string> Root();
    // Root() + "/saves", created if missing. All save files live here.
    static Result<std::string> Saves();
    // Saves() + "/" + relative.
    static Result<std::string> SavePath(const std::string& relative);
};

}  // namespace eng
