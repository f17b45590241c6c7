// Writes a profile that has opened the swamp world into $XDG_DATA_HOME, as the game itself
// writes it: SwampProfile <name> <level id to continue>.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"

int main(int argc, char** argv) {
    if (argc < 3 || !std::getenv("XDG_DATA_HOME")) {
        std::fprintf(stderr, "usage: XDG_DATA_HOME=<dir> SwampProfile <name> <level id>\n");
        return 2;
    }
    eng::World world;
    BuildGameScene(world);
    GameManager* gm = GameManager::Instance();
    if (!gm) return 1;
    UserSave save;
    save.playerName = argv[1];
    save.LastAdventureId = std::atoi(argv[2]);
    save.SwampOpen = true;
    gm->LoadSave(save, gm->SavePath + "/" + argv[1]);
    world.Step(0.01f);
    std::printf("%s\n", GameManager::ProfileFilePath(gm->SavePath + "/" + argv[1]).c_str());
    return 0;
}
