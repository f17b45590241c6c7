#pragma once
// What every reader's fuzz target shares: one headless World (null backends, the build's assets,
// a temporary data folder) made on the first input and kept for the run, and the input as text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/Harness.h"

namespace fuzz {

inline test::Harness& World() {
    static test::Harness* h = [] {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef LAWN_TEST_ASSETS
        ::setenv("LAWN_ASSETS", LAWN_TEST_ASSETS, 0);
#endif
        return new test::Harness();
    }();
    return *h;
}

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The log grows with every rejected input: a run of millions clears it now and then.
inline void TrimLog() {
    static unsigned inputs = 0;
    if (++inputs % 256 == 0) World().world().log().Clear();
}

}  // namespace fuzz
