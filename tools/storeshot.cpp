// Store and almanac screenshots: builds the game scene with a sample profile (money, two slots
// bought, a few plants) in a temporary data folder, opens the screen and writes what the
// software renderer draws.
//   storeshot out.png store [page] [width] [height]
//   storeshot out.png almanac [index|plant|zombie] [width] [height] [slot]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/scene/World.h"
#include "frontend/AlmanacCardSlot.h"
#include "frontend/AlmanacScence.h"
#include "frontend/StoreGoods.h"
#include "frontend/StoreScence.h"
#include "game/GameRoot.h"
#include "tools/ShootWorld.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: storeshot out.png store|almanac [page] [width] [height] [slot]\n");
        return 2;
    }
    std::string out = argv[1], screen = argv[2];
    // Kept as text because the store reads it as a number and the almanac as a word.
    std::string page = argc > 3 ? argv[3] : "0";
    int w = argc > 4 ? std::atoi(argv[4]) : 1920;
    int h = argc > 5 ? std::atoi(argv[5]) : 1080;
    // Slot 0 means that no card is picked, so the first card cannot be chosen this way.
    int slot = argc > 6 ? std::atoi(argv[6]) : 0;
    // The scene's data goes to this folder, which is deleted at the end.
    const std::string dir = UseScratchDataFolder();
    if (dir.empty()) return 1;
    int rc = 1;
    {
        // The world lives in an inner block so that it is destroyed before its data folder is
        // removed.
        eng::World world;
        BuildGameScene(world);
        GameManager* gm = GameManager::Instance();
        UserSave save;
        save.playerName = "园丁";
        save.StoreLvl = 2;
        save.AlmanacUnLock = true;
        save.MoneyNum = 12345;
        // An item bought twice is listed twice, once for each card slot.
        save.SpItems = {SpItem::StoreCardSlot, SpItem::StoreCardSlot, SpItem::PoolCleaner};
        for (int t = 1; t <= 30; ++t) save.UnlockedPlants.push_back(static_cast<PlantType>(t));
        gm->LoadSave(save, gm->SavePath + "/园丁");
        // Runs whole steps of 0.01 s, so 0.5 gives 50 steps and anything finer is cut off.
        auto step = [&](float s) {
            for (int i = 0; i < static_cast<int>(s * 100); ++i) world.Step(0.01f);
        };
        step(0.5f);
        // Any word other than "store" leads to the almanac.
        if (screen == "store") {
            StoreScence* store = StoreScence::Instance();
            if (!store) return 1;
            store->OpenAndInitStore();
            step(2.0f);
            int p = std::atoi(page.c_str());
            // Pages are turned one at a time, with a second for each turn to play out. A page that
            // is zero, negative or not a number turns none.
            for (int i = 0; i < p; ++i) {
                store->NextPage();
                step(1.0f);
            }
            // The shopkeeper describes the first article.
            auto goods = store->AllGoods();
            // Page 0 shows article 0, page 1 article 6 and later pages article 11. The remainder
            // keeps the index inside a shorter list, so 11 of 8 articles becomes 3; the check for
            // an empty list prevents a division by zero.
            if (!goods.empty())
                store->TobbLoadInfo(goods[static_cast<size_t>(p == 0   ? 0
                                                              : p == 1 ? 6
                                                                       : 11) %
                                          goods.size()]
                                        ->TobbInfo);
            step(0.3f);
        } else {
            AlmanacScence* almanac = AlmanacScence::Instance();
            if (!almanac) return 1;
            almanac->InitAlmanac();
            if (CameraControl* cam = CameraControl::Instance()) cam->SetPosition(-25.0f, -50.0f);
            step(0.2f);
            // With any other word, such as the default "0", the almanac stays on its index.
            if (page == "plant") almanac->OpenPlantPage();
            if (page == "zombie") almanac->OpenZombiePage();
            // The upper bound is checked before indexing, and the slot's reference may still be
            // empty.
            if (slot > 0 && slot < static_cast<int>(almanac->cardSlots.size()))
                if (AlmanacCardSlot* s = almanac->cardSlots[static_cast<size_t>(slot)].Get()) s->LoadThis();
            step(1.0f);
        }
        world.Step(0.01f);
        rc = ShootWorld(world, w, h, out) ? 0 : 1;
    }
    std::error_code ec;
    // With an error code passed in, a failed removal does not throw, and the exit code still tells
    // only whether the picture was written.
    std::filesystem::remove_all(dir, ec);
    return rc;
}
