// Every plant kind standing on the front yard, placed the way a player places them: each plant
// comes from the plant registry and goes on its cell through the placement rules' PlantConfirm. The
// yard's 9 x 5 cells cannot hold 56 plants one to a cell, so the kinds are split over two yards
// (1..28 and 29..56, seven to a lane) and each yard is shot by day and again after the clock has
// turned to night. The plants are placed by day, so the mushrooms sleep (marker shown) in both.
//   plantyard [out-dir] [width] [height]
//     -> plants-yard-day-1.png, plants-yard-day-2.png, plants-yard-night-1.png, plants-yard-night-2.png
// The pictures in docs/screenshots are the two yards of one time of day stacked and halved:
//   convert plants-yard-day-1.png plants-yard-day-2.png -append -resize 50% -dither None
//       -colors 256 PNG8:plants-yard-day.png   (one command line)
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "board/MapBase.h"
#include "board/Placement.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "hud/SeedBank.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "plants/PlantStats.h"
#include "tools/ShootWorld.h"

namespace {
constexpr int kPerYard = 28;
constexpr int kColumns = 7;

// The kind's number and name under its feet, so the sheet can be checked; dark by day, light at
// night.
std::vector<std::pair<eng::TextMesh*, std::string>> captions;

void Caption(eng::World& world, const std::string& text, eng::Vec2 pos) {
    eng::GameObject* o = world.CreateObject("caption");
    o->transform()->SetPosition(pos);
    auto* t = o->AddComponent<eng::TextMesh>();
    t->SetFontSize(13);
    t->SetSortingOrder(1500);
    captions.emplace_back(t, text);
}

void ColourCaptions(bool night) {
    for (auto& [t, text] : captions)
        t->SetText((night ? "<color=#f2e6c4>" : "<color=#1e3a0c>") + text + "</color>");
}

// The kinds that stand high above their cell (as on a gravestone or over another plant: the
// gravebuster, coffee bean and mint) would cover the cell above them.
bool StandsHigh(PlantType kind) { return PlantStatTable::Of(kind).offSet.y > 0.5f; }

// Places kinds first..first+27 on the yard, lane by lane. The cob cannon takes two cells of one
// lane; a kind that stands high takes a cell of the last lane, with the cell above it left free.
bool PlaceKinds(eng::World& world, MapBase* yard, int first) {
    PlantManager* plants = PlantManager::Instance();
    Placement* rules = Placement::Find();
    const auto& cells = yard->GridList();
    const int last = std::min(first + kPerYard - 1, kPlantTypeCount);
    std::vector<bool> taken(static_cast<size_t>(kColumns * 5), false);
    int high = 0;
    for (int v = first; v <= last; ++v)
        if (StandsHigh(static_cast<PlantType>(v))) {
            const int slot = 4 * kColumns + kColumns - 1 - high++;
            taken[static_cast<size_t>(slot)] = taken[static_cast<size_t>(slot - kColumns)] = true;
        }
    int next = 0;
    high = 0;
    bool ok = true;
    for (int v = first; v <= last; ++v) {
        auto kind = static_cast<PlantType>(v);
        const int width = kind == PlantType::CobCannon ? 2 : 1;
        int slot = 0;
        if (StandsHigh(kind)) {
            slot = 4 * kColumns + kColumns - 1 - high++;
        } else {
            auto fits = [&](int s) {
                for (int i = 0; i < width; ++i)
                    if (taken[static_cast<size_t>(s + i)] || (s + i) / kColumns != s / kColumns) return false;
                return true;
            };
            while (!fits(next)) ++next;
            slot = next;
            for (int i = 0; i < width; ++i) taken[static_cast<size_t>(slot + i)] = true;
        }
        Grid* g = cells[static_cast<size_t>((slot / kColumns) * 9 + slot % kColumns)];
        PlantBase* p = plants->GetNewPlant(kind);
        if (!p || !rules->PlantConfirm(p, g, NeedSunCode::Free, PlaceCode::Quiet, "")) {
            std::fprintf(stderr, "could not place %s\n", PlantTypeName(kind));
            ok = false;
        }
        Caption(world, std::to_string(v) + " " + PlantTypeName(kind), {g->Position.x, g->Position.y - 0.3f});
    }
    return ok;
}

bool Shoot(eng::World& world, int minute, const std::string& path, int w, int h) {
    SkyManager::Instance()->DirectSetTime(minute, false);
    ColourCaptions(!SkyManager::GetIsDay(minute));
    for (int i = 0; i < 30; ++i) world.Step(0.01f);
    bool ok = ShootWorld(world, w, h, path);
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    int w = argc > 2 ? std::atoi(argv[2]) : 1920;
    int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: plantyard [out-dir] [width] [height]\n");
        return 2;
    }
    bool ok = true;
    for (int part = 0; part < 2; ++part) {
        captions.clear();
        eng::World world;
        world.MakeCurrent();
        FrontYard::RegisterClass(world);
        PlantManager::RegisterClasses(world);
        world.CreateObject("SkyManager")->AddComponent<SkyManager>();
        world.CreateObject("GobalLight")->AddComponent<GobalLight>();
        world.CreateObject("LV")->AddComponent<LV>();
        world.CreateObject("LVManager")->AddComponent<LVManager>();
        world.CreateObject("PlayerManager")->AddComponent<PlayerManager>();
        world.CreateObject("PlantManager")->AddComponent<PlantManager>();
        world.CreateObject("SeedBank")->AddComponent<SeedBank>();
        auto* maps = world.CreateObject("MapManager")->AddComponent<MapManager>();
        eng::GameObject* camObj = world.CreateObject("Main Camera");
        camObj->AddComponent<eng::Camera>();
        auto* cam = camObj->AddComponent<CameraControl>();
        world.Step(0.01f);  // first frame: the clock's cycle switches on
        maps->CreateMap({GameConf::Get().FrontYard});
        cam->SetPosition(0, 0);
        SkyManager::Instance()->DirectSetTime(720, false);
        world.Step(0.01f);
        ok = PlaceKinds(world, maps->GetMap(0), 1 + part * kPerYard) && ok;
        const std::string n = std::to_string(part + 1);
        ok = Shoot(world, 720, dir + "/plants-yard-day-" + n + ".png", w, h) && ok;
        ok = Shoot(world, 0, dir + "/plants-yard-night-" + n + ".png", w, h) && ok;
    }
    return ok ? 0 : 1;
}
