// Start-scene screenshot: builds the game scene with a sample profile in a temporary data folder,
// lets it run a few seconds (the sign rolls in, the clouds drift) and writes what the software
// renderer draws.
//   start_scene_shot [out.png] [camera x] [camera y] [seconds] [width] [height] [hand [hand seconds]]
// With "hand" the adventure sign is pressed and the picture taken 2 s (or hand seconds) into the
// zombie hand.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "frontend/Adventure.h"
#include "frontend/ChooseSave.h"
#include "frontend/EditUser.h"
#include "game/GameRoot.h"
#include "tools/ShootWorld.h"

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "start-scene.png";
    float camX = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 0.0f;
    float camY = argc > 3 ? static_cast<float>(std::atof(argv[3])) : -30.0f;
    float seconds = argc > 4 ? static_cast<float>(std::atof(argv[4])) : 4.0f;
    int w = argc > 5 ? std::atoi(argv[5]) : 1920;
    int h = argc > 6 ? std::atoi(argv[6]) : 1080;
    if (w <= 0 || h <= 0 || seconds < 0) {
        std::fprintf(stderr,
                     "usage: start_scene_shot [out.png] [camera x] [camera y] [seconds] [width] [height]\n");
        return 2;
    }
    const std::string dir = UseScratchDataFolder();
    if (dir.empty()) return 1;

    int rc = 1;
    {
        eng::World world;
        BuildGameScene(world);
        GameManager* gm = GameManager::Instance();
        std::string mode = argc > 7 ? argv[7] : "";
        bool dialogs = mode == "chooser" || mode == "new" || mode == "edit" || mode == "delete";
        std::vector<std::string> names = {"园丁"};
        if (dialogs) names = {"向日葵", "小明", "园丁"};
        for (const std::string& name : names) {
            UserSave save;
            save.playerName = name;
            save.StoreLvl = 1;
            save.AlmanacUnLock = true;
            gm->LoadSave(save, gm->SavePath + "/" + name);
        }
        for (int i = 0; i < static_cast<int>(seconds * 100); ++i) world.Step(0.01f);
        if (CameraControl* cam = CameraControl::Instance()) cam->SetPosition(camX, camY);
        if (dialogs) {
            if (ChooseSave* chooser = ChooseSave::Instance()) {
                chooser->Open();
                for (int i = 0; i < 100; ++i) world.Step(0.01f);
                if (mode == "new") chooser->ShowAddUser();
                if (mode == "edit" || mode == "delete") chooser->ShowEditUser();
                if (mode == "delete")
                    if (EditUser* edit = EditUser::Instance()) edit->OpenDelete();
                for (int i = 0; i < 100; ++i) world.Step(0.01f);
            }
        }
        if (mode == "hand") {
            if (eng::GameObject* sign = world.Find("Adventure"))
                sign->GetComponent<Adventure>()->OnPointerDown();
            float handSeconds = argc > 8 ? static_cast<float>(std::atof(argv[8])) : 2.0f;
            for (int i = 0; i < static_cast<int>(handSeconds * 100); ++i) world.Step(0.01f);
        }
        world.Step(0.01f);
        bool ok = ShootWorld(world, w, h, out);
        rc = ok ? 0 : 1;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return rc;
}
