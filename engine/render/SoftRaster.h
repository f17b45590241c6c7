#pragma once
#include <SDL_rect.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Renderer;

namespace eng {

// ARGB8888 pixels of one surface the software path draws into, rows pitch pixels apart. Its own
// memory is taken without being cleared, so pages that are never drawn are never made resident;
// or it draws straight into pixels another owns (the window's surface), borrowed for a frame.
struct Plane {
    uint32_t* px = nullptr;
    int w = 0, h = 0, pitch = 0;

    void Make(int width, int height);
    // The plane becomes w x h pixels at pixels, rows pitchPixels apart, which it does not own.
    void Borrow(uint32_t* pixels, int width, int height, int pitchPixels);
    void Free() {
        own_.reset();
        px = nullptr;
        w = h = pitch = 0;
    }
    bool valid() const { return px != nullptr; }
    bool borrowed() const { return px && !own_; }
    uint32_t* At(int x, int y) { return px + static_cast<size_t>(y) * pitch + x; }
    // The memory the plane holds of its own.
    size_t bytes() const { return own_ ? static_cast<size_t>(w) * h * 4 : 0; }

private:
    std::unique_ptr<uint32_t[]> own_;
};

// Where a turned or skewed quad's pixels come from: its box is w x h pixels with its corner at
// (ox, oy) from the quad's anchor pixel, and a pixel whose centre p (from the anchor) has
// (s, t) = (is0 px + is1 py, it0 px + it1 py) in [0, 1)^2 takes the picture's texel at (s, t).
struct Turn {
    int ox = 0, oy = 0, w = 0, h = 0;
    float is0 = 0, is1 = 0, it0 = 0, it1 = 0;
};
// Pixels [x0, x1) of row y of a turned box over the w x h picture pixels; 0 where no texel is.
void TurnRow(const Turn& t, const uint32_t* pixels, int w, int h, int y, int x0, int x1, uint32_t* out);

// How a source meets the destination, as SDL's software blitter computes it (1:1 copies only).
enum class RasterBlend : uint8_t {
    None,   // d = s
    Blend,  // SDL_BLENDMODE_BLEND
    Add,    // SDL_BLENDMODE_ADD
    Mod,    // SDL_BLENDMODE_MOD
};

// The software renderer's per-pixel work done on our own pixel planes: fills and 1:1 copies with
// the blend modes, queued as operations and then run with the screen split into bands of rows,
// each band drawing every operation in order over its own rows on one of a few worker threads.
// Every operation reads and writes only the rows it covers (sources are pictures read whole, or
// planes read at the same pixel), so the bands never meet and the result is the one-at-a-time
// result. The kernels reproduce SDL's own arithmetic bit for bit; MatchesSdl checks that on the
// SDL in use, and where it does not hold the caller draws through SDL instead.
class SoftRaster {
public:
    SoftRaster();
    ~SoftRaster();
    SoftRaster(const SoftRaster&) = delete;
    SoftRaster& operator=(const SoftRaster&) = delete;

    // Whether these kernels compute what the software renderer r computes for 1:1 copies with
    // BLEND, ADD and MOD and for MOD fills (tried once on small pictures, then remembered).
    static bool MatchesSdl(SDL_Renderer* r);

    // rect (already clipped to dst) of dst set to argb (None) or multiplied by it (Mod; opaque:
    // each result is then added onto opaque black, its colour premultiplied by its alpha).
    void Fill(Plane& dst, const SDL_Rect& rect, uint32_t argb, RasterBlend mode, bool opaque = false);
    // src, a picture of srcPitch pixels a row whose pixel for (rect.x, rect.y) is src, copied
    // onto rect of dst (already clipped) with mode. The source must outlive the next Run.
    // mod (ARGB, all 255: none) tints the source first, each channel x * mod / 255.
    void Copy(Plane& dst, const SDL_Rect& rect, const uint32_t* src, int srcPitch, RasterBlend mode,
              uint32_t mod = 0xffffffffu);
    // A turned picture (the upright pw x ph one, resampled through turn, its box's corner at
    // window pixel (boxX, boxY)) onto rect of dst (already clipped, within the box), with Blend or
    // Add (on which the transparent pixels around the quad change nothing). Of the upright picture
    // only the part kept (in its pixels; transparent outside) is given: kept.w pixels a row, with a
    // transparent one after them.
    void CopyTurned(Plane& dst, const SDL_Rect& rect, const uint32_t* pixels, int pw, int ph,
                    const SDL_Rect& kept, const Turn& turn, int boxX, int boxY, RasterBlend mode,
                    uint32_t mod = 0xffffffffu);
    // The same rect of src onto dst (both of the same size); opaque as for Fill.
    void Compose(Plane& dst, const Plane& src, const SDL_Rect& rect, RasterBlend mode, bool opaque = false);
    // rect of src copied into dst (another layout; dst points at rect's first pixel), queued as the
    // last operation: dst must stay valid until the next Run.
    void CopyOut(const Plane& src, const SDL_Rect& rect, void* dst, int dstPitchBytes);

    // Draws everything queued, then forgets it.
    void Run();
    bool empty() const { return ops_.empty(); }
    // Threads that draw bands (the caller's included).
    int threads() const { return threads_; }

private:
    struct Op {
        uint32_t* dst;
        const uint32_t* src;  // null for fills
        int dstPitch, srcPitch;
        int x, y, w, h;
        uint32_t argb;  // a fill's colour; a copy's tint
        RasterBlend mode;
        bool opaque = false;  // a MOD whose result is added onto opaque black
        int turned = -1;      // index in turns_, for a turned copy
        // A BLEND copy whose rows were all set to this colour just before (a clear fill under
        // a backdrop that is not wholly opaque): blended onto the colour, the fill not drawn.
        bool overFill = false;
        uint32_t under = 0;
        // A turned copy also laid onto this plane (same size, same place), tinted by argb2.
        uint32_t* dst2 = nullptr;
        uint32_t argb2 = 0xffffffffu;
    };
    struct Turned {
        Turn turn;
        int pw, ph, boxX, boxY;
        SDL_Rect kept;
    };
    void RunBands();
    void WorkerLoop();
    void Take(uint32_t gen);
    void Band(int band);
    static void Lay(const Op& op, uint32_t* d, const uint32_t* s, uint32_t mod,
                    std::vector<uint32_t>& tinted);

    std::vector<Op> ops_;
    std::vector<Turned> turns_;
    size_t pixels_ = 0;  // queued pixel count, to decide whether splitting pays
    int threads_ = 1;
    int bandRows_ = 16;
    int top_ = 0, bottom_ = 0;  // rows touched by the queued operations
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    unsigned long generation_ = 0;
    bool quit_ = false;
    std::atomic<uint64_t> work_{0};  // run (32 bits) | its bands (16) | the next band to take (16)
    std::atomic<int> doneBands_{0};
    int bands_ = 0;
};

}  // namespace eng
