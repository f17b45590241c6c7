#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "engine/base/AssetPath.h"
#include "engine/render/FontCache.h"

namespace {

using eng::Color;
using eng::FontCache;

std::string Joined(const std::vector<eng::TextRun>& line) {
    std::string s;
    for (auto& r : line) s += r.text;
    return s;
}

TEST(FontCache, ParsesColorTagsAndKeepsUnknownTags) {
    auto runs = FontCache::ParseRichText("a<color=#FF0000>红<b>x</color>c</color>", Color::White());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "红<b>x");
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 1));
    // The stray closing tag has nothing to close: it stays as text in the base colour.
    EXPECT_EQ(runs[2].text, "c</color>");
    EXPECT_EQ(runs[2].color, Color::White());

    auto bad = FontCache::ParseRichText("<color=#GG0000>x", Color::White());
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].text, "<color=#GG0000>x");
}

TEST(FontCache, MeasuresHeadlessWithTheShippedFont) {
    ASSERT_TRUE(FontCache::Get().available());
    auto one = FontCache::Get().Layout("植物", 40, 0, Color::White());
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_GT(one.size.x, 60.0f);
    EXPECT_GT(one.lineHeight, 40.0f);
    EXPECT_FLOAT_EQ(one.size.y, one.lineHeight);
    auto two = FontCache::Get().Layout("植物\n僵尸", 40, 0, Color::White());
    EXPECT_EQ(two.lines.size(), 2u);
    EXPECT_FLOAT_EQ(two.size.y, 2 * two.lineHeight);
}

TEST(FontCache, WrapsCjkAnywhereAndLatinAtSpaces) {
    FontCache& fc = FontCache::Get();
    float cjkWidth = fc.Layout("一", 30, 0, Color::White()).size.x;
    // Room for about three characters: six CJK characters take two lines.
    auto cjk = fc.Layout("一二三四五六", 30, cjkWidth * 3.5f, Color::White());
    ASSERT_EQ(cjk.lines.size(), 2u);
    EXPECT_EQ(Joined(cjk.lines[0]), "一二三");
    EXPECT_LE(cjk.size.x, cjkWidth * 3.5f);

    float wordWidth = fc.Layout("hello", 30, 0, Color::White()).size.x;
    auto latin = fc.Layout("hello world again", 30, wordWidth * 1.5f, Color::White());
    ASSERT_EQ(latin.lines.size(), 3u);
    EXPECT_EQ(Joined(latin.lines[0]), "hello");
    EXPECT_EQ(Joined(latin.lines[1]), "world");

    // Mixed: a Latin word stays whole next to CJK; a word wider than the box is cut.
    float zombieWidth = fc.Layout("zombie", 30, 0, Color::White()).size.x;
    auto mixed = fc.Layout("僵尸zombie", 30, zombieWidth * 1.2f, Color::White());
    ASSERT_GE(mixed.lines.size(), 2u);
    EXPECT_EQ(Joined(mixed.lines.back()), "zombie");
    auto longWord = fc.Layout("abcdefghijklmnop", 30, wordWidth, Color::White());
    EXPECT_GE(longWord.lines.size(), 3u);
    EXPECT_LE(longWord.size.x, wordWidth);
}

TEST(FontCache, ColouredRunsSurviveWrapping) {
    auto layout = FontCache::Get().Layout("<color=#00FF00>绿色</color>白", 30, 0, Color::White());
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].size(), 2u);
    EXPECT_EQ(layout.lines[0][0].color, Color(0, 1, 0, 1));
    EXPECT_EQ(layout.lines[0][1].text, "白");
}

TEST(FontCache, RendersToAnArgbSurfaceOfTheMeasuredSize) {
    auto layout = FontCache::Get().Layout("<color=#FF0000>阳光</color> 50", 32, 0, Color::White());
    SDL_Surface* s = FontCache::Get().Render(layout, 32, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(s->w, static_cast<int>(std::ceil(layout.size.x)));
    EXPECT_EQ(s->h, static_cast<int>(std::ceil(layout.size.y)));
    // Some opaque red pixels were drawn.
    int red = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
            if ((p >> 24) > 200 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 50) ++red;
        }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    EXPECT_GT(red, 10);
}

// The font opened from its file at each size, as the text was measured and drawn before sizes
// came from the bytes in memory and tried sizes from one measuring handle.
struct FileFonts {
    std::map<int, TTF_Font*> fonts;
    ~FileFonts() {
        for (auto& [px, f] : fonts) TTF_CloseFont(f);
    }
    TTF_Font* At(int px) {
        auto& f = fonts[px];
        if (!f) f = TTF_OpenFont(eng::AssetPath("fonts/wqy-microhei.ttc").string().c_str(), px);
        return f;
    }
    eng::Vec2 Size(const std::string& text, int px) {
        std::istringstream lines(text);
        std::string line;
        int widest = 0, count = 0;
        while (std::getline(lines, line)) {
            int w = 0, h = 0;
            if (!line.empty()) TTF_SizeUTF8(At(px), line.c_str(), &w, &h);
            widest = std::max(widest, w);
            ++count;
        }
        return {static_cast<float>(widest), static_cast<float>(TTF_FontLineSkip(At(px)) * count)};
    }
    int Fit(const std::string& text, int maxPx, int minPx, eng::Vec2 box) {
        auto fits = [&](int px) {
            eng::Vec2 s = Size(text, px);
            return s.x <= box.x && s.y <= box.y;
        };
        if (fits(maxPx)) return maxPx;
        int lo = minPx, hi = maxPx;
        while (hi - lo > 1) {
            int mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        return lo;
    }
};

TEST(FontCache, FitsAndDrawsExactlyAsTheFontOpenedFromItsFile) {
    ASSERT_TRUE(FontCache::Get().available());
    FileFonts file;
    ASSERT_NE(file.At(20), nullptr);
    const std::string texts[] = {"开始冒险吧", "Adventure", "向日葵 Sunflower 50", "新用户\n请输入你的名字",
                                 "ok"};
    for (const std::string& text : texts) {
        // Boxes exactly as large as the text at a size (one pixel off either way decides), and loose.
        for (int at : {13, 19, 27, 44, 61}) {
            eng::Vec2 exact = file.Size(text, at);
            for (eng::Vec2 box : {exact, exact - eng::Vec2{1, 0}, exact + eng::Vec2{0.5f, 3}, exact * 1.7f}) {
                int fit = FontCache::Get().FitPixelSize(text, 72, 12, box);
                EXPECT_EQ(fit, file.Fit(text, 72, 12, box)) << text << " box " << box.x << "x" << box.y;
            }
        }
    }
    // The drawn pixels of a size the fit chose.
    const std::string text = "阳光 Sun";
    int px = FontCache::Get().FitPixelSize(text, 64, 12, file.Size(text, 37));
    ASSERT_EQ(px, 37);
    SDL_Surface* drawn =
        FontCache::Get().Render(FontCache::Get().Layout(text, px, 0, Color::White()), px, -1);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(file.At(px), text.c_str(), SDL_Color{255, 255, 255, 255});
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(glyphs, nullptr);
    ASSERT_EQ(glyphs->format->format, SDL_PIXELFORMAT_ARGB8888);
    int h = std::min(drawn->h, glyphs->h), w = std::min(drawn->w, glyphs->w), differ = 0;
    EXPECT_EQ(drawn->w, glyphs->w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differ += static_cast<Uint32*>(drawn->pixels)[y * drawn->pitch / 4 + x] !=
                      static_cast<Uint32*>(glyphs->pixels)[y * glyphs->pitch / 4 + x];
    EXPECT_EQ(differ, 0);
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(glyphs);
}

// A text that zooms as it shows is drawn at a new size every few frames: the handles kept stay
// within their limit, and a size whose handle was closed draws and measures as it did.
TEST(FontCache, ManyDrawnSizesKeepFewHandlesAndDrawTheSame) {
    FontCache& fonts = FontCache::Get();
    ASSERT_TRUE(fonts.available());
    const std::string text = "准备 Ready 50";
    auto draw = [&](int px) {
        eng::TextLayout layout = fonts.Layout(text, px, 0, Color::White());
        SDL_Surface* s = fonts.Render(layout, px, 0);
        EXPECT_NE(s, nullptr);
        std::vector<Uint32> pixels;
        if (!s) return std::make_pair(layout.size, pixels);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                pixels.push_back(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
        SDL_FreeSurface(s);
        return std::make_pair(layout.size, pixels);
    };
    const auto first = draw(23);
    for (int px = 24; px < 24 + 3 * static_cast<int>(FontCache::kDrawnSizes); ++px) {
        draw(px);
        ASSERT_LE(fonts.drawnSizes(), FontCache::kDrawnSizes) << "at " << px << " px";
    }
    const auto again = draw(23);
    EXPECT_EQ(again.first.x, first.first.x);
    EXPECT_EQ(again.first.y, first.first.y);
    EXPECT_TRUE(again.second == first.second) << "the size opened again draws the same pixels";
}

TEST(FontCache, EmptyAndMalformedTextAreHandled) {
    auto empty = FontCache::Get().Layout("", 20, 100, Color::White());
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.size.y, 0.0f);
    auto bad = FontCache::Get().Layout(std::string("a\xff\xfe") + "b", 20, 0, Color::White());
    EXPECT_EQ(bad.lines.size(), 1u);
    SDL_Surface* s = FontCache::Get().Render(empty, 20, -1);
    ASSERT_NE(s, nullptr);
    SDL_FreeSurface(s);
}

}  // namespace
