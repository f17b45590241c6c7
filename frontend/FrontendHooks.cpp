/*
 * Fills one world's GameHooks with lambdas that pass calls on to the menu screens. When a screen
 * does not exist, hooks without a result do nothing, and the others return a fallback value.
 */
#include "frontend/FrontendHooks.h"

#include "core/GameHooks.h"
#include "frontend/AddUser.h"
#include "frontend/AlmanacScence.h"
#include "frontend/LevelSelector.h"
#include "frontend/SelectMap.h"
#include "frontend/StartSceneManager.h"

void RegisterFrontendHooks(eng::World& world) {
    GameHooks& h = GameHooks::Of(world);
    // The result tells the caller whether there was a dialog to show.
    h.showAddProfile = [](bool canCancel) {
        AddUser* add = AddUser::Instance();
        if (add) add->Display(canCancel);
        return add != nullptr;
    };
    h.setUserName = [](const std::string& text) {
        if (StartSceneManager* scene = StartSceneManager::Instance()) scene->SetUserName(text);
    };
    h.loadStartScene = [](bool playAnim) {
        if (StartSceneManager* scene = StartSceneManager::Instance()) scene->LoadStartScence(playAnim);
    };
    h.loadLastAdventure = [] {
        if (LevelSelector* selector = LevelSelector::Instance()) selector->LoadLastAdventure();
    };
    // No map gives nullopt, which differs from an empty list: a map without stones.
    h.worldStones = []() -> std::optional<std::vector<GameHooks::WorldStone>> {
        SelectMap* map = SelectMap::Instance();
        if (!map) return std::nullopt;
        std::vector<GameHooks::WorldStone> stones;
        for (const auto& ref : map->Stones)
            if (MapStoneBase* stone = ref.Get()) stones.push_back({stone->SeriesId, stone->AdventureLvNum});
        return stones;
    };
    // Here world is a SeriesId and hides the eng::World parameter. The first stone that matches is
    // selected; an unknown id changes nothing.
    h.selectWorldStone = [](int world) {
        SelectMap* map = SelectMap::Instance();
        if (!map) return;
        for (const auto& ref : map->Stones)
            if (MapStoneBase* stone = ref.Get(); stone && stone->SeriesId == world) {
                stone->SelectThis();
                return;
            }
    };
    // The battle plays the selector's level and difficulty, and closes the selector when it starts.
    h.levelSelectorIsEasy = [] {
        LevelSelector* selector = LevelSelector::Instance();
        // Without a selector the difficulty counts as easy.
        return selector ? selector->IsEasy : true;
    };
    h.levelSelectorStartGame = [] {
        if (LevelSelector* selector = LevelSelector::Instance()) selector->StartGame();
    };
    // This hook is extended, not replaced: the capture copies the earlier function before the
    // assignment overwrites it, and that function runs first. A plain assignment would lose the
    // closing work set up elsewhere.
    h.closeMenusForBattle = [others = h.closeMenusForBattle] {
        if (others) others();
        if (LevelSelector* selector = LevelSelector::Instance()) selector->CloseSelector();
        // A battle finds the almanac on its index, with no display model left.
        if (AlmanacScence* almanac = AlmanacScence::Instance()) almanac->BackMenu();
    };
    h.selectedWorld = [] {
        SelectMap* map = SelectMap::Instance();
        MapStoneBase* stone = map ? map->SelectedStone.Get() : nullptr;
        // 0 stands for no map or no selected stone.
        return stone ? stone->SeriesId : 0;
    };
}
