#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr const char* kFontAsset = "fonts/wqy-microhei.ttc";
constexpr int kMaxPixelSize = 512;

// Decodes one UTF-8 code point at s[i]; advances i. Malformed bytes decode as U+FFFD, one byte each.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the sequence length; a stray continuation byte or an
    // invalid lead gives 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            // Only the lead byte is consumed, since the byte that broke the sequence may itself
            // start a valid character.
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

// Scripts written without spaces: a line may break before or after any of their characters.
bool IsBreakAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) ||  // CJK radicals, kana, symbols, unified ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||  // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||  // CJK compatibility forms
           (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms and punctuation
           (cp >= 0x20000 && cp <= 0x3FFFF);  // supplementary ideographs
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA" into a colour; false when malformed.
bool ParseHexColor(const std::string& hex, Color& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    // Alpha starts at 1 and keeps that value for the six-digit form, whose loop fills only three
    // channels.
    float ch[4] = {1, 1, 1, 1};
    for (size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        int hi = HexDigit(hex[1 + k * 2]), lo = HexDigit(hex[2 + k * 2]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

// Adding a half rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps the
// cast within a byte.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A piece of a line that is placed whole: a Latin word, one CJK character, a space run.
struct Token {
    std::string text;
    Color color;
    bool space = false;
    bool newline = false;
    bool cjk = false;
};

}  // namespace

struct FontCache::Impl {
    bool ttfTried = false;
    bool ttfOk = false;
    bool fileOk = false;
    bool warned = false;
    bool availableKnown = false, availableOk = false;
    std::string path;
    // The font file, read once: every size is opened from these bytes, and FreeType's glyph loads
    // read memory instead of seeking in the file.
    std::vector<unsigned char> data;
    // The sizes that are drawn, each with its own glyph cache, and when each was last asked for;
    // at most kDrawnSizes (a text that grows or shrinks as it shows is drawn at a new size every
    // few frames: the handle used longest ago is closed for the next).
    struct Drawn {
        TTF_Font* font = nullptr;
        unsigned long used = 0;
    };
    std::map<int, Drawn> fonts;
    unsigned long uses = 0;
    TTF_Font* measure = nullptr;                // one handle whose size is changed to measure the sizes tried
    std::unordered_map<std::string, int> fits;  // FitPixelSize answers

    Impl() {
        path = AssetPath(kFontAsset).string();
        std::error_code ec;
        fileOk = std::filesystem::is_regular_file(path, ec);
    }

    ~Impl() {
        for (auto& [size, drawn] : fonts)
            if (drawn.font) TTF_CloseFont(drawn.font);
        if (measure) TTF_CloseFont(measure);
        if (ttfOk) TTF_Quit();
    }

    // True once SDL_ttf is up and the font file's bytes are in memory.
    bool Ready() {
        if (!ttfTried) {
            ttfTried = true;
            ttfOk = TTF_WasInit() || TTF_Init() == 0;
            if (!ttfOk) Warn(std::string("TTF_Init failed: ") + TTF_GetError());
            if (ttfOk && fileOk) fileOk = ReadFile();
        }
        if (!ttfOk || !fileOk) {
            if (!fileOk) Warn("font missing: " + path);
            return false;
        }
        return true;
    }

    bool ReadFile() {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) return false;
        Sint64 size = SDL_RWsize(rw);
        bool ok = size > 0;
        if (ok) {
            data.resize(static_cast<size_t>(size));
            ok = SDL_RWread(rw, data.data(), 1, data.size()) == data.size();
        }
        SDL_RWclose(rw);
        if (!ok) data.clear();
        return ok;
    }

    TTF_Font* Open(int pixelSize) {
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
        if (!font) Warn("cannot open font " + path + ": " + TTF_GetError());
        return font;
    }

    // The font at this pixel size, opened on first use; null when the font cannot be had, in
    // which case measuring falls back on an estimate so layout still works.
    TTF_Font* Font(int pixelSize) {
        pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
        if (!Ready()) return nullptr;
        auto it = fonts.find(pixelSize);
        if (it != fonts.end()) {
            it->second.used = ++uses;
            return it->second.font;
        }
        if (fonts.size() >= kDrawnSizes) {
            auto oldest = std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
                return a.second.used < b.second.used;
            });
            if (oldest->second.font) TTF_CloseFont(oldest->second.font);
            fonts.erase(oldest);
        }
        TTF_Font* font = Open(pixelSize);
        fonts[pixelSize] = {font, ++uses};
        return font;
    }

    // A font to measure at this pixel size: the size's own when it is drawn, else the measuring
    // handle set to it (the same metrics and advances as a font opened at that size).
    TTF_Font* MeasureFont(int pixelSize) {
        pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
        if (!Ready()) return nullptr;
        if (auto it = fonts.find(pixelSize); it != fonts.end()) return it->second.font;
        if (!measure) {
            measure = Open(pixelSize);
            if (measure) return measure;
        } else if (TTF_SetFontSize(measure, pixelSize) == 0) {
            return measure;
        }
        return Font(pixelSize);
    }

    void Warn(const std::string& msg) {
        // One flag serves every kind of failure: after the first message later ones are dropped,
        // which keeps per-frame calls from flooding the log.
        if (warned) return;
        warned = true;
        Log::Error(msg);
    }

    int Width(TTF_Font* font, int pixelSize, const std::string& text) {
        if (text.empty()) return 0;
        if (font) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) return w;
        }
        // Estimate: full-width characters one em, others half an em.
        float w = 0;
        // Two Latin letters and one ideograph at size 20 count 0.5 + 0.5 + 1 = 2 ems, so 40
        // pixels. A failed measurement by SDL_ttf ends up here as well.
        for (size_t i = 0; i < text.size();) w += IsBreakAnywhere(NextCodePoint(text, i)) ? 1.0f : 0.5f;
        return static_cast<int>(std::ceil(w * static_cast<float>(pixelSize)));
    }

    int LineSkip(TTF_Font* font, int pixelSize) {
        return font ? TTF_FontLineSkip(font) : static_cast<int>(std::ceil(pixelSize * 1.3f));
    }

    TextLayout Layout(TTF_Font* font, const std::string& text, int pixelSize, float wrapWidth,
                      Color baseColor);
};

FontCache& FontCache::Get() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() : impl_(new Impl()) {}

FontCache::~FontCache() { delete impl_; }

bool FontCache::available() const {
    // Asked before every text drawn: answered once, so it keeps no size of its own in use.
    if (!impl_->availableKnown) {
        impl_->availableKnown = true;
        impl_->availableOk = impl_->Font(16) != nullptr;
    }
    return impl_->availableOk;
}

size_t FontCache::drawnSizes() const { return impl_->fonts.size(); }

unsigned long FontCache::useMark() const { return impl_->uses; }

size_t FontCache::CloseSizesUnusedSince(unsigned long mark) {
    size_t closed = 0;
    for (auto it = impl_->fonts.begin(); it != impl_->fonts.end();) {
        if (it->second.used > mark) {
            ++it;
            continue;
        }
        if (it->second.font) TTF_CloseFont(it->second.font);
        it = impl_->fonts.erase(it);
        ++closed;
    }
    return closed;
}

std::vector<TextRun> FontCache::ParseRichText(const std::string& text, Color baseColor) {
    std::vector<TextRun> runs;
    // The top is the colour in force. The base colour is never popped, so back() is valid
    // throughout.
    std::vector<Color> stack{baseColor};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        // Neighbouring pieces of equal colour join into one run, so a tag that changes nothing
        // does not split a word.
        if (!runs.empty() && runs.back().color == stack.back())
            runs.back().text += current;
        else
            runs.push_back({current, stack.back()});
        current.clear();
    };
    static const std::string kOpen = "<color=";
    static const std::string kClose = "</color>";
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (text.compare(i, kOpen.size(), kOpen) == 0) {
                size_t end = text.find('>', i);
                Color c;
                // A tag that does not parse falls through and is kept as ordinary text, as is a
                // closing tag with nothing open.
                if (end != std::string::npos &&
                    ParseHexColor(text.substr(i + kOpen.size(), end - i - kOpen.size()), c)) {
                    // The pending text belongs to the old colour, so it must be flushed before the
                    // stack changes. "a<color=#FF0000>b</color>c" gives three runs: base, red,
                    // base.
                    flush();
                    stack.push_back(c);
                    i = end + 1;
                    continue;
                }
            } else if (text.compare(i, kClose.size(), kClose) == 0 && stack.size() > 1) {
                flush();
                stack.pop_back();
                i += kClose.size();
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

TextLayout FontCache::Layout(const std::string& text, int pixelSize, float wrapWidth, Color baseColor) {
    return impl_->Layout(impl_->Font(pixelSize), text, pixelSize, wrapWidth, baseColor);
}

TextLayout FontCache::Impl::Layout(TTF_Font* font, const std::string& text, int pixelSize, float wrapWidth,
                                   Color baseColor) {
    TextLayout layout;
    layout.lineHeight = static_cast<float>(LineSkip(font, pixelSize));
    if (text.empty()) return layout;

    // Cut the runs into tokens that are never split (except an over-long word, below).
    std::vector<Token> tokens;
    for (const TextRun& run : FontCache::ParseRichText(text, baseColor)) {
        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            size_t start = i;
            uint32_t cp = NextCodePoint(s, i);
            if (cp == '\n') {
                tokens.push_back({"", run.color, false, true, false});
                continue;
            }
            if (cp == '\r') continue;
            bool space = cp == ' ' || cp == '\t';
            bool cjk = IsBreakAnywhere(cp);
            // Latin words and space runs grow while the colour stays; CJK characters stand alone.
            if (!cjk && !tokens.empty()) {
                Token& back = tokens.back();
                if (!back.newline && !back.cjk && back.space == space && back.color == run.color) {
                    back.text.append(s, start, i - start);
                    continue;
                }
            }
            tokens.push_back({s.substr(start, i - start), run.color, space, false, cjk});
        }
    }

    using Line = std::vector<TextRun>;
    auto append = [](Line& line, const std::string& t, Color c) {
        if (!line.empty() && line.back().color == c)
            line.back().text += t;
        else
            line.push_back({t, c});
    };
    const bool wrap = wrapWidth > 0;
    Line line;
    int lineWidth = 0;
    auto endLine = [&] {
        // Trailing spaces of a wrapped line take no room.
        while (!line.empty()) {
            std::string& t = line.back().text;
            while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
            if (!t.empty()) break;
            line.pop_back();
        }
        layout.lines.push_back(std::move(line));
        line.clear();
        lineWidth = 0;
    };
    for (const Token& tok : tokens) {
        if (tok.newline) {
            endLine();
            continue;
        }
        int w = Width(font, pixelSize, tok.text);
        if (!wrap || lineWidth + w <= wrapWidth) {
            append(line, tok.text, tok.color);
            lineWidth += w;
            continue;
        }
        if (tok.space) {  // a space at the wrap point breaks the line and vanishes
            endLine();
            continue;
        }
        if (lineWidth > 0) endLine();
        if (w <= wrapWidth) {
            append(line, tok.text, tok.color);
            lineWidth = w;
            continue;
        }
        // A word wider than the box: break it between characters.
        std::string piece;
        for (size_t i = 0; i < tok.text.size();) {
            size_t start = i;
            NextCodePoint(tok.text, i);
            std::string ch = tok.text.substr(start, i - start);
            int cw = Width(font, pixelSize, piece + ch);
            if (!piece.empty() && cw > wrapWidth) {
                append(line, piece, tok.color);
                endLine();
                piece.clear();
            }
            piece += ch;
        }
        append(line, piece, tok.color);
        lineWidth = Width(font, pixelSize, piece);
    }
    endLine();

    float widest = 0;
    for (const Line& l : layout.lines) {
        int w = 0;
        for (const TextRun& r : l) w += Width(font, pixelSize, r.text);
        widest = std::max(widest, static_cast<float>(w));
    }
    layout.size = {widest, layout.lineHeight * static_cast<float>(layout.lines.size())};
    return layout;
}

int FontCache::FitPixelSize(const std::string& text, int maxPixelSize, int minPixelSize, Vec2 box) {
    minPixelSize = std::max(1, minPixelSize);
    if (maxPixelSize <= minPixelSize) return std::max(1, maxPixelSize);
    std::string key = text + '\x1f' + std::to_string(maxPixelSize) + ',' + std::to_string(minPixelSize) +
                      ',' + std::to_string(std::lround(box.x * 4)) + ',' +
                      std::to_string(std::lround(box.y * 4));
    auto& fits = impl_->fits;
    if (auto it = fits.find(key); it != fits.end()) return it->second;
    auto fitsIn = [&](int px) {
        // The sizes tried are measured on one handle; only the size chosen gets its own.
        Vec2 size = impl_->Layout(impl_->MeasureFont(px), text, px, 0.0f, {1, 1, 1, 1}).size;
        return size.x <= box.x && size.y <= box.y;
    };
    int best = minPixelSize;
    if (fitsIn(maxPixelSize)) {
        best = maxPixelSize;
    } else {
        // Fits at lo (or lo is the floor), not at hi.
        int lo = minPixelSize, hi = maxPixelSize;
        while (hi - lo > 1) {
            int mid = (lo + hi) / 2;
            (fitsIn(mid) ? lo : hi) = mid;
        }
        best = lo;
    }
    if (fits.size() > 4096) fits.clear();  // texts that change often (names, counters) stay bounded
    fits.emplace(std::move(key), best);
    return best;
}

// Returns a new surface that the caller has to free, or null when it cannot be created. It is at
// least 1 x 1, even for an empty layout.
SDL_Surface* FontCache::Render(const TextLayout& layout, int pixelSize, int align) {
    TTF_Font* font = impl_->Font(pixelSize);
    int w = std::max(1, static_cast<int>(std::ceil(layout.size.x)));
    int h = std::max(1, static_cast<int>(std::ceil(layout.size.y)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    if (!font) return out;  // no font: an empty (transparent) block of the measured size

    int y = 0;
    const int skip = static_cast<int>(layout.lineHeight);
    for (const auto& line : layout.lines) {
        int lw = 0;
        for (const TextRun& r : line) lw += impl_->Width(font, pixelSize, r.text);
        // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre and right.
        int x = align < 0 ? 0 : align > 0 ? w - lw : (w - lw) / 2;
        for (const TextRun& r : line) {
            if (r.text.empty()) continue;
            SDL_Color c{ToByte(r.color.r), ToByte(r.color.g), ToByte(r.color.b), ToByte(r.color.a)};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, r.text.c_str(), c);
            if (!glyphs) continue;
            // Copy, not blend: blending onto the transparent block would darken the edges.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, y, glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, out, &dst);
            // Advances by the measured width rather than the glyph surface's, so the runs add up
            // to the lw used for alignment.
            x += impl_->Width(font, pixelSize, r.text);
            SDL_FreeSurface(glyphs);
        }
        y += skip;
    }
    return out;
}

}  // namespace eng
