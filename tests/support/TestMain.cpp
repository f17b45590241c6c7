#include <gtest/gtest.h>

#include <cstdlib>

// Every test runs headless and repeatable: offscreen video, the software renderer (byte-for-byte
// repeatable output), the dummy audio driver and the build's own assets. A value the caller set
// already wins.
int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_RENDER_DRIVER", "software", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef LAWN_TEST_ASSETS
    ::setenv("LAWN_ASSETS", LAWN_TEST_ASSETS, 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
