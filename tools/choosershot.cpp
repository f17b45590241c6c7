// The card choosing and the shovel as a player sees them: the front yard with the seed bank, the
// plant chooser slid in with three cards chosen and a fourth flying (-> chooser-open-WxH.png), and then the
// fight with the shovel held over a plant (-> shovel-held-WxH.png).
//   choosershot [out-dir] [width] [height]
// With --window chooser|shovel it opens a real window on that stage instead and runs the live
// loop, for checks with a real pointer (Xvfb and xdotool):
//   choosershot --window chooser|shovel [width] [height]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/Placement.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/GameRoot.h"
#include "hud/ChooserBuilder.h"
#include "hud/SeedBank.h"
#include "hud/SeedChooser.h"
#include "hud/Shovel.h"
#include "hud/UIPlantCardNC.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "tools/ShootWorld.h"

namespace {
void Run(eng::World& world, float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.01f) world.Step(0.01f);
}

void MoveMouse(eng::World& world, eng::Vec2 px) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(px.x);
    e.motion.y = static_cast<int>(px.y);
    eng::Input::Instance()->HandleEvent(e);
    world.Step(0.01f);
}
}  // namespace

int main(int argc, char** argv) {
    std::string stage;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--window") {
        stage = argv[2];
        first = 3;
    }
    std::string dir = stage.empty() && argc > first ? argv[first++] : ".";
    int w = argc > first ? std::atoi(argv[first]) : 1920;
    int h = argc > first + 1 ? std::atoi(argv[first + 1]) : 1080;
    if (w <= 0 || h <= 0 || (!stage.empty() && stage != "chooser" && stage != "shovel")) {
        std::fprintf(
            stderr,
            "usage: choosershot [out-dir] [width] [height] | --window chooser|shovel [width] [height]\n");
        return 2;
    }
    eng::Application app;
    if (!stage.empty()) {
        eng::AppConfig config;
        config.width = w;
        config.height = h;
        if (!app.Init(config)) {
            std::fprintf(stderr, "choosershot: %s\n", app.error().c_str());
            return 1;
        }
    }
    eng::World world;
    world.MakeCurrent();
    if (stage.empty())
        world.Service<eng::RenderSystem>().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    eng::GameObject* cam = world.CreateObject("Main Camera");
    cam->AddComponent<eng::Camera>();
    cam->transform()->SetZ(-10.0f);
    CreateCoreManagers(world);
    eng::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    ChooserBuilder::BuildChoosers(world, canvas);
    Shovel* shovel = ChooserBuilder::BuildShovel(world, canvas);

    UserSave me;
    me.playerName = "me";
    me.ShovelUnLock = true;
    for (int i = 1; i <= 30; ++i) me.UnlockedPlants.push_back(static_cast<PlantType>(i));
    GameManager::Instance()->LocalPlayerSave = me;
    world.Step(0.01f);
    MapManager::Instance()->CreateMap({GameConf::Get().FrontYard});
    SkyManager::Instance()->DirectSetTime(720, false);

    SeedBank* bank = SeedBank::Instance();
    SeedChooser* chooser = SeedChooser::Instance();
    bank->CardNum = 8;
    bank->SpawnCardSlot();
    chooser->ResetThis();
    bank->StartMove(SeedBankType::SunBank);
    chooser->StartMove();
    Run(world, 2.0f);
    if (stage == "chooser") return app.Run(world);
    for (PlantType kind : {PlantType::SunFlower, PlantType::PeaShooter, PlantType::WallNut})
        chooser->GetCardInfo(kind)->OnPointerClick();
    Run(world, 1.0f);
    chooser->GetCardInfo(PlantType::Cherry)->OnPointerClick();
    Run(world, 0.1f);  // the last card is on its way to the bank
    // The shovel stage passes the choosing on its way: only the picture run shoots it.
    bool ok = !stage.empty() ||
              ShootWorld(world, w, h,
                         dir + "/chooser-open-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    Run(world, 1.0f);

    // The fight: the chooser has gone, a few plants stand, the shovel is held over one.
    chooser->transform()->SetLocalScale({0, 0});
    LVManager::Instance()->currLVState = LVState::Fighting;
    shovel->transform()->SetLocalScale({1, 1});
    Grid* target = MapManager::Instance()->GetGridByWorldPos({-2.5f, 0.0f});
    PlantManager* plants = PlantManager::Instance();
    for (eng::Vec2 at :
         {eng::Vec2{-5.5f, 1.5f}, eng::Vec2{-4.0f, 0.0f}, eng::Vec2{-2.5f, 0.0f}, eng::Vec2{-5.5f, -1.5f}})
        if (Grid* g = MapManager::Instance()->GetGridByWorldPos(at))
            Placement::Of(world).PlantConfirm(
                plants->GetNewPlant(at.x < -5 ? PlantType::SunFlower : PlantType::PeaShooter), g,
                NeedSunCode::Free, PlaceCode::Quiet, "me");
    Run(world, 0.5f);
    if (stage == "shovel") {
        const eng::Vec2 at = cam->GetComponent<eng::Camera>()->WorldToScreen(target->Position);
        std::printf("a pea shooter stands at window pixel %.0f %.0f\n", at.x, at.y);
        std::fflush(stdout);
        return app.Run(world);
    }
    shovel->IsShovel(true);
    MoveMouse(world,
              cam->GetComponent<eng::Camera>()->WorldToScreen(target->Position + eng::Vec2{0.1f, 0.3f}));
    Run(world, 0.1f);
    ok = ShootWorld(world, w, h,
                    dir + "/shovel-held-" + std::to_string(w) + "x" + std::to_string(h) + ".png") &&
         ok;
    return ok ? 0 : 1;
}
