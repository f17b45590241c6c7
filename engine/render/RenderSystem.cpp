/*
 * Keeps the registered renderers, masks, lights and overlays, turns them into one sorted draw list
 * per frame, and passes that list to the backend only when its digest differs from the last drawn
 * one. OnDraw runs the sequence: update the screen size, build the list, hash scene and items,
 * then skip or draw. The item digests computed for the skip test also go to FrameDamage for
 * partial redraws. Renderers sit in a slot list whose removals leave null holes, so
 * CloseRendererHoles has to run before the list is walked.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameHash.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
template <class T>
void AddOnce(std::vector<T*>& v, T* p) {
    if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
}
template <class T>
void RemoveAll(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
}  // namespace

RenderSystem::RenderSystem() : damage_(std::make_unique<FrameDamage>()) {
    // Only the exact value "0" turns the raster off; an unset variable or any other text leaves it
    // on.
    const char* raster = std::getenv("LAWN_SOFT_RASTER");
    raster_ = !(raster && std::string(raster) == "0");
}
RenderSystem::~RenderSystem() = default;

// A slot of 0 or more marks a renderer as registered, so adding it twice does nothing.
void RenderSystem::Add(Renderer* r) {
    if (r->renderSlot_ >= 0) return;
    // A long run without drawing still closes its holes now and then.
    if (rendererHoles_ > 64 && rendererHoles_ * 2 > renderers_.size()) CloseRendererHoles();
    // The slot is taken after any closing of holes, which changes the list's size. With 65 holes,
    // closing happens while the list has fewer than 130 entries.
    r->renderSlot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(r);
}

// Takes constant time, as the slot gives the position directly. The other slots stay valid because
// nothing shifts.
void RenderSystem::Remove(Renderer* r) {
    if (r->renderSlot_ < 0) return;
    renderers_[static_cast<size_t>(r->renderSlot_)] = nullptr;
    r->renderSlot_ = -1;
    ++rendererHoles_;
}

// Compacts in place and keeps the order: [A, null, B, null, C] becomes [A, B, C] with slots 0, 1,
// 2. The write position never passes the read position, so no entry is lost.
void RenderSystem::CloseRendererHoles() const {
    if (rendererHoles_ == 0) return;
    size_t out = 0;
    for (Renderer* r : renderers_) {
        if (!r) continue;
        r->renderSlot_ = static_cast<int>(out);
        renderers_[out++] = r;
    }
    renderers_.resize(out);
    rendererHoles_ = 0;
}

void RenderSystem::AddMask(SpriteMask* m) { AddOnce(masks_, m); }
void RenderSystem::RemoveMask(SpriteMask* m) { RemoveAll(masks_, m); }
void RenderSystem::AddLight(Light2D* l) { AddOnce(lights_, l); }
void RenderSystem::RemoveLight(Light2D* l) { RemoveAll(lights_, l); }

void RenderSystem::AddOverlay(IScreenOverlay* o) {
    if (std::find(overlays_.begin(), overlays_.end(), o) == overlays_.end()) overlays_.push_back(o);
}

void RenderSystem::RemoveOverlay(IScreenOverlay* o) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), o), overlays_.end());
}

const DrawList& RenderSystem::BuildDrawList(World&) {
    drawList_.Clear();
    auto& items = drawList_.items();
    CloseRendererHoles();
    // CollectDraws must not add or remove renderers, as this loop walks the live vector without
    // testing for null.
    for (Renderer* r : renderers_) {
        size_t first = items.size();
        const SortingGroup* group = SortingGroup::Resolve(*r);
        if (group)
            r->CollectDraws(drawList_, group->sortingLayer(), group->sortingOrder());
        else
            r->CollectDraws(drawList_, r->sortingLayer(), r->sortingOrder());
        // Everything this renderer just appended gets the group's serial and the renderer's own
        // layer and order, which Sort uses inside the group.
        for (size_t i = first; i < items.size(); ++i) {
            if (group) {
                items[i].groupSerial = group->gameObject()->serial();
                items[i].innerLayer = r->sortingLayer();
                items[i].innerOrder = r->sortingOrder();
            }
        }
    }
    // Scale 0 hides a thing: it is neither drawn nor hit.
    std::erase_if(items, [](const DrawItem& it) { return std::fabs(it.matrix.Determinant()) < 1e-12f; });
    // Overlay items join after the scale filter, so it does not apply to them.
    for (IScreenOverlay* o : overlays_) o->CollectScreenDraws(drawList_);
    drawList_.Sort();
    return drawList_;
}

// The pointers lead into the list's own storage and hold only until the list is next built.
std::vector<const DrawItem*> RenderSystem::ItemsOf(const void* source) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem& it : drawList_.items())
        if (it.source == source) out.push_back(&it);
    return out;
}

void RenderSystem::OnDraw(World& world) {
    // Layout read while the list is built (canvases, the camera's view, fitted text) needs the
    // size this frame is drawn at, also on the first frame after a resize.
    if (sdl_) {
        int w = 0, h = 0;
        if (SDL_Texture* target = SDL_GetRenderTarget(sdl_))
            SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
        else
            SDL_GetRendererOutputSize(sdl_, &w, &h);
        if (w > 0 && h > 0) screenSize_ = {static_cast<float>(w), static_cast<float>(h)};
    }
    BuildDrawList(world);
    // Cleared before the early returns, so a skipped frame or a missing backend reports false.
    frameDrawn_ = false;
    if (!backend_) return;
    uint64_t scene = SceneDigest();
    FrameHash h;
    h.Add(scene);
    h.Add(static_cast<uint64_t>(drawList_.items().size()));
    itemDigests_.clear();
    for (const DrawItem& it : drawList_.items()) {
        FrameHash ih;
        ih.Add(it);
        itemDigests_.push_back(ih.value());
        h.Add(ih.value());
    }
    uint64_t digest = h.value();
    // The digest counts only if the current backend has drawn a frame; InvalidateFrame and a
    // change of renderer clear haveDrawn_ to force a draw.
    if (skipUnchanged_ && haveDrawn_ && digest == lastDigest_) {
        ++framesSkipped_;
        return;
    }
    if (!haveDrawn_ || !partialRedraw_) damage_->Reset();
    // Skipped frames never get here, so the damage tracker is told only of frames that are drawn.
    damage_->SetScene(scene, &itemDigests_);
    backend_->Draw(drawList_, *this, damage_.get());
    lastDigest_ = digest;
    haveDrawn_ = true;
    frameDrawn_ = true;
    ++framesDrawn_;
}

// Has to feed the hash in the same sequence as OnDraw (scene, item count, each item's digest), or
// the two values would not compare.
uint64_t RenderSystem::FrameDigest() const {
    FrameHash h;
    h.Add(SceneDigest());
    h.Add(static_cast<uint64_t>(drawList_.items().size()));
    for (const DrawItem& it : drawList_.items()) {
        FrameHash ih;
        ih.Add(it);
        h.Add(ih.value());
    }
    return h.value();
}

// Renderer and target go in as addresses, so with a renderer in use the value is meaningful only
// within one run of the program.
uint64_t RenderSystem::SceneDigest() const {
    FrameHash h;
    // Where the frame goes: the renderer, its target and the output size.
    h.Add(static_cast<const void*>(sdl_));
    if (sdl_) {
        SDL_Texture* target = SDL_GetRenderTarget(sdl_);
        int w = 0, h2 = 0;
        if (target)
            SDL_QueryTexture(target, nullptr, nullptr, &w, &h2);
        else
            SDL_GetRendererOutputSize(sdl_, &w, &h2);
        h.Add(static_cast<const void*>(target));
        h.Add(w);
        h.Add(h2);
    }
    if (const Camera* cam = Camera::Main()) {
        h.Add(cam->transform()->position());
        h.Add(cam->orthographicSize());
    } else {
        h.Add(false);
    }
    h.Add(clearColor_);
    h.Add(fogColor_);
    // The count goes in ahead of the entries, so that lists of different lengths do not feed the
    // hash alike.
    h.Add(static_cast<uint64_t>(masks_.size()));
    for (const SpriteMask* m : masks_) {
        h.Add(std::string_view(m->sprite().path));
        h.Add(m->sprite().size);
        h.Add(m->sprite().pivot);
        h.Add(m->transform()->localToWorld());
        h.Add(m->backOrder());
        h.Add(m->frontOrder());
    }
    h.Add(static_cast<uint64_t>(lights_.size()));
    for (const Light2D* l : lights_) {
        h.Add(static_cast<int>(l->kind()));
        h.Add(l->intensity());
        h.Add(l->color());
        h.Add(l->innerRadius());
        h.Add(l->outerRadius());
        h.Add(l->position());
    }
    return h.value();
}

void RenderSystem::UseSdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) {
    // Passing the renderer already in use changes nothing, not even the surface or the raster
    // setting.
    if (renderer == sdl_) return;
    backend_.reset();  // frees the old renderer's textures while it still exists
    sdl_ = renderer;
    // The stored digest describes a frame the old backend drew, so the new one must draw its first
    // frame in full.
    haveDrawn_ = false;
    if (renderer) backend_ = std::make_unique<SdlBackend>(renderer, raster_);
    if (backend_ && surface) backend_->SetOutputSurface(surface);
    if (backend_) backend_->textures().UseDiskCache(artCacheFolder_);
}

void RenderSystem::SceneChanged() {
    if (backend_) backend_->SceneChanged();
}

void RenderSystem::SetArtCacheFolder(const std::string& folder) {
    artCacheFolder_ = folder;
    if (backend_) backend_->textures().UseDiskCache(folder);
}

bool RenderSystem::LightingActive() const { return !lights_.empty(); }

Color RenderSystem::LightLevelAt(Vec2 p) const {
    // Without a global light the base is full white, so point lights cannot raise it past the
    // final clamp. With a white global light of 0.4 and a white point light of intensity 0.5 at
    // falloff 0.6, the level is 0.4 + 0.3 = 0.7.
    Color level{1, 1, 1, 1};
    for (const Light2D* l : lights_)
        if (l->kind() == Light2D::Kind::Global) {
            Color c = l->color();
            level = {c.r * l->intensity(), c.g * l->intensity(), c.b * l->intensity(), 1};
            // The first global light in the list sets the base; later ones are ignored.
            break;
        }
    for (const Light2D* l : lights_) {
        if (l->kind() != Light2D::Kind::Point) continue;
        float k = l->intensity() * l->Falloff(Vec2::Distance(p, l->position()));
        Color c = l->color();
        level.r += c.r * k;
        level.g += c.g * k;
        level.b += c.b * k;
    }
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {clamp01(level.r), clamp01(level.g), clamp01(level.b), 1};
}

void DrawList::Sort() {
    // A grouped renderer sorts as part of its group's unit (keyed by the group's serial), then by
    // its own layer and order inside the group; an ungrouped one is a unit of its own. UI items
    // follow every world item in emission order. Items are large (strings, matrices), so the
    // sort runs over small keys and the items are moved once into their places.
    const size_t n = items_.size();
    keys_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const DrawItem& it = items_[i];
        // A group serial of 0 means ungrouped, and the item's own serial then serves as its unit.
        keys_[i] = {it.sortingLayer,
                    it.sortingOrder,
                    it.groupSerial ? it.groupSerial : it.serial,
                    it.innerLayer,
                    it.innerOrder,
                    it.serial,
                    it.subIndex,
                    static_cast<uint32_t>(i),
                    it.screenSpace};
    }
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.screenSpace != b.screenSpace) return !a.screenSpace;
        if (!a.screenSpace) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.unit != b.unit) return a.unit < b.unit;
            if (a.innerLayer != b.innerLayer) return a.innerLayer < b.innerLayer;
            if (a.innerOrder != b.innerOrder) return a.innerOrder < b.innerOrder;
            if (a.serial != b.serial) return a.serial < b.serial;
            if (a.subIndex != b.subIndex) return a.subIndex < b.subIndex;
        }
        // The emission index breaks every remaining tie, which gives equal items a fixed order
        // although std::sort is not stable. Two UI items come straight here.
        return a.index < b.index;
    });
    bool inOrder = true;
    for (size_t i = 0; i < n && inOrder; ++i) inOrder = keys_[i].index == i;
    // A list already in order, with index i at place i throughout, needs no moves.
    if (inOrder) return;
    scratch_.clear();
    scratch_.reserve(n);
    // Each key names the item's old place: indices 2, 0, 1 move items 2, 0 and 1 out in that
    // order. The swap then keeps both buffers' capacity for later frames.
    for (const SortKey& k : keys_) scratch_.push_back(std::move(items_[k.index]));
    items_.swap(scratch_);
}

}  // namespace eng
