#pragma once
#include <string>

// Names of the save files.
struct FixedInfo {
    static inline const std::string FileExtension = ".kvd";
    // The profile file in each profile's folder.
    static inline const std::string PlayerInfoName = "Pinfo" + FileExtension;
    // The settings file in the save folder.
    static inline const std::string SettingInfoName = "Setting" + FileExtension;
    // The progress file of world n in a profile's folder: "Wsave" + n + ".kvd".
    static std::string WorldSaveName(int world) { return "Wsave" + std::to_string(world) + FileExtension; }
};
