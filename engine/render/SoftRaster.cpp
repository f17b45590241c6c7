#include "engine/render/SoftRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// Below this many queued pixels the work is done on the calling thread (waking the workers
// costs more than it saves).
constexpr size_t kSplitPixels = 96 * 1024;
constexpr int kMaxThreads = 8;
constexpr int kBandRows = 16;
constexpr size_t kPixelsPerThread = 1u << 20;

// x / 255 rounded down, for x <= 65535 (what SDL's blitters compute with a division).
inline uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// --- One pixel at a time: the reference and the tails of rows. ---

// SDL's per-pixel alpha blend of 32-bit pixels: nothing for alpha 0, a plain copy for alpha 255,
// else each channel (s * a >> 8) + (d * (255 - a) >> 8), with 255 for a in place of the source's
// own alpha channel's factor.
inline uint32_t BlendPx(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t na = 255 - a;
    uint32_t out = (((s >> 24) * 255 >> 8) + (((d >> 24) & 255) * na >> 8)) << 24;
    out |= ((((s >> 16) & 255) * a >> 8) + (((d >> 16) & 255) * na >> 8)) << 16;
    out |= ((((s >> 8) & 255) * a >> 8) + (((d >> 8) & 255) * na >> 8)) << 8;
    out |= ((s & 255) * a >> 8) + ((d & 255) * na >> 8);
    return out;
}

// ADD: the source's colour premultiplied by its alpha (x * a / 255), added with saturation; the
// destination keeps its alpha.
inline uint32_t AddPx(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24, out = d & 0xff000000u;
    for (int sh = 0; sh < 24; sh += 8) {
        uint32_t v = Div255(((s >> sh) & 255) * a) + ((d >> sh) & 255);
        out |= std::min(v, 255u) << sh;
    }
    return out;
}

// MOD: d * s / 255 for each colour channel; the destination keeps its alpha.
inline uint32_t ModPx(uint32_t s, uint32_t d) {
    uint32_t out = d & 0xff000000u;
    for (int sh = 0; sh < 24; sh += 8) out |= Div255(((s >> sh) & 255) * ((d >> sh) & 255)) << sh;
    return out;
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-32639)), 7); }

inline __m128i BlendX4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i ff = _mm_set1_epi16(0x00ff);
    const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    __m128i a32 = _mm_srli_epi32(s, 24);
    __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    __m128i alo = _mm_unpacklo_epi32(a16, a16), ahi = _mm_unpackhi_epi32(a16, a16);
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    __m128i dlo = _mm_unpacklo_epi8(d, zero), dhi = _mm_unpackhi_epi8(d, zero);
    __m128i lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(slo, _mm_or_si128(alo, alphaLane)), 8),
                               _mm_srli_epi16(_mm_mullo_epi16(dlo, _mm_xor_si128(alo, ff)), 8));
    __m128i hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(shi, _mm_or_si128(ahi, alphaLane)), 8),
                               _mm_srli_epi16(_mm_mullo_epi16(dhi, _mm_xor_si128(ahi, ff)), 8));
    __m128i mixed = _mm_packus_epi16(lo, hi);
    __m128i none = _mm_cmpeq_epi32(a32, zero);
    __m128i full = _mm_cmpeq_epi32(a32, _mm_set1_epi32(255));
    mixed = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, mixed));
    return _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, mixed));
}

inline __m128i AddX4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set1_epi32(0x00ffffff);
    __m128i a32 = _mm_srli_epi32(s, 24);
    __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    __m128i alo = _mm_unpacklo_epi32(a16, a16), ahi = _mm_unpackhi_epi32(a16, a16);
    __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), alo));
    __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), ahi));
    __m128i pre = _mm_and_si128(_mm_packus_epi16(lo, hi), colour);
    return _mm_adds_epu8(d, pre);  // the premultiplied source has no alpha: d keeps its own
}

inline __m128i ModX4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)));
    __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    __m128i prod = _mm_packus_epi16(lo, hi);
    return _mm_or_si128(_mm_and_si128(alpha, d), _mm_andnot_si128(alpha, prod));
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define LAWN_RASTER_AVX2 1
// Eight pixels at a time where the processor has AVX2 (chosen at run time). The same integer
// steps as the SSE2 forms, and the same single-precision ones (no fused multiply-add).
#define AVX2_FN __attribute__((target("avx2")))
#include <immintrin.h>

AVX2_FN inline __m256i BlendX8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ff = _mm256_set1_epi16(0x00ff);
    const __m256i alphaLane = _mm256_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0);
    __m256i a32 = _mm256_srli_epi32(s, 24);
    __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
    __m256i alo = _mm256_unpacklo_epi32(a16, a16), ahi = _mm256_unpackhi_epi32(a16, a16);
    __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
    __m256i dlo = _mm256_unpacklo_epi8(d, zero), dhi = _mm256_unpackhi_epi8(d, zero);
    __m256i lo =
        _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(slo, _mm256_or_si256(alo, alphaLane)), 8),
                         _mm256_srli_epi16(_mm256_mullo_epi16(dlo, _mm256_xor_si256(alo, ff)), 8));
    __m256i hi =
        _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(shi, _mm256_or_si256(ahi, alphaLane)), 8),
                         _mm256_srli_epi16(_mm256_mullo_epi16(dhi, _mm256_xor_si256(ahi, ff)), 8));
    __m256i mixed = _mm256_packus_epi16(lo, hi);
    __m256i none = _mm256_cmpeq_epi32(a32, zero);
    __m256i full = _mm256_cmpeq_epi32(a32, _mm256_set1_epi32(255));
    mixed = _mm256_blendv_epi8(mixed, s, full);
    return _mm256_blendv_epi8(mixed, d, none);
}

AVX2_FN inline __m256i Div255x16(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(-32639)), 7);
}

AVX2_FN inline __m256i AddX8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i a32 = _mm256_srli_epi32(s, 24);
    __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
    __m256i alo = _mm256_unpacklo_epi32(a16, a16), ahi = _mm256_unpackhi_epi32(a16, a16);
    __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), alo));
    __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), ahi));
    __m256i pre = _mm256_and_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(0x00ffffff));
    return _mm256_adds_epu8(d, pre);
}

AVX2_FN inline __m256i ModX8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)));
    __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
    return _mm256_blendv_epi8(_mm256_packus_epi16(lo, hi), d,
                              _mm256_set1_epi32(static_cast<int>(0xff000000u)));
}

// The body of a row for n pixels from i, eight at a time; returns where it stopped.
AVX2_FN int BlendRow8(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(255);
    for (; i + 8 <= n; i += 8) {
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i a = _mm256_srli_epi32(sv, 24);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, opaque)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);
            continue;
        }
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), BlendX8(sv, dv));
    }
    return i;
}

AVX2_FN int BlendOverRow8(uint32_t* d, const uint32_t* s, uint32_t c, int n) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(255);
    const __m256i cv = _mm256_set1_epi32(static_cast<int>(c));
    for (; i + 8 <= n; i += 8) {
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i a = _mm256_srli_epi32(sv, 24);
        __m256i out;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1)
            out = cv;
        else if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, opaque)) == -1)
            out = sv;
        else
            out = BlendX8(sv, cv);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
    }
    return i;
}

AVX2_FN int AddRow8(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), AddX8(sv, dv));
    }
    return i;
}

AVX2_FN int ModRow8(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), ModX8(sv, dv));
    }
    return i;
}

AVX2_FN int FillModRow8(uint32_t* d, uint32_t c, int n) {
    int i = 0;
    __m256i cv = _mm256_set1_epi32(static_cast<int>(c));
    for (; i + 8 <= n; i += 8) {
        __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), ModX8(cv, dv));
    }
    return i;
}

// Indices into the part `kept` of the w x h picture (rows of kept.w) of pixels [x0, x1) of a turned
// row (none, or outside the part: `none`). For v = s * w >= 0, trunc(v) >= kept.x is v >= kept.x;
// where the part ends before the picture's right edge, min(trunc(v), w - 1) < kept.x + kept.w is
// v < kept.x + kept.w, which also gives s < 1; where it reaches the edge, s < 1 alone is the test.
// So the part is tested on the same products as the texel (the same for t and h).
template <bool sToEdge, bool tToEdge>
AVX2_FN int TurnIndicesOf8(const Turn& t, int w, int h, const SDL_Rect& kept, float py, int x0, int x1,
                           int none, int32_t* out) {
    const __m256 sy = _mm256_set1_ps(t.is1 * py), ty = _mm256_set1_ps(t.it1 * py);
    const __m256 is0 = _mm256_set1_ps(t.is0), it0 = _mm256_set1_ps(t.it0);
    const __m256 one = _mm256_set1_ps(1.0f), half = _mm256_set1_ps(0.5f);
    const __m256 wf = _mm256_set1_ps(static_cast<float>(w)), hf = _mm256_set1_ps(static_cast<float>(h));
    const __m256 sLo = _mm256_set1_ps(static_cast<float>(kept.x)),
                 tLo = _mm256_set1_ps(static_cast<float>(kept.y));
    const __m256 sHi = _mm256_set1_ps(static_cast<float>(kept.x + kept.w));
    const __m256 tHi = _mm256_set1_ps(static_cast<float>(kept.y + kept.h));
    const __m256i wMax = _mm256_set1_epi32(w - 1), hMax = _mm256_set1_epi32(h - 1);
    const __m256i kw = _mm256_set1_epi32(kept.w), origin = _mm256_set1_epi32(kept.y * kept.w + kept.x);
    const __m256i steps = _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0), nonev = _mm256_set1_epi32(none);
    int x = x0;
    for (; x + 8 <= x1; x += 8, out += 8) {
        __m256 px =
            _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(t.ox + x), steps)), half);
        __m256 s = _mm256_add_ps(_mm256_mul_ps(is0, px), sy), tc = _mm256_add_ps(_mm256_mul_ps(it0, px), ty);
        __m256 vs = _mm256_mul_ps(s, wf), vt = _mm256_mul_ps(tc, hf);
        // In the quad (0 <= s, t < 1; w, h >= 1, so s < 0 gives vs < 0) and in the part kept.
        __m256 sIn = sToEdge ? _mm256_cmp_ps(s, one, _CMP_LT_OQ) : _mm256_cmp_ps(vs, sHi, _CMP_LT_OQ);
        __m256 tIn = tToEdge ? _mm256_cmp_ps(tc, one, _CMP_LT_OQ) : _mm256_cmp_ps(vt, tHi, _CMP_LT_OQ);
        __m256 in = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(vs, sLo, _CMP_GE_OQ), _mm256_cmp_ps(vt, tLo, _CMP_GE_OQ)),
            _mm256_and_ps(sIn, tIn));
        __m256i sxv = _mm256_min_epi32(_mm256_cvttps_epi32(vs), wMax);
        __m256i syv = _mm256_min_epi32(_mm256_cvttps_epi32(vt), hMax);
        __m256i idx = _mm256_sub_epi32(_mm256_add_epi32(_mm256_mullo_epi32(syv, kw), sxv), origin);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                            _mm256_blendv_epi8(nonev, idx, _mm256_castps_si256(in)));
    }
    return x;
}

AVX2_FN int TurnIndices8(const Turn& t, int w, int h, const SDL_Rect& kept, float py, int x0, int x1,
                         int none, int32_t* out) {
    bool sEdge = kept.x + kept.w >= w, tEdge = kept.y + kept.h >= h;
    if (sEdge)
        return tEdge ? TurnIndicesOf8<true, true>(t, w, h, kept, py, x0, x1, none, out)
                     : TurnIndicesOf8<true, false>(t, w, h, kept, py, x0, x1, none, out);
    return tEdge ? TurnIndicesOf8<false, true>(t, w, h, kept, py, x0, x1, none, out)
                 : TurnIndicesOf8<false, false>(t, w, h, kept, py, x0, x1, none, out);
}

AVX2_FN int TintRow8(uint32_t* out, const uint32_t* s, int n, uint32_t mod) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i m = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(mod)), zero);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), m));
        __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), m));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void BlendRow(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
#if defined(LAWN_RASTER_AVX2)
    if (HasAvx2()) i = BlendRow8(d, s, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i a = _mm_srli_epi32(sv, 24);
        int none = _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero));
        if (none == 0xffff) continue;  // wholly transparent: nothing to do
        int full = _mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255)));
        if (full == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
            continue;
        }
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), BlendX4(sv, dv));
    }
#endif
    for (; i < n; ++i) d[i] = BlendPx(s[i], d[i]);
}

// d = s blended onto the opaque colour c (what a fill of c and then BlendRow give).
void BlendOverRow(uint32_t* d, const uint32_t* s, uint32_t c, int n) {
    int i = 0;
#if defined(LAWN_RASTER_AVX2)
    if (HasAvx2()) i = BlendOverRow8(d, s, c, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), cv = _mm_set1_epi32(static_cast<int>(c));
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i a = _mm_srli_epi32(sv, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), cv);
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), BlendX4(sv, cv));
    }
#endif
    for (; i < n; ++i) d[i] = BlendPx(s[i], c);
}

void AddRow(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
#if defined(LAWN_RASTER_AVX2)
    if (HasAvx2()) i = AddRow8(d, s, n);
#endif
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), AddX4(sv, dv));
    }
#endif
    for (; i < n; ++i) d[i] = AddPx(s[i], d[i]);
}

void ModRow(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
#if defined(LAWN_RASTER_AVX2)
    if (HasAvx2()) i = ModRow8(d, s, n);
#endif
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), ModX4(sv, dv));
    }
#endif
    for (; i < n; ++i) d[i] = ModPx(s[i], d[i]);
}

void FillModRow(uint32_t* d, uint32_t c, int n) {
    int i = 0;
#if defined(LAWN_RASTER_AVX2)
    if (HasAvx2()) i = FillModRow8(d, c, n);
#endif
#if defined(__SSE2__)
    __m128i cv = _mm_set1_epi32(static_cast<int>(c));
    for (; i + 4 <= n; i += 4) {
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), ModX4(cv, dv));
    }
#endif
    for (; i < n; ++i) d[i] = ModPx(c, d[i]);
}

void FillRow(uint32_t* d, uint32_t c, int n) { std::fill(d, d + n, c); }

// Each pixel of the row (just written, so still in the cache) added onto opaque black: its colour
// premultiplied by its alpha, and alpha 255. Opaque pixels stay as they are.
void AddOntoBlack(uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i black = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= n; i += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, black), black)) == 0xffff) continue;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), AddX4(v, black));
    }
#endif
    for (; i < n; ++i) d[i] = AddPx(d[i], 0xff000000u);
}

// out = s with every channel x * mod / 255 (what baking with a tint gives); out may be s.
void TintRow(uint32_t* out, const uint32_t* s, int n, uint32_t mod) {
    int i = 0;
#if defined(LAWN_RASTER_AVX2)
    if (HasAvx2()) i = TintRow8(out, s, n, mod);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mod)), zero);
    for (; i + 4 <= n; i += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), m));
        __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), m));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        uint32_t px = s[i], o = 0;
        for (int sh = 0; sh < 32; sh += 8) o |= Div255(((px >> sh) & 255) * ((mod >> sh) & 255)) << sh;
        out[i] = o;
    }
}

int ThreadCount() {
    if (const char* v = std::getenv("LAWN_RASTER_THREADS")) {
        int n = std::atoi(v);
        if (n >= 1) return std::min(n, 64);
    }
    unsigned hw = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(hw), 1, kMaxThreads);
}

}  // namespace

// Pixels [x0, x1) of row y of the turned box: the texel of the w x h picture under each pixel's
// centre, 0 (transparent) where the centre is outside the quad.
void TurnRow(const Turn& t, const uint32_t* pixels, int w, int h, int y, int x0, int x1, uint32_t* out) {
    float py = t.oy + y + 0.5f;
    int x = x0;
#if defined(__SSE2__)
    // Four pixels at a time, with the same single-precision steps as the loop below.
    const __m128 sy = _mm_set1_ps(t.is1 * py), ty = _mm_set1_ps(t.it1 * py);
    const __m128 is0 = _mm_set1_ps(t.is0), it0 = _mm_set1_ps(t.it0);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), half = _mm_set1_ps(0.5f);
    const __m128 wf = _mm_set1_ps(static_cast<float>(w)), hf = _mm_set1_ps(static_cast<float>(h));
    const __m128i wMax = _mm_set1_epi32(w - 1), hMax = _mm_set1_epi32(h - 1);
    const __m128i steps = _mm_set_epi32(3, 2, 1, 0);
    for (; x + 4 <= x1; x += 4, out += 4) {
        __m128 px = _mm_add_ps(_mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(t.ox + x), steps)), half);
        __m128 s = _mm_add_ps(_mm_mul_ps(is0, px), sy), tc = _mm_add_ps(_mm_mul_ps(it0, px), ty);
        __m128 in = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(s, zero), _mm_cmpge_ps(tc, zero)),
                               _mm_and_ps(_mm_cmplt_ps(s, one), _mm_cmplt_ps(tc, one)));
        int mask = _mm_movemask_ps(in);
        if (mask == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_setzero_si128());
            continue;
        }
        __m128i sxv = _mm_cvttps_epi32(_mm_mul_ps(s, wf)), syv = _mm_cvttps_epi32(_mm_mul_ps(tc, hf));
        // min(v, max) for values that are at least 0 where they are used.
        __m128i sxo = _mm_cmpgt_epi32(sxv, wMax), syo = _mm_cmpgt_epi32(syv, hMax);
        sxv = _mm_or_si128(_mm_and_si128(sxo, wMax), _mm_andnot_si128(sxo, sxv));
        syv = _mm_or_si128(_mm_and_si128(syo, hMax), _mm_andnot_si128(syo, syv));
        alignas(16) int32_t sxs[4], sys[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(sxs), sxv);
        _mm_store_si128(reinterpret_cast<__m128i*>(sys), syv);
        for (int k = 0; k < 4; ++k)
            out[k] = (mask >> k) & 1 ? pixels[static_cast<size_t>(sys[k]) * w + sxs[k]] : 0u;
    }
#endif
    for (; x < x1; ++x, ++out) {
        float px = t.ox + x + 0.5f;
        float sCoord = t.is0 * px + t.is1 * py, tCoord = t.it0 * px + t.it1 * py;
        if (sCoord < 0 || tCoord < 0 || sCoord >= 1 || tCoord >= 1) {
            *out = 0;
            continue;
        }
        int sx = std::min(w - 1, static_cast<int>(sCoord * w));
        int sy = std::min(h - 1, static_cast<int>(tCoord * h));
        *out = pixels[static_cast<size_t>(sy) * w + sx];
    }
}

// TurnRow over the part `kept` of the w x h picture (the rest is transparent), its pixels kept.w a
// row with a transparent one after the last (pixels[kept.w * kept.h] == 0): the indices first,
// then plain loads, which a processor runs side by side.
void TurnRowPadded(const Turn& t, const uint32_t* pixels, int w, int h, const SDL_Rect& kept, int y, int x0,
                   int x1, uint32_t* out) {
    thread_local std::vector<int32_t> idx;
    const int n = x1 - x0, none = kept.w * kept.h;
    if (idx.size() < static_cast<size_t>(n)) idx.resize(n);
    float py = t.oy + y + 0.5f;
    int x = x0;
    int32_t* ix = idx.data();
#if defined(LAWN_RASTER_AVX2)
    if (HasAvx2()) {
        x = TurnIndices8(t, w, h, kept, py, x0, x1, none, ix);
        ix += x - x0;
    }
#endif
    for (; x < x1; ++x, ++ix) {
        float px = t.ox + x + 0.5f;
        float sCoord = t.is0 * px + t.is1 * py, tCoord = t.it0 * px + t.it1 * py;
        if (sCoord < 0 || tCoord < 0 || sCoord >= 1 || tCoord >= 1) {
            *ix = none;
            continue;
        }
        int sx = std::min(w - 1, static_cast<int>(sCoord * w)) - kept.x;
        int sy = std::min(h - 1, static_cast<int>(tCoord * h)) - kept.y;
        bool inside = sx >= 0 && sy >= 0 && sx < kept.w && sy < kept.h;
        *ix = inside ? sy * kept.w + sx : none;
    }
    for (int i = 0; i < n; ++i) out[i] = pixels[idx[i]];
}

void Plane::Make(int width, int height) {
    if (own_ && w == width && h == height) return;
    w = pitch = std::max(0, width);
    h = std::max(0, height);
    own_.reset(w && h ? new uint32_t[static_cast<size_t>(w) * h] : nullptr);
    px = own_.get();
}

void Plane::Borrow(uint32_t* pixels, int width, int height, int pitchPixels) {
    own_.reset();
    px = pixels;
    w = width;
    h = height;
    pitch = pitchPixels;
}

SoftRaster::SoftRaster() : threads_(ThreadCount()) {}

SoftRaster::~SoftRaster() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void SoftRaster::Fill(Plane& dst, const SDL_Rect& r, uint32_t argb, RasterBlend mode, bool opaque) {
    if (r.w <= 0 || r.h <= 0) return;
    ops_.push_back({dst.px, nullptr, dst.pitch, 0, r.x, r.y, r.w, r.h, argb, mode});  // a fill
    ops_.back().opaque = opaque && mode == RasterBlend::Mod;
    pixels_ += static_cast<size_t>(r.w) * r.h;
}

void SoftRaster::Copy(Plane& dst, const SDL_Rect& r, const uint32_t* src, int srcPitch, RasterBlend mode,
                      uint32_t mod) {
    if (r.w <= 0 || r.h <= 0 || !src) return;
    bool overFill = false;
    uint32_t under = 0;
    if ((mode == RasterBlend::None || mode == RasterBlend::Blend) && !ops_.empty()) {
        // A fill just before that this copy wholly covers is never seen (the clear colour under
        // a backdrop): nothing between reads it. Under a BLEND copy of the same rect the copy
        // is blended onto the fill's colour instead, which is then not drawn.
        const Op& last = ops_.back();
        if (!last.src && last.mode != RasterBlend::Mod && last.dst == dst.px && last.x >= r.x &&
            last.y >= r.y && last.x + last.w <= r.x + r.w && last.y + last.h <= r.y + r.h &&
            (mode == RasterBlend::None ||
             (last.x == r.x && last.y == r.y && last.w == r.w && last.h == r.h))) {
            overFill = mode == RasterBlend::Blend;
            under = last.argb;
            pixels_ -= static_cast<size_t>(last.w) * last.h;
            ops_.pop_back();
        }
    }
    ops_.push_back({dst.px, src, dst.pitch, srcPitch, r.x, r.y, r.w, r.h, mod, mode});
    ops_.back().overFill = overFill;
    ops_.back().under = under;
    pixels_ += static_cast<size_t>(r.w) * r.h;
}

void SoftRaster::CopyTurned(Plane& dst, const SDL_Rect& r, const uint32_t* pixels, int pw, int ph,
                            const SDL_Rect& kept, const Turn& turn, int boxX, int boxY, RasterBlend mode,
                            uint32_t mod) {
    if (r.w <= 0 || r.h <= 0 || !pixels) return;
    if (!ops_.empty()) {
        // The same turned picture at the same place just before, onto another plane of the same
        // size (a lit item's coverage, and now its colour): one resampling for both.
        Op& last = ops_.back();
        if (last.turned >= 0 && !last.dst2 && last.src == pixels && last.dst != dst.px &&
            last.dstPitch == dst.pitch && last.mode == mode && last.x == r.x && last.y == r.y &&
            last.w == r.w && last.h == r.h) {
            const Turned& t = turns_[last.turned];
            const Turn& a = t.turn;
            if (t.pw == pw && t.ph == ph && t.boxX == boxX && t.boxY == boxY &&
                SDL_RectEquals(&t.kept, &kept) && a.ox == turn.ox && a.oy == turn.oy && a.w == turn.w &&
                a.h == turn.h && a.is0 == turn.is0 && a.is1 == turn.is1 && a.it0 == turn.it0 &&
                a.it1 == turn.it1) {
                last.dst2 = dst.px;
                last.argb2 = mod;
                pixels_ += static_cast<size_t>(r.w) * r.h;
                return;
            }
        }
    }
    Op op{dst.px, pixels, dst.pitch, kept.w, r.x, r.y, r.w, r.h, mod, mode};
    op.turned = static_cast<int>(turns_.size());
    turns_.push_back({turn, pw, ph, boxX, boxY, kept});
    ops_.push_back(op);
    pixels_ += static_cast<size_t>(r.w) * r.h;
}

void SoftRaster::Compose(Plane& dst, const Plane& src, const SDL_Rect& r, RasterBlend mode, bool opaque) {
    if (r.w <= 0 || r.h <= 0 || !src.px) return;
    const uint32_t* s = src.px + static_cast<size_t>(r.y) * src.pitch + r.x;
    Copy(dst, r, s, src.pitch, mode);
    if (opaque && mode == RasterBlend::Mod) ops_.back().opaque = true;
}

void SoftRaster::CopyOut(const Plane& src, const SDL_Rect& r, void* dst, int dstPitchBytes) {
    if (r.w <= 0 || r.h <= 0 || !src.px) return;
    // dst points at the pixel for (r.x, r.y); the operation wants the pixel for (0, 0).
    int pitch = dstPitchBytes / 4;
    uint32_t* origin = static_cast<uint32_t*>(dst) - static_cast<ptrdiff_t>(r.y) * pitch - r.x;
    const uint32_t* s = src.px + static_cast<size_t>(r.y) * src.pitch + r.x;
    ops_.push_back({origin, s, pitch, src.pitch, r.x, r.y, r.w, r.h, 0xffffffffu, RasterBlend::None});
    pixels_ += static_cast<size_t>(r.w) * r.h;
}

void SoftRaster::Run() {
    if (ops_.empty()) return;
    top_ = ops_[0].y;
    bottom_ = ops_[0].y + ops_[0].h;
    for (const Op& op : ops_) {
        top_ = std::min(top_, op.y);
        bottom_ = std::max(bottom_, op.y + op.h);
    }
    bandRows_ = std::max(kBandRows, (bottom_ - top_ + 0xfffe) / 0xffff);
    bands_ = (bottom_ - top_ + bandRows_ - 1) / bandRows_;
    if (threads_ <= 1 || pixels_ < kSplitPixels || bands_ < 2) {
        for (int band = 0; band < bands_; ++band) Band(band);
    } else {
        RunBands();
    }
    ops_.clear();
    turns_.clear();
    pixels_ = 0;
}

// The bands go to whoever takes them first: the caller and the workers awake. A worker that
// wakes late finds them taken (or the next run's, which it may help with); the caller waits only
// for bands being drawn, not for workers to come.
void SoftRaster::RunBands() {
    if (workers_.empty())
        for (int i = 1; i < threads_; ++i) workers_.emplace_back([this] { WorkerLoop(); });
    doneBands_.store(0, std::memory_order_relaxed);
    uint32_t gen;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        gen = static_cast<uint32_t>(++generation_);
        work_.store((uint64_t(gen) << 32) | (uint64_t(bands_) << 16), std::memory_order_release);
    }
    // About a million pixels a thread: a light frame wakes fewer workers (each one woken is one
    // more that the machine may put aside while it holds a band).
    int helpers = std::min(static_cast<int>(workers_.size()), static_cast<int>(pixels_ / kPixelsPerThread));
    for (int i = 0; i < helpers; ++i) wake_.notify_one();
    Take(gen);
    while (doneBands_.load(std::memory_order_acquire) < bands_) std::this_thread::yield();
}

void SoftRaster::WorkerLoop() {
    unsigned long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_) return;
            seen = generation_;
        }
        Take(static_cast<uint32_t>(seen));
    }
}

// Draws bands of run gen until none is left (or another run has begun).
void SoftRaster::Take(uint32_t gen) {
    for (;;) {
        uint64_t v = work_.load(std::memory_order_acquire);
        if (static_cast<uint32_t>(v >> 32) != gen) return;
        int bands = static_cast<int>((v >> 16) & 0xffff), next = static_cast<int>(v & 0xffff);
        if (next >= bands) return;
        if (!work_.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel)) continue;
        Band(next);
        doneBands_.fetch_add(1, std::memory_order_release);
    }
}

// One band: every operation over its rows, in order.
void SoftRaster::Band(int band) {
    thread_local std::vector<uint32_t> row, tinted;  // a source row resampled; tinted
    {
        int y0 = top_ + band * bandRows_, y1 = std::min(bottom_, y0 + bandRows_);
        for (const Op& op : ops_) {
            int from = std::max(y0, op.y), to = std::min(y1, op.y + op.h);
            for (int y = from; y < to; ++y) {
                uint32_t* d = op.dst + static_cast<size_t>(y) * op.dstPitch + op.x;
                if (!op.src) {
                    if (op.mode == RasterBlend::Mod)
                        FillModRow(d, op.argb, op.w);
                    else
                        FillRow(d, op.argb, op.w);
                    if (op.opaque) AddOntoBlack(d, op.w);
                    continue;
                }
                const uint32_t* s;
                if (op.turned >= 0) {
                    // The row resampled first (transparent outside the quad), then laid on.
                    const Turned& t = turns_[op.turned];
                    if (row.size() < static_cast<size_t>(op.w)) row.resize(op.w);
                    int x0 = op.x - t.boxX;
                    TurnRowPadded(t.turn, op.src, t.pw, t.ph, t.kept, y - t.boxY, x0, x0 + op.w, row.data());
                    s = row.data();
                } else {
                    s = op.src + static_cast<ptrdiff_t>(y - op.y) * op.srcPitch;
                }
                Lay(op, d, s, op.argb, tinted);
                if (op.opaque) AddOntoBlack(d, op.w);
                // The same row onto a second plane (a lit item's coverage, then its colour).
                if (op.dst2)
                    Lay(op, op.dst2 + static_cast<size_t>(y) * op.dstPitch + op.x, s, op.argb2, tinted);
            }
        }
    }
}

// One source row onto a destination row with the operation's blend, tinted by mod first.
void SoftRaster::Lay(const Op& op, uint32_t* d, const uint32_t* s, uint32_t mod,
                     std::vector<uint32_t>& tinted) {
    if (mod != 0xffffffffu) {
        if (op.mode == RasterBlend::None) {  // tinted straight into its place
            TintRow(d, s, op.w, mod);
            return;
        }
        if (tinted.size() < static_cast<size_t>(op.w)) tinted.resize(op.w);
        TintRow(tinted.data(), s, op.w, mod);
        s = tinted.data();
    }
    switch (op.mode) {
        case RasterBlend::None:
            std::memcpy(d, s, static_cast<size_t>(op.w) * 4);
            break;
        case RasterBlend::Blend:
            if (op.overFill)
                BlendOverRow(d, s, op.under, op.w);
            else
                BlendRow(d, s, op.w);
            break;
        case RasterBlend::Add:
            AddRow(d, s, op.w);
            break;
        case RasterBlend::Mod:
            ModRow(d, s, op.w);
            break;
    }
}

bool SoftRaster::MatchesSdl(SDL_Renderer* r) {
    static int known = -1;  // one SDL a process
    if (known >= 0) return known == 1;
    constexpr int kSide = 64, kCount = kSide * kSide;
    std::vector<uint32_t> src(kCount), dst(kCount), got(kCount);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    for (int i = 0; i < kCount; ++i) {
        uint32_t s = next(), a = s >> 24;
        if (i % 7 == 0) a = 0;
        if (i % 7 == 1) a = 255;
        src[i] = (a << 24) | (s & 0x00ffffffu);
        dst[i] = next();
        if (i % 5 == 0) dst[i] |= 0xff000000u;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_Texture* s = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_Texture* d = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
    bool ok = s && d;
    const SDL_BlendMode modes[3] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MOD};
    for (int m = 0; ok && m < 4; ++m) {
        ok = SDL_UpdateTexture(s, nullptr, src.data(), kSide * 4) == 0 &&
             SDL_UpdateTexture(d, nullptr, dst.data(), kSide * 4) == 0 && SDL_SetRenderTarget(r, d) == 0;
        if (!ok) break;
        const uint32_t fill = 0xff000000u | (src[3] & 0x00ffffffu);
        if (m < 3) {
            SDL_SetTextureBlendMode(s, modes[m]);
            SDL_SetTextureColorMod(s, 255, 255, 255);
            SDL_SetTextureAlphaMod(s, 255);
            SDL_RenderCopy(r, s, nullptr, nullptr);
        } else {
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_MOD);
            SDL_SetRenderDrawColor(r, (fill >> 16) & 255, (fill >> 8) & 255, fill & 255, 255);
            SDL_RenderFillRect(r, nullptr);
        }
        ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, got.data(), kSide * 4) == 0;
        std::vector<uint32_t> mine = dst;
        for (int row = 0; row < kSide; ++row) {
            uint32_t* line = mine.data() + row * kSide;
            const uint32_t* from = src.data() + row * kSide;
            if (m == 0) BlendRow(line, from, kSide);
            if (m == 1) AddRow(line, from, kSide);
            if (m == 2) ModRow(line, from, kSide);
            if (m == 3) FillModRow(line, fill, kSide);
        }
        ok = ok && mine == got;
    }
    SDL_SetRenderTarget(r, previous);
    if (s) SDL_DestroyTexture(s);
    if (d) SDL_DestroyTexture(d);
    known = ok ? 1 : 0;
    if (!ok) SDL_Log("software drawing: SDL's blending differs from the fast path's; drawing through SDL");
    return ok;
}

}  // namespace eng
