#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace eng {

// The seedable generator of one World.
// Range(int a, int b) gives a <= n < b (b <= a gives a); Range(float a, float b) gives a <= x <= b.
class Random {
public:
    explicit Random(uint32_t seed = 12345u) { InitState(seed); }
    void InitState(uint32_t seed) { engine_.seed(seed); }

    int Range(int a, int b);
    float Range(float a, float b);
    float Value() { return Range(0.0f, 1.0f); }
    template <class T>
    const T& PickOne(const std::vector<T>& items) {
        return items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }
    uint32_t NextSeed() { return static_cast<uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

}  // namespace eng
