/*
 * Reads, writes, lists and removes files and folders, turning failures into values through the
 * Fail helpers. The std::filesystem calls take an error_code, which selects the overloads that
 * report errors instead of throwing them. WriteAtomic carries the strictest order: write, flush,
 * sync, close, then rename.
 */
#include "engine/io/File.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace eng::File {

namespace {
Error Fail(const std::string& path, const std::string& what) { return Error{path + ": " + what}; }
Error Fail(const std::string& path, const std::string& what, const std::error_code& ec) {
    return Error{path + ": " + what + " (" + ec.message() + ")"};
}
std::string ErrnoText() { return std::strerror(errno); }
}  // namespace

Result<std::string> ReadText(const std::string& path) {
    std::error_code ec;
    // On POSIX systems fopen can open a folder for reading and only the read fails, so this check
    // gives the clearer message.
    if (fs::is_directory(path, ec)) return Fail(path, "is a folder, not a file");
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return Fail(path, "cannot open (" + ErrnoText() + ")");
    std::string out;
    char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart and
    // must be asked before fclose.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return Fail(path, "read error");
    return out;
}

Status WriteAtomic(const std::string& path, std::string_view contents) {
    // A unique temporary beside the target: same folder, so the rename cannot cross file systems.
    static std::atomic<unsigned> counter{0};
    // For "a.json" the first write in process 4242 uses "a.json.tmp0-4242" outside Windows. The
    // counter separates writes within a process, the process id separates processes.
    std::string tmp = path + ".tmp" + std::to_string(counter.fetch_add(1));
#ifndef _WIN32
    tmp += '-';  // appended apart: GCC 12 gives a false -Wrestrict on "-" + string
    tmp += std::to_string(::getpid());
#endif
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return Fail(path, "cannot create temporary file (" + ErrnoText() + ")");
    // Empty contents pass too, as 0 equals 0, and give an empty file.
    bool ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
    ok = ok && std::fflush(f) == 0;
#ifndef _WIN32
    ok = ok && ::fsync(::fileno(f)) == 0;  // on disk before the rename makes it the real file
#endif
    // fclose stands first so that it runs even when ok is already false. Its own result counts
    // because closing can still report a failed write.
    ok = (std::fclose(f) == 0) && ok;
    std::error_code ec;
    if (!ok) {
        fs::remove(tmp, ec);
        return Fail(path, "write failed");
    }
    if (fs::is_directory(path, ec)) {
        fs::remove(tmp, ec);
        return Fail(path, "is a folder, not a file");
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        // A second code keeps the reason for the failed rename in ec for the message below.
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return Fail(path, "cannot replace the file", ec);
    }
    return {};
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // An error during the lookup reads as false, the same as a missing path.
    return fs::exists(path, ec);
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

Status CreateFolder(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return {};
    fs::create_directories(path, ec);
    if (ec) return Fail(path, "cannot create folder", ec);
    if (!fs::is_directory(path, ec)) return Fail(path, "cannot create folder");
    return {};
}

Result<std::vector<std::string>> ListFolders(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return Fail(path, "is not a folder");
    std::vector<std::string> names;
    fs::directory_iterator it(path, ec), end;
    if (ec) return Fail(path, "cannot list folder", ec);
    for (; it != end; it.increment(ec)) {
        if (ec) return Fail(path, "cannot list folder", ec);
        // Has its own code so that an entry whose type cannot be read is left out without ending
        // the listing.
        std::error_code typeEc;
        if (it->is_directory(typeEc)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

Status RemoveFolder(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is refused below as not being a
    // folder.
    auto st = fs::symlink_status(path, ec);
    if (ec || st.type() == fs::file_type::not_found) return {};
    if (st.type() != fs::file_type::directory) return Fail(path, "is not a folder");
    fs::remove_all(path, ec);
    if (ec) return Fail(path, "cannot remove folder", ec);
    return {};
}

Status RemoveFile(const std::string& path) {
    std::error_code ec;
    // Needed because fs::remove would also delete an empty folder.
    if (fs::is_directory(path, ec)) return Fail(path, "is a folder, not a file");
    fs::remove(path, ec);
    if (ec) return Fail(path, "cannot remove file", ec);
    return {};
}

}  // namespace eng::File
