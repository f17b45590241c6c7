#pragma once
#include <optional>
#include <string>

#include "core/SaveRecords.h"
#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class LevelDisPlay;

namespace eng {
class GameObject;
class Text;
class TextMesh;
}  // namespace eng

// The level selector of the adventure: pages of four level tiles of the selected world, an info
// panel for the selected level, the easy/hard switch, the page buttons and the start button.
// The selected level and difficulty are what a battle start plays.
class LevelSelector : public eng::Behaviour {
    ENG_SINGLETON(LevelSelector)
public:
    static constexpr eng::Color kEasyColor{101.0f / 255.0f, 244.0f / 255.0f, 36.0f / 255.0f, 1.0f};
    // A light red: the deep red reads poorly on the panel's slate.
    static constexpr eng::Color kHardColor{255.0f / 255.0f, 118.0f / 255.0f, 96.0f / 255.0f, 1.0f};

    eng::Ref<LevelDisPlay> DisPlay1, DisPlay2, DisPlay3, DisPlay4;
    eng::Ref<eng::Text> Title, WeatherContent, PassNumContent, PassTimeContent, Difficulty;
    eng::Ref<eng::GameObject> IconGroup;
    // The world-level label on the adventure sign.
    eng::Ref<eng::TextMesh> AdventureText;
    bool IsEasy = true;
    std::optional<LvSave> SelectedLvSave;
    int CurrIndex = 1;  // level number of the page's first tile: 1, 5, 9, ...

    // Shows the page of the level to continue and selects it, then opens the panel.
    void OpenAndInit();
    void CloseSelector();
    bool IsShown() const;
    // Shows the page of the profile's level to continue and selects it.
    virtual void LoadLastAdventure();
    // Fills the four tiles of the page at CurrIndex.
    void UpdateLevelDis();
    void SelectThis(LevelDisPlay* tile);
    void DisLevelInfo(const LvSave& level);
    void ChangeHard();
    void LevelUp();
    void LevelDown();
    // Starts the selected level with the selected difficulty (a guest only hears the sound).
    virtual void StartGame();

    LevelDisPlay* Tile(int k) const;  // 1..4
    // Number of levels of the loaded world.
    int LevelCount() const;

    // What a tile and the info panel show of a level, loaded as a preview.
    struct Preview {
        std::string name;
        eng::Sprite sprite;
    };
    static Preview LoadPreview(int lvId, bool isEasy);
    // " 有雨", " 大雾", " 有雷", " 有雪" in this order for each flag; " 晴朗" for none.
    static std::string WeatherText(bool rain, bool fog, bool thunder, bool snow);
    // "未通过" for no pass, else the count and "次".
    static std::string PassNumText(int count);
    // "--:--" for no pass, else hours, minutes and seconds: 3661 reads 1时1分1秒.
    static std::string PassTimeText(int count, int seconds);
    // The page start and the tile (1..4) that show level number n.
    static std::pair<int, int> PageOf(int n);

    // The selector panel under a UI canvas, hidden.
    static LevelSelector* Build(eng::World& world, eng::GameObject* canvas);

private:
    void PlayGraveButton() const;
    // The loaded progress of a level, or the kept copy when its world is not loaded.
    LvSave Fresh(const LvSave& level) const;
};
