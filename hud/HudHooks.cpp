/*
 * Connects the battle core and the plants to the HUD by filling two tables of callbacks, GameHooks
 * and PlantHooks. A call from the game runs a small lambda, which looks up the screen it needs at
 * that moment and forwards the arguments. If the screen does not exist, the call does nothing or
 * returns an empty or false result, so callers need no HUD to run. Apart from the closing chain
 * for a battle's start, the hooks hold no state of their own.
 */
#include "hud/HudHooks.h"

#include "board/Booty.h"
#include "board/Placement.h"
#include "core/GameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "hud/AwardScence.h"
#include "hud/Coinbank.h"
#include "hud/EffectPanel.h"
#include "hud/FlagMeter.h"
#include "hud/GoOtherMap.h"
#include "hud/LogPanel.h"
#include "hud/OverPanel.h"
#include "hud/SeedBank.h"
#include "hud/SeedChooser.h"
#include "hud/SetPanel.h"
#include "hud/Shovel.h"
#include "hud/Timetable.h"
#include "hud/UIManager.h"
#include "hud/UIPlantCardNC.h"
#include "hud/ZombieChooser.h"
#include "plants/PlantHooks.h"

void RegisterHudHooks(eng::World& world) {
    GameHooks& h = GameHooks::Of(world);
    h.volumeInit = [](const SettingSave& save) {
        if (SetPanel* panel = SetPanel::Instance()) panel->VolumeInit(save);
    };
    // An empty optional means there is no settings panel to ask, which the caller can tell apart
    // from a real false.
    h.is1080P = []() -> std::optional<bool> {
        if (SetPanel* panel = SetPanel::Instance()) return panel->is1080P;
        return std::nullopt;
    };
    h.moreOptionRead = [](const std::vector<bool>& options) {
        if (SetPanel* panel = SetPanel::Instance()) panel->MoreOptionRead(options);
    };
    // Empty without a panel, so a caller that saves options can tell "nothing to read" from a list
    // of options that are all off.
    h.moreOptionWrite = []() -> std::optional<std::vector<bool>> {
        if (SetPanel* panel = SetPanel::Instance()) return panel->MoreOptionWrite();
        return std::nullopt;
    };
    h.awardText = [](const std::string& title, const std::string& name, const std::string& desc) {
        if (AwardScence* award = AwardScence::Instance()) award->LoadText(title, name, desc);
    };
    // The reward's first-pass card: the plant chooser's card of that plant.
    h.plantCardFace = [](PlantType plant) -> std::optional<std::pair<eng::Sprite, int>> {
        SeedChooser* chooser = SeedChooser::Instance();
        UIPlantCardNC* card = chooser ? chooser->GetCardInfo(plant) : nullptr;
        if (!card) return std::nullopt;
        return std::make_pair(card->OwnerSprite, card->NeedNum);
    };
    h.winFlash = [](Booty* booty) {
        if (EffectPanel* panel = EffectPanel::Instance()) panel->WinGame(booty);
    };
    // The bank's counters: the purses' text, and where collected suns and moons fly.
    h.seedBankCounter = [](bool isSun, const std::string& text) {
        SeedBank* bank = SeedBank::Instance();
        if (!bank) return;
        if (isSun) {
            bank->UpdateSunNum(text);
        } else {
            bank->UpdateMoonNum(text);
        }
    };
    // The position is asked for at each call and not stored here, so it follows the bank if the
    // bank has moved.
    h.seedBankCounterPos = [](bool isSun) -> std::optional<eng::Vec2> {
        if (SeedBank* bank = SeedBank::Instance()) return bank->CounterPos(isSun);
        return std::nullopt;
    };
    // The battle runtime's calls on the bank: slot count, a new row, slide in and out, clicks.
    h.seedBankCardNum = [](int cardNum) {
        if (SeedBank* bank = SeedBank::Instance()) bank->CardNum = cardNum;
    };
    // The flag goes to the Placement of the bank's own world, and before SpawnCardSlot, so it
    // already holds the new value while the row is made. Without a bank neither step happens.
    h.seedBankSpawnCardSlot = [](bool isRatZombie) {
        if (SeedBank* bank = SeedBank::Instance()) {
            Placement::Of(bank->world()).isRatZombie = isRatZombie;
            bank->SpawnCardSlot();
        }
    };
    h.seedBankStartMove = [](SeedBankType type) {
        if (SeedBank* bank = SeedBank::Instance()) bank->StartMove(type);
    };
    h.seedBankStartMoveBack = [](bool fade) {
        if (SeedBank* bank = SeedBank::Instance()) bank->StartMoveBack(fade);
    };
    h.seedBankIsCanClick = [](bool canClick) {
        if (SeedBank* bank = SeedBank::Instance()) bank->isCanClick = canClick;
    };
    h.seedBankAllCancelPlace = [] {
        if (SeedBank* bank = SeedBank::Instance()) bank->AllCancelPlace();
    };
    // The battle runtime's screens.
    auto shell = [](auto fn) {
        return [fn] {
            if (UIManager* ui = UIManager::Instance()) fn(*ui);
        };
    };
    h.openBattleUI = shell([](UIManager& ui) { ui.OpenBattleUI(); });
    h.hideBattleUI = shell([](UIManager& ui) { ui.CloseBattleUI(); });
    h.showLVStartEF = shell([](UIManager& ui) { ui.ShowLVStartEF(); });
    h.stopLVStartEF = shell([](UIManager& ui) { ui.StopLVStartEF(); });
    h.showBigWaveEF = shell([](UIManager& ui) { ui.ShowBigWaveEF(); });
    h.showFinalWaveEF = shell([](UIManager& ui) { ui.ShowFinalWaveEF(); });
    // The manager can exist without this panel, so the panel needs its own check; shell covers
    // only the manager.
    h.overPanelOver = shell([](UIManager& ui) {
        if (ui.OverPanel) ui.OverPanel->Over();
    });
    h.overPanelHide = shell([](UIManager& ui) {
        if (ui.OverPanel) ui.OverPanel->gameObject()->SetActive(false);
    });
    h.displayLog = [](const std::string& text, const std::string& buttonText, std::function<void()> confirm,
                      bool showButton) {
        UIManager* ui = UIManager::Instance();
        if (!ui || !ui->LogPanel) return;
        // The order matters: DisplayLog sets up the message and takes over confirm, then the
        // button gets the caller's text, and CancelConfirm comes last so that it acts on the
        // message just set up. If the panel is missing, the function returns earlier and confirm
        // is never run.
        ui->LogPanel->DisplayLog(text, std::move(confirm));
        if (ui->LogPanel->ButtonText) ui->LogPanel->ButtonText->SetText(buttonText);
        if (!showButton) ui->LogPanel->CancelConfirm();
    };
    h.closeLog = shell([](UIManager& ui) {
        if (ui.LogPanel) ui.LogPanel->gameObject()->SetActive(false);
    });
    // A battle starts uncovered: the settings panel and the message box close (other screens
    // that cover the yard may chain their own closing onto this slot).
    std::function<void()> closeOthers = h.closeMenusForBattle;
    h.closeMenusForBattle = [closeOthers] {
        // Runs before the UIManager check, so the earlier closings take place even when there is
        // no manager.
        if (closeOthers) closeOthers();
        UIManager* ui = UIManager::Instance();
        if (!ui) return;
        // CloseSetPanel is called only on an open panel, while the message box below is simply
        // switched off whatever its state.
        if (ui->SetPanel && ui->SetPanel->isOpen) ui->SetPanel->CloseSetPanel();
        if (ui->LogPanel) ui->LogPanel->gameObject()->SetActive(false);
    };
    h.closeUI = shell([](UIManager& ui) { ui.CloseUI(); });
    // The continuation is moved into the award screen, which from then on decides when it runs.
    // Without an award screen it is dropped unrun.
    h.awardJumpTo = [](Booty* booty, std::function<void()> continuation) {
        if (AwardScence* award = AwardScence::Instance()) award->JumpTo(booty, std::move(continuation));
    };
    h.showTime = [](int minute) {
        if (Timetable* tt = Timetable::Instance()) tt->UpdateTime(minute);
    };
    // The choosers and the shovel at the battle's start and reset.
    h.seedChooserReset = [] {
        if (SeedChooser* c = SeedChooser::Instance()) c->ResetThis();
    };
    h.seedChooserStartMove = [] {
        if (SeedChooser* c = SeedChooser::Instance()) c->StartMove();
    };
    h.zombieChooserReset = [] {
        if (ZombieChooser* c = ZombieChooser::Instance()) c->ResetPos();
    };
    h.zombieChooserStartMove = [] {
        if (ZombieChooser* c = ZombieChooser::Instance()) c->StartMove();
    };
    h.shovelCancel = [] {
        if (Shovel* s = Shovel::Instance()) s->CancelShovel();
    };
    h.showMoney = [](int money) {
        if (Coinbank* bank = Coinbank::Instance()) bank->UpdateCoinbankNum(money);
    };
    h.showCoinbank = [] {
        if (Coinbank* bank = Coinbank::Instance()) bank->ShowCoinbank();
    };
    // Empty without a coin bank, so the caller has to handle having no target position.
    h.coinbankTextPos = []() -> std::optional<eng::Vec2> {
        if (Coinbank* bank = Coinbank::Instance()) return bank->GetCoinbankTextPos();
        return std::nullopt;
    };
    h.flagMeterUpdateHead = [](int weight) {
        if (FlagMeter* meter = FlagMeter::Instance()) meter->UpdateHead(weight);
    };
    h.flagMeterCreateFlag = [](int total) {
        if (FlagMeter* meter = FlagMeter::Instance()) meter->CreateFlag(total);
    };
    h.flagMeterFlagRise = [](int index) {
        if (FlagMeter* meter = FlagMeter::Instance()) meter->FlagRise(index);
    };
    h.flagMeterSetLvlName = [](const std::string& name, bool isEasy) {
        if (FlagMeter* meter = FlagMeter::Instance()) meter->SetLvlName(name, isEasy);
    };
    // LoadInit counts the yards when it is called, so this hook belongs after the level's yard
    // list has been filled.
    h.goOtherMapLoadInit = [] {
        if (GoOtherMap* yards = GoOtherMap::Instance()) yards->LoadInit();
    };
    // A mint clears a cooling card of the seed bank; a blast flashes the screen.
    PlantHooks& plants = PlantHooks::Of(world);
    plants.spark = [](eng::Color color, float time, eng::Vec2 pos) {
        if (EffectPanel* panel = EffectPanel::Instance()) panel->Spark(color, time, pos);
    };
    // Passes on the bank's own answer, and gives false when there is no bank, so the plant learns
    // that nothing was cleared.
    plants.clearCD = [](PlantType type) {
        SeedBank* bank = SeedBank::Instance();
        return bank && bank->ClearCD(type);
    };
}
