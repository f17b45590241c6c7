#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/base/ReadyPages.h"
#include "engine/render/ArtDiskCache.h"
#include "engine/render/BakeCache.h"

namespace eng {

namespace {
bool IsSvg(const std::string& path) {
    return path.size() > 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

std::string FullPath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return AssetPath(path).string();
}

// Takes over the surface: it comes back as it is or is freed after conversion, so the caller goes
// on with the result only.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// A rasterised SVG in one call of the rasteriser, or null (also for an empty picture).
SDL_Surface* RasteriseWhole(const void* bytes, size_t size, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_Surface* s = ToArgb(IMG_LoadSizedSVG_RW(rw, w > 0 && h > 0 ? w : 0, w > 0 && h > 0 ? h : 0));
    SDL_RWclose(rw);
    if (s && (s->w <= 0 || s->h <= 0)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

// A surface for a picture made in bands by the helpers. SDL clears a new surface on the thread
// that makes it, which for the menu's backdrop at 1920x1080 (18 MB) faulted in every fresh page on
// the one helper that planned the bands before any band could start; zeroed memory from calloc is
// faulted in by each band as it writes its own rows instead. The pixels are the surface's to free
// (FreePicture).
SDL_Surface* NewBandedPicture(int w, int h) {
    const size_t pitch = static_cast<size_t>(w) * 4;
    void* pixels = SDL_calloc(static_cast<size_t>(h), pitch);
    if (!pixels) {
        SDL_OutOfMemory();
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, static_cast<int>(pitch),
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) SDL_free(pixels);
    return s;
}
}  // namespace

// Frees a made picture, with the pixels of one from NewBandedPicture (which SDL does not own).
void TextureCache::FreePicture(SDL_Surface* s) {
    if (!s) return;
    void* own = (s->flags & SDL_PREALLOC) ? s->pixels : nullptr;
    SDL_FreeSurface(s);
    SDL_free(own);
}

namespace {
// The texture a picture of w x h becomes is made on the drawing thread, which would fault its
// pages in there (SDL clears it, then copies the picture in): they are put in place here.
void ReadyTexturePages(int w, int h) { ReadyPages(static_cast<size_t>(w) * static_cast<size_t>(h) * 4); }
// Likewise the software renderer's baking target and rows for a large picture (its own, being
// larger than the ones it keeps between bakes), baked at the size it is shown at; a pixel less
// each way, as the size it is baked at may round down where the shown size did not.
void ReadyBakePages(int shownW, int shownH) {
    if (static_cast<size_t>(shownW) * static_cast<size_t>(shownH) <= BakeCache::kScratchKeepPixels) return;
    ReadyPages(BakeCache::TargetBytes(shownW, shownH));
    ReadyPages(BakeCache::RowsBytes(shownW - 1, shownH - 1));
}

// Rewrites an ARGB8888 surface in place: grey by luminance, or a white silhouette.
void Recolour(SDL_Surface* s, TextureCache::Variant v) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            Uint32 a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            Uint32 l = v == TextureCache::Variant::Silhouette ? 255 : (r * 77 + g * 150 + b * 29) >> 8;
            row[x] = (a << 24) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(s);
}

constexpr int kVariants = 3;
int Packed(int bucketW, TextureCache::Variant v) { return bucketW * 4 + static_cast<int>(v); }

// A number as the rasteriser reads it: integer part, fraction, exponent, worked out in double.
bool ParseNumber(const char*& s, double& out) {
    const char* p = s;
    double sign = 1.0;
    if (*p == '+' || *p == '-') sign = *p++ == '-' ? -1.0 : 1.0;
    bool digits = false;
    double res = 0.0;
    if (*p >= '0' && *p <= '9') {
        char* end = nullptr;
        long long whole = std::strtoll(p, &end, 10);
        res = static_cast<double>(whole);
        p = end;
        digits = true;
    }
    if (*p == '.') {
        ++p;
        if (*p >= '0' && *p <= '9') {
            char* end = nullptr;
            long long frac = std::strtoll(p, &end, 10);
            res += static_cast<double>(frac) / std::pow(10.0, static_cast<double>(end - p));
            p = end;
            digits = true;
        }
    }
    if (!digits) return false;
    if ((*p == 'e' || *p == 'E') && (p[1] == '-' || p[1] == '+' || (p[1] >= '0' && p[1] <= '9'))) {
        char* end = nullptr;
        long e = std::strtol(p + 1, &end, 10);
        res *= std::pow(10.0, static_cast<double>(e));
        p = end;
    }
    out = res * sign;
    s = p;
    return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A width or height: a plain number or one in "px".
bool ParseLength(const std::string& v, float& out) {
    const char* p = v.c_str();
    while (IsSpace(*p)) ++p;
    double d = 0;
    if (!ParseNumber(p, d)) return false;
    if (p[0] == 'p' && p[1] == 'x') p += 2;
    while (IsSpace(*p)) ++p;
    if (*p) return false;
    out = static_cast<float>(d);
    return true;
}

// The root element as the rasteriser reads it: where it stands and what it says of the size.
struct SvgRoot {
    size_t close = 0;          // its '>'
    bool selfClosing = false;  // "<svg .../>": no content
    bool loose = false;        // a stray '/' or a name with no value, skipped
    bool plain = true;         // nothing besides xmlns, version, width, height and viewBox
    bool hasW = false, hasH = false, hasView = false;  // hasView: four numbers, of any size
    float width = 0, height = 0, view[4] = {};
};

// Reads the root element (not one in a comment before it); false when there is none or an
// attribute it holds cannot be read (an unquoted value, a width that is not a plain or "px"
// number, a viewBox of fewer than four numbers).
bool ReadRoot(const std::string& text, SvgRoot& root) {
    size_t at = 0;
    for (;;) {
        at = text.find("<svg", at);
        if (at == std::string::npos) return false;
        // Not one in a comment before the root.
        const size_t note = text.rfind("<!--", at);
        if (note != std::string::npos) {
            const size_t noteEnd = text.find("-->", note);
            if (noteEnd == std::string::npos) return false;
            if (noteEnd > at) {
                at = noteEnd + 3;
                continue;
            }
        }
        char next = at + 4 < text.size() ? text[at + 4] : '\0';
        if (IsSpace(next) || next == '>' || next == '/') break;
        at += 4;
    }
    const size_t end = text.find('>', at);
    if (end == std::string::npos) return false;
    root.close = end;
    size_t i = at + 4;
    while (i < end) {
        while (i < end && IsSpace(text[i])) ++i;
        if (i >= end) break;
        size_t nameStart = i;
        while (i < end && !IsSpace(text[i]) && text[i] != '=' && text[i] != '/') ++i;
        std::string name = text.substr(nameStart, i - nameStart);
        while (i < end && IsSpace(text[i])) ++i;
        if (i >= end || text[i] != '=') {
            if (name.empty()) {
                // A '/': the root's own end when only spaces follow it, else a stray one.
                size_t k = i + 1;
                while (k < end && IsSpace(text[k])) ++k;
                (k == end ? root.selfClosing : root.loose) = true;
                ++i;
            } else {
                root.loose = true;
            }
            continue;
        }
        ++i;
        while (i < end && IsSpace(text[i])) ++i;
        if (i >= end || (text[i] != '"' && text[i] != '\'')) return false;
        char quote = text[i++];
        size_t q = text.find(quote, i);
        if (q == std::string::npos || q > end) return false;
        const std::string value = text.substr(i, q - i);
        i = q + 1;
        if (name == "width") {
            if (!ParseLength(value, root.width)) return false;
            root.hasW = true;
        } else if (name == "height") {
            if (!ParseLength(value, root.height)) return false;
            root.hasH = true;
        } else if (name == "viewBox") {
            const char* p = value.c_str();
            for (float& f : root.view) {
                while (IsSpace(*p) || *p == ',') ++p;
                double d = 0;
                if (!ParseNumber(p, d)) return false;
                f = static_cast<float>(d);
            }
            root.hasView = true;
        } else if (name != "xmlns" && name.rfind("xmlns:", 0) != 0 && name != "version") {
            root.plain = false;  // anything that could change how the picture is placed
        }
    }
    return true;
}
}  // namespace

// Whether text[begin, end) is one rectangle with a flat fill over the whole view (and nothing
// else but spaces and comments): its rows inside the view are then all alike.
bool OneRectOverView(const std::string& text, size_t begin, size_t end, const float* view) {
    auto skip = [&](size_t i) {
        for (;;) {
            while (i < end && IsSpace(text[i])) ++i;
            if (text.compare(i, 4, "<!--") != 0) return i;
            const size_t close = text.find("-->", i);
            if (close == std::string::npos || close + 3 > end) return end + 1;
            i = close + 3;
        }
    };
    size_t i = skip(begin);
    if (i >= end || text.compare(i, 5, "<rect") != 0 || !IsSpace(text[i + 5])) return false;
    const size_t close = text.find('>', i);
    if (close == std::string::npos || close >= end || text[close - 1] != '/') return false;
    if (skip(close + 1) != end) return false;
    float x = 0, y = 0, w = -1, h = -1;
    bool fill = false;
    size_t k = i + 5;
    while (k < close - 1) {
        while (k < close - 1 && IsSpace(text[k])) ++k;
        if (k >= close - 1) break;
        const size_t nameStart = k;
        while (k < close - 1 && !IsSpace(text[k]) && text[k] != '=') ++k;
        const std::string name = text.substr(nameStart, k - nameStart);
        if (k >= close - 1 || text[k] != '=' || (text[k + 1] != '"' && text[k + 1] != '\'')) return false;
        const char quote = text[k + 1];
        const size_t q = text.find(quote, k + 2);
        if (q == std::string::npos || q >= close) return false;
        const std::string value = text.substr(k + 2, q - k - 2);
        k = q + 1;
        float* number = name == "x"        ? &x
                        : name == "y"      ? &y
                        : name == "width"  ? &w
                        : name == "height" ? &h
                                           : nullptr;
        if (number) {
            if (!ParseLength(value, *number)) return false;
        } else if (name == "fill") {
            if (value.empty() || value[0] != '#') return false;
            fill = true;
        } else if (name != "fill-opacity" && name != "opacity") {
            return false;  // a stroke, a transform, rounded corners...
        }
    }
    return fill && x <= view[0] && y <= view[1] && x + w >= view[0] + view[2] && y + h >= view[1] + view[3];
}

namespace {
// The value of an attribute in a tag's text [begin, end), or false.
bool Attribute(const std::string& text, size_t begin, size_t end, const char* name, std::string& value) {
    const size_t n = std::strlen(name);
    for (size_t i = begin; i + n + 2 < end; ++i) {
        if (!IsSpace(text[i]) || text.compare(i + 1, n, name) != 0) continue;
        size_t k = i + 1 + n;
        while (k < end && IsSpace(text[k])) ++k;
        if (k >= end || text[k] != '=') continue;
        ++k;
        while (k < end && IsSpace(text[k])) ++k;
        if (k >= end || (text[k] != '"' && text[k] != '\'')) return false;
        const size_t q = text.find(text[k], k + 1);
        if (q == std::string::npos || q >= end) return false;
        value = text.substr(k + 1, q - k - 1);
        return true;
    }
    return false;
}

// Numbers in a list ("1,2 3-4"), as the rasteriser reads them.
bool Numbers(const std::string& v, std::vector<double>& out) {
    const char* p = v.c_str();
    for (;;) {
        while (IsSpace(*p) || *p == ',') ++p;
        if (!*p) return true;
        double d = 0;
        if (!ParseNumber(p, d)) return false;
        out.push_back(d);
    }
}

// The rows a self-closing shape tag [begin, end) can ink, in user units: false when it is not one
// of the plain shapes with absolute coordinates and no transform or style.
bool ShapeRows(const std::string& text, size_t begin, size_t end, float& top, float& bottom) {
    std::string v;
    if (Attribute(text, begin, end, "transform", v) || Attribute(text, begin, end, "style", v)) return false;
    size_t n = begin + 1;
    while (n < end && !IsSpace(text[n]) && text[n] != '/') ++n;
    const std::string name = text.substr(begin + 1, n - begin - 1);
    auto number = [&](const char* attr, double fallback, double& out) {
        std::string a;
        if (!Attribute(text, begin, end, attr, a)) {
            out = fallback;
            return true;
        }
        float f = 0;
        if (!ParseLength(a, f)) return false;
        out = f;
        return true;
    };
    double lo = 0, hi = 0;
    if (name == "rect") {
        double y = 0, h = 0;
        if (!number("y", 0, y) || !number("height", -1, h) || h < 0) return false;
        lo = y, hi = y + h;
    } else if (name == "circle" || name == "ellipse") {
        double cy = 0, r = 0;
        if (!number("cy", 0, cy) || !number(name == "circle" ? "r" : "ry", -1, r) || r < 0) return false;
        lo = cy - r, hi = cy + r;
    } else if (name == "line") {
        double y1 = 0, y2 = 0;
        if (!number("y1", 0, y1) || !number("y2", 0, y2)) return false;
        lo = std::min(y1, y2), hi = std::max(y1, y2);
    } else if (name == "polygon" || name == "polyline" || name == "path") {
        // Every point and control point: a curve lies within the hull of its points.
        std::vector<double> ys;
        if (name != "path") {
            std::vector<double> xy;
            if (!Attribute(text, begin, end, "points", v) || !Numbers(v, xy) || xy.size() < 2) return false;
            for (size_t i = 1; i < xy.size(); i += 2) ys.push_back(xy[i]);
        } else {
            if (!Attribute(text, begin, end, "d", v)) return false;
            const char* p = v.c_str();
            char command = 0;
            int at = 0;  // numbers read in this command
            for (;;) {
                while (IsSpace(*p) || *p == ',') ++p;
                if (!*p) break;
                if (std::strchr("MLHVCSQTZ", *p)) {
                    command = *p++;
                    at = 0;
                    continue;
                }
                if (std::isalpha(static_cast<unsigned char>(*p))) return false;  // relative steps, arcs
                double d = 0;
                if (!ParseNumber(p, d)) return false;
                if (command == 'V' || (command != 'H' && command != 'Z' && command != 0 && at % 2 == 1))
                    ys.push_back(d);
                else if (command == 'Z' || command == 0)
                    return false;
                ++at;
            }
        }
        if (ys.empty()) return false;
        lo = *std::min_element(ys.begin(), ys.end());
        hi = *std::max_element(ys.begin(), ys.end());
    } else {
        return false;
    }
    // A stroke reaches past the outline: half its width, up to twice it at a mitred corner.
    std::string stroke;
    if (Attribute(text, begin, end, "stroke", stroke) && stroke != "none") {
        double sw = 1;
        if (!number("stroke-width", 1, sw) || sw < 0) return false;
        lo -= 2 * sw;
        hi += 2 * sw;
    }
    top = static_cast<float>(lo - 1);
    bottom = static_cast<float>(hi + 1);
    return true;
}

// The top-level elements of the root's content (comments and text between them go with the next).
std::vector<TextureCache::BandPlan::Piece> ReadPieces(const std::string& text, size_t begin, size_t end) {
    std::vector<TextureCache::BandPlan::Piece> pieces;
    size_t i = begin, pieceStart = begin;
    int depth = 0;
    while (i < end) {
        const size_t lt = text.find('<', i);
        if (lt == std::string::npos || lt >= end) break;
        if (text.compare(lt, 4, "<!--") == 0) {
            const size_t close = text.find("-->", lt);
            if (close == std::string::npos || close + 3 > end) return {};
            i = close + 3;
            continue;
        }
        const size_t gt = text.find('>', lt);
        if (gt == std::string::npos || gt >= end) return {};
        const bool closing = text[lt + 1] == '/', selfClosing = text[gt - 1] == '/';
        const bool special = text[lt + 1] == '!' || text[lt + 1] == '?';  // CDATA, declarations
        if (special) return {};
        if (closing) {
            if (--depth < 0) return {};
        } else if (!selfClosing) {
            ++depth;
        }
        i = gt + 1;
        if (depth == 0) {
            TextureCache::BandPlan::Piece piece;
            piece.begin = pieceStart;
            piece.end = i;
            piece.bounded = !closing && selfClosing && ShapeRows(text, lt, gt, piece.top, piece.bottom);
            pieces.push_back(piece);
            pieceStart = i;
        }
    }
    if (depth != 0) return {};
    if (pieceStart < end) pieces.push_back({pieceStart, end, false, 0, 0});
    return pieces;
}
}  // namespace

bool TextureCache::PlanBands(const std::string& text, int askW, int askH, BandPlan& plan) {
    SvgRoot root;
    // Bands need the root's content and every attribute read (made whole otherwise).
    if (!ReadRoot(text, root) || root.selfClosing || root.loose) return false;
    const bool hasW = root.hasW, hasH = root.hasH, plain = root.plain;
    const float width = root.width, height = root.height;
    const float* view = root.view;
    const bool hasView = root.hasView && view[2] > 0 && view[3] > 0;
    if ((!hasW || !hasH) && !hasView) return false;
    // The picture's own size, and its view stretched over it (the rasteriser's way when the
    // root says nothing of the view's aspect).
    const float imgW = hasW ? width : view[2], imgH = hasH ? height : view[3];
    if (!(imgW > 0) || !(imgH > 0)) return false;
    const float scale = askW > 0 && askH > 0
                            ? std::min(static_cast<float>(askW) / imgW, static_cast<float>(askH) / imgH)
                            : 1.0f;
    const float fw = std::ceil(imgW * scale), fh = std::ceil(imgH * scale);
    if (!(fw >= 1 && fh >= 1 && fw <= 16384 && fh <= 16384)) return false;
    plan.w = static_cast<int>(fw);
    plan.h = static_cast<int>(fh);
    plan.bands = 1;
    plan.rows = plan.h;
    plan.bodyBegin = root.close + 1;
    plan.bodyEnd = text.rfind("</svg>");
    if (!plain || !hasView || plan.bodyEnd == std::string::npos || plan.bodyEnd < plan.bodyBegin) return true;
    const double pixels = static_cast<double>(plan.w) * plan.h;
    if (pixels < kBandedPixels) return true;
    const int bands = static_cast<int>(
        std::min<double>({double(kMaxBands), std::ceil(pixels / kBandPixels), plan.h / 8.0}));
    if (bands < 2) return true;
    plan.rows = (plan.h + bands - 1) / bands;
    plan.bands = (plan.h + plan.rows - 1) / plan.rows;
    const float sx = imgW / view[2], sy = imgH / view[3];
    plan.ax = sx * scale;
    plan.ay = sy * scale;
    plan.e = -view[0] * plan.ax;
    plan.f = -view[1] * plan.ay;
    plan.flat = plan.bands >= 3 && OneRectOverView(text, plan.bodyBegin, plan.bodyEnd, view);
    plan.pieces = ReadPieces(text, plan.bodyBegin, plan.bodyEnd);
    return true;
}

void TextureCache::FillFlatRows(const BandPlan& plan, void* pixels, int pitch) {
    if (!plan.flat) return;
    auto* at = static_cast<Uint8*>(pixels);
    const Uint8* row = at + static_cast<size_t>(plan.rows - 1) * pitch;
    for (int y = plan.rows; y < (plan.bands - 1) * plan.rows; ++y)
        std::memcpy(at + static_cast<size_t>(y) * pitch, row, static_cast<size_t>(plan.w) * 4);
}

bool TextureCache::RasteriseBand(const std::string& text, const BandPlan& plan, int band, void* pixels,
                                 int pitch) {
    const int y0 = band * plan.rows, y1 = std::min(plan.h, y0 + plan.rows);
    if (y0 >= y1 || !pixels || plan.bands < 2) return false;
    // Rows around the band as well: the rasteriser fills each clear pixel's colour from its
    // neighbours above and below (never from the picture's first row, so two rows above).
    const int above = y0 == 0 ? 0 : 2, below = y1 < plan.h ? 1 : 0;
    const int rows = y1 - y0 + above + below;
    const std::string svg = BandText(text, plan, band);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return false;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, 0);
    SDL_RWclose(rw);
    bool ok = s && s->w == plan.w && s->h == rows;
    if (ok) {
        auto* dst = static_cast<Uint8*>(pixels) + static_cast<size_t>(y0) * pitch;
        const auto* src = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(above) * s->pitch;
        ok = SDL_ConvertPixels(plan.w, y1 - y0, s->format->format, src, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                               dst, pitch) == 0;
    }
    if (s) SDL_FreeSurface(s);
    return ok;
}

std::string TextureCache::BandText(const std::string& text, const BandPlan& plan, int band, bool all) {
    const int y0 = band * plan.rows, y1 = std::min(plan.h, y0 + plan.rows);
    const int above = y0 == 0 ? 0 : 2, below = y1 < plan.h ? 1 : 0;
    const int from = y0 - above, rows = y1 - y0 + above + below;
    // The same picture at scale 1 in a view of the band's rows: a root as large as the band, the
    // picture's own view and scale as one matrix, moved up by the rows before the band.
    char head[320];
    std::snprintf(
        head, sizeof head,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
        "<g transform=\"matrix(%.9g 0 0 %.9g %.9g %.9g)\">",
        plan.w, rows, plan.w, rows, plan.ax, plan.ay, plan.e, plan.f - from);
    std::string svg = head;
    if (all || plan.pieces.empty() || !(plan.ay > 0)) {
        svg.append(text, plan.bodyBegin, plan.bodyEnd - plan.bodyBegin);
    } else {
        // The band's rows in user units, a pixel wider each way.
        const float top = (static_cast<float>(from - 1) - plan.f) / plan.ay;
        const float bottom = (static_cast<float>(from + rows + 1) - plan.f) / plan.ay;
        for (const BandPlan::Piece& p : plan.pieces)
            if (!p.bounded || (p.bottom >= top && p.top <= bottom))
                svg.append(text, p.begin, p.end - p.begin);
    }
    svg += "</g></svg>";
    return svg;
}

SDL_Surface* TextureCache::RasteriseSvg(const void* bytes, size_t size, int w, int h) {
    std::string text(static_cast<const char*>(bytes), size);
    BandPlan plan;
    if (!PlanBands(text, w, h, plan) || plan.bands < 2) return RasteriseWhole(bytes, size, w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, plan.w, plan.h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; s && i < plan.bandsToMake(); ++i)
        if (!RasteriseBand(text, plan, plan.bandAt(i), s->pixels, s->pitch)) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
    if (s) FillFlatRows(plan, s->pixels, s->pitch);
    return s;
}

bool TextureCache::Job::Run(ArtDiskCache* disk, bool inBands) {
    SDL_Surface* s = nullptr;
    if (svg && bw > 0 && bh > 0) {
        size_t size = 0;
        void* bytes = SDL_LoadFile(FullPath(path).c_str(), &size);
        if (bytes) {
            digest = ArtDiskCache::Digest(bytes, size);
            if (disk) s = disk->Load(path, bw, bh, digest);
            fromDisk = s != nullptr;
            if (!s && inBands) {
                text.assign(static_cast<const char*>(bytes), size);
                if (PlanBands(text, bw, bh, plan) && plan.bands >= 2) {
                    SDL_free(bytes);
                    made[0] = NewBandedPicture(plan.w, plan.h);
                    if (!made[0]) {
                        error = SDL_GetError();
                        return false;
                    }
                    store = disk != nullptr;
                    bandsLeft = plan.bandsToMake();
                    return true;
                }
                text.clear();
            }
            if (!s) {
                s = RasteriseSvg(bytes, size, bw, bh);
                store = disk && s;
            }
            SDL_free(bytes);
        }
    } else {
        s = LoadSurface(path, bw, bh);
    }
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    made[0] = s;  // the variants are made from these once every job is done
    if (svg) {
        ReadyTexturePages(s->w, s->h);
        ReadyBakePages(shownW, shownH);
    }
    return false;
}

void TextureCache::Job::RunBand(int band) {
    if (!bandFailed && !RasteriseBand(text, plan, band, made[0]->pixels, made[0]->pitch) &&
        !bandFailed.exchange(true))
        error = SDL_GetError();  // by the first band that failed
    // A flat picture's middle rows, from the first band (no other band writes them).
    if (band == 0 && !bandFailed) FillFlatRows(plan, made[0]->pixels, made[0]->pitch);
    if (--bandsLeft == 0) {
        text = std::string();
        if (bandFailed) {
            FreePicture(made[0]);
            made[0] = nullptr;
            store = false;
        }
    }
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    Clear();
    StopWriter();
    DropReadyPages();
}

void TextureCache::StopWriter() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(writeMutex_);
        stopWriter_ = true;
    }
    writeWake_.notify_all();
    writer_.join();  // what is queued is written first
    stopWriter_ = false;
}

void TextureCache::UseDiskCache(const std::string& folder) {
    StopWriter();
    disk_ = folder.empty() ? nullptr : std::make_unique<ArtDiskCache>(folder);
}

void TextureCache::Clear() {
    for (auto& [key, e] : textures_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    textures_.clear();
    bytes_ = 0;
}

int TextureCache::Bucket(float pixels) {
    // Written as a negation so that NaN also ends up in the smallest bucket.
    if (!(pixels > 8.0f)) return 8;
    // Buckets run 8, 10, 13, 17, 22 and so on, so 12 pixels give 13. The last step can pass 4096,
    // hence the cap on return.
    float b = 8.0f;
    while (b < pixels && b < 4096.0f) b = std::ceil(b * 1.25f);
    return static_cast<int>(std::min(b, 4096.0f));
}

SDL_Surface* TextureCache::LoadSurface(const std::string& path, int w, int h) {
    std::string full = FullPath(path);
    if (IsSvg(path)) {
        size_t size = 0;
        void* bytes = SDL_LoadFile(full.c_str(), &size);
        if (!bytes) return nullptr;
        SDL_Surface* s = RasteriseSvg(bytes, size, w, h);
        SDL_free(bytes);
        return s;
    }
    SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = ToArgb(IMG_Load_RW(rw, 0));
    SDL_RWclose(rw);
    if (s && (s->w <= 0 || s->h <= 0)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    // A PNG asked for at another size is scaled here, so every variant has the asked size.
    if (s && w > 0 && h > 0 && (s->w != w || s->h != h)) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (scaled) {
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(s, nullptr, scaled, nullptr);
            SDL_FreeSurface(s);
            s = scaled;
        }
    }
    return s;
}

bool TextureCache::SvgHeaderSize(const std::string& text, float& w, float& h) {
    SvgRoot root;
    if (!ReadRoot(text, root)) return false;
    if ((!root.hasW || !root.hasH) && !root.hasView) return false;
    w = root.hasW ? root.width : root.view[2];
    h = root.hasH ? root.height : root.view[3];
    return w > 0 && h > 0;
}

Vec2 TextureCache::NaturalSize(const std::string& path) {
    auto it = natural_.find(path);
    if (it != natural_.end()) return it->second;
    Vec2 size{};
    if (!failed_.count(path)) {
        bool known = false;
        if (IsSvg(path)) {
            size_t n = 0;
            if (char* bytes = static_cast<char*>(SDL_LoadFile(FullPath(path).c_str(), &n))) {
                // The root element comes first; a few kilobytes hold it.
                std::string head(bytes, std::min<size_t>(n, 4096));
                SDL_free(bytes);
                float w = 0, h = 0;
                if (SvgHeaderSize(head, w, h)) {
                    size = {std::ceil(w) / 100.0f, std::ceil(h) / 100.0f};
                    known = true;
                }
            }
        }
        if (!known) {
            if (SDL_Surface* s = LoadSurface(path, 0, 0)) {
                float unit = IsSvg(path) ? 100.0f : 90.0f;
                size = {s->w / unit, s->h / unit};
                SDL_FreeSurface(s);
            } else {
                failed_.insert(path);
                Log::Warning("art not loaded: " + path + " (" + SDL_GetError() + ")");
            }
        }
    }
    natural_[path] = size;
    return size;
}

SDL_Texture* TextureCache::Get(const std::string& path, float pixelW, float pixelH, Variant v) {
    if (path.empty() || failed_.count(path)) return nullptr;
    // SVGs come in size buckets; PNGs at their own size (they do not get sharper).
    int bw = 0, bh = 0;
    if (IsSvg(path)) {
        bw = Bucket(std::fabs(pixelW));
        bh = Bucket(std::fabs(pixelH));
    }
    Key key{path, Packed(bw, v), bh};
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second.lastFrame = frame_;
        return it->second.tex;
    }
    Queue(path, bw, bh, v, pixelW, pixelH);
    if (batch_) return nullptr;
    Finish();
    it = textures_.find(key);
    return it != textures_.end() ? it->second.tex : nullptr;
}

void TextureCache::BeginBatch() { batch_ = true; }

bool TextureCache::EndBatch() {
    batch_ = false;
    if (jobs_.empty()) return false;
    Finish();
    return true;
}

void TextureCache::Queue(const std::string& path, int bw, int bh, Variant v, float shownW, float shownH) {
    for (Job& j : jobs_)
        if (j.path == path && j.bw == bw && j.bh == bh) {
            j.variants |= 1u << static_cast<int>(v);  // read by this thread only, once all is made
            return;
        }
    if (jobs_.empty()) batchStart_ = SDL_GetPerformanceCounter();
    {
        std::lock_guard<std::mutex> lock(poolMutex_);
        jobs_.emplace_back();
        Job& j = jobs_.back();
        j.path = path;
        j.bw = bw;
        j.bh = bh;
        j.svg = IsSvg(path);
        j.variants = 1u << static_cast<int>(v);
        j.shownW = static_cast<int>(std::min(std::fabs(shownW), 16384.0f));
        j.shownH = static_cast<int>(std::min(std::fabs(shownH), 16384.0f));
        if (j.svg) {
            tasks_.push_back({&j, -1});
            // A large picture will want a helper for each of its bands.
            const double pixels = static_cast<double>(bw) * bh;
            units_ += pixels < kBandedPixels ? 1
                                             : static_cast<size_t>(std::clamp(std::ceil(pixels / kBandPixels),
                                                                              1.0, double(kMaxBands)));
        }
    }
    poolWake_.notify_one();
    // In a batch, SVGs start at once on helper threads (as many as the pictures and their bands
    // want, up to the cores), while the frame goes on asking for the rest.
    // One core stays with this thread, which goes on preparing the frame (its text above all).
    const size_t cores = std::max(2u, std::thread::hardware_concurrency());
    while (batch_ && helpers_.size() < std::min<size_t>({units_, cores - 1, 16})) {
        SDL_Thread* t = SDL_CreateThread(
            [](void* self) {
                static_cast<TextureCache*>(self)->Work(false);
                return 0;
            },
            "art", this);
        if (!t) break;
        helpers_.push_back(t);
    }
}

void TextureCache::Work(bool caller) {
    std::unique_lock<std::mutex> lock(poolMutex_);
    for (;;) {
        // The caller (the drawing thread, whose the renderer is) files the pictures the helpers
        // have made while they make the rest; it makes pictures itself only when there is no
        // helper (a picture asked for outside a batch, or no thread to be had).
        const bool files = caller && !helpers_.empty();
        if (files) {
            auto ready =
                std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.done && !j.filed; });
            if (ready != jobs_.end()) {
                lock.unlock();
                FileJob(*ready);
                lock.lock();
                continue;
            }
        }
        if (!tasks_.empty() && !files) {
            // The longest piece of work first (a picture's pixels, a band's share of them; a
            // picture to be made in bands counts whole until planned, as its plan is quick and
            // gives every helper work): small pictures then fill the helpers' gaps at the end,
            // instead of the largest picture's last bands starting late.
            auto pick = tasks_.begin();
            for (auto it = tasks_.begin(); it != tasks_.end(); ++it)
                if (it->Pixels() > pick->Pixels()) pick = it;
            Task task = *pick;
            tasks_.erase(pick);
            ++running_;
            lock.unlock();
            bool bands = false;
            if (task.band < 0)
                bands = task.job->Run(disk_.get(), true);
            else
                task.job->RunBand(task.band);
            lock.lock();
            // A picture in bands: its bands join the work to do; this helper then puts the pages
            // of its texture (and baking) in place while the others make them. The picture is
            // done once its bands and its pages are.
            if (bands) {
                task.job->pending = task.job->plan.bandsToMake() + 1;
                for (int i = 0; i < task.job->plan.bandsToMake(); ++i)
                    tasks_.push_back({task.job, task.job->plan.bandAt(i)});
                poolWake_.notify_all();
                lock.unlock();
                ReadyTexturePages(task.job->plan.w, task.job->plan.h);
                ReadyBakePages(task.job->shownW, task.job->shownH);
                lock.lock();
            }
            if (task.band >= 0 || bands)
                task.job->done = --task.job->pending == 0;
            else
                task.job->done = true;
            --running_;
            poolWake_.notify_all();
            continue;
        }
        // Nothing to start: helpers wait for more until the batch is closed and all is made (a
        // job under way may still add its bands); so does the caller.
        if (tasks_.empty() && running_ == 0 && (caller || closing_)) return;
        poolWake_.wait(lock);
    }
}

void TextureCache::FileJob(Job& j) {
    j.filed = true;
    if (!j.made[0]) {
        failed_.insert(j.path);
        Log::Warning("art not loaded: " + j.path + " (" + j.error + ")");
        for (int v = 0; v < kVariants; ++v)
            if (j.variants & (1u << v)) textures_[{j.path, Packed(j.bw, static_cast<Variant>(v)), j.bh}] = {};
        return;
    }
    ++made_;
    if (j.fromDisk) ++madeFromDisk_;
    for (int v = 0; v < kVariants; ++v) {
        if (!(j.variants & (1u << v))) continue;
        SDL_Surface* s = j.made[0];
        if (v != 0) {
            s = SDL_DuplicateSurface(j.made[0]);
            if (s) Recolour(s, static_cast<Variant>(v));
        }
        File({j.path, Packed(j.bw, static_cast<Variant>(v)), j.bh}, s);
        if (s && v != 0) SDL_FreeSurface(s);
    }
    // The plain pixels go to the disk cache after this frame.
    if (j.store)
        WriteLater(j.path, j.bw, j.bh, j.digest, j.made[0]);
    else
        FreePicture(j.made[0]);
    j.made[0] = nullptr;
}

void TextureCache::Finish() {
    {
        std::lock_guard<std::mutex> lock(poolMutex_);
        closing_ = true;
    }
    poolWake_.notify_all();
    made_ = madeFromDisk_ = 0;
    Work(true);
    for (SDL_Thread* t : helpers_) SDL_WaitThread(t, nullptr);
    const size_t threads = helpers_.size() + 1;
    helpers_.clear();
    // PNGs (the image library's decoders set themselves up on first use) on this thread only.
    for (Job& j : jobs_)
        if (!j.svg) j.Run(nullptr, false);
    for (Job& j : jobs_)
        if (!j.filed) FileJob(j);
    const size_t made = made_, diskHits = madeFromDisk_;
    fromDisk_ += diskHits;
    rasterised_ += made - diskHits;
    {
        std::lock_guard<std::mutex> lock(poolMutex_);
        jobs_.clear();
        tasks_.clear();
        units_ = 0;
        closing_ = false;
    }
    if (made >= 8) {
        double ms = (SDL_GetPerformanceCounter() - batchStart_) * 1000.0 / SDL_GetPerformanceFrequency();
        Log::Debug("art: " + std::to_string(made) + " pictures made (" + std::to_string(diskHits) +
                   " from the disk cache) on " + std::to_string(threads) + " threads in " +
                   std::to_string(static_cast<int>(ms + 0.5)) + " ms");
    }
}

void TextureCache::File(const Key& key, SDL_Surface* s) {
    Entry e;
    e.lastFrame = frame_;
    if (s) {
        e.tex = SDL_CreateTextureFromSurface(renderer_, s);
        if (e.tex) {
            SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
            e.bytes = static_cast<size_t>(s->w) * s->h * 4;
        }
    }
    if (!e.tex) {
        failed_.insert(std::get<0>(key));
        Log::Warning("art not loaded: " + std::get<0>(key) + " (" + SDL_GetError() + ")");
    }
    auto [it, added] = textures_.try_emplace(key, e);
    if (!added) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        bytes_ -= it->second.bytes;
        it->second = e;
    }
    bytes_ += e.bytes;
}

void TextureCache::Drop(std::map<Key, Entry>::iterator it, BakeCache* baked) {
    if (it->second.tex) {
        if (baked) baked->DropSource(it->second.tex);
        SDL_DestroyTexture(it->second.tex);
    }
    bytes_ -= it->second.bytes;
    textures_.erase(it);
}

void TextureCache::DropUnused(BakeCache* baked, unsigned long forget) {
    DropReadyPages();  // what no texture or baking target took in the frame that made them
    for (auto it = textures_.begin(); it != textures_.end();) {
        auto here = it++;
        if (here->second.tex && frame_ - here->second.lastFrame > forget) Drop(here, baked);
    }
    if (bytes_ <= kBudget) return;
    std::vector<std::map<Key, Entry>::iterator> old;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.tex && it->second.lastFrame != frame_) old.push_back(it);
    std::sort(old.begin(), old.end(),
              [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (auto it : old) {
        if (bytes_ <= kBudget) break;
        Drop(it, baked);
    }
}

void TextureCache::WriteLater(const std::string& path, int w, int h, uint64_t digest, SDL_Surface* s) {
    {
        std::lock_guard<std::mutex> lock(writeMutex_);
        writes_.push_back({path, w, h, digest, s});
        if (!writer_.joinable()) writer_ = std::thread([this] { Writer(); });
    }
    writeWake_.notify_one();
}

void TextureCache::Writer() {
    std::unique_lock<std::mutex> lock(writeMutex_);
    for (;;) {
        writeWake_.wait(lock, [this] { return stopWriter_ || !writes_.empty(); });
        if (writes_.empty()) return;  // stopping, and all is written
        Write w = std::move(writes_.front());
        writes_.pop_front();
        lock.unlock();
        disk_->Store(w.path, w.w, w.h, w.digest, w.surface);
        FreePicture(w.surface);
        lock.lock();
    }
}

}  // namespace eng
