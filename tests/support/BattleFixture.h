#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/GameConf.h"
#include "core/GameHooks.h"
#include "engine/scene/World.h"
#include "game/LevelRun.h"
#include "support/WorldFixture.h"
#include "zombies/ZombieBase.h"

namespace test {

// One battle World: the camera and every manager the game makes (game/GameRoot), a profile of
// six slots, and the screens' slots of the battle runtime replaced by a log of the calls
// ("openBattleUI", "flagRise 0", ...), so a test reads what the runtime asked of the HUD.
struct BattleFixture : WorldFixture {
    std::vector<std::string> calls;
    // What the runtime handed to the message box and the award screen, kept to press later.
    std::function<void()> logConfirm;
    std::function<void()> awardContinuation;

    explicit BattleFixture(float dt = 0.02f) : WorldFixture(dt) {
        PrepareLevelWorld(h.world());
        Collect();
        RecordHud();
        h.StepFrames(1);
    }

    // Replaces the battle's screen slots by the call log.
    void RecordHud() {
        GameHooks& k = GameHooks::Of(h.world());
        auto log = [this](std::string what) { return [this, what] { calls.push_back(what); }; };
        k.closeMenusForBattle = log("closeMenus");
        k.openBattleUI = log("openBattleUI");
        k.hideBattleUI = log("hideBattleUI");
        k.showLVStartEF = log("showLVStartEF");
        k.stopLVStartEF = log("stopLVStartEF");
        k.showBigWaveEF = log("showBigWaveEF");
        k.showFinalWaveEF = log("showFinalWaveEF");
        k.overPanelOver = log("overPanelOver");
        k.overPanelHide = log("overPanelHide");
        k.closeLog = log("closeLog");
        k.closeUI = log("closeUI");
        k.shovelCancel = log("shovelCancel");
        k.seedBankAllCancelPlace = log("allCancelPlace");
        k.seedChooserReset = log("seedChooserReset");
        k.seedChooserStartMove = log("seedChooserStartMove");
        k.zombieChooserReset = log("zombieChooserReset");
        k.zombieChooserStartMove = log("zombieChooserStartMove");
        k.goOtherMapLoadInit = log("goOtherMapLoadInit");
        k.levelSelectorStartGame = log("levelSelectorStartGame");
        k.loadLastAdventure = log("loadLastAdventure");
        k.seedBankCardNum = [this](int n) { calls.push_back("cardNum " + std::to_string(n)); };
        k.seedBankSpawnCardSlot = [this](bool rat) {
            calls.push_back(std::string("spawnCardSlot ") + (rat ? "rat" : ""));
        };
        k.seedBankStartMove = [this](SeedBankType t) { calls.push_back("bankIn " + std::to_string(int(t))); };
        k.seedBankStartMoveBack = [this](bool fade) {
            calls.push_back(std::string("bankOut ") + (fade ? "fade" : "now"));
        };
        k.seedBankIsCanClick = [this](bool c) {
            calls.push_back(std::string("canClick ") + (c ? "on" : "off"));
        };
        k.flagMeterCreateFlag = [this](int total) { calls.push_back("createFlag " + std::to_string(total)); };
        k.flagMeterFlagRise = [this](int i) { calls.push_back("flagRise " + std::to_string(i)); };
        k.flagMeterSetLvlName = [this](const std::string& n, bool easy) {
            calls.push_back("lvlName " + n + (easy ? " easy" : " hard"));
        };
        k.displayLog = [this](const std::string& text, const std::string& button,
                              std::function<void()> confirm, bool showButton) {
            calls.push_back("log " + text + " [" + button + (showButton ? "" : " hidden") + "]");
            logConfirm = std::move(confirm);
        };
        k.awardJumpTo = [this](Booty*, std::function<void()> continuation) {
            calls.push_back("award");
            awardContinuation = std::move(continuation);
        };
        k.loadStartScene = [this](bool anim) {
            calls.push_back(std::string("startScene") + (anim ? " anim" : ""));
        };
    }

    bool Called(const std::string& what) const {
        for (const auto& c : calls)
            if (c == what) return true;
        return false;
    }
    int CountOf(const std::string& what) const {
        int n = 0;
        for (const auto& c : calls) n += c == what;
        return n;
    }

    // A battle in progress on `yards` front yards: fighting, the camera on the first yard. The
    // wave data are the test's to fill (lv->Weights, lv->ZombieTypes, ...).
    void Battle(int yards = 1) {
        BattleOn(std::vector<TemplateRef>(static_cast<size_t>(yards), GameConf::Get().FrontYard));
    }
    // The same battle on the yards of those templates, in that order.
    void BattleOn(const std::vector<TemplateRef>& yards) {
        lv->ResetData();
        maps->CreateMap(yards);
        cam->SetPosition(0.0f, 0.0f);
        lvm->currLVState = LVState::Fighting;
        lv->SetupTime = {0.0f, 0.0f};
    }
    MapBase* Yard(int i = 0) const { return maps->GetMap(i); }
    int LiveZombies() {
        eng::PruneDead(zm->zombies);
        return static_cast<int>(zm->zombies.size());
    }
    // Every live zombie dies at once, as in a battle (coins roll, the all-dead listeners fire).
    void KillAll() {
        std::vector<eng::Ref<ZombieBase>> live = zm->zombies;
        for (auto& ref : live)
            if (ZombieBase* z = ref.Get()) z->DirectDead({.canDropItem = true, .synClient = true});
        h.StepFrames(2);
    }
};

}  // namespace test
