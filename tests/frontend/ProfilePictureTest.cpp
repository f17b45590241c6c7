#include <SDL.h>

#include "engine/render/Screenshot.h"
#include "frontend/ProfileFixture.h"

namespace {
struct Rgb {
    int r, g, b;
};
Rgb At(SDL_Surface* s, eng::Vec2 windowPixel, float scale) {
    unsigned p = eng::Screenshot::PixelAt(s, static_cast<int>(windowPixel.x * scale),
                                          static_cast<int>(windowPixel.y * scale));
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
}
}  // namespace

// What the player sees once the chooser is open: the current profile's row in green at the top,
// the other row dark, the world behind dimmed by the modal background.
TEST_F(ProfileFixture, ChooserPictureShowsTheSelectedRowInGreen) {
    WriteProfile("A", "小明");
    WriteProfile("B", "Bob");
    Start();
    OpenChooserBySign();
    h.StepFrames(1);
    ASSERT_EQ(RowNamesInOrder().size(), 2u);
    SDL_Surface* shot = eng::Screenshot::RenderWorld(h.world(), 960, 540);
    ASSERT_NE(shot, nullptr);
    auto edge = [](SaveOption* row) {  // left end of the bar, clear of the name
        auto* rt = row->gameObject()->GetComponent<eng::RectTransform>();
        return rt->ScreenPosition() + eng::Vec2{-220, 0};
    };
    Rgb selected = At(shot, edge(Row("小明")), 0.5f);
    Rgb other = At(shot, edge(Row("Bob")), 0.5f);
    EXPECT_GT(selected.g, 120);
    EXPECT_LT(selected.r, 60);
    EXPECT_LT(other.g, 60);
    EXPECT_GT(other.b, other.g - 5);
    // The sign at the top-left lies behind the modal background: darker than its plate.
    Rgb plate =
        At(shot, eng::Camera::Main()->WorldToScreen(sign->transform()->position() + eng::Vec2{1.2f, -1.79f}),
           0.5f);
    EXPECT_LT(plate.r, 140);
    SDL_FreeSurface(shot);
}
