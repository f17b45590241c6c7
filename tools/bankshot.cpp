// The seed bank in a day battle: a front yard, the bar with eight slots showing every card state
// (ready, picked with its preview in a cell, cooling, short of sun, both, an Imitater copy, empty),
// drawn by the software renderer.
//   bankshot [out-dir] [width] [height]   -> seed-bank.png
//   bankshot --window                     the same battle in a 1920x1080 window, to pick and place
//                                         with the mouse (prints the screen points of slot 0 and a cell)
// Card pictures are the chooser's (art/hud/chooser/cards/KIND.svg); a kind without one shows the
// empty-slot picture.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/base/AssetPath.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hud/HudHooks.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"
#include "hud/UIPlantCardNC.h"
#include "plants/PlantManager.h"
#include "tools/ShootWorld.h"
#include "zombies/ZombieManager.h"

namespace {

struct Row {
    PlantType kind;
    int cost;
    float cd;
};

eng::Sprite CardArt(PlantType kind) {
    std::string path = std::string("art/hud/chooser/cards/") + PlantTypeName(kind) + ".svg";
    if (!std::filesystem::exists(eng::AssetRoot() / path)) path = "art/hud/bank/EmptySlot.svg";
    return eng::Sprite{path, {1.0f, 1.4f}, {0.5f, 0.5f}};
}

}  // namespace

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::string(argv[1]) == "--window";
    eng::Application app;
    if (window) {
        eng::AppConfig config;
        config.title = "bankshot";
        config.width = 1920;
        config.height = 1080;
        if (!app.Init(config)) {
            std::fprintf(stderr, "bankshot: %s\n", app.error().c_str());
            return 1;
        }
    }
    std::string dir = argc > 1 && !window ? argv[1] : ".";
    int w = argc > 2 ? std::atoi(argv[2]) : 1920;
    int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: bankshot [out-dir] [width] [height]\n");
        return 2;
    }
    eng::World world;
    world.MakeCurrent();
    FrontYard::RegisterClass(world);
    PlantManager::RegisterClasses(world);
    ZombieManager::RegisterClass(world);
    PlantCard::RegisterClass(world);
    RegisterHudHooks(world);
    world.CreateObject("SkyManager")->AddComponent<SkyManager>();
    world.CreateObject("GobalLight")->AddComponent<GobalLight>();
    auto* lvm = world.CreateObject("LVManager")->AddComponent<LVManager>();
    auto* maps = world.CreateObject("MapManager")->AddComponent<MapManager>();
    auto* gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
    world.CreateObject("LV")->AddComponent<LV>();
    auto* purse = world.CreateObject("PlayerManager")->AddComponent<PlayerManager>();
    world.CreateObject("PlantManager")->AddComponent<PlantManager>();
    world.CreateObject("ZombieManager")->AddComponent<ZombieManager>();
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->AddComponent<eng::Camera>();
    auto* cam = camObj->AddComponent<CameraControl>();
    camObj->transform()->SetZ(-10.0f);
    auto* bank = world.CreateObject("SeedBank")->AddComponent<SeedBank>();

    // A small card table standing in for the choosers.
    std::vector<UIPlantCardNC*> table;
    for (Row r : {Row{PlantType::SunFlower, 50, 7.5f}, Row{PlantType::PeaShooter, 100, 7.5f},
                  Row{PlantType::WallNut, 50, 30.0f}, Row{PlantType::Repeater, 200, 7.5f},
                  Row{PlantType::Torchwood, 175, 30.0f}, Row{PlantType::Imitater, 0, 30.0f}}) {
        auto* c = world.CreateObject("Card")->AddComponent<UIPlantCardNC>();
        c->CardPlantType = r.kind;
        c->NeedNum = r.cost;
        c->CDTime = r.cd;
        c->OwnerSprite = CardArt(r.kind);
        table.push_back(c);
    }
    bank->plantCardOf = [&table](PlantType t) -> UIPlantCardNC* {
        for (UIPlantCardNC* c : table)
            if (c->CardPlantType == t) return c;
        return nullptr;
    };
    bank->plantCardNumber = [&table](int n) -> UIPlantCardNC* {
        return n >= 1 && n <= static_cast<int>(table.size()) ? table[static_cast<size_t>(n - 1)] : nullptr;
    };

    world.Step(0.01f);  // first frame: the clock's cycle switches on, the bar finds the camera
    maps->CreateMap({GameConf::Get().FrontYard});
    cam->SetPosition(0, 0);
    SkyManager::Instance()->DirectSetTime(720, false);
    UserSave me;
    me.playerName = "me";
    gm->LocalPlayerSave = me;
    purse->SetSunNum(150, true, "me");

    bank->CardNum = 8;
    bank->SpawnCardSlot();
    bank->StartMove(SeedBankType::SunBank);
    for (UIPlantCardNC* c : table) bank->ChooseCard(c);
    for (int i = 0; i < 50; ++i) world.Step(0.01f);

    lvm->LVStartEFOver();
    world.Step(0.01f);
    // The wall-nut has cooled a third of its time; the torch is cooling and short of sun too.
    for (int i = 0; i < 1000; ++i) world.Step(0.01f);
    bank->Slot(4)->CDTo(12.0f);
    for (int i = 0; i < 100; ++i) world.Step(0.01f);

    if (window) {
        Grid* cell = maps->GetGridByWorldPos(eng::Vec2{-1.0f, 0.0f});
        eng::Vec2 card =
            eng::Camera::Main()->WorldToScreen(bank->Slot(0)->gameObject()->transform()->position());
        eng::Vec2 at = cell ? eng::Camera::Main()->WorldToScreen(cell->Position) : eng::Vec2{};
        std::printf("slot0 %d %d\ncell %d %d\n", static_cast<int>(card.x), static_cast<int>(card.y),
                    static_cast<int>(at.x), static_cast<int>(at.y));
        std::fflush(stdout);
        return app.Run(world);
    }
    // The pea shooter is picked; the pointer near a cell shows its preview there.
    bank->Slot(1)->WantPlace(true);
    if (Grid* cell = maps->GetGridByWorldPos(eng::Vec2{-1.0f, 0.0f})) {
        eng::Vec2 at = eng::Camera::Main()->WorldToScreen(cell->Position + eng::Vec2{0.45f, -0.3f});
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = static_cast<int>(at.x);
        move.motion.y = static_cast<int>(at.y);
        eng::Input::Instance()->HandleEvent(move);
    }
    world.Step(0.01f);
    world.Step(0.01f);
    return ShootWorld(world, w, h, dir + "/seed-bank.png") ? 0 : 1;
}
