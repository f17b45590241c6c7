/*
 * Reads six hex digits, with or without a leading '#', as an opaque colour; null, a wrong length
 * or a bad digit gives white.
 */
#include "engine/render/Color.h"

#include <cstring>

namespace eng {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHex(const char* hex) {
    if (!hex) return White();
    if (*hex == '#') ++hex;
    if (std::strlen(hex) != 6) return White();
    float ch[3];
    for (int i = 0; i < 3; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return White();
        // "80" gives 8 * 16 + 0 = 128, then 128 / 255 = 0.502.
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], 1.0f};
}

}  // namespace eng
