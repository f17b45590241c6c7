#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/SaveRecords.h"

// The profile folders inside the saves folder: which typed names may become a folder, where a
// new profile goes, reading and writing a folder's profile file, and removing a folder. Paths
// are plain UTF-8 strings, as everywhere in the save code.
class ProfileFiles {
public:
    // Most characters (code points) of a player name.
    static constexpr int kNameLimit = 20;

    // The saves folder (created when missing); empty when the data folder cannot be had.
    static std::string SavesFolder();
    // The profile file of a folder: folder + "/" + FixedInfo.PlayerInfoName ("Pinfo.kvd").
    static std::string ProfileFile(const std::string& folder);

    // What keeps a typed name from naming a folder directly inside the saves folder.
    enum class NameFault {
        None,
        Empty,
        TooLong,       // more than kNameLimit characters
        BadCharacter,  // '/', '\\', ':', '*', '?', '"', '<', '>', '|' or a control character
        BadEdge,       // a leading or trailing space, or a trailing dot
        Reserved,      // "." or "..", or a device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9, any
                       // case, with or without an extension)
    };
    static NameFault CheckName(const std::string& name);
    static bool IsUsableName(const std::string& name) { return CheckName(name) == NameFault::None; }

    // saves + "/" + name, with "kvd" appended while a file or folder with that path exists.
    // Only for usable names.
    static std::string NewFolderPath(const std::string& name);
    // Two profile names that storage ignoring case would take for one (ASCII letters folded).
    static bool SameName(const std::string& a, const std::string& b);

    // The profile record of a folder; none when the folder holds no profile file or the file
    // cannot be read, unscrambled or parsed (that is written to the debug log).
    static std::optional<UserSave> ReadProfile(const std::string& folder);
    // Writes the record scrambled into the folder's profile file (atomically). False on failure,
    // which is logged.
    static bool WriteProfile(const std::string& folder, const UserSave& save);
    // Whether two paths name the same folder.
    static bool SameFolder(const std::string& a, const std::string& b);
    // Sub-folders of the saves folder (full paths) in listing order.
    static std::vector<std::string> ListProfileFolders();

    // Removes a profile folder with everything in it, only when it lies directly inside the
    // saves folder (compared as canonical paths, so links and relative steps cannot lead out).
    // A folder that is not there removes nothing and returns true; a refused path is logged and
    // returns false.
    static bool RemoveProfileFolder(const std::string& folder);
};
