#pragma once
#include <string>
#include <string_view>

namespace eng::Utf {

inline constexpr char16_t Replacement = u'\uFFFD';

// UTF-8 to UTF-16 code units; characters outside the BMP become surrogate pairs. Each maximal
// invalid subsequence (stray continuation byte, truncated or overlong sequence, encoded surrogate,
// value above U+10FFFF) decodes to one U+FFFD, so damaged text still shows and never throws.
std::u16string Utf8ToUtf16(std::string_view utf8);
// UTF-16 code units to UTF-8; a lone surrogate encodes as U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace eng::Utf
