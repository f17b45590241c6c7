#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/base/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Thread;

namespace eng {

class ArtDiskCache;
class BakeCache;

// Textures of the art for one SDL renderer. SVGs are rasterised at about the pixel size they are
// shown at, rounded up to a size bucket (steps of 25 %), so a sprite stays crisp at any window
// size without re-rasterising for every small change of scale; PNGs are loaded as they are.
// Paths are relative to the assets folder, or absolute. A missing or broken file is logged once
// and then drawn as nothing.
//
// A frame's new pictures are made together: between BeginBatch and EndBatch a picture that is not
// in memory is queued (Get answers null) and an SVG starts at once on a helper thread (up to the
// cores); EndBatch helps with the rest and waits. Each is read from the disk cache when it holds
// it (see ArtDiskCache) and rasterised otherwise; the caller then asks again. The grey and silhouette
// variants are made from the same pixels. What the textures hold is kept within kBudget: past it, at the end
// of a frame, the pictures used longest ago that this frame did not use go; a picture unused for
// kForgetFrames drawn frames goes whatever the total.
class TextureCache {
public:
    enum class Variant { Normal, Gray, Silhouette };  // Gray: "_OpenGray"; Silhouette: white shape

    static constexpr size_t kBudget = 48u << 20;  // bytes of texture pixels (4 a pixel)
    static constexpr unsigned long kForgetFrames = 1000;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Texture for the picture shown about pixelW x pixelH on screen; null when it cannot be loaded
    // (or, in a batch, when it is queued).
    SDL_Texture* Get(const std::string& path, float pixelW, float pixelH, Variant v = Variant::Normal);
    // The picture's own size in world units (SVG: 100 user units a unit; PNG: 90 pixels a unit);
    // zero when it cannot be loaded. An SVG's is read from its root element's width and height
    // (else its viewBox), as the rasteriser reads them; only other forms are rasterised to learn it.
    Vec2 NaturalSize(const std::string& path);

    void BeginBatch();
    // Makes what the batch queued; true when it queued anything.
    bool EndBatch();

    // Rasterised pictures are also kept in (and read from) this folder; empty: none. Pictures
    // made before are written to the folder they were made for.
    void UseDiskCache(const std::string& folder);

    // A frame begins: what is used from now on counts as used in it.
    void NextFrame() { ++frame_; }
    // At the end of a frame: keeps the textures within the budget (see above). Pictures baked from
    // a texture that goes are let go of in baked (when given). forget: the frames a picture may
    // go unused (shorter once the scene shown has changed).
    void DropUnused(BakeCache* baked = nullptr, unsigned long forget = kForgetFrames);
    // Drops every texture (the window size changed, or the renderer goes away).
    void Clear();
    size_t size() const { return textures_.size(); }
    size_t bytes() const { return bytes_; }
    // Pictures (one for each picture and size, with its variants) made so far: read from the disk
    // cache, and rasterised (or decoded).
    size_t madeFromDisk() const { return fromDisk_; }
    size_t madeByRasterising() const { return rasterised_; }

    // Decodes a file to a new ARGB8888 surface (SVG rasterised at w x h when both > 0, else at
    // its own size); null on failure. Needs no renderer.
    static SDL_Surface* LoadSurface(const std::string& path, int w, int h);
    static int Bucket(float pixels);

    // Large SVGs are rasterised in horizontal bands, which helpers make side by side: each band
    // is the same picture in a view of its rows (with the picture's view and scale as one matrix),
    // so the joined bands are the picture, up to the rasteriser's rounding (the band's edges are
    // stepped from its first row). A picture of kBandedPixels pixels or more takes
    // ceil(pixels / kBandPixels) bands, kMaxBands at most, whatever the machine, so it comes out
    // the same on every machine and by every way it is made (at once, in a batch, from LoadSurface).
    // Smaller pictures are made whole: every band parses the whole text and flattens every shape
    // again, which for the menu's detailed pieces (600K-900K pixels, hundreds of shapes) cost as
    // much again as their pixels.
    static constexpr int kBandPixels = 256 * 1024;
    static constexpr int kBandedPixels = 1024 * 1024;
    static constexpr int kMaxBands = 16;
    struct BandPlan {
        int w = 0, h = 0;                    // the made size (as the rasteriser rounds it)
        int bands = 0, rows = 0;             // how many bands, and the rows of each (the last may have fewer)
        float ax = 1, ay = 1, e = 0, f = 0;  // user units to pixels: x * ax + e, y * ay + f
        size_t bodyBegin = 0, bodyEnd = 0;   // the root element's content in the text
        // The content is one flat rectangle over the whole view (a dimming sheet): every row
        // between the first band and the last is the first band's last row, and only those two
        // bands are rasterised (three bands at least).
        bool flat = false;
        // The content's top-level elements, in order, with the rows (in user units) a shape can
        // ink: a band is given only the elements that can reach its rows (a shape wholly above
        // or below it adds nothing to its pixels, yet costs its parsing and a walk of every row).
        // Anything this does not work out (groups, transforms, relative path steps...) is
        // unbounded and goes to every band.
        struct Piece {
            size_t begin = 0, end = 0;
            bool bounded = false;
            float top = 0, bottom = 0;
        };
        std::vector<Piece> pieces;
        int bandsToMake() const { return flat ? 2 : bands; }
        int bandAt(int i) const { return flat && i == 1 ? bands - 1 : i; }  // i < bandsToMake()
    };
    // Copies the first band's last row over the rows a flat plan does not rasterise.
    static void FillFlatRows(const BandPlan& plan, void* pixels, int pitch);
    // The made size of an SVG's text at the asked size, and its bands (1: made whole, being
    // small or having a root element whose placement this does not work out); false when the
    // root element does not say the picture's size, has no content ("<svg .../>") or holds
    // anything SvgHeaderSize skips (a stray '/', a name without a value).
    static bool PlanBands(const std::string& text, int askW, int askH, BandPlan& plan);
    // Makes one band (of a plan of two or more) into its rows of ARGB8888 pixels of the plan's size.
    static bool RasteriseBand(const std::string& text, const BandPlan& plan, int band, void* pixels,
                              int pitch);
    // The text a band is rasterised from (the elements that can reach its rows under a root of
    // the band's size); every element when all is true.
    static std::string BandText(const std::string& text, const BandPlan& plan, int band, bool all = false);
    // An SVG rasterised (in bands when large, one after the other), or null.
    static SDL_Surface* RasteriseSvg(const void* bytes, size_t size, int w, int h);
    // The width and height an SVG's text gives its root element (in pixels, as the rasteriser
    // reads them at 96 dpi): width/height (plain numbers or "px"), else the viewBox's. False when
    // it says otherwise (other units, no size at all, not an SVG). The root is the first "<svg"
    // outside a comment, as for PlanBands, which reads it the same way.
    static bool SvgHeaderSize(const std::string& text, float& w, float& h);

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        size_t bytes = 0;
        unsigned long lastFrame = 0;
    };
    using Key = std::tuple<std::string, int, int>;  // path, bucket width * 4 + variant, bucket height
    // One picture at one size to make; the variants asked of it are made from its plain pixels.
    struct Job {
        std::string path;
        int bw = 0, bh = 0;
        int shownW = 0, shownH = 0;  // the pixels it is first shown at
        bool svg = false;
        unsigned variants = 0;      // a bit for each Variant asked for (read once the job is done)
        SDL_Surface* made[1] = {};  // the plain pixels
        std::string error;
        uint64_t digest = 0;  // of the SVG's bytes
        bool fromDisk = false;
        bool store = false;  // rasterised with a disk cache in use: written to it later
        // A large picture made in bands: its text, its plan, the bands not yet made.
        std::string text;
        BandPlan plan;
        std::atomic<int> bandsLeft{0};
        std::atomic<bool> bandFailed{false};
        int pending = 0;     // a picture in bands: its bands and its pages not yet made (poolMutex_)
        bool done = false;   // made (or failed), ready to be filed (poolMutex_)
        bool filed = false;  // its textures made (the drawing thread's)
        // Reads the pixels from the disk cache, else rasterises (or decodes) them; a large SVG
        // only plans its bands (true: RunBand makes them, on any thread).
        bool Run(ArtDiskCache* disk, bool inBands);
        void RunBand(int band);
        double Pixels() const { return static_cast<double>(bw) * bh; }
    };
    // A piece of work for the helpers: a job's first step (band -1), or one band of a job.
    struct Task {
        Job* job;
        int band;
        // About how long it takes: the pixels it makes (a picture not yet planned counts whole).
        double Pixels() const {
            return band < 0 ? job->Pixels() : static_cast<double>(job->plan.w) * job->plan.rows;
        }
    };

    // Adds a picture to make (in a batch, starting a helper thread for an SVG).
    void Queue(const std::string& path, int bw, int bh, Variant v, float shownW, float shownH);
    // Runs queued SVG jobs; a helper waits for more until the batch closes. The caller files the
    // jobs the helpers have done (it runs jobs itself only when there is no helper) and leaves
    // once nothing is left to run.
    void Work(bool caller);
    // Makes what is queued (filing what the helpers have made while they make the rest, or
    // making it when there is no helper) and files the textures.
    void Finish();
    // Makes the textures of a job that is done (or logs its failure), and lets go of its pixels.
    void FileJob(Job& j);
    void File(const Key& key, SDL_Surface* s);
    static void FreePicture(SDL_Surface* s);
    void Drop(std::map<Key, Entry>::iterator it, BakeCache* baked);
    // Writes rasterised pictures to the disk cache after the frame that needed them.
    void WriteLater(const std::string& path, int w, int h, uint64_t digest, SDL_Surface* s);
    void Writer();
    void StopWriter();

    SDL_Renderer* renderer_;
    std::map<Key, Entry> textures_;
    std::map<std::string, Vec2> natural_;
    std::set<std::string> failed_;
    bool batch_ = false;
    std::deque<Job> jobs_;  // queued pictures; a deque, so helpers hold on to theirs as more come
    std::mutex poolMutex_;  // guards jobs_ (its length), tasks_, running_, units_ and closing_
    std::condition_variable poolWake_;
    std::deque<Task> tasks_;  // SVG work not yet started; a job's bands go first
    size_t running_ = 0;      // tasks being worked on
    size_t units_ = 0;        // about how many tasks the batch's SVGs will need (helpers to start)
    bool closing_ = false;    // the batch is being finished: helpers leave once nothing is left
    // SDL's own threads: SDL keeps per-thread state (its error text) that only its threads free.
    std::vector<SDL_Thread*> helpers_;
    uint64_t batchStart_ = 0;
    unsigned long frame_ = 0;
    size_t bytes_ = 0;
    size_t fromDisk_ = 0, rasterised_ = 0;
    size_t made_ = 0, madeFromDisk_ = 0;  // in the batch being finished

    std::unique_ptr<ArtDiskCache> disk_;
    struct Write {
        std::string path;
        int w, h;
        uint64_t digest;
        SDL_Surface* surface;
    };
    std::mutex writeMutex_;
    std::condition_variable writeWake_;
    std::deque<Write> writes_;
    bool stopWriter_ = false;
    std::thread writer_;
};

}  // namespace eng
