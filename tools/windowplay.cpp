// The game in its real window with the scripted defence at the plants: what a window run of a
// level needs besides the clicks of a script (tests/e2e/lib drives the menus, the chooser and
// the reward with xdotool).
//   windowplay LEVEL [--hard] [--seed N] [--frames N]
// Once a profile is current, its progress is raised to LEVEL as a player who has come that far
// has it (the earlier levels passed, their rewards, slots and store items, LEVEL the level to
// continue), so the map's level selector opens on it. The cards the defence takes are written to
// the log ("windowplay: cards A B ..."); once the fight starts the defence places its plants
// through the board's placement rules and the suns are picked up as they come. Everything else
// is the game as it ships, with the window tests' probe (LAWN_TEST_LOG).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/CameraControl.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/GameRoot.h"
#include "game/LevelDefence.h"
#include "game/TestProbe.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"

namespace {

class WindowPlayer : public eng::Behaviour {
public:
    int levelId = 10001;
    bool hard = false;

protected:
    void Update() override {
        GameManager* gm = GameManager::Instance();
        LVManager* lvm = LVManager::Instance();
        if (!gm || !lvm) return;
        if (!raised_ && gm->LocalPlayerSave && !gm->LocalPlayerSave->playerName.empty() &&
            !gm->lastSavePath.empty())
            RaiseProgress(*gm);
        if (!lvm->InGame()) {
            defence_.reset();
            return;
        }
        if (!defence_) {
            defence_ = std::make_unique<BasicDefence>(levelId, hard, BasicDefence::PlanFor(levelId, hard));
            defence_->onPlaced = [](PlantType kind) { CoolCard(kind); };
        }
        if (!cardsTold_ && lvm->currLVState == LVState::Start) {
            CameraControl* cam = CameraControl::Instance();
            if (cam && !cam->isMoving()) {
                std::string line = "windowplay: cards";
                for (PlantType k : defence_->Cards()) line += std::string(" ") + PlantTypeName(k);
                eng::Log::Warning(line);
                cardsTold_ = true;
            }
        }
        if (!lvm->GameIsStart()) return;
        if (SkyManager* sky = SkyManager::Instance()) sky->SunAutoCollect = true;
        if ((sinceTick_ += eng::Time::deltaTime()) < 0.25f) return;
        sinceTick_ = 0.0f;
        defence_->Tick();
    }

private:
    // The card of the kind in the bank cools down as after a placement of the player's.
    static void CoolCard(PlantType kind) {
        SeedBank* bank = SeedBank::Instance();
        if (!bank) return;
        for (const auto& ref : bank->slotList)
            if (PlantCard* card = ref.Get(); card && card->CardPlantType == kind) {
                card->CanPlace(false);
                card->CDEnter();
            }
    }

    void RaiseProgress(GameManager& gm) {
        raised_ = true;
        UserSave& save = *gm.LocalPlayerSave;
        const int progress = BasicDefence::Progress(levelId, hard);
        save.UnlockedPlants = BasicDefence::Owned(levelId, hard);
        save.CardSlotNum = BasicDefence::NoteSlots(levelId, hard);
        save.SpItems = BasicDefence::StoreItems(levelId, hard);
        save.ShovelUnLock = progress > 4;
        save.AlmanacUnLock = progress > 14;
        save.StoreLvl = progress > 44 ? 2 : progress > 24 ? 1 : 0;
        save.LastAdventureId = levelId;
        gm.LoadLvInfo(1);
        for (LvSave& level : gm.CurrLvSeries.LvSaves)
            if (level.LvId % 10000 < progress && level.LvId != levelId)
                level.PassNum = std::max(level.PassNum, 1);
        if (hard)
            if (LvSave* own = gm.GetLvSave(levelId)) own->PassNum = std::max(own->PassNum, 1);
        gm.SaveLvInfo(false);
        if (levelId / 10000 == 2) {
            // The swamp world: the first world passed (its trophy opened the swamp), the swamp's
            // levels before this one too.
            save.SwampOpen = true;
            gm.LoadLvInfo(2);
            for (LvSave& level : gm.CurrLvSeries.LvSaves)
                if (level.LvId < levelId || (hard && level.LvId == levelId))
                    level.PassNum = std::max(level.PassNum, 1);
            gm.SaveLvInfo(false);
        }
        gm.SaveUserInfo();
        const UserSave copy = save;
        gm.LoadSave(copy, gm.lastSavePath);  // the start scene shows what the profile now has
        eng::Log::Warning("windowplay: profile raised to level " + std::to_string(levelId));
    }

    bool raised_ = false;
    bool cardsTold_ = false;
    float sinceTick_ = 0.0f;
    std::unique_ptr<BasicDefence> defence_;
};

int Usage() {
    std::fprintf(stderr, "usage: windowplay LEVEL_ID [--hard] [--frames N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    int level = std::atoi(argv[1]);
    if (const char* dash = std::strchr(argv[1], '-'))
        level = std::atoi(argv[1]) * 10000 + std::atoi(dash + 1);
    if (level <= 10000 || level > 29999 || level == 20000) return Usage();
    bool hard = false;
    int frames = -1;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--hard")
            hard = true;
        else if (arg == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else
            return Usage();
    }
    eng::Log::SetEcho(true);
    eng::Log::SetEchoDebug(std::getenv("LAWN_TEST_LOG") != nullptr);
    eng::Application app;
    eng::AppConfig config;
    config.title = "草坪保卫战";
    if (!app.Init(config)) {
        std::fprintf(stderr, "windowplay: %s\n", app.error().c_str());
        return 1;
    }
    eng::World world;
    BuildGameScene(world);
    TestProbe::AttachIfAsked(world);
    eng::GameObject* obj = world.CreateObject("WindowPlayer");
    auto* player = obj->AddComponent<WindowPlayer>();
    player->levelId = level;
    player->hard = hard;
    return app.Run(world, frames);
}
