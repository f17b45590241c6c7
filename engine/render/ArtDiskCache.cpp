/*
 * Keeps rasterised pictures on disk as packed pixel files and gives them back as surfaces when
 * everything recorded about them still matches. Store packs the pixels, writes header, path and
 * pixels to a temporary file, renames it into place and then has KeepWithinLimit trim the folder.
 * Load goes the other way, checking the header, the path, the packed data and the pixel digest in
 * turn, and gives null at the first mismatch. Both find the file through EntryPath. An empty
 * folder name turns both off, and the mutex covers the bookkeeping but not the packing or the file
 * writing.
 */
#include "engine/render/ArtDiskCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMagic = 0x325452414e57414cull;  // "LAWNART2" as the file's first bytes (little-endian)
constexpr const char* kSuffix = ".px";
// Also bounds what Load allocates for a header it has read: at most 16384 x 16384 pixels of 4
// bytes, 1 GiB.
constexpr int kMaxSide = 16384;

// The order of the fields leaves no padding: 8 bytes, six fields of 4, then three of 8 make 56.
// Load reads the same bytes straight back, so a change of layout needs another kMagic to keep
// older files from matching.
struct Header {
    uint64_t magic;
    uint32_t rasteriser;  // the SDL_image version that made the pixels, and the way (RasteriserVersion)
    uint32_t askW, askH;  // the size asked for
    uint32_t w, h;        // the size made (the rasteriser keeps the picture's proportions)
    uint32_t pathSize;    // bytes of the picture's path, which follow the header
    uint64_t sourceDigest;
    uint64_t pixelDigest;
    uint64_t packedSize;  // bytes of the packed pixels, which follow the path
};
static_assert(sizeof(Header) == 56, "the header is written as it lies in memory");

// Pixels packed as runs of 32-bit words: a word n | kRepeat, then the pixel repeated n times;
// or a word n, then n pixels as they are. Vector art is mostly flat colour and clear background:
// about one run for every eight pixels.
constexpr uint32_t kRepeat = 0x80000000u;

// For example A A A A B C becomes the five words 4 | kRepeat, A, 2, B, C. A run of two stays among
// the plain pixels, since a repeat takes two words anyway.
void Pack(const uint32_t* px, size_t n, std::vector<uint32_t>& out) {
    size_t i = 0;
    while (i < n) {
        // The cap keeps a count within 31 bits, because the top bit of the word is kRepeat.
        size_t run = 1;
        while (i + run < n && px[i + run] == px[i] && run < 0x7fffffff) ++run;
        if (run >= 3) {
            out.push_back(static_cast<uint32_t>(run) | kRepeat);
            out.push_back(px[i]);
            i += run;
            continue;
        }
        // Pixels as they are, up to the next run of three.
        size_t start = i;
        // The three pixels at i are not all equal here, so at least one is taken: a count is never
        // 0, which Unpack refuses.
        while (i < n && !(i + 2 < n && px[i] == px[i + 1] && px[i] == px[i + 2]) && i - start < 0x7fffffff)
            ++i;
        out.push_back(static_cast<uint32_t>(i - start));
        out.insert(out.end(), px + start, px + i);
    }
}

// Exactly n pixels from exactly the packed words given; false for anything else.
bool Unpack(const uint32_t* in, size_t words, uint32_t* px, size_t n) {
    size_t i = 0, o = 0;
    while (i < words) {
        const uint32_t head = in[i++];
        const size_t count = head & ~kRepeat;
        // o never passes n, so n - o cannot wrap, and a damaged count is refused before anything
        // is written past the end of px.
        if (count == 0 || count > n - o) return false;
        if (head & kRepeat) {
            if (i >= words) return false;
            std::fill(px + o, px + o + count, in[i++]);
        } else {
            if (count > words - i) return false;
            std::copy(in + i, in + i + count, px + o);
            i += count;
        }
        o += count;
    }
    // Words that run out early leave pixels unset, which counts as failure too.
    return o == n;
}

// The rasteriser's version, and how the engine drives it (kScheme): pixels made another way are
// stale. Scheme 1: large pictures are made in bands (TextureCache::PlanBands); scheme 2: only
// those of a million pixels or more (TextureCache::kBandedPixels), smaller ones whole again.
constexpr uint32_t kScheme = 2;
// Version 2.6.3 under scheme 2 gives 0x02020603. Raising kScheme changes the value, so Load passes
// over every entry made before.
uint32_t RasteriserVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return v ? (kScheme << 24) | (uint32_t(v->major) << 16) | (uint32_t(v->minor) << 8) | v->patch : 0;
}

inline uint64_t Rotl(uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }
constexpr uint64_t kP1 = 0x9e3779b185ebca87ull, kP2 = 0xc2b2ae3d27d4eb4full, kP3 = 0x165667b19e3779f9ull;

uint64_t Mix(uint64_t acc, uint64_t v) { return Rotl(acc + v * kP2, 31) * kP1; }

// The pixels of a surface, row after row, without the pitch's padding.
uint64_t PixelDigest(const SDL_Surface* s) {
    const size_t row = static_cast<size_t>(s->w) * 4;
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    if (static_cast<size_t>(s->pitch) == row) return ArtDiskCache::Digest(p, row * s->h);
    uint64_t d = 0;
    // Each row's digest seeds the next, so the order of the rows counts.
    for (int y = 0; y < s->h; ++y) d = ArtDiskCache::Digest(p + static_cast<size_t>(y) * s->pitch, row, d);
    return d;
}

}  // namespace

ArtDiskCache::ArtDiskCache(std::string folder, uint64_t limit) : folder_(std::move(folder)), limit_(limit) {}

uint64_t ArtDiskCache::Digest(const void* data, size_t size, uint64_t seed) {
    // Four lanes of 64-bit multiply-rotate rounds over 32-byte blocks, then the tail.
    const auto* p = static_cast<const uint8_t*>(data);
    // The lanes start from different values, so the same word gives a different result in each of
    // them.
    uint64_t a = seed + kP1 + kP2, b = seed + kP2, c = seed, d = seed - kP1;
    size_t n = size;
    while (n >= 32) {
        uint64_t w[4];
        // Copied with memcpy because the data, such as a path's characters, need not be aligned
        // for 64-bit reads.
        std::memcpy(w, p, 32);
        a = Mix(a, w[0]);
        b = Mix(b, w[1]);
        c = Mix(c, w[2]);
        d = Mix(d, w[3]);
        p += 32;
        n -= 32;
    }
    // The size goes in as well, so that blocks differing only in length do not start the tail from
    // the same value.
    uint64_t h = Rotl(a, 1) + Rotl(b, 7) + Rotl(c, 12) + Rotl(d, 18) + size;
    while (n >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = Rotl(h ^ Mix(0, w), 27) * kP1 + kP3;
        p += 8;
        n -= 8;
    }
    while (n > 0) {
        h = Rotl(h ^ (*p * kP3), 11) * kP1;
        ++p;
        --n;
    }
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    return h ^ (h >> 32);
}

std::string ArtDiskCache::DefaultFolder() {
    if (const char* asked = std::getenv("LAWN_ART_CACHE")) {
        std::string folder = asked;
        return folder == "off" ? std::string() : folder;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // A relative path is passed over as if the variable were unset, and HOME is tried next under
    // the same rule.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/" + DataFolder::App + "/art";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::string(home) + "/.cache/" + DataFolder::App + "/art";
    return {};
#else
    // SDL's path ends in a separator, so "cache/art" is appended directly. The string belongs to
    // the caller and is released with SDL_free.
    char* pref = SDL_GetPrefPath(DataFolder::Org, DataFolder::App);
    if (!pref) return {};
    std::string folder = std::string(pref) + "cache/art";
    SDL_free(pref);
    return folder;
#endif
}

std::string ArtDiskCache::EntryPath(const std::string& path, int askW, int askH) const {
    // The longest name is 16 hex digits, two numbers of up to 11 characters and two separators, 40
    // in all, so it is not cut short.
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d",
                  static_cast<unsigned long long>(Digest(path.data(), path.size())), askW, askH);
    return folder_ + "/" + name + kSuffix;
}

// The surface is new and no pointer to it is kept here, so the caller has to free it.
SDL_Surface* ArtDiskCache::Load(const std::string& path, int askW, int askH, uint64_t sourceDigest) {
    if (folder_.empty()) return nullptr;
    const std::string file = EntryPath(path, askW, askH);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    SDL_Surface* s = nullptr;
    Header h{};
    std::string stored;
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    // The tests run left to right, so h is looked at only after a full read. The worst packing is
    // a lone plain pixel, two words or 8 bytes, hence w * h * 8; with the sides capped that is at
    // most 2 GiB, so the sum compared with the file's size cannot wrap.
    bool ok = !ec && std::fread(&h, sizeof h, 1, f) == 1 && h.magic == kMagic &&
              h.rasteriser == RasteriserVersion() && h.askW == static_cast<uint32_t>(askW) &&
              h.askH == static_cast<uint32_t>(askH) && h.w > 0 && h.h > 0 && h.w <= kMaxSide &&
              h.h <= kMaxSide && h.pathSize == path.size() && h.sourceDigest == sourceDigest &&
              h.packedSize % 4 == 0 && h.packedSize <= uint64_t(h.w) * h.h * 8 &&
              size == sizeof h + h.pathSize + h.packedSize;
    if (ok) {
        // Two paths with the same digest share a file name; comparing the stored path keeps one
        // from getting the other's picture.
        stored.resize(h.pathSize);
        ok = std::fread(stored.data(), 1, stored.size(), f) == stored.size() && stored == path;
    }
    if (ok) {
        s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(h.w), static_cast<int>(h.h), 32,
                                           SDL_PIXELFORMAT_ARGB8888);
        ok = s != nullptr;
    }
    if (ok) {
        std::vector<uint32_t> packed(h.packedSize / 4);
        ok = std::fread(packed.data(), 4, packed.size(), f) == packed.size();
        const size_t row = size_t(h.w);
        auto* p = static_cast<uint8_t*>(s->pixels);
        if (ok && static_cast<size_t>(s->pitch) == row * 4) {
            ok = Unpack(packed.data(), packed.size(), reinterpret_cast<uint32_t*>(p), row * h.h);
        } else if (ok) {
            std::vector<uint32_t> all(row * h.h);
            ok = Unpack(packed.data(), packed.size(), all.data(), all.size());
            for (uint32_t y = 0; ok && y < h.h; ++y)
                std::memcpy(p + size_t(y) * s->pitch, all.data() + y * row, row * 4);
        }
        // Catches garbled pixel words whose counts still add up, which Unpack accepts.
        ok = ok && PixelDigest(s) == h.pixelDigest;
    }
    std::fclose(f);
    if (!ok) {
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    fs::last_write_time(file, fs::file_time_type::clock::now(), ec);  // used now: kept longest
    return s;
}

void ArtDiskCache::Store(const std::string& path, int askW, int askH, uint64_t sourceDigest,
                         const SDL_Surface* s) {
    // The same side limit as in Load, so nothing is written that Load would refuse for its size.
    if (folder_.empty() || !s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w <= 0 || s->h <= 0 ||
        s->w > kMaxSide || s->h > kMaxSide)
        return;
    std::error_code ec;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // After a failure folderMade_ stays false: the next Store tries again, but without a
        // second warning.
        if (!folderMade_) {
            fs::create_directories(folder_, ec);
            if (ec) {
                if (!warned_) Log::Warning("art cache not usable: " + folder_ + " (" + ec.message() + ")");
                warned_ = true;
                return;
            }
            folderMade_ = true;
        }
    }
    // The counter keeps the names apart when two threads store in the same millisecond, even for
    // the same entry.
    static std::atomic<unsigned> serial{0};
    const std::string file = EntryPath(path, askW, askH);
    const std::string temp =
        file + ".tmp" + std::to_string(SDL_GetTicks64()) + "-" + std::to_string(serial++);
    // The pixels, packed.
    std::vector<uint32_t> packed;
    {
        const size_t row = size_t(s->w);
        const auto* p = static_cast<const uint8_t*>(s->pixels);
        if (static_cast<size_t>(s->pitch) == row * 4) {
            Pack(reinterpret_cast<const uint32_t*>(p), row * s->h, packed);
        } else {
            std::vector<uint32_t> all(row * s->h);
            for (int y = 0; y < s->h; ++y)
                std::memcpy(all.data() + y * row, p + size_t(y) * s->pitch, row * 4);
            Pack(all.data(), all.size(), packed);
        }
    }
    Header h{kMagic,
             RasteriserVersion(),
             static_cast<uint32_t>(askW),
             static_cast<uint32_t>(askH),
             static_cast<uint32_t>(s->w),
             static_cast<uint32_t>(s->h),
             static_cast<uint32_t>(path.size()),
             sourceDigest,
             PixelDigest(s),
             packed.size() * 4};
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f != nullptr;
    if (ok) {
        ok = std::fwrite(&h, sizeof h, 1, f) == 1 &&
             std::fwrite(path.data(), 1, path.size(), f) == path.size() &&
             std::fwrite(packed.data(), 4, packed.size(), f) == packed.size();
        // fclose stands first so that the file is closed even after a failed write. Buffered bytes
        // may reach the disk only here, so its result counts as well.
        ok = std::fclose(f) == 0 && ok;
    }
    // Read before the rename, which replaces the old entry and its size with it.
    const uintmax_t old = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    if (ok) {
        fs::rename(temp, file, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        std::lock_guard<std::mutex> lock(mutex_);
        if (!warned_) Log::Warning("art cache entry not written: " + file);
        warned_ = true;
        return;
    }
    const uint64_t written = sizeof h + path.size() + h.packedSize;
    // Replacing 600 bytes by 1000 adds 400. A smaller replacement adds 0, so bytes_ may run above
    // the real total until the folder is listed again.
    KeepWithinLimit(written > old ? written - old : 0);
}

// Takes the mutex itself, and std::mutex is not recursive: it must be called without the lock
// held, as Store does.
void ArtDiskCache::KeepWithinLimit(uint64_t added) {
    std::lock_guard<std::mutex> lock(mutex_);
    struct Found {
        fs::path path;
        fs::file_time_type time;
        uintmax_t size;
    };
    auto list = [this] {
        std::vector<Found> found;
        std::error_code ec;
        const auto now = fs::file_time_type::clock::now();
        for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
            // An error on one entry, such as a file removed meanwhile, skips that entry; an error
            // in ec would end the whole listing.
            std::error_code e2;
            const fs::path& p = it->path();
            const std::string name = p.filename().string();
            fs::file_time_type t = it->last_write_time(e2);
            if (e2) continue;
            if (name.find(".tmp") != std::string::npos) {
                // Left by a run that stopped while writing (not one writing now: those are new).
                if (now - t > std::chrono::hours(1)) fs::remove(p, e2);
                continue;
            }
            if (p.extension() != kSuffix) continue;
            uintmax_t size = it->file_size(e2);
            if (!e2) found.push_back({p, t, size});
        }
        return found;
    };
    // The first call finds the new entry already in the folder, so added is left out: it would be
    // counted twice.
    if (!scanned_) {
        bytes_ = 0;
        for (const Found& f : list()) bytes_ += f.size;
        scanned_ = true;
    } else {
        bytes_ += added;
    }
    if (bytes_ <= limit_) return;
    // Over the limit: the entries used longest ago go, down to three quarters of it.
    std::vector<Found> found = list();
    // The write time serves as the time of last use, because Load renews it on a hit.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.time < b.time; });
    uint64_t total = 0;
    for (const Found& f : found) total += f.size;
    for (const Found& f : found) {
        // With the default 256 MiB, removal goes on until 192 MiB or less is left. The gap lets
        // many entries be added before the folder has to be listed and sorted again.
        if (total <= limit_ / 4 * 3) break;
        std::error_code ec;
        // A file that could not be removed stays in the total, and the next oldest goes instead.
        if (fs::remove(f.path, ec)) total -= f.size;
    }
    bytes_ = total;
}

}  // namespace eng
