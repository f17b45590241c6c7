#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameTypes.h"
#include "core/SaveRecords.h"
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldService.h"

// What the battle core asks of the start scene and the HUD, which are built after it and so are
// not known to it: each slot is set by the folder that owns the screen when the game registers
// (frontend/FrontendHooks, hud/HudHooks). An empty slot means the screen is not in this World,
// and the core goes on as it does without it.
class Booty;

struct GameHooks : eng::WorldService {
    // The current World's hooks, or null when nothing registered any.
    static GameHooks* Find() {
        eng::World* w = eng::World::Current();
        return w ? w->FindService<GameHooks>() : nullptr;
    }
    static GameHooks& Of(eng::World& world) { return world.Service<GameHooks>(); }

    // Calls the slot of the current World if it is set; returns whether it was.
    template <class Slot, class... Args>
    static bool Call(Slot GameHooks::*slot, Args&&... args) {
        GameHooks* h = Find();
        if (!h || !(h->*slot)) return false;
        (h->*slot)(std::forward<Args>(args)...);
        return true;
    }
    // The slot's answer, or `fallback` when it is not set.
    template <class R, class Slot>
    static R Ask(Slot GameHooks::*slot, R fallback) {
        GameHooks* h = Find();
        if (!h || !(h->*slot)) return fallback;
        return (h->*slot)();
    }

    // --- start scene (frontend) -----------------------------------------------------------
    // Opens the add-profile dialog; false when there is none.
    std::function<bool(bool canCancel)> showAddProfile;
    std::function<void(const std::string& text)> setUserName;
    std::function<void(bool playAnim)> loadStartScene;
    std::function<void()> loadLastAdventure;

    // One stone of the adventure map.
    struct WorldStone {
        int world = 0;
        int levelCount = 0;
    };
    // The stones of the adventure map, or nothing when the map is not in the scene.
    std::function<std::optional<std::vector<WorldStone>>()> worldStones;
    std::function<void(int world)> selectWorldStone;
    // The world of the selected stone; 0 for none.
    std::function<int()> selectedWorld;

    // --- HUD ------------------------------------------------------------------------------
    // The seed bank's sun (isSun) or moon counter text ("无限" in infinite mode).
    std::function<void(bool isSun, const std::string& text)> seedBankCounter;
    // World position of the seed bank's sun or moon counter, where collected pickups fly;
    // nothing without a bank on screen.
    std::function<std::optional<eng::Vec2>(bool isSun)> seedBankCounterPos;
    // The money shown on the battle coin counter and in the store.
    std::function<void(int money)> showMoney;
    std::function<void(const SettingSave& save)> volumeInit;
    // The settings panel's 1080p switch; nothing without the panel.
    std::function<std::optional<bool>()> is1080P;
    std::function<void(const std::vector<bool>& options)> moreOptionRead;
    // The extra options; nothing without the panel.
    std::function<std::optional<std::vector<bool>>()> moreOptionWrite;
    std::function<void(const std::string& title, const std::string& name, const std::string& desc)> awardText;
    std::function<void(int minute)> showTime;
    // The battle's coin counter: shown when a pickup is collected; its text's screen position.
    std::function<void()> showCoinbank;
    std::function<std::optional<eng::Vec2>()> coinbankTextPos;
    // Moves the wave meter on by a spawned zombie's weight.
    std::function<void(int weight)> flagMeterUpdateHead;
    // The plant chooser's card of a kind: its picture and cost; nothing without a card (reward).
    std::function<std::optional<std::pair<eng::Sprite, int>>(PlantType)> plantCardFace;
    // The effect panel's white flash after the reward is collected, ending in the win (reward).
    std::function<void(Booty* booty)> winFlash;

    // --- the battle runtime (LVManager) -----------------------------------------------------
    // Closes what covers the yard when a battle starts: the LAN lobby, the level selector, the
    // message panel, the settings panel; the almanac goes back to its index page.
    std::function<void()> closeMenusForBattle;
    // The level selector's difficulty; the level selector's start button (host or offline:
    // plays its sound and starts the selected level).
    std::function<bool()> levelSelectorIsEasy;
    std::function<void()> levelSelectorStartGame;
    // The local seed bank: its slot count, rebuilt slots (with the level's rat rule), slide in
    // with the level's bank kind, hide (fade false: at once), card clicks, pending placements.
    std::function<void(int cardNum)> seedBankCardNum;
    std::function<void(bool isRatZombie)> seedBankSpawnCardSlot;
    std::function<void(SeedBankType type)> seedBankStartMove;
    std::function<void(bool fade)> seedBankStartMoveBack;
    std::function<void(bool canClick)> seedBankIsCanClick;
    std::function<void()> seedBankAllCancelPlace;
    // The other players' mirror banks of a LAN battle.
    std::function<void(const std::vector<std::string>& names, const std::vector<int>& cardNums)>
        loadAllSeedBank;
    // The plant and zombie choosers: reset (page 0, off screen) and slide in.
    std::function<void()> seedChooserReset;
    std::function<void()> seedChooserStartMove;
    std::function<void()> zombieChooserReset;
    std::function<void()> zombieChooserStartMove;
    std::function<void()> shovelCancel;
    // The wave meter: built from the total weight, a flag raised, the level name written.
    std::function<void(int total)> flagMeterCreateFlag;
    std::function<void(int index)> flagMeterFlagRise;
    std::function<void(const std::string& name, bool isEasy)> flagMeterSetLvlName;
    // The yard switch buttons, reset for the level's yards.
    std::function<void()> goOtherMapLoadInit;
    // The battle interface shown; its root scaled to 0 (hidden) at a reset.
    std::function<void()> openBattleUI;
    std::function<void()> hideBattleUI;
    // The banners: level start (its end calls LVManager.LVStartEFOver once), huge wave, final wave.
    std::function<void()> showLVStartEF;
    std::function<void()> stopLVStartEF;
    std::function<void()> showBigWaveEF;
    std::function<void()> showFinalWaveEF;
    // The game-over panel (its end calls LVManager.OverPanelEvent) and its hiding at a reset.
    std::function<void()> overPanelOver;
    std::function<void()> overPanelHide;
    // The message box: text, button text (hidden when showButton is false), confirm action.
    std::function<void(const std::string& text, const std::string& buttonText, std::function<void()> confirm,
                       bool showButton)>
        displayLog;
    std::function<void()> closeLog;
    // Ends modal focus.
    std::function<void()> closeUI;
    // The award screen: shows the reward and keeps the continuation run by a click on it.
    std::function<void(Booty* booty, std::function<void()> continuation)> awardJumpTo;
    // The LAN roster: the battle's players without spectators, the host first; whether this
    // peer only watches; how many guests are logged in. Unset: an offline game of one player.
    std::function<std::vector<std::string>()> battleRoster;
    std::function<bool()> localIsSpectator;
    std::function<int()> guestCount;
    // The battle roster's entry of that player shows the yard at `pos` (the local switch).
    std::function<void(const std::string& player, eng::Vec2 pos)> rosterMapSprite;
};
