#include "engine/base/Random.h"

namespace eng {

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Uniform over [a, b) without the bias of a modulo.
    std::uniform_int_distribution<int64_t> dist(a, static_cast<int64_t>(b) - 1);
    return static_cast<int>(dist(engine_));
}

float Random::Range(float a, float b) {
    if (b <= a) return a;
    uint32_t raw = static_cast<uint32_t>(engine_());
    // Inclusive of both ends: raw / max spans [0, 1].
    double t = static_cast<double>(raw) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(a + (b - a) * t);
}

}  // namespace eng
