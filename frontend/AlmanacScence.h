/*
 * Declares the almanac's page controller with its titles, colours and grid measures. The builder
 * has to set CardPage and MakeSlot before InitAlmanac runs, because the slots are made there and
 * the grid stays empty without them. The page functions then work on those slots and on whichever
 * references are set, skipping null ones.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

class AlmanacCardSlot;
class UIPlantCardNC;

// The almanac's page controller: the index with one button per category, the six category
// pages, and the 6 x 8 card grid that the plant and zombie pages fill from the choosers' cards.
class AlmanacScence : public eng::Behaviour {
    ENG_SINGLETON(AlmanacScence)
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 8;
    static constexpr int kSlots = kRows * kColumns;
    // Local distance between neighbouring slots: the last column sits at x = 7 * 1.2 = 8.4 and the
    // last row at y = -5 * 1.6 = -8.
    static constexpr float kSlotStepX = 1.2f;
    static constexpr float kSlotStepY = 1.6f;

    static constexpr const char* kPlantTitle = "大 图 鉴  -  植 物";
    static constexpr const char* kMapTitle = "大 图 鉴  -  地 图";
    static constexpr const char* kCmdTitle = "大 图 鉴  -  指 令";
    static constexpr const char* kZombieTitle = "大 图 鉴  -  僵 尸";
    static constexpr const char* kWeatherTitle = "大 图 鉴  -  天 气";
    static constexpr const char* kOtherTitle = "大 图 鉴  -  其 他";
    static constexpr const char* kIndexTitle = "大 图 鉴  -  目 录";
    static constexpr eng::Color kGold{0.8235294f, 0.6117647f, 0.16470589f, 1.0f};
    static constexpr eng::Color kGreen{0.0f, 0.76862746f, 0.0f, 1.0f};

    eng::Ref<eng::GameObject> MenuPage, CardPage, BackMenuBtn;
    eng::Ref<eng::SpriteRenderer> TitleBarREderer;
    eng::Ref<eng::TextMesh> TitleBarText1, TitleBarText2;
    // Title bar pictures: Bar2 for the index, Bar4 for the zombie page, Bar3 for the other pages.
    eng::Sprite Bar2, Bar3, Bar4;
    eng::Ref<eng::GameObject> PlantPage, ZombiePage, MapPage, WeatherPage, CmdPage, OtherPage;
    // Zero-based page of chooser cards in the grid, set back to 0 whenever the plant or zombie
    // page opens.
    int PageNum = 0;
    // In row order. A slot that MakeSlot could not make is left out, so the size can be below
    // kSlots.
    std::vector<eng::Ref<AlmanacCardSlot>> cardSlots;
    // Makes one grid slot under `parent`; set by the scene's builder.
    std::function<AlmanacCardSlot*(eng::Transform* parent)> MakeSlot;

    void InitAlmanac();
    void OpenPlantPage();
    void OpenMapPage();
    void OpenCmdPage();
    void OpenZombiePage();
    void OpenWeatherPage();
    void OpenOtherPage();
    void BackMenu();
    void NextPage();
    const std::string& Title() const;

private:
    void OpenPage(const char* title, eng::Color color, const eng::Sprite& bar, eng::GameObject* group);
    void FillGrid(const std::vector<UIPlantCardNC*>& cards);
    // The flag picks the chooser: ZombieChooser when true, SeedChooser when false.
    void OpenCardPage(bool zombies);
};
