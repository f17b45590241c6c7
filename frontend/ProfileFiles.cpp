/*
 * Maps player names to folders inside the saves folder, and reads, writes, lists and removes those
 * folders. A new name should pass CheckName before NewFolderPath searches for a free path, since
 * the latter joins the name to the path unchecked. WriteProfile dumps the record to JSON and
 * scrambles it before writing. Failures come back as false, an empty optional or an empty list.
 */
#include "frontend/ProfileFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/io/File.h"
#include "engine/io/JsonRecord.h"
#include "frontend/ProfileGame.h"

namespace fs = std::filesystem;

namespace {

// Looks only at the part before the first dot, without trailing spaces and in upper case, so "con
// .txt" is compared as "CON" and matches. COM and LPT need exactly one digit from 1 to 9: "lpt1"
// matches, "COM0" and "COM10" do not.
bool IsDeviceName(const std::string& name) {
    std::string base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return std::toupper(c); });
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    if (base.size() == 4 && (base.rfind("COM", 0) == 0 || base.rfind("LPT", 0) == 0))
        return base[3] >= '1' && base[3] <= '9';
    return false;
}

// Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10. A Chinese
// character of three bytes counts once, so twenty of them make 60 bytes and still fit kNameLimit.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string ProfileFiles::SavesFolder() { return ProfileGame::SavePath(); }

std::string ProfileFiles::ProfileFile(const std::string& folder) {
    return GameManager::ProfileFilePath(folder);
}

// The first fault found wins, so a name of 25 letters and a slash is TooLong, not BadCharacter.
// Reserved is tested before BadEdge because "." and ".." also end in a dot and would otherwise be
// reported as a bad edge.
ProfileFiles::NameFault ProfileFiles::CheckName(const std::string& name) {
    if (name.empty()) return NameFault::Empty;
    if (CodePoints(name) > kNameLimit) return NameFault::TooLong;
    // Bytes are read as unsigned because those of multi-byte characters are 0x80 or more; as
    // negative values they would fall below 0x20 and be refused as control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return NameFault::BadCharacter;
        if (std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return NameFault::BadCharacter;
    }
    if (name == "." || name == ".." || IsDeviceName(name)) return NameFault::Reserved;
    if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') return NameFault::BadEdge;
    return NameFault::None;
}

// Folding works byte by byte and only below 0x80: "Anna" equals "ANNA", while "É" and "é" count as
// different.
bool ProfileFiles::SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y && (x >= 0x80 || y >= 0x80 || std::tolower(x) != std::tolower(y))) return false;
    }
    return true;
}

std::string ProfileFiles::NewFolderPath(const std::string& name) {
    // A folder whose name differs only in case counts as taken: on storage that ignores case
    // it is the same folder.
    std::vector<std::string> taken;
    // When listing fails, taken stays empty and only the exact path test in busy remains.
    if (auto names = eng::File::ListFolders(SavesFolder())) taken = *names;
    std::error_code ec;
    std::string leaf = name;
    auto busy = [&](const std::string& n) {
        // The link itself is examined, not its target, so a dangling link also counts as taken.
        // With "ann" and "annkvd" present, "Ann" becomes "Annkvd" and then "Annkvdkvd".
        if (fs::exists(fs::symlink_status(SavesFolder() + "/" + n, ec))) return true;
        return std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return SameName(t, n); });
    };
    while (busy(leaf)) leaf += "kvd";
    return SavesFolder() + "/" + leaf;
}

std::optional<UserSave> ProfileFiles::ReadProfile(const std::string& folder) {
    const std::string file = ProfileFile(folder);
    // A folder that bears the profile file's name counts as having no profile.
    if (!eng::File::Exists(file) || eng::File::IsFolder(file)) return std::nullopt;
    if (GameManager* gm = GameManager::Instance()) {
        auto save = gm->ReadProfile(folder);  // damage is logged there, the file left alone
        if (!save) return std::nullopt;
        return std::move(save.value());
    }
    auto text = eng::File::ReadText(file);
    if (!text) {
        eng::Log::Debug("profile not listed: " + text.error());
        return std::nullopt;
    }
    auto plain = ProfileGame::Decrypt(*text);
    if (!plain) return std::nullopt;
    auto save = eng::Json::Parse<UserSave>(*plain, file);
    if (!save) {
        eng::Log::Debug("profile not listed: " + save.error());
        return std::nullopt;
    }
    return std::move(save.value());
}

bool ProfileFiles::WriteProfile(const std::string& folder, const UserSave& save) {
    // Scrambling comes before any file access, so a failure here leaves an existing profile file
    // untouched.
    auto text = ProfileGame::Encrypt(eng::Json::Dump(save, false));
    if (!text) {
        eng::Log::Error("profile not written: " + text.error());
        return false;
    }
    auto written = eng::File::WriteAtomic(ProfileFile(folder), *text);
    if (!written) {
        eng::Log::Error("profile not written: " + written.error());
        return false;
    }
    return true;
}

bool ProfileFiles::SameFolder(const std::string& a, const std::string& b) {
    // An empty path matches nothing, not even another empty one.
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    // The weak form also accepts paths whose last parts do not exist yet. If resolving fails, the
    // plain strings are compared instead.
    fs::path pa = fs::weakly_canonical(a, ec);
    if (ec) return a == b;
    fs::path pb = fs::weakly_canonical(b, ec);
    if (ec) return a == b;
    return pa == pb;
}

std::vector<std::string> ProfileFiles::ListProfileFolders() {
    std::vector<std::string> out;
    const std::string saves = SavesFolder();
    if (saves.empty()) return out;
    auto names = eng::File::ListFolders(saves);
    if (!names) {
        eng::Log::Debug("profiles not listed: " + names.error());
        return out;
    }
    for (const std::string& n : *names) out.push_back(saves + "/" + n);
    return out;
}

bool ProfileFiles::RemoveProfileFolder(const std::string& folder) {
    std::error_code ec;
    // A dangling link still counts as present here; it is then refused below, because canonical
    // cannot resolve it.
    if (!fs::exists(fs::symlink_status(folder, ec))) return true;
    const std::string saves = SavesFolder();
    const fs::path savesReal = saves.empty() ? fs::path() : fs::canonical(saves, ec);
    if (saves.empty() || ec) {
        eng::Log::Error("profile folder not removed, no saves folder: " + folder);
        return false;
    }
    const fs::path real = fs::canonical(folder, ec);
    // The resolved parent must be the saves folder itself, so a folder two levels down is refused,
    // and so is "Ann/..", which resolves to the saves folder. A link is refused even when its
    // target lies directly inside.
    if (ec || real.parent_path() != savesReal || !fs::is_directory(fs::symlink_status(folder, ec)) ||
        fs::is_symlink(fs::symlink_status(folder, ec))) {
        eng::Log::Error("profile folder not removed, it is not a folder inside the saves folder: " + folder);
        return false;
    }
    auto removed = eng::File::RemoveFolder(real.string());
    if (!removed) {
        eng::Log::Error("profile folder not fully removed: " + removed.error());
        return false;
    }
    return true;
}
