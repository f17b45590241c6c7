// Contact sheet of every plant kind: each kind's clip stands on its own tile of lawn, drawn by
// the software renderer, with its name below; the shared pickups, overlays and the plants' effect
// clips fill the last row.
//   plantsheet [out.png] [pixels-per-unit] [seconds-played] [sequence]
// Kinds that have the sequence show it (default "idel"), so attacks can be checked frame by frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameTypes.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/AssetPath.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "tools/SheetKit.h"
#include "tools/ShootWorld.h"

namespace {
using sheet::Label;
using sheet::Sprite;
// The grid is measured in world units and centred on the origin, so eight columns of 2.1 make a
// sheet 16.8 units wide.
constexpr int kColumns = 8;
constexpr float kTileW = 2.1f, kTileH = 2.3f;

// A clip that lacks the wanted sequence stays on the one SetClip left it with, so one sequence
// name can be passed for every kind. SetClip has to come first because HasSequence asks about the
// clip just set.
void Clip(eng::World& world, const std::string& clip, const std::string& seq, eng::Vec2 pos, int order) {
    eng::GameObject* o = world.CreateObject(clip);
    o->transform()->SetPosition(pos);
    auto* p = o->AddComponent<eng::ClipPlayer>();
    p->SetClip(clip);
    if (p->HasSequence(seq)) p->SetSequence(seq);
    p->SetSortingOrder(order);
    // Only "asleep" and "blink" swap the eye texture: blink takes eye1, asleep takes eye2. For any
    // other sequence the path is built but not used, and a plant without the picture keeps the
    // eyes of its clip.
    const std::string eyes = "art/plants/" + clip + (seq == "blink" ? "/eye1.svg" : "/eye2.svg");
    if ((seq == "asleep" || seq == "blink") && std::filesystem::exists(eng::AssetPath(eyes)))
        p->SetTexture("_EyeTex", {eyes, {0, 0}, {0.5f, 0.5f}});
}
}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "plants.png";
    int ppu = argc > 2 ? std::atoi(argv[2]) : 90;
    float time = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 0.4f;
    std::string seq = argc > 4 ? argv[4] : "idel";
    // atoi gives 0 for text that is not a number, so a mistyped scale ends here. A mistyped time
    // also becomes 0 but passes, and the clips are then drawn without being stepped.
    if (ppu <= 0 || time < 0.0f) {
        std::fprintf(stderr, "usage: plantsheet [out.png] [pixels-per-unit] [seconds-played] [sequence]\n");
        return 2;
    }
    // Rounds the kinds up to whole rows and adds one for the extras: 56 kinds give 63 / 8 = 7,
    // plus 1, so 8 rows.
    const int rows = (kPlantTypeCount + kColumns - 1) / kColumns + 1;
    const float width = kColumns * kTileW, height = rows * kTileH;

    eng::World world;
    world.MakeCurrent();
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    auto* cam = camObj->AddComponent<eng::Camera>();
    // The orthographic size is half the visible height. The width fits as well only because the
    // picture is later shot with the sheet's own proportions.
    cam->SetOrthographicSize(height / 2.0f);
    Sprite(world, "art/ui/ListBox.svg", {0, 0}, {0.5f, 0.5f}, -200, {width + 0.4f, height + 0.4f});

    // Gives the bottom centre of tile i, counting from the top left. Both i % kColumns and i /
    // kColumns are integer operations: with 8 rows, tile 0 lies at (-7.35, 6.9) and tile 8
    // directly below it at (-7.35, 4.6).
    auto tileOrigin = [&](int i) {
        float x = -width / 2 + kTileW * (static_cast<float>(i % kColumns) + 0.5f);
        float y = height / 2 - kTileH * static_cast<float>(i / kColumns + 1);
        return eng::Vec2{x, y};
    };
    // Kinds are numbered from 1 and tiles from 0, hence the v - 1 below.
    for (int v = 1; v <= kPlantTypeCount; ++v) {
        const std::string name = PlantTypeName(static_cast<PlantType>(v));
        eng::Vec2 at = tileOrigin(v - 1);
        bool dark = name.find("Shroom") != std::string::npos || name == "MoonTombStone";
        Sprite(world, "art/ui/ListRow.svg", {at.x, at.y + 0.35f}, {0.5f, 0.5f}, -100, {kTileW - 0.08f, 0.9f},
               dark ? eng::Color{0.55f, 0.5f, 0.8f} : eng::Color{0.55f, 0.8f, 0.4f});
        eng::Vec2 feet{at.x, at.y + 0.7f};
        const std::string shadow = "art/plants/" + name + "/shadow.svg";
        if (std::filesystem::exists(eng::AssetPath(shadow))) Sprite(world, shadow, feet, {0.5f, 0.5f}, 5);
        // The pumpkin's back is a clip of its own. Order 8 puts it above the shadow at 5 and
        // behind the front at 10.
        if (name == "Pumpkin") Clip(world, "PumpkinBack", seq, feet, 8);
        Clip(world, name, seq, feet, 10);
        // The marker follows the requested sequence, not the clip, so it also appears over kinds
        // that have no "asleep" sequence.
        if (seq == "asleep")
            Sprite(world, "art/plants/shared/ZZZ.svg", {feet.x + 0.35f, feet.y + 0.9f}, {0, 0}, 20,
                   {0.42f, 0.58f});
        Label(world, std::to_string(v) + " " + name, {at.x, at.y + 0.17f});
    }
    // shared pictures in the last row
    const char* shared[] = {"Sun", "Moon", "IceTrap", "PlantShadow", "ZZZ"};
    // The pictures take columns 0 to 4 of the last row and the effects below start at column 5, so
    // a longer list here must also move that 5.
    for (int i = 0; i < 5; ++i) {
        eng::Vec2 at = tileOrigin((rows - 1) * kColumns + i);
        Sprite(world, std::string("art/plants/shared/") + shared[i] + ".svg", {at.x, at.y + 1.2f},
               {0.5f, 0.5f}, 10);
        Label(world, shared[i], {at.x, at.y + 0.17f});
    }

    const char* effects[] = {"TanglekelpGrab", "JalapenoFire"};
    for (int i = 0; i < 2; ++i) {
        eng::Vec2 at = tileOrigin((rows - 1) * kColumns + 5 + i);
        // The clip's name doubles as the sequence name, so the sequence argument does not change
        // the effects.
        Clip(world, effects[i], effects[i], {at.x, at.y + 0.5f}, 10);
        Label(world, effects[i], {at.x, at.y + 0.17f});
    }

    // let every clip play a little way into its first sequence
    for (float t = 0; t < time; t += 0.05f) world.Step(0.05f);
    // Scaling both sides by ppu keeps the camera's proportions; the casts drop any fraction of a
    // pixel. The defaults give about 1512 by 1656 pixels for 8 rows.
    bool ok = ShootWorld(world, static_cast<int>(width * static_cast<float>(ppu)),
                         static_cast<int>(height * static_cast<float>(ppu)), out);
    return ok ? 0 : 1;
}
