// Frames of clip sequences side by side, one row per sequence, for looking at a motion while its
// art is drawn: each row is CLIP:SEQUENCE:COUNT[:SLOT=PICTURE...] and shows COUNT frames spread
// evenly over the sequence, first and last included, each with its frame number.
//   clipframes out.png pixels-per-unit [tile=W,H] ROW [ROW...]   (tiles 2.6 x 3.4 units unless given)
// A row "pictures:PATH,PATH,..." shows pictures (art paths) in its tiles instead.
//   clipframes /tmp/walk.png 60 Zombie:walk1:8 Zombie:eat:6:_ConeTex=art/zombies/shared/None.svg
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/AssetPath.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "tools/SheetKit.h"
#include "tools/ShootWorld.h"

namespace {
struct Row {
    std::string clip, seq;
    int count = 1;
    std::vector<std::pair<std::string, std::string>> slots;
};

// A clip whose feet stand away from its origin says so: "pivot": "feet at (x, y) from the origin".
eng::Vec2 FeetOffset(const std::string& clip) {
    std::ifstream in(eng::AssetPath("clips/" + clip + ".json"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch m;
    static const std::regex kFeet(R"rx("pivot": "feet at \(([-0-9.]+), ([-0-9.]+)\))rx");
    if (!std::regex_search(text, m, kFeet)) return {0, 0};
    return {std::stof(m[1].str()), std::stof(m[2].str())};
}

bool ParseRow(const std::string& text, Row& row) {
    if (text.rfind("pictures:", 0) == 0) {
        std::stringstream in(text.substr(9));
        for (std::string s; std::getline(in, s, ',');) row.slots.emplace_back("", s);
        row.count = static_cast<int>(row.slots.size());
        return row.count > 0;
    }
    std::vector<std::string> f;
    std::stringstream in(text);
    for (std::string s; std::getline(in, s, ':');) f.push_back(s);
    if (f.size() < 3) return false;
    row.clip = f[0];
    row.seq = f[1];
    row.count = std::max(1, std::atoi(f[2].c_str()));
    for (size_t i = 3; i < f.size(); ++i) {
        size_t eq = f[i].find('=');
        if (eq == std::string::npos) return false;
        row.slots.emplace_back(f[i].substr(0, eq), f[i].substr(eq + 1));
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: clipframes out.png pixels-per-unit CLIP:SEQ:COUNT[:SLOT=PIC...] ...\n");
        return 2;
    }
    const std::string out = argv[1];
    const int ppu = std::atoi(argv[2]);
    std::vector<Row> rows;
    float kTileW = 2.6f, kTileH = 3.4f;
    for (int i = 3; i < argc; ++i) {
        if (std::string(argv[i]).rfind("tile=", 0) == 0) {
            std::sscanf(argv[i] + 5, "%f,%f", &kTileW, &kTileH);
            continue;
        }
        Row r;
        if (!ParseRow(argv[i], r)) {
            std::fprintf(stderr, "bad row %s\n", argv[i]);
            return 2;
        }
        rows.push_back(r);
    }
    int columns = 1;
    for (const Row& r : rows) columns = std::max(columns, r.count);
    const float height = kTileH * static_cast<float>(rows.size());
    // the camera keeps at least the 16:9 width, so a narrower picture gets wider
    const float width = std::max(kTileW * static_cast<float>(columns), height * 16.0f / 9.0f);

    eng::World world;
    world.MakeCurrent();
    world.CreateObject("Main Camera")->AddComponent<eng::Camera>()->SetOrthographicSize(height / 2.0f);
    sheet::Sprite(world, "art/ui/ListBox.svg", {0, 0}, {0.5f, 0.5f}, -200, {width, height});
    std::vector<std::pair<eng::ClipPlayer*, int>> players;
    for (size_t ri = 0; ri < rows.size(); ++ri) {
        const Row& r = rows[ri];
        const float y = height / 2 - kTileH * static_cast<float>(ri + 1) + 0.55f;
        for (int c = 0; c < r.count; ++c) {
            const float x = -width / 2 + kTileW * (static_cast<float>(c) + 0.5f);
            if (r.clip.empty()) {
                sheet::Sprite(world, r.slots[static_cast<size_t>(c)].second, {x, y + kTileH / 2 - 0.6f},
                              {0.5f, 0.5f}, 10);
                continue;
            }
            eng::GameObject* o = world.CreateObject(r.clip);
            o->transform()->SetPosition(eng::Vec2{x + 0.3f, y} - FeetOffset(r.clip));
            auto* p = o->AddComponent<eng::ClipPlayer>();
            p->SetClip(r.clip);
            if (!p->HasSequence(r.seq)) {
                std::fprintf(stderr, "%s has no sequence %s\n", r.clip.c_str(), r.seq.c_str());
                return 1;
            }
            p->SetSequence(r.seq);
            p->SetSortingOrder(10);
            for (const auto& [slot, pic] : r.slots) p->SetTexture(slot, {pic, {0, 0}, {0.5f, 0.5f}});
            const int n = p->frameCount();
            const int frame = r.count > 1 ? (c * (n - 1)) / (r.count - 1) : 0;
            players.emplace_back(p, frame);
            sheet::Sprite(world, "art/zombies/shared/ZombieShadow.svg", {x + 0.3f, y}, {0.5f, 0.5f}, 5);
            sheet::Label(world, r.seq + " " + std::to_string(frame), {x, y - 0.35f});
        }
    }
    world.Step(0.0f);
    for (auto& [p, frame] : players) {
        p->SetCurrentFrame(frame);
        p->SetPlayRate(0.0f);
    }
    world.Step(0.01f);
    return ShootWorld(world, static_cast<int>(width * static_cast<float>(ppu)),
                      static_cast<int>(height * static_cast<float>(ppu)), out)
               ? 0
               : 1;
}
