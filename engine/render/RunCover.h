#pragma once
#include <SDL_rect.h>

#include <cstddef>
#include <vector>

namespace eng {

// Rectangles that cover a set of boxes without overlapping one another: in each band of rows the
// boxes met there, side by side, joined where they touch or lie closer than a gap. A lit run's
// planes are filled, composed and lit over these instead of over the run's whole box: outside
// the boxes its items change nothing, so the cover gives the same pixels over a fraction of the
// area when the run's items stand apart (plants across the yard between the lamps' glows).
// Every pixel of every box lies in exactly one rectangle, and every rectangle within the boxes'
// bounding box. Empty boxes are ignored. The buffers are kept for their capacity.
class RunCover {
public:
    static constexpr int kBandRows = 16;
    // Boxes closer than this in a band share one rectangle (fewer, wider operations).
    static constexpr int kJoinGap = 16;

    // The cover of boxes[0, n) into out (cleared first).
    void Build(const SDL_Rect* boxes, size_t n, std::vector<SDL_Rect>& out);

private:
    struct Piece {
        int x0, x1, y0, y1;  // a box's columns, and its rows within one band
    };
    std::vector<Piece> sorted_;
    std::vector<int> start_, next_;     // first piece of each band in sorted_; the next to place
    std::vector<size_t> above_, here_;  // the rectangles of the band above and of this band
};

}  // namespace eng
