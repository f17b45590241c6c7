#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Memory.h"
#include "engine/render/FontCache.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlHelpers.h"
#include "engine/render/SpriteMask.h"

namespace eng {

using sdl::ToByte;
using sdl::Unite;

SdlBackend::SdlBackend(SDL_Renderer* renderer, bool raster)
    : textures_(renderer),
      painter_(renderer, raster),
      text_(renderer),
      light_(painter_),
      masks_(painter_, textures_) {
    const char* log = std::getenv("LAWN_MEM_LOG");
    memLog_ = log && *log && *log != '0';
}

size_t SdlBackend::softCacheSize() const { return painter_.baked().size(); }

bool SdlBackend::Prepare(const DrawItem& item, const RenderSystem& rs, PreparedItem& p) {
    const View& v = view_;
    const Affine2& view = item.screenSpace ? v.screen : v.world;
    Affine2 toScreen = view * item.matrix;
    float scale = std::sqrt(std::fabs(item.matrix.Determinant()));
    float fx = item.flipX ? -1.0f : 1.0f, fy = item.flipY ? -1.0f : 1.0f;
    Affine2 local;  // picture (u, v) -> item's local units
    p.item = &item;
    p.tex = p.coverTex = p.fogTex = nullptr;
    p.masks.clear();
    Color c = item.color * item.material.color;
    if (c.a <= 0.0f) return false;
    if (!item.text.empty()) {
        // Text is rasterised at the size it is shown, and placed in its box in local units.
        float pxPerRef = (item.screenSpace ? v.refPx : v.worldPx / 90.0f) * scale;
        float tw = 0, th = 0;
        p.tex = text_.Get(item, pxPerRef, tw, th);
        if (!p.tex || tw <= 0 || th <= 0 || pxPerRef <= 0) return false;
        float unitPx = (item.screenSpace ? v.refPx : v.worldPx) * scale;  // window px per local unit
        float lw = tw / unitPx, lh = th / unitPx;
        Vec2 box = item.sprite.size, piv = item.sprite.pivot;
        float bx0 = -piv.x * box.x, bx1 = (1 - piv.x) * box.x;
        float by0 = -piv.y * box.y, by1 = (1 - piv.y) * box.y;
        float x0 = item.textAlign < 0 ? bx0 : item.textAlign > 0 ? bx1 - lw : (bx0 + bx1 - lw) * 0.5f;
        float y0 = (by0 + by1 - lh) * 0.5f;
        local = {lw, 0, 0, -lh, x0, y0 + lh};
        p.coverTex = p.tex;
    } else {
        if (item.sprite.path.empty()) return false;
        Vec2 size = item.sprite.size;
        if (size.x == 0 || size.y == 0) {
            // Size 0: the picture's own size (UI images in reference pixels at 100 user units... the
            // same picture then reads 0.9 reference pixels per user unit).
            Vec2 n = textures_.NaturalSize(item.sprite.path);
            if (item.screenSpace) n = n * 90.0f;
            if (size.x == 0) size.x = n.x;
            if (size.y == 0) size.y = n.y;
        }
        Vec2 piv = item.sprite.pivot;
        float x0 = -piv.x * size.x, x1 = (1 - piv.x) * size.x;
        float y0 = -piv.y * size.y, y1 = (1 - piv.y) * size.y;
        local = {fx * (x1 - x0), 0, 0, -fy * (y1 - y0), fx * x0, fy * y1};
    }
    p.uvToScreen = toScreen * local;
    const Affine2& m = p.uvToScreen;
    float pw = std::sqrt(m.a * m.a + m.b * m.b), ph = std::sqrt(m.c * m.c + m.d * m.d);
    if (pw < 0.01f || ph < 0.01f) return false;
    // Window bounds of the quad; what lies wholly outside the window is not drawn (nor rasterised).
    const int width = painter_.width(), height = painter_.height();
    Vec2 q[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({0, 1}), m.Apply({1, 1})};
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const Vec2& pt : q) {
        minX = std::min(minX, pt.x);
        maxX = std::max(maxX, pt.x);
        minY = std::min(minY, pt.y);
        maxY = std::max(maxY, pt.y);
    }
    if (!(maxX > -1.0f && maxY > -1.0f && minX < width + 1.0f && minY < height + 1.0f)) return false;
    int bx0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    int by0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    int bx1 = std::min(width, static_cast<int>(std::ceil(maxX)) + 1);
    int by1 = std::min(height, static_cast<int>(std::ceil(maxY)) + 1);
    if (bx1 <= bx0 || by1 <= by0) return false;  // off screen
    p.bounds = {bx0, by0, bx1 - bx0, by1 - by0};
    if (item.text.empty()) {
        const std::string& path = item.sprite.path;
        auto variant = item.material.openGray ? TextureCache::Variant::Gray : TextureCache::Variant::Normal;
        // Every picture the item needs is asked for before any is missed (a batch queues them all).
        p.tex = textures_.Get(path, pw, ph, variant);
        p.coverTex = item.material.openGray ? textures_.Get(path, pw, ph) : p.tex;
        if (item.material.fogIntensity > 0)
            p.fogTex = textures_.Get(path, pw, ph, TextureCache::Variant::Silhouette);
        if (!p.tex) return false;
    }
    if (!p.coverTex) p.coverTex = p.tex;
    float b = item.material.brightness;
    p.colour = item.text.empty() ? Color{c.r * b, c.g * b, c.b * b, c.a} : Color{b, b, b, c.a};
    p.alpha = c.a;
    if (item.maskInteraction != MaskInteraction::None)
        for (const SpriteMask* mask : rs.masks())
            if (mask->Affects(item.sortingOrder) && !mask->sprite().empty()) p.masks.push_back(mask);
    return true;
}

namespace {
// Items [begin, end) as they are drawn: each run of masked items with the same interaction and
// masks as one batch, batch(i, j), every other item alone, single(i); an item to be seen inside
// masks when no mask is in range shows nothing and is passed over.
template <class Batch, class Single>
void ForEachDrawn(const std::vector<PreparedItem>& items, size_t begin, size_t end, Batch&& batch,
                  Single&& single) {
    size_t i = begin;
    while (i < end) {
        const PreparedItem& p = items[i];
        MaskInteraction mi = p.item->maskInteraction;
        if (mi != MaskInteraction::None && !p.masks.empty()) {
            size_t j = i + 1;
            while (j < end && items[j].item->maskInteraction == mi && items[j].masks == p.masks) ++j;
            batch(i, j);
            i = j;
            continue;
        }
        if (mi != MaskInteraction::VisibleInsideMask) single(i);
        ++i;
    }
}
}  // namespace

void SdlBackend::DrawRun(const std::vector<PreparedItem>& items, size_t begin, size_t end, bool pair,
                         const RenderSystem& rs) {
    ForEachDrawn(
        items, begin, end,
        [&](size_t i, size_t j) { masks_.DrawBatch(items, i, j, pair, view_, rs.fogColor()); },
        [&](size_t i) {
            const PreparedItem& p = items[i];
            if (pair) {
                painter_.SetTarget(Target::LitCoverage);
                painter_.DrawInk(p, Ink::Coverage, rs.fogColor());
                painter_.SetTarget(Target::LitColour);
                painter_.DrawInk(p, Ink::Colour, rs.fogColor());
            } else {
                painter_.SetTarget(Target::Output);
                painter_.DrawInk(p, Ink::Colour, rs.fogColor());
            }
        });
}

void SdlBackend::CoverRun(const std::vector<PreparedItem>& items, size_t begin, size_t end) {
    // What each draw may change: an item's bounds, a masked batch's box (its composes cover the
    // union of its items' bounds, and leave the pair's planes as they were between its items).
    runBoxes_.clear();
    ForEachDrawn(
        items, begin, end,
        [&](size_t i, size_t j) {
            SDL_Rect box{};
            for (size_t k = i; k < j; ++k) Unite(box, items[k].bounds);
            runBoxes_.push_back(box);
        },
        [&](size_t i) { runBoxes_.push_back(items[i].bounds); });
    cover_.Build(runBoxes_.data(), runBoxes_.size(), coverRects_);
}

void SdlBackend::Resize(int w, int h) {
    painter_.baked().Clear();
    textures_.Clear();
    text_.Clear();
    painter_.SetOutputSize(w, h);
}

void SdlBackend::Draw(const DrawList& list, RenderSystem& rs, FrameDamage* damage) {
    SDL_Renderer* renderer = painter_.renderer();
    painter_.baked().NextFrame();
    text_.NextFrame();
    textures_.NextFrame();
    SDL_Texture* output = SDL_GetRenderTarget(renderer);
    int w = 0, h = 0;
    if (output)
        SDL_QueryTexture(output, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w != painter_.width() || h != painter_.height()) Resize(w, h);
    rs.SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    if (w <= 0 || h <= 0) return;
    view_ = View::For(w, h);

    painter_.BeginFrame(output);
    // The prepared items live on across frames (with their mask lists' capacity).
    size_t nWorld = 0, nUi = 0;
    SDL_Rect maskedBox{}, worldBox{};
    bool anyLit = false, allLit = true;
    auto prepareAll = [&] {
        nWorld = nUi = 0;
        maskedBox = worldBox = SDL_Rect{};
        anyLit = false;
        allLit = true;
        // Pictures first, text after: a frame's new pictures are then all under way on the
        // helpers while the text is laid out (text takes its slot now, and is prepared below).
        textSlots_.clear();
        for (const DrawItem& item : list.items()) {
            std::vector<PreparedItem>& into = item.screenSpace ? ui_ : world_;
            size_t& n = item.screenSpace ? nUi : nWorld;
            if (into.size() <= n) into.emplace_back();
            PreparedItem& p = into[n];
            if (!item.text.empty()) {
                p.item = &item;
                textSlots_.emplace_back(item.screenSpace, n++);
                continue;
            }
            if (Prepare(item, rs, p)) ++n;
        }
        bool dropped = false;
        for (auto [screen, slot] : textSlots_) {
            PreparedItem& p = (screen ? ui_ : world_)[slot];
            if (!Prepare(*p.item, rs, p)) {
                p.item = nullptr;
                dropped = true;
            }
        }
        if (dropped) {
            // Text that draws nothing gives up its slot; the rest keep their order.
            auto squeeze = [](std::vector<PreparedItem>& v, size_t& n) {
                size_t kept = 0;
                for (size_t i = 0; i < n; ++i)
                    if (v[i].item) {
                        if (kept != i) std::swap(v[kept], v[i]);
                        ++kept;
                    }
                n = kept;
            };
            squeeze(world_, nWorld);
            squeeze(ui_, nUi);
        }
        for (size_t i = 0; i < nWorld + nUi; ++i) {
            const PreparedItem& p = i < nWorld ? world_[i] : ui_[i - nWorld];
            if (!p.masks.empty()) Unite(maskedBox, p.bounds);
            if (i < nWorld) {
                Unite(worldBox, p.bounds);
                anyLit = anyLit || p.item->receivesLight;
                allLit = allLit && p.item->receivesLight;
            }
        }
    };
    // Pictures this frame shows for the first time are made together (in parallel), then the
    // items are prepared again with them.
    textures_.BeginBatch();
    prepareAll();
    if (textures_.EndBatch()) prepareAll();
    masks_.BeginFrame(maskedBox);
    const std::vector<PreparedItem>& world = world_;
    SDL_Texture* out = painter_.output();

    // The software renderer's window keeps last frame's pixels: only what changed is drawn again.
    SDL_Rect redraw{0, 0, w, h};
    bool partial = false;
    if (damage && painter_.software() && !out) {
        // A new surface (the window resized or made full-screen) holds nothing of the last frame.
        if (!painter_.outputKept()) damage->Reset();
        damage->Begin(w, h);
        for (size_t i = 0; i < nWorld; ++i)
            damage->Add(damage->itemDigest(world_[i].item - list.items().data()), world_[i].bounds);
        for (size_t i = 0; i < nUi; ++i)
            damage->Add(damage->itemDigest(ui_[i].item - list.items().data()), ui_[i].bounds);
        partial = damage->Finish(redraw);
    } else if (damage) {
        damage->Reset();
    }
    Color cc = rs.clearColor();
    SDL_Color clear{ToByte(cc.r), ToByte(cc.g), ToByte(cc.b), 255};
    if (partial) painter_.SetClip(&redraw);
    // The light map first: the clear fill then comes straight before the world's first item,
    // and an opaque backdrop that covers it (on planes) spares it.
    bool lighting = rs.LightingActive() && anyLit && light_.Build(rs, view_);
    if (partial)
        painter_.FillRects(Target::Output, &redraw, 1, clear, SDL_BLENDMODE_NONE);
    else
        painter_.FillRects(Target::Output, nullptr, 0, clear, SDL_BLENDMODE_NONE);
    if (!lighting) {
        DrawRun(world, 0, nWorld, false, rs);
    } else if (allLit) {
        // The common case: everything is lit, so the light map multiplies the whole world layer.
        DrawRun(world, 0, nWorld, false, rs);
        // Beyond the world's items the output is the clear colour; when that is black the light
        // cannot change it (accelerated renderers: the software path keeps its full pass).
        // On planes too: MOD keeps black black, pixel for pixel.
        bool black = clear.r == 0 && clear.g == 0 && clear.b == 0;
        bool cut = black && (!painter_.software() || painter_.raster());
        light_.Apply(Target::Output, cut ? worldBox : SDL_Rect{0, 0, w, h});
    } else {
        // Lit runs are gathered as coverage and colour, then laid over what is below:
        //   output = output * coverage + colour * light
        // (only over the run's own bounds: elsewhere coverage is 1 and colour 0).
        const Target litCov = Target::LitCoverage, litCol = Target::LitColour;
        bool ready = painter_.Ready(litCov) && painter_.Ready(litCol);
        size_t i = 0;
        while (i < nWorld) {
            bool lit = world[i].item->receivesLight;
            size_t j = i + 1;
            SDL_Rect box = world[i].bounds;
            while (j < nWorld && world[j].item->receivesLight == lit) Unite(box, world[j++].bounds);
            if (lit && i == 0 && painter_.raster() && clear.r == 0 && clear.g == 0 && clear.b == 0) {
                // The first run lies on the clear colour alone. Black times the coverage stays
                // black, and the colour target would get just what drawing onto the black output
                // gives, so on planes the run is drawn there and lit in place: the same pixels,
                // without the two targets (a yard's backdrop makes this run the whole window).
                // Composed, the run's colour would be added onto the black output, premultiplied
                // by its alpha (which translucent pictures lower from the clear's 255), and leave
                // the clear's alpha: lighting in place ends the same way.
                DrawRun(world, i, j, false, rs);
                light_.Apply(Target::Output, box, true);
            } else if (!lit || !ready) {
                DrawRun(world, i, j, false, rs);
            } else {
                // On planes, only over the cover of what the run's items draw (the same pixels:
                // elsewhere in the box the coverage stays 1 and the colour 0); a run whose items
                // stand apart between the lamps' glows no longer fills, composes and lights the
                // whole box it spans. Through SDL and on accelerated renderers, the box.
                const SDL_Rect* over = &box;
                int n = 1;
                if (painter_.raster()) {
                    CoverRun(world, i, j);
                    over = coverRects_.data();
                    n = static_cast<int>(coverRects_.size());
                }
                const SDL_Color white{255, 255, 255, 255}, black{0, 0, 0, 255};
                if (n == 0) {  // nothing of the run draws (inside-only items with no mask in range)
                    i = j;
                    continue;
                }
                painter_.FillRects(litCov, over, n, white, SDL_BLENDMODE_NONE);
                painter_.FillRects(litCol, over, n, black, SDL_BLENDMODE_NONE);
                DrawRun(world, i, j, true, rs);
                for (int k = 0; k < n; ++k)
                    painter_.Compose(Target::Output, litCov, over[k], SDL_BLENDMODE_MOD);
                light_.Apply(litCol, over, n);
                for (int k = 0; k < n; ++k)
                    painter_.Compose(Target::Output, litCol, over[k], SDL_BLENDMODE_ADD);
            }
            i = j;
        }
    }
    DrawRun(ui_, 0, nUi, false, rs);
    painter_.SetTarget(Target::Output);
    painter_.Flush();
    if (partial) painter_.SetClip(nullptr);
    painter_.EndFrame(redraw);
    lastBox_ = redraw;
    lastPartial_ = partial;

    // Settled after a scene change: what none of the new scene's frames drew goes now.
    const bool sweep = sweepIn_ > 0 && --sweepIn_ == 0;
    constexpr unsigned long settled = kSceneSettleFrames - 1;
    size_t before = textures_.bytes() + painter_.keptBytes();
    text_.DropUnused(painter_.baked());
    if (sweep) FontCache::Get().CloseSizesUnusedSince(fontMark_);
    textures_.DropUnused(&painter_.baked(), sweep ? settled : TextureCache::kForgetFrames);
    painter_.baked().DropUnused();
    painter_.DropIdle(sweep ? settled : ScratchTargets::kIdleFrames);
    // The baking target is as large as the largest picture baked since it was made, the old
    // scene's; a new scene that bakes all the time (the menu's sheens) would keep it at that
    // size. Unless this very frame baked, it goes, and the next bake makes one of its own size.
    if (sweep) painter_.baked().DropIdleScratch(0);
    size_t after = textures_.bytes() + painter_.keptBytes();
    // Much let go at once (a scene's art, idle scratch targets), or the scene left behind
    // freed its objects: the pages go back now, not at the loop's next trim.
    if (sweep || before > after + kTrimAfterBytes) TrimHeap();
    if (memLog_ && ++memFrames_ % 500 == 0) LogMemory();
}

void SdlBackend::SceneChanged() {
    sweepIn_ = kSceneSettleFrames;
    fontMark_ = FontCache::Get().useMark();
}

void SdlBackend::LogMemory() const {
    const ScratchTargets& t = painter_.targets();
    std::string held;
    for (int i = 0; i < static_cast<int>(Target::Count); ++i)
        if (t.holds(static_cast<Target>(i))) held += std::to_string(i);
    if (painter_.holdsMirror()) held += "m";
    auto mb = [](size_t n) { return std::to_string(n >> 20); };
    const MemoryStats m = ReadMemoryStats();
    std::fprintf(
        stderr,
        "memory: %s MB resident (anon %s, file %s, shared %s; heap %s in use, %s free, %s in own pages); "
        "art %s MB (%zu), baked %s MB (%zu), bake scratch %s MB, planes %s MB, "
        "targets %s MB [%s], kept %s MB\n",
        mb(ResidentBytes()).c_str(), mb(m.anon).c_str(), mb(m.file).c_str(), mb(m.shmem).c_str(),
        mb(m.heapUsed).c_str(), mb(m.heapFree).c_str(), mb(m.mapped).c_str(), mb(textures_.bytes()).c_str(),
        textures_.size(), mb(painter_.baked().bytes()).c_str(), painter_.baked().size(),
        mb(painter_.baked().scratchBytes()).c_str(), mb(t.planeBytes()).c_str(), mb(t.textureBytes()).c_str(),
        held.c_str(), mb(painter_.keptBytes()).c_str());
}

}  // namespace eng
