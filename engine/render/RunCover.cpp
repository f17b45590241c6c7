/*
 * Covers a set of boxes with rectangles that do not overlap, so that each pixel is handled once.
 * Build cuts the boxes into horizontal bands, joins near or touching pieces within each band, and
 * lengthens a rectangle from the band above when the columns match. The result can cover somewhat
 * more than the boxes, never less.
 */
#include "engine/render/RunCover.h"

#include <algorithm>
#include <climits>

namespace eng {

namespace {
// Rounds down for negative values too, where plain division rounds toward zero: with b = 16, -1
// gives -1 and -17 gives -2. b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

void RunCover::Build(const SDL_Rect* boxes, size_t n, std::vector<SDL_Rect>& out) {
    out.clear();
    int top = INT_MAX, bottom = INT_MIN;
    for (size_t i = 0; i < n; ++i) {
        const SDL_Rect& b = boxes[i];
        if (b.w <= 0 || b.h <= 0) continue;
        top = std::min(top, b.y);
        bottom = std::max(bottom, b.y + b.h);
    }
    // With no boxes, or only empty ones, the limits never cross and the output stays empty.
    if (top >= bottom) return;
    const int first = FloorDiv(top, kBandRows), bands = FloorDiv(bottom - 1, kBandRows) - first + 1;
    // The pieces by band (a counting sort), then each band's by their left edge.
    start_.assign(static_cast<size_t>(bands) + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const SDL_Rect& b = boxes[i];
        if (b.w <= 0 || b.h <= 0) continue;
        for (int k = FloorDiv(b.y, kBandRows), last = FloorDiv(b.y + b.h - 1, kBandRows); k <= last; ++k)
            ++start_[static_cast<size_t>(k - first) + 1];
    }
    // Counts were stored one place up, so the running sum gives each band's start: counts 2, 0, 3
    // become 0, 2, 2, 5.
    for (int k = 0; k < bands; ++k) start_[k + 1] += start_[k];
    sorted_.resize(start_[bands]);
    next_.assign(start_.begin(), start_.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        const SDL_Rect& b = boxes[i];
        if (b.w <= 0 || b.h <= 0) continue;
        for (int k = FloorDiv(b.y, kBandRows), last = FloorDiv(b.y + b.h - 1, kBandRows); k <= last; ++k) {
            int rowTop = k * kBandRows;
            sorted_[next_[k - first]++] = {b.x, b.x + b.w, std::max(b.y, rowTop),
                                           std::min(b.y + b.h, rowTop + kBandRows)};
        }
    }
    // A band's rectangle that continues one of the band above with the same columns, straight
    // after its last row, lengthens that one instead (fewer operations for tall runs of boxes).
    above_.clear();
    for (int k = 0; k < bands; ++k) {
        auto from = sorted_.begin() + start_[k], to = sorted_.begin() + start_[k + 1];
        here_.clear();
        if (from == to) {
            above_.clear();
            continue;
        }
        std::sort(from, to, [](const Piece& a, const Piece& b) { return a.x0 < b.x0; });
        size_t a = 0;  // walks above_, which is ordered by column like the pieces
        auto emit = [&](const Piece& p) {
            while (a < above_.size() && out[above_[a]].x < p.x0) ++a;
            // above_ holds indices, not pointers, because push_back may move the storage of out.
            if (a < above_.size()) {
                SDL_Rect& r = out[above_[a]];
                if (r.x == p.x0 && r.x + r.w == p.x1 && r.y + r.h == p.y0) {
                    r.h = p.y1 - r.y;
                    here_.push_back(above_[a]);
                    return;
                }
            }
            here_.push_back(out.size());
            out.push_back({p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0});
        };
        Piece cur = *from;
        for (auto it = from + 1; it != to; ++it) {
            // Pieces come by left edge, so comparing with the current right edge is enough. The
            // joined piece takes the outer bounds of both, including any gap.
            if (it->x0 <= cur.x1 + kJoinGap) {
                cur.x1 = std::max(cur.x1, it->x1);
                cur.y0 = std::min(cur.y0, it->y0);
                cur.y1 = std::max(cur.y1, it->y1);
            } else {
                emit(cur);
                cur = *it;
            }
        }
        emit(cur);
        std::swap(above_, here_);
    }
}

}  // namespace eng
