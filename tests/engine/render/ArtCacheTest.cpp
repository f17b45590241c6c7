#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AssetPath.h"
#include "engine/render/ArtDiskCache.h"
#include "engine/render/TextureCache.h"

namespace fs = std::filesystem;

namespace {

// A picture with curves and soft edges, so that any change of the rasteriser's work shows.
const char* kArt = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120">
<ellipse cx="70" cy="60" rx="60" ry="45" fill="#3a9b3c"/>
<path d="M110 100 Q150 10 190 100 Z" fill="#d04020" fill-opacity="0.7"/>
</svg>)";

class ArtCacheTest : public ::testing::Test {
protected:
    fs::path dir;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("lawn-artcache-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "art");
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        fs::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (dir / "art" / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Folder() const { return (dir / "cache").string(); }
};

std::vector<uint32_t> Pixels(const SDL_Surface* s) {
    std::vector<uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

// What a texture shows: copied 1:1 onto a cleared target of its size, with that size.
std::vector<uint32_t> Shown(SDL_Renderer* r, SDL_Texture* tex) {
    if (!tex) return {};
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 10, 20, 30, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, tex, nullptr, nullptr);
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(target);
    out.push_back(static_cast<uint32_t>(w));
    out.push_back(static_cast<uint32_t>(h));
    return out;
}

uint64_t FileDigest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return eng::ArtDiskCache::Digest(bytes.data(), bytes.size());
}

TEST_F(ArtCacheTest, AnEntryGivesBackTheRasterisedPixelsAndADamagedOrStaleOneNothing) {
    const std::string art = Write("leaf.svg", kArt);
    SDL_Surface* made = eng::TextureCache::LoadSurface(art, 90, 60);
    ASSERT_NE(made, nullptr);
    const uint64_t digest = FileDigest(art);
    const std::string entry = eng::ArtDiskCache(Folder()).EntryPath(art, 90, 60);
    std::string good;
    {
        eng::ArtDiskCache cache(Folder());
        cache.Store(art, 90, 60, digest, made);
        std::ifstream in(entry, std::ios::binary);
        good.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(good.size(), 100u);
        SDL_Surface* back = cache.Load(art, 90, 60, digest);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->w, made->w);
        EXPECT_EQ(back->h, made->h);
        EXPECT_EQ(Pixels(back), Pixels(made));
        SDL_FreeSurface(back);
    }
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        uint64_t digest;
        const char* path;
    };
    const std::string other = (dir / "art" / "other.svg").string();
    const std::vector<Case> cases = {
        {"cut short", [](std::string& b) { b.resize(b.size() - 7); }, digest, nullptr},
        {"a pixel changed", [](std::string& b) { b[b.size() - 100] ^= 0x10; }, digest, nullptr},
        {"the header garbled", [](std::string& b) { b[2] = 'x'; }, digest, nullptr},
        {"the size garbled", [](std::string& b) { b[20] ^= 1; }, digest, nullptr},
        {"one byte too many", [](std::string& b) { b.push_back('\0'); }, digest, nullptr},
        {"the SVG changed since", [](std::string&) {}, digest ^ 1, nullptr},
        {"another picture's entry", [](std::string&) {}, digest, "other"},
        {"empty", [](std::string& b) { b.clear(); }, digest, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        c.damage(bytes);
        eng::ArtDiskCache cache(Folder());
        const std::string asked = c.path ? other : art;
        std::ofstream(cache.EntryPath(asked, 90, 60), std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(cache.Load(asked, 90, 60, c.digest), nullptr);
        fs::remove(cache.EntryPath(asked, 90, 60));
    }
    SDL_FreeSurface(made);
}

TEST_F(ArtCacheTest, LaterCachesReadThePicturesAndMakeDamagedOrStaleOnesAgain) {
    const std::string art = Write("leaf.svg", kArt);
    std::vector<uint32_t> first, grey;
    {
        eng::TextureCache cache(renderer);
        cache.UseDiskCache(Folder());
        SDL_Texture* t = cache.Get(art, 150, 90);
        ASSERT_NE(t, nullptr);
        first = Shown(renderer, t);
        grey = Shown(renderer, cache.Get(art, 150, 90, eng::TextureCache::Variant::Gray));
        // The grey variant is a picture of its own, made from the same rasterised pixels: from
        // the entry the first one left if the writer has stored it by then, else rasterised.
        EXPECT_GE(cache.madeByRasterising(), 1u);
        EXPECT_EQ(cache.madeByRasterising() + cache.madeFromDisk(), 2u);
    }  // written by now
    {
        // Pixel for pixel what a cache without a folder makes.
        eng::TextureCache plain(renderer);
        EXPECT_EQ(Shown(renderer, plain.Get(art, 150, 90)), first);
        EXPECT_EQ(Shown(renderer, plain.Get(art, 150, 90, eng::TextureCache::Variant::Gray)), grey);
    }
    {
        eng::TextureCache cache(renderer);
        cache.UseDiskCache(Folder());
        EXPECT_EQ(Shown(renderer, cache.Get(art, 150, 90)), first);
        EXPECT_EQ(Shown(renderer, cache.Get(art, 150, 90, eng::TextureCache::Variant::Gray)), grey);
        EXPECT_EQ(cache.madeFromDisk(), 2u);
        EXPECT_EQ(cache.madeByRasterising(), 0u);
    }
    // A damaged entry is ignored, the picture rasterised and the entry written anew.
    const std::string entry = eng::ArtDiskCache(Folder()).EntryPath(art, eng::TextureCache::Bucket(150),
                                                                    eng::TextureCache::Bucket(90));
    ASSERT_TRUE(fs::exists(entry));
    {
        std::fstream f(entry, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(-40, std::ios::end);
        f.put('\x5a');
    }
    {
        eng::TextureCache cache(renderer);
        cache.UseDiskCache(Folder());
        EXPECT_EQ(Shown(renderer, cache.Get(art, 150, 90)), first);
        EXPECT_EQ(cache.madeByRasterising(), 1u);
    }
    {
        eng::TextureCache cache(renderer);
        cache.UseDiskCache(Folder());
        EXPECT_EQ(Shown(renderer, cache.Get(art, 150, 90)), first);
        EXPECT_EQ(cache.madeFromDisk(), 1u);
    }
    // New art under the same name: the old entry is stale, the new picture is drawn and kept.
    std::string recoloured = kArt;
    recoloured.replace(recoloured.find("#3a9b3c"), 7, "#2050c0");
    Write("leaf.svg", recoloured);
    std::vector<uint32_t> second;
    {
        eng::TextureCache cache(renderer);
        cache.UseDiskCache(Folder());
        second = Shown(renderer, cache.Get(art, 150, 90));
        EXPECT_EQ(cache.madeByRasterising(), 1u);
    }
    EXPECT_NE(second, first);
    eng::TextureCache plain(renderer);
    EXPECT_EQ(Shown(renderer, plain.Get(art, 150, 90)), second);
    {
        eng::TextureCache cache(renderer);
        cache.UseDiskCache(Folder());
        EXPECT_EQ(Shown(renderer, cache.Get(art, 150, 90)), second);
        EXPECT_EQ(cache.madeFromDisk(), 1u);
    }
}

TEST_F(ArtCacheTest, TheFolderIsKeptWithinItsLimitDroppingWhatWasUsedLongestAgo) {
    const std::string art = Write("leaf.svg", kArt);
    SDL_Surface* made = eng::TextureCache::LoadSurface(art, 100, 60);
    ASSERT_NE(made, nullptr);
    const uint64_t digest = FileDigest(art);
    uintmax_t entrySize = 0;
    {
        eng::ArtDiskCache probe((dir / "probe").string());
        probe.Store(art, 100, 60, digest, made);
        entrySize = fs::file_size(probe.EntryPath(art, 100, 60));
    }
    // Room for four and a half entries (the names are as long as the one measured).
    const uintmax_t limit = entrySize * 9 / 2;
    eng::ArtDiskCache cache(Folder(), limit);
    std::vector<std::string> entries;
    for (int i = 0; i < 8; ++i) {
        const std::string name = art.substr(0, art.size() - 1) + std::to_string(i);  // "leaf.sv0"...
        cache.Store(name, 100, 60, digest, made);
        entries.push_back(cache.EntryPath(name, 100, 60));
        // Older and older write times would need a clock; the first entry is used again instead.
        if (i > 0) {
            SDL_Surface* again = cache.Load(art.substr(0, art.size() - 1) + "0", 100, 60, digest);
            ASSERT_NE(again, nullptr) << i;
            SDL_FreeSurface(again);
        }
        SDL_Delay(25);  // file times well apart
    }
    uintmax_t total = 0;
    for (const auto& e : fs::directory_iterator(Folder())) total += e.file_size();
    EXPECT_LE(total, limit);
    EXPECT_TRUE(fs::exists(entries[0])) << "the entry used most recently stays";
    EXPECT_TRUE(fs::exists(entries[7]));
    EXPECT_FALSE(fs::exists(entries[1])) << "the entry used longest ago goes";
    SDL_FreeSurface(made);
}

TEST_F(ArtCacheTest, ABatchMakesWhatSingleCallsMakeAllAtOnce) {
    std::vector<std::string> art;
    for (int i = 0; i < 6; ++i) {
        std::string text = kArt;
        text.replace(text.find("60\" ry"), 2, std::to_string(40 + i * 5));
        art.push_back(Write("leaf" + std::to_string(i) + ".svg", text));
    }
    // Two pictures large enough to be made in bands, side by side on the helpers.
    const std::string large = Write("large.svg", kArt), wide = Write("wide.svg", kArt);
    // And a flat sheet, of which only the first and last bands are rasterised.
    const std::string sheet =
        Write("sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 120">
<rect x="0" y="0" width="240" height="120" fill="#102030" fill-opacity="0.55"/></svg>)");
    using V = eng::TextureCache::Variant;
    eng::TextureCache one(renderer), all(renderer);
    all.BeginBatch();
    for (size_t i = 0; i < art.size(); ++i) {
        EXPECT_EQ(all.Get(art[i], 100 + 30 * i, 70), nullptr);
        if (i == 2) {
            EXPECT_EQ(all.Get(art[i], 100 + 30 * i, 70, V::Silhouette), nullptr);
        }
        if (i == 4) {
            EXPECT_EQ(all.Get(art[i], 100 + 30 * i, 70, V::Gray), nullptr);
        }
    }
    EXPECT_EQ(all.Get(large, 1400, 840), nullptr);
    EXPECT_EQ(all.Get(wide, 2000, 700, V::Gray), nullptr);
    EXPECT_EQ(all.Get(sheet, 2522, 1290), nullptr);
    EXPECT_EQ(all.Get(art[0], 100, 70), nullptr) << "asked twice, queued once";
    EXPECT_EQ(all.Get("art/missing.svg", 50, 50), nullptr);
    EXPECT_TRUE(all.EndBatch());
    EXPECT_FALSE(all.EndBatch()) << "nothing left";
    EXPECT_EQ(all.madeByRasterising(), 9u);
    for (size_t i = 0; i < art.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(renderer, all.Get(art[i], 100 + 30 * i, 70)),
                  Shown(renderer, one.Get(art[i], 100 + 30 * i, 70)));
    }
    EXPECT_EQ(Shown(renderer, all.Get(art[2], 160, 70, V::Silhouette)),
              Shown(renderer, one.Get(art[2], 160, 70, V::Silhouette)));
    EXPECT_EQ(Shown(renderer, all.Get(art[4], 220, 70, V::Gray)),
              Shown(renderer, one.Get(art[4], 220, 70, V::Gray)));
    // The bands made on the helpers join into what one thread makes band after band.
    EXPECT_EQ(Shown(renderer, all.Get(large, 1400, 840)), Shown(renderer, one.Get(large, 1400, 840)));
    EXPECT_EQ(Shown(renderer, all.Get(wide, 2000, 700, V::Gray)),
              Shown(renderer, one.Get(wide, 2000, 700, V::Gray)));
    EXPECT_EQ(Shown(renderer, all.Get(sheet, 2522, 1290)), Shown(renderer, one.Get(sheet, 2522, 1290)));
    EXPECT_EQ(all.Get("art/missing.svg", 50, 50), nullptr);
    EXPECT_EQ(all.madeByRasterising(), 9u) << "all made in the batch";
}

TEST_F(ArtCacheTest, TexturesStayWithinTheBudgetButNeverLoseWhatTheFrameUses) {
    // 2048-pixel buckets: about 10 MB a picture (the rasteriser keeps the 5:3 shape).
    std::vector<std::string> big;
    for (int i = 0; i < 8; ++i) big.push_back(Write("big" + std::to_string(i) + ".svg", kArt));
    eng::TextureCache cache(renderer);
    for (int i = 0; i < 8; ++i) {
        cache.NextFrame();
        ASSERT_NE(cache.Get(big[i], 2000, 1200), nullptr);
        ASSERT_NE(cache.Get(big[0], 2000, 1200), nullptr);  // in use every frame
        cache.DropUnused();
        EXPECT_LE(cache.bytes(), eng::TextureCache::kBudget);
    }
    const size_t made = cache.madeByRasterising();
    EXPECT_EQ(made, 8u);
    cache.NextFrame();
    ASSERT_NE(cache.Get(big[0], 2000, 1200), nullptr);
    ASSERT_NE(cache.Get(big[7], 2000, 1200), nullptr);
    EXPECT_EQ(cache.madeByRasterising(), made) << "the picture in use and the newest are kept";
    ASSERT_NE(cache.Get(big[1], 2000, 1200), nullptr);
    EXPECT_EQ(cache.madeByRasterising(), made + 1) << "the oldest was let go";
    // What no frame uses for a while goes, whatever the total.
    for (unsigned long f = 0; f <= eng::TextureCache::kForgetFrames + 1; ++f) {
        cache.NextFrame();
        cache.Get(big[0], 2000, 1200);
        cache.DropUnused();
    }
    EXPECT_EQ(cache.size(), 1u);
}

// The picture at that size as the rasteriser makes it in one call, in the cache's pixel format.
SDL_Surface* OneCall(const std::string& path, int w, int h) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* raw = file ? IMG_LoadSizedSVG_RW(file, w, h) : nullptr;
    if (file) SDL_RWclose(file);
    SDL_Surface* whole = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(raw);
    return whole;
}

// How far two pictures of one size are apart: pixels whose colour or opacity differs by more
// than 2 (of 255), and the largest difference.
struct Apart {
    long pixels = 0;
    int most = 0;
};
Apart Compare(const SDL_Surface* a, const SDL_Surface* b) {
    Apart d;
    const std::vector<uint32_t> pa = Pixels(a), pb = Pixels(b);
    for (size_t i = 0; i < pa.size() && i < pb.size(); ++i) {
        int most = 0;
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(int((pa[i] >> shift) & 255) - int((pb[i] >> shift) & 255)));
        // A clear pixel's colour is the rasteriser's guess from its neighbours: not seen.
        if ((pa[i] >> 24) == 0 && (pb[i] >> 24) == 0) most = 0;
        d.pixels += most > 2;
        d.most = std::max(d.most, most);
    }
    return d;
}

TEST(SvgBands, ALargePictureInBandsIsThePictureMadeInOneCall) {
    const fs::path dir = fs::temp_directory_path() / ("lawn-svgbands-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Soft and hard edges, a gradient, strokes, long thin slanted shapes and a clear margin, under
    // roots that place the view in different ways.
    const std::string body = R"svg(
<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="120">
<stop offset="0" stop-color="#2f8fd8"/><stop offset="1" stop-color="#eaf8f4"/></linearGradient></defs>
<rect x="0" y="0" width="200" height="80" fill="url(#sky)"/>
<polygon points="150,20 152,21 40,118 37,117" fill="#fff0b0" fill-opacity="0.4"/>
<ellipse cx="70" cy="60" rx="60" ry="45" fill="#3a9b3c" stroke="#204010" stroke-width="3"/>
<path d="M110 100 Q150 10 190 100 Z" fill="#d04020" fill-opacity="0.7"/>
<g transform="translate(20 5) rotate(10)"><circle cx="40" cy="20" r="12" fill="#f0d040"/></g>
</svg>
)svg";
    struct Case {
        const char* root;
        int askW, askH;
        int bands;  // 0: made whole
    };
    const std::vector<Case> cases = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120">)", 1400, 840, 5},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120">)", 3200, 1920, 16},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-15 10 200 120">)", 1600, 1200, 6},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120" width="400" height="400">)", 1200,
         1200, 6},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="300px" height="120px" viewBox="0 0 200 120">)",
         2100, 840, 7},
        {"<?xml version=\"1.0\"?>\n<!-- <svg viewBox=\"0 0 10 10\"> -->\n"
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120">)",
         1400, 840, 5},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120">)", 200, 120, 0},
        // Past a band's pixels but under a million: one call costs less than parsing it per band.
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120">)", 1250, 750, 0},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120" preserveAspectRatio="none">)", 1400,
         400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " at " + std::to_string(c.askW) + "x" + std::to_string(c.askH));
        const std::string text = c.root + body;
        eng::TextureCache::BandPlan plan;
        ASSERT_TRUE(eng::TextureCache::PlanBands(text, c.askW, c.askH, plan));
        EXPECT_EQ(plan.bands, std::max(c.bands, 1));
        const std::string path = (dir / "art.svg").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        SDL_Surface* made = eng::TextureCache::LoadSurface(path, c.askW, c.askH);
        SDL_Surface* whole = OneCall(path, c.askW, c.askH);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(made->w, whole->w);
        EXPECT_EQ(made->h, whole->h);
        EXPECT_EQ(plan.w, whole->w) << "the made size, from the root element";
        EXPECT_EQ(plan.h, whole->h);
        if (made->w == whole->w && made->h == whole->h) {
            const Apart d = Compare(made, whole);
            if (c.bands == 0) {
                EXPECT_EQ(d.pixels, 0);  // made whole: exactly the rasteriser's own
                EXPECT_EQ(d.most, 0);
            } else {
                // Edges a band steps from its own first row stand a little apart from the same
                // edges stepped from the top of the picture; nothing else moves.
                EXPECT_LE(d.pixels, static_cast<long>(made->w) * made->h / 500) << d.most;
            }
        }
        SDL_FreeSurface(made);
        SDL_FreeSurface(whole);
    }
    fs::remove_all(dir);
}

TEST(SvgBands, AFlatSheetIsMadeFromItsEdgeBandsExactly) {
    // One flat rectangle over the whole view (a dimming sheet): only its first and last bands are
    // rasterised, the rows between are its first band's last row, and the picture is the one
    // call's pixel for pixel. Anything more in it, and it is made in every band as before.
    const fs::path dir = fs::temp_directory_path() / ("lawn-svgflat-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string root = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2400 1200">)";
    struct Case {
        std::string body;
        int askW, askH;
        bool flat;
    };
    const std::vector<Case> cases = {
        {R"(<rect x="0" y="0" width="2400" height="1200" fill="#000000" fill-opacity="0.55"/>)", 3153, 2017,
         true},
        {R"(<rect x="0" y="0" width="2400" height="1200" fill="#000000" fill-opacity="0.55"/>)", 1613, 825,
         true},
        {"<!-- a sheet -->\n<rect x=\"-10\" y=\"-5\" width=\"2500\" height=\"1300\" fill=\"#204060\"/>\n",
         2522, 1290, true},
        {R"(<rect x="0" y="0" width="2400" height="1100" fill="#000000"/>)", 2522, 1290, false},
        {R"(<rect x="0" y="0" width="2400" height="1200" fill="#000000" stroke="#fff"/>)", 2522, 1290, false},
        {R"(<rect x="0" y="0" width="2400" height="1200" fill="#000"/><circle cx="9" cy="9" r="5"/>)", 2522,
         1290, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body + " at " + std::to_string(c.askW) + "x" + std::to_string(c.askH));
        const std::string text = root + c.body + "</svg>";
        eng::TextureCache::BandPlan plan;
        ASSERT_TRUE(eng::TextureCache::PlanBands(text, c.askW, c.askH, plan));
        EXPECT_EQ(plan.flat, c.flat);
        if (!c.flat) continue;
        const std::string path = (dir / "sheet.svg").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        SDL_Surface* made = eng::TextureCache::LoadSurface(path, c.askW, c.askH);
        SDL_Surface* whole = OneCall(path, c.askW, c.askH);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(whole, nullptr);
        ASSERT_EQ(made->w, whole->w);
        ASSERT_EQ(made->h, whole->h);
        EXPECT_EQ(Pixels(made), Pixels(whole));
        SDL_FreeSurface(made);
        SDL_FreeSurface(whole);
    }
    fs::remove_all(dir);
}

// A band's text rasterised as it stands (at its own size, as RasteriseBand does).
std::vector<uint32_t> BandPixels(const std::string& svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, 0, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(raw);
    std::vector<uint32_t> out = s ? Pixels(s) : std::vector<uint32_t>{};
    SDL_FreeSurface(s);
    return out;
}

TEST(SvgBands, ABandLeavesOutOnlyTheShapesThatCannotReachItsRows) {
    // Shapes of every kind the band plan bounds, at the edges of bands (a stroke and a mitred
    // corner reaching past their outline, curve control points beyond the curve), and what it
    // must hand to every band: relative path steps, a transform, a group, an arc.
    const std::string fixture = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 300">
<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="300">
<stop offset="0" stop-color="#2f8fd8"/><stop offset="1" stop-color="#eaf8f4"/></linearGradient></defs>
<rect x="0" y="0" width="400" height="120" fill="url(#g)"/>
<!-- a note between shapes -->
<circle cx="60" cy="40" r="30" fill="#ffd040"/>
<ellipse cx="200" cy="150" rx="90" ry="12" fill="#3a9b3c" stroke="#204010" stroke-width="30"/>
<polygon points="300,60 390,70 330,151" fill="#d04020" stroke="#000" stroke-width="24" stroke-linejoin="miter"/>
<polyline points="10,200 60,240 110,201" fill="none" stroke="#fff" stroke-width="5"/>
<line x1="0" y1="260" x2="400" y2="262" stroke="#123456" stroke-width="3"/>
<path d="M20,290 Q200,180 380,290 Z" fill="#6aae4c" fill-opacity="0.8"/>
<path d="M20,100 C120,310 280,-20 380,100 L380,110 H20 V100 Z" fill="#a0673a" fill-opacity="0.5"/>
<path d="m150,20 l40,0 l0,40 z" fill="#fff"/>
<rect x="300" y="250" width="40" height="40" fill="#f0f" transform="rotate(40 320 270)"/>
<g transform="translate(0 150)"><circle cx="330" cy="20" r="15" fill="#0ff"/></g>
<path d="M50,160 A40,40 0 0 1 130,160" fill="none" stroke="#ff0" stroke-width="4"/>
</svg>
)svg";
    struct Case {
        std::string text;
        int askW, askH;
    };
    std::string backdrop;
    {
        std::ifstream in(eng::AssetPath("art/startscene/MenuBackdrop.svg"), std::ios::binary);
        backdrop.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(backdrop.empty());
    const std::vector<Case> cases = {{fixture, 2000, 1500}, {backdrop, 3153, 1613}, {backdrop, 1770, 1032}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.askW) + "x" + std::to_string(c.askH));
        eng::TextureCache::BandPlan plan;
        ASSERT_TRUE(eng::TextureCache::PlanBands(c.text, c.askW, c.askH, plan));
        ASSERT_GE(plan.bands, 4);
        size_t left = 0;
        for (int band = 0; band < plan.bands; ++band) {
            SCOPED_TRACE("band " + std::to_string(band));
            const std::string some = eng::TextureCache::BandText(c.text, plan, band);
            const std::string all = eng::TextureCache::BandText(c.text, plan, band, true);
            left += all.size() - some.size();
            const std::vector<uint32_t> made = BandPixels(some);
            ASSERT_FALSE(made.empty());
            EXPECT_TRUE(made == BandPixels(all)) << "the band with every shape differs";
        }
        EXPECT_GT(left, c.text.size()) << "shapes were left out of the bands";
    }
}

TEST(SvgBands, ThePlanReadsTheRootAsTheHeaderReaderDoes) {
    // The plan takes the picture's size from the same reading of the root as SvgHeaderSize, and
    // wants the root's content and every attribute read: a root with no content or with what the
    // header reader skips (a stray '/') is made whole.
    struct Case {
        const char* root;
        bool header, planned;
    };
    const std::vector<Case> cases = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120">)", true, true},
        {"<!-- <svg viewBox=\"0 0 10 10\"> -->\n"
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="300.5" height="150" viewBox="0 0 200 100">)",
         true, true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120"/>)", true, false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 120" / width="300">)", true, false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="20mm" height="10mm">)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        const std::string text = std::string(c.root) + "<rect width=\"50\" height=\"40\"/></svg>";
        float w = 0, h = 0;
        EXPECT_EQ(eng::TextureCache::SvgHeaderSize(text, w, h), c.header);
        eng::TextureCache::BandPlan plan;
        ASSERT_EQ(eng::TextureCache::PlanBands(text, 0, 0, plan), c.planned);
        if (!c.planned) continue;
        EXPECT_EQ(plan.w, static_cast<int>(std::ceil(w)));
        EXPECT_EQ(plan.h, static_cast<int>(std::ceil(h)));
        EXPECT_EQ(text.compare(plan.bodyBegin, 5, "<rect"), 0);
    }
}

TEST(SvgHeaderSize, TheHeaderGivesTheSizeTheRasteriserMakes) {
    const fs::path dir = fs::temp_directory_path() / ("lawn-svgsize-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::vector<std::pair<const char*, bool>> cases = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 130">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 250.5 99.25">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10,-20,120,80">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="300" height="150">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64px" height="48px" viewBox="0 0 32 24">)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="170" viewBox="0 0 340 100">)", true},
        {"<?xml version=\"1.0\"?>\n<!-- a note -->\n<svg\n  viewBox='0 0 90 45'\n  "
         "xmlns='http://www.w3.org/2000/svg'>",
         true},
        // The rasteriser skips a root in a comment, and reads a root with no content.
        {"<!-- <svg viewBox=\"0 0 10 10\"> -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 90 "
         "45\">",
         true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30"/>)", true},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="20mm" height="10mm">)", false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg">)", false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        const std::string text =
            std::string(cases[i].first) +
            "\n<rect x=\"5\" y=\"5\" width=\"60\" height=\"30\" fill=\"#335577\"/>\n</svg>\n";
        float w = 0, h = 0;
        EXPECT_EQ(eng::TextureCache::SvgHeaderSize(text, w, h), cases[i].second);
        const std::string path = (dir / ("s" + std::to_string(i) + ".svg")).string();
        std::ofstream(path) << text;
        SDL_Surface* s = eng::TextureCache::LoadSurface(path, 0, 0);
        ASSERT_NE(s, nullptr);
        // The natural size (header or, failing it, rasterised) is the rasterised one.
        eng::Vec2 n = eng::TextureCache(nullptr).NaturalSize(path);
        EXPECT_FLOAT_EQ(n.x * 100.0f, static_cast<float>(s->w));
        EXPECT_FLOAT_EQ(n.y * 100.0f, static_cast<float>(s->h));
        SDL_FreeSurface(s);
    }
    fs::remove_all(dir);
    // Every picture of the game says its size in its header, so none is rasterised to learn it.
    int pictures = 0;
    for (const auto& e : fs::recursive_directory_iterator(eng::AssetRoot() / "art")) {
        if (e.path().extension() != ".svg") continue;
        std::ifstream in(e.path());
        std::string head(4096, '\0');
        in.read(head.data(), head.size());
        head.resize(in.gcount());
        float w = 0, h = 0;
        EXPECT_TRUE(eng::TextureCache::SvgHeaderSize(head, w, h)) << e.path();
        ++pictures;
    }
    EXPECT_GT(pictures, 500);
}

}  // namespace
