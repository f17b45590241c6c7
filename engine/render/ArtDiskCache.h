#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

struct SDL_Surface;

namespace eng {

// Rasterised art kept on disk between runs, so that a later start copies pixels instead of
// rasterising the SVGs again. One file per (picture, asked pixel size), named by a digest of the
// picture's path and the size: a header (format, the rasteriser's version, the asked and the made
// size, the path, a digest of the SVG's bytes, a digest of the pixels), then the pixels as
// ARGB8888 rows. An entry is used only when all of it matches; a damaged one (short, torn,
// garbled) or a stale one (other SVG bytes, another rasteriser) is ignored, and the picture made
// again is written over it. Files are written under a temporary name and renamed, so a reader
// never sees half an entry. The folder is kept within a limit: past it, the entries used longest
// ago go. Load and Store may be called from several threads at once.
class ArtDiskCache {
public:
    static constexpr uint64_t kDefaultLimit = 256ull << 20;  // bytes on disk

    explicit ArtDiskCache(std::string folder, uint64_t limit = kDefaultLimit);

    // The art cache of this user: $LAWN_ART_CACHE when set ("off" or empty: none); else on desktop
    // Linux $XDG_CACHE_HOME/LawnDefence/art (~/.cache when XDG_CACHE_HOME is unset); elsewhere
    // (Android, Windows, macOS) "cache/art" in SDL's preference folder. Empty when there is none.
    static std::string DefaultFolder();

    // The pixels made from an SVG whose bytes have this digest, asked at askW x askH; null when
    // there is no usable entry. A hit marks the entry as used now.
    SDL_Surface* Load(const std::string& path, int askW, int askH, uint64_t sourceDigest);
    // Keeps an ARGB8888 surface as the entry for (path, askW x askH); failures are logged once and
    // otherwise ignored (the cache is only a shortcut).
    void Store(const std::string& path, int askW, int askH, uint64_t sourceDigest, const SDL_Surface* s);

    const std::string& folder() const { return folder_; }
    // Where the entry for (path, askW x askH) lives.
    std::string EntryPath(const std::string& path, int askW, int askH) const;

    // 64-bit digest of a block of bytes (fast, not cryptographic).
    static uint64_t Digest(const void* data, size_t size, uint64_t seed = 0);

private:
    // Counts what the folder holds (once), then removes the oldest entries while over the limit.
    void KeepWithinLimit(uint64_t added);

    std::string folder_;
    uint64_t limit_;
    std::mutex mutex_;  // guards the fields below
    bool scanned_ = false;
    bool folderMade_ = false;
    bool warned_ = false;
    uint64_t bytes_ = 0;
};

}  // namespace eng
