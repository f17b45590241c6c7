// Screenshot runner: builds a small engine scene (lanes of sprites, a mask, night lighting with a
// lamp, world text) and writes what the software renderer draws to a PNG.
//   screenshot [out.png] [width] [height]

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "tools/ShootWorld.h"

namespace {
// The path is fixed at build time and leads to the test fixtures beside the assets folder, so the
// tool needs the source tree in place.
const std::string kArt = std::string(LAWN_SOURCE_ASSETS) + "/../tests/fixtures/render/";

// Size is in world units and the pivot is the centre, so pos is the middle of the sprite. The
// renderer is returned so that the caller can tint or mask it.
eng::SpriteRenderer* AddSprite(eng::World& world, const char* file, eng::Vec2 pos, eng::Vec2 size,
                               int order) {
    auto* r = world.CreateObject(file)->AddComponent<eng::SpriteRenderer>();
    r->SetSprite({kArt + file, size, {0.5f, 0.5f}});
    r->transform()->SetPosition(pos);
    r->SetSortingOrder(order);
    return r;
}

void BuildScene(eng::World& world) {
    world.CreateObject("Main Camera")->AddComponent<eng::Camera>();
    AddSprite(world, "white.svg", {0, 0}, {21.4f, 12}, -1000)->SetColor({0.35f, 0.4f, 0.75f, 1});
    const char* kinds[] = {"red.svg", "green.svg", "blue.svg"};
    // Orders step by 200 per lane, so a lower lane draws over the one above; the highest is 4 *
    // 200 + 8 = 808. Adding lane to col shifts the colours by one in each lane.
    for (int lane = 0; lane < 5; ++lane)
        for (int col = 0; col < 9; ++col)
            AddSprite(world, kinds[(lane + col) % 3], {-6.0f + col * 1.36f, 3.2f - lane * 1.63f},
                      {1.1f, 1.1f}, lane * 200 + col);
    // This sprite spans y from 1.25 down to -1.25. The mask hangs from its top edge at -0.3 and is
    // wider than the sprite, so only the part above that height stays visible.
    auto* sunk = AddSprite(world, "green.svg", {7.5f, 0}, {1.5f, 2.5f}, 2000);
    sunk->SetMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    auto* water = world.CreateObject("WaterMask")->AddComponent<eng::SpriteMask>();
    water->SetSprite({kArt + "white.svg", {2, 1.2f}, {0.5f, 1.0f}});
    water->transform()->SetPosition({7.5f, -0.3f});
    // The range must reach the sprite's order of 2000; the lanes lie far below it.
    water->SetRange(1999, 2000);
    // Half-strength global light dims the scene, which makes the lamp's circle of radius 3 stand
    // out.
    auto* night = world.CreateObject("GlobalLight")->AddComponent<eng::Light2D>();
    night->SetKind(eng::Light2D::Kind::Global);
    night->SetIntensity(0.5f);
    auto* lamp = world.CreateObject("PointLight")->AddComponent<eng::Light2D>();
    lamp->transform()->SetPosition({-2, 0});
    lamp->SetOuterRadius(3.0f);
    auto* text = world.CreateObject("Title")->AddComponent<eng::TextMesh>();
    // Mixes Chinese characters with digits, so the font must have glyphs for both.
    text->SetText("关卡1-1 阳光 50");
    text->SetFontSize(72);
    text->transform()->SetPosition({0, 5});
}
}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "screenshot.png";
    int w = argc > 2 ? std::atoi(argv[2]) : 1920;
    int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    // Text that is not a number becomes 0 through atoi and is turned away here.
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: screenshot [out.png] [width] [height]\n");
        return 2;
    }
    eng::World world;
    BuildScene(world);
    // The scene has nothing that needs time to play, so no step is run before the shot.
    bool ok = ShootWorld(world, w, h, out);
    return ok ? 0 : 1;
}
