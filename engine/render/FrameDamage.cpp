#include "engine/render/FrameDamage.h"

#include <algorithm>

namespace eng {

namespace {
void Unite(SDL_Rect& into, const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    if (into.w <= 0 || into.h <= 0)
        into = r;
    else
        SDL_UnionRect(&into, &r, &into);
}
}  // namespace

void FrameDamage::Begin(int width, int height) {
    current_.clear();
    width_ = width;
    height_ = height;
}

bool FrameDamage::Finish(SDL_Rect& box) {
    box = {};
    bool comparable = valid_ && scene_ == lastScene_ && width_ == lastWidth_ && height_ == lastHeight_;
    if (comparable) {
        const size_t n = last_.size(), m = current_.size();
        if (n == m) {
            for (size_t i = 0; i < n; ++i)
                if (!(last_[i] == current_[i])) Unite(box, last_[i].box), Unite(box, current_[i].box);
        } else {
            // Items came or went: what lies between the common head and the common tail changed.
            size_t head = 0;
            while (head < n && head < m && last_[head] == current_[head]) ++head;
            size_t tail = 0;
            while (tail < n - head && tail < m - head && last_[n - 1 - tail] == current_[m - 1 - tail])
                ++tail;
            for (size_t i = head; i < n - tail; ++i) Unite(box, last_[i].box);
            for (size_t i = head; i < m - tail; ++i) Unite(box, current_[i].box);
        }
        SDL_Rect all{0, 0, width_, height_};
        // Nothing visible changed (an item off screen moved): one pixel drawn again is still exact,
        // and an empty clip would mean no clip at all to SDL.
        if (!SDL_IntersectRect(&box, &all, &box)) box = {0, 0, std::min(1, width_), std::min(1, height_)};
        double share =
            static_cast<double>(box.w) * box.h / std::max(1.0, static_cast<double>(width_) * height_);
        comparable = share <= kMaxShare;
    }
    last_.swap(current_);
    lastScene_ = scene_;
    lastWidth_ = width_;
    lastHeight_ = height_;
    valid_ = true;
    if (!comparable) box = {0, 0, width_, height_};
    return comparable;
}

}  // namespace eng
