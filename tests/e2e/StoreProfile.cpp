// Writes a profile for the store's end-to-end script into $XDG_DATA_HOME, as the game itself
// writes it: StoreProfile <name> <money>. The profile has both store pages and the almanac.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"

int main(int argc, char** argv) {
    if (argc < 3 || !std::getenv("XDG_DATA_HOME")) {
        std::fprintf(stderr, "usage: XDG_DATA_HOME=<dir> StoreProfile <name> <money>\n");
        return 2;
    }
    eng::World world;
    BuildGameScene(world);
    GameManager* gm = GameManager::Instance();
    if (!gm) return 1;
    UserSave save;
    save.playerName = argv[1];
    save.MoneyNum = std::atoi(argv[2]);
    save.StoreLvl = 2;
    save.AlmanacUnLock = true;
    gm->LoadSave(save, gm->SavePath + "/" + argv[1]);
    world.Step(0.01f);
    std::printf("%s\n", GameManager::ProfileFilePath(gm->SavePath + "/" + argv[1]).c_str());
    return 0;
}
