#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Result.h"

// Whole-file helpers for saves and settings. None of them throws: failures come back as Error
// values whose message names the path.
namespace eng::File {

// The whole file as bytes (UTF-8 text is returned as it is, byte order mark included).
Result<std::string> ReadText(const std::string& path);

// Replaces the file with contents so that a crash leaves either the old or the new file, never a
// torn one: writes a temporary file in the same folder, flushes it to disk, renames it over the
// old one. The folder must exist. On failure the old file is untouched and the temporary is gone.
Status WriteAtomic(const std::string& path, std::string_view contents);

// A file or folder is there.
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

// Creates the folder and any missing parents; fine if it is already there.
Status CreateFolder(const std::string& path);

// Names (not paths) of the direct sub-folders, sorted by name in byte order (for UTF-8 names
// that is code point order), so every platform lists them alike. Files are left out.
Result<std::vector<std::string>> ListFolders(const std::string& path);

// Removes the folder and everything in it; a folder that is not there is fine. Refuses a path
// that is a file, so a wrong name cannot remove a save.
Status RemoveFolder(const std::string& path);

// Removes one file; a file that is not there is fine.
Status RemoveFile(const std::string& path);

}  // namespace eng::File
