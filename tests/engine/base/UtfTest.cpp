/*
 * Checks conversion between UTF-8 and UTF-16 on valid text and on damaged input. Valid pairs run
 * in both directions from one table; malformed input is tested one way only, because replacing it
 * with U+FFFD loses the original.
 */
#include <gtest/gtest.h>

#include "engine/base/Utf.h"

using eng::Utf::Utf16ToUtf8;
using eng::Utf::Utf8ToUtf16;

TEST(Utf, RoundTripIncludingNonBmp) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"Lawn 1-2", u"Lawn 1-2"},
        {"\xE5\x90\x91\xE6\x97\xA5\xE8\x91\xB5", u"\u5411\u65E5\u8475"},  // 向日葵
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},      // U+1F600: a surrogate pair
        {"a\xF0\xA0\x80\x80z", u"a\xD840\xDC00z"},  // U+20000 between ASCII
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},      // U+10FFFF, the last code point
        {"\xEF\xBF\xBD", u"\uFFFD"},
    };
    // For U+1F600, subtracting 0x10000 leaves 0xF600; its top ten bits 0x3D give D83D and its low
    // ten bits 0x200 give DE00.
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf, InvalidUtf8DecodesToReplacement) {
    struct Case {
        const char* name;
        std::string in;
        std::u16string out;
    };
    // A well-started but cut-off sequence yields one U+FFFD, while bytes that can never combine
    // yield one each: ED may not be followed by A0, so ED A0 80 gives three.
    const Case cases[] = {
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated at end", "a\xE5\x90", u"a\uFFFD"},
        {"truncated before ASCII", "\xE5\x90z", u"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong 3-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead FF", "\xFF", u"\uFFFD"},
        {"good after bad", "\x80\xE5\x90\x91", u"\uFFFD\u5411"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.in), c.out) << c.name;
}

TEST(Utf, LoneSurrogatesEncodeToReplacement) {
    // The z also ends the hex escape, which would swallow a following letter from a to f.
    EXPECT_EQ(Utf16ToUtf8(u"a\xD83Dz"), "a\xEF\xBF\xBDz");                // high without low
    EXPECT_EQ(Utf16ToUtf8(u"\xDE00"), "\xEF\xBF\xBD");                    // low alone
    EXPECT_EQ(Utf16ToUtf8(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // reversed pair
}
