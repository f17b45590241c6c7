#pragma once
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/scene/Transform.h"

namespace eng {

struct DrawItem;

// A 64-bit digest of what a frame shows, fed field by field. Two frames with equal digests are
// taken to be the same picture, so every value that changes a pixel goes in (floats by their
// bits: a move of a millionth of a pixel still counts as a change).
class FrameHash {
public:
    void Add(uint64_t v) {
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xff51afd7ed558ccdull;
    }
    void Add(int v) { Add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void Add(bool v) { Add(static_cast<uint64_t>(v ? 1 : 2)); }
    void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Affine2& m) { Add(m.a), Add(m.b), Add(m.c), Add(m.d), Add(m.tx), Add(m.ty); }
    void Add(std::string_view s);
    // Everything of an item that shows: picture, text, placement, colours, material, fill, masking,
    // lighting and the orders masks are matched against.
    void Add(const DrawItem& item);

    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0x6a09e667f3bcc909ull;
};

}  // namespace eng
