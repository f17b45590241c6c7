#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/ReadyPages.h"

namespace {

#if defined(__linux__)
TEST(ReadyPages, ATextureOfTheSizeMadeReadyTakesTheBlockAndGivesItBack) {
    ASSERT_TRUE(eng::InstallReadyPages());
    eng::DropReadyPages();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);

    // Neither a small block nor one of another size is taken for the texture.
    eng::ReadyPages(eng::kReadyMinBytes / 2);
    EXPECT_EQ(eng::ReadyPagesWaiting(), 0u);
    eng::ReadyPages(600 * 500 * 4);
    eng::ReadyPages(900 * 500 * 4);
    EXPECT_EQ(eng::ReadyPagesWaiting(), 2u);
    SDL_Surface* larger = SDL_CreateRGBSurfaceWithFormat(0, 1200, 500, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, 400, 500, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(eng::ReadyPagesWaiting(), 2u);

    // The texture SDL makes for a picture of the size takes the block, clears it and holds it.
    SDL_Texture* tex =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 600, 500);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(eng::ReadyPagesWaiting(), 1u);
    std::vector<uint32_t> pixels(600 * 500, 0xff336699u);
    pixels.back() = 0xffcc2211u;  // the last pixel, at the block's end
    ASSERT_EQ(SDL_UpdateTexture(tex, nullptr, pixels.data(), 600 * 4), 0);
    SDL_Rect last{599 - 31, 499 - 31, 32, 32}, whole{0, 0, 32, 32};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, tex, &last, &whole);
    uint32_t read[32 * 32] = {};
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_ARGB8888, read, 32 * 4), 0);
    EXPECT_EQ(read[0], 0xff336699u);
    EXPECT_EQ(read[32 * 32 - 1], 0xffcc2211u);
    SDL_DestroyTexture(tex);  // the block goes back to the system (the C library never had it)

    // A block taken and grown keeps what it held.
    eng::ReadyPages(1u << 20);
    auto* bytes = static_cast<unsigned char*>(SDL_malloc(1u << 20));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(eng::ReadyPagesWaiting(), 1u);  // the 900 x 500 one is left
    std::memset(bytes, 0x5a, 1u << 20);
    bytes = static_cast<unsigned char*>(SDL_realloc(bytes, 3u << 20));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[0], 0x5a);
    EXPECT_EQ(bytes[(1u << 20) - 1], 0x5a);
    SDL_free(bytes);

    eng::DropReadyPages();
    EXPECT_EQ(eng::ReadyPagesWaiting(), 0u);
    SDL_FreeSurface(larger);
    SDL_FreeSurface(smaller);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
#endif

}  // namespace
