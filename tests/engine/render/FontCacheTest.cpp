#include <SDL.h>
#include <gtest/gtest.h>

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
