// Battle interface pictures: builds the game scene with a front yard on screen and writes what
// the software renderer draws for the pause panel, the start banner, the huge-wave banner, the
// game-over panel and the award screen.
//   hudshot [out-dir] [width] [height]   -> hud-pause.png, hud-banner.png, hud-bigwave.png,
//                                           hud-over.png, hud-award.png
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/GameRoot.h"
#include "hud/AwardScence.h"
#include "hud/LVStartEF.h"
#include "hud/OverPanel.h"
#include "hud/SetPanel.h"
#include "hud/UIManager.h"
#include "tools/ShootWorld.h"

namespace {
void Step(eng::World& world, float seconds) {
    for (float t = 0; t < seconds; t += 0.01f) world.Step(0.01f);
}
}  // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    int w = argc > 2 ? std::atoi(argv[2]) : 1920;
    int h = argc > 3 ? std::atoi(argv[3]) : 1080;
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "usage: hudshot [out-dir] [width] [height]\n");
        return 2;
    }
    eng::World world;
    BuildGameScene(world);
    Step(world, 0.05f);
    UIManager* ui = UIManager::Instance();
    // Past the first-start dialogs: the battle view alone.
    if (ui->ModalBackground) ui->ModalBackground->SetActive(false);
    for (const char* name : {"ChooseSave", "AddUser", "EditUser"})
        if (eng::GameObject* o = world.Find(name)) o->SetActive(false);
    MapManager::Instance()->CreateMap({GameConf::Get().FrontYard});
    CameraControl::Instance()->SetPosition(0, 0);
    ui->OpenBattleUI();
    Step(world, 0.05f);

    bool ok = true;
    ui->ShowBattleSetPanel();
    Step(world, 0.05f);
    ok = ShootWorld(world, w, h, dir + "/hud-pause.png") && ok;
    ui->SetPanel->CloseSetPanel();

    ui->ShowLVStartEF();
    Step(world, 1.45f);
    ok = ShootWorld(world, w, h, dir + "/hud-banner.png") && ok;
    ui->StopLVStartEF();

    ui->ShowBigWaveEF();
    Step(world, 0.8f);
    ok = ShootWorld(world, w, h, dir + "/hud-bigwave.png") && ok;
    ui->StopLVStartEF();

    ui->OverPanel->Over();
    Step(world, OverPanel::kLength * 0.7f);
    ok = ShootWorld(world, w, h, dir + "/hud-over.png") && ok;
    ui->OverPanel->gameObject()->SetActive(false);

    ui->CloseBattleUI();
    AwardScence* award = AwardScence::Instance();
    award->LoadText("你获得了一株新的植物!", "土豆雷", "接触就会爆炸，\n但是需要一段时间准备");
    award->JumpTo(nullptr, {});
    Step(world, 0.05f);
    ok = ShootWorld(world, w, h, dir + "/hud-award.png") && ok;
    return ok ? 0 : 1;
}
