/*
 * Builds the whole almanac area in code and wires the created objects into the AlmanacScence
 * component, which shows and hides them later. Pages are placed under one area object and start at
 * zero scale, except for the index. The card grid gets no slots here: it receives a factory that
 * makes them on demand, and the entry viewer beside it is filled with the sprites and text fields
 * it needs.
 */
#include <string>
#include <utility>

#include "engine/render/SpriteMask.h"
#include "frontend/AlmanacAllBtn.h"
#include "frontend/AlmanacCardSlot.h"
#include "frontend/AlmanacScence.h"
#include "frontend/AlmcPlantLoader.h"
#include "frontend/AreaKit.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/StoreAlmanacBuilder.h"

using namespace AreaKit;
using eng::Vec2;

namespace {

// Draw orders, higher in front. Buttons use kPages + 2 and their labels kPages + 3, so both stay
// between the page boards at 10 and the card slots at 20.
enum Order : int { kMap = -50, kFrame = -40, kPages = 10, kSlots = 20, kSlotText = 21, kTitle = 60 };

const eng::Color kInk{0.28f, 0.16f, 0.06f, 1.0f};
const eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const std::string kArt = "art/almanac/";

eng::Sprite Art(const std::string& name, Vec2 size) { return Pic(kArt + name + ".svg", size); }

AlmanacAllBtn* Btn(eng::World& world, const std::string& name, eng::GameObject* parent, Vec2 at,
                   const std::string& art, Vec2 size, int type, const std::string& label = {}) {
    auto* b = Button<AlmanacAllBtn>(world, name, parent->transform(), at, Art(art, size), kPages + 2);
    b->BtnType = type;
    if (!label.empty())
        Words(world, b->gameObject(), label, {size.x * 0.22f, -0.05f}, {size.x * 0.45f, size.y * 0.4f}, 60,
              kWhite, kPages + 3);
    return b;
}

// A fixed page: a parchment board with a heading and lines of text.
eng::GameObject* TextPage(eng::World& world, eng::Transform* parent, Vec2 c, const std::string& name,
                          std::initializer_list<const char*> lines) {
    eng::GameObject* page = Place(world, name, parent, c);
    // Place takes world positions even under a parent, while Words takes offsets from its object.
    eng::GameObject* board = Place(world, "Board", page->transform(), c + Vec2{0.0f, -0.6f});
    Picture(board, Art("AlmanacPageBoard", {18.0f, 9.0f}), kPages);
    // Lines run down from 3.3 in steps of 0.95, so six of them end at -1.45. The board is 9 high,
    // which leaves room for eight.
    float y = 3.3f;
    for (const char* line : lines) {
        Words(world, board, line, {0.0f, y}, {16.0f, 0.8f}, 40, kInk, kPages + 1);
        y -= 0.95f;
    }
    // Hides the page and its children without deactivating them. It comes last because a world
    // position has no local equivalent under a parent of zero scale.
    page->transform()->SetLocalScale({0.0f, 0.0f});
    return page;
}

}  // namespace

eng::Transform* BuildAlmanacArea(eng::World& world, eng::Transform* root) {
    // Positions below are built from this centre, the same constant the menu's almanac button
    // moves the camera to, so changing it moves both together.
    const Vec2 c = StartSceneAreas::kAlmanac;
    eng::GameObject* area = Place(world, "AlmanacArea", root, c);
    eng::Transform* t = area->transform();
    Picture(Place(world, "Backdrop", t, c), Art("AlmanacBackdrop", {28.8f, 16.8f}), 0, eng::kLayerBackground);
    auto* almanac = area->AddComponent<AlmanacScence>();

    // Title bar across the top; two texts carry the same title.
    eng::GameObject* bar = Place(world, "TitleBar", t, c + Vec2{0.0f, 5.3f});
    almanac->TitleBarREderer = Picture(bar, Art("Bar2", {12.0f, 1.1f}), kTitle);
    almanac->Bar2 = Art("Bar2", {12.0f, 1.1f});
    almanac->Bar3 = Art("Bar3", {12.0f, 1.1f});
    almanac->Bar4 = Art("Bar4", {12.0f, 1.1f});
    // A dark copy, 0.03 right and down and one order behind the white text, gives the title a
    // shadow; both texts must change together.
    almanac->TitleBarText2 = Words(world, bar, AlmanacScence::kIndexTitle, {0.03f, -0.03f}, {9.0f, 0.8f}, 54,
                                   {0.2f, 0.1f, 0.02f, 1.0f}, kTitle + 1);
    almanac->TitleBarText1 =
        Words(world, bar, AlmanacScence::kIndexTitle, {0.0f, 0.0f}, {9.0f, 0.8f}, 54, kWhite, kTitle + 2);

    // The index: one button per category, and the way out.
    eng::GameObject* menu = Place(world, "MenuPage", t, c);
    almanac->MenuPage = menu;
    const std::pair<const char*, const char*> categories[] = {{"BtnPlants", "植物"},  {"BtnMaps", "地图"},
                                                              {"BtnCmds", "指令"},    {"BtnZombies", "僵尸"},
                                                              {"BtnWeather", "天气"}, {"BtnOther", "其他"}};
    for (int i = 0; i < 6; ++i) {
        // Three columns at -5, 0 and 5 and two rows: index 4 gives column 1 and the second row, so
        // x 0 and y -1.8.
        const Vec2 at = c + Vec2{-5.0f + 5.0f * static_cast<float>(i % 3), i < 3 ? 1.6f : -1.8f};
        // The type is the index plus one, so the order of the table must match the BtnType
        // numbers: zombies at index 3 become type 4. The first string names both the object and
        // its art.
        Btn(world, categories[i].first, menu, at, categories[i].first, {4.2f, 2.6f}, i + 1,
            categories[i].second);
    }
    Btn(world, "AlmanacLeave", menu, c + Vec2{-9.2f, -5.3f}, "BtnLeave", {1.6f, 0.9f}, 0);

    // Back to the index, shown on the category pages.
    auto* back = Btn(world, "BackMenuBtn", area, c + Vec2{-9.3f, 5.3f}, "BtnBack", {1.4f, 0.62f}, 7);
    // The button hangs from the area instead of the index page, so it can be shown while the index
    // is hidden.
    almanac->BackMenuBtn = back->gameObject();

    // The card grid (plants and zombies) with the entry viewer beside it.
    eng::GameObject* cards = Place(world, "CardPage", t, c + Vec2{1.1f, 3.75f});
    almanac->CardPage = cards;
    // As a child of the card page, the viewer is shown and hidden along with the grid.
    eng::GameObject* viewerObj = Place(world, "AlmcPlantLoader", cards->transform(), c + Vec2{-5.3f, 2.2f});
    Picture(viewerObj, Art("PlantFrame", {7.2f, 5.0f}), kFrame);
    auto* viewer = viewerObj->AddComponent<AlmcPlantLoader>();
    // Both frames have the same size, so switching between plants and zombies does not disturb the
    // layout around them.
    viewer->PlantCard = Art("PlantFrame", {7.2f, 5.0f});
    viewer->ZombieCard = Art("ZombieFrame", {7.2f, 5.0f});
    viewer->NormalMap = Art("AlmanacDay", {7.0f, 5.6f});
    viewer->NightMap = Art("AlmanacNight", {7.0f, 5.6f});
    viewer->DayWaterMap = Art("AlmanacPool", {7.2f, 12.0f});
    viewer->NightWaterMap = Art("AlmanacPoolNight", {7.2f, 12.0f});
    viewer->RoofMap = Art("AlmanacRoof", {10.0f, 6.0f});
    viewer->SwampMap = Art("AlmanacSwamp", {14.0f, 12.0f});
    // The backdrop shows only through the frame's window.
    eng::GameObject* window =
        Place(world, "Window", viewerObj->transform(), viewerObj->transform()->position());
    auto* mask = window->AddComponent<eng::SpriteMask>();
    // Only the shape of this sprite matters here. At 6.4 x 4.2 inside the 7.2 x 5.0 frame it
    // leaves a border of 0.4 on each side.
    mask->SetSprite(Art("AlmanacPageBoard", {6.4f, 4.2f}));
    // The range takes in the backdrop's order and stops short of the frame at -40.
    mask->SetRange(kMap - 1, kMap);
    eng::GameObject* map = Place(world, "MapImg", viewerObj->transform(), viewerObj->transform()->position());
    viewer->MapImg = Picture(map, viewer->NormalMap, kMap);
    // The backdrops are larger than the window, up to 14 x 12, and would spill over the page
    // without the mask.
    viewer->MapImg->SetMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
    // Called once the map sprites and MapImg are assigned, so the viewer has both to work with.
    viewer->LoadBackground(0);
    viewer->NameText = Words(world, viewerObj, "", {0.0f, -2.95f}, {5.0f, 0.7f}, 50, kInk, kSlots);
    viewer->ValueText = Words(world, viewerObj, "", {-1.8f, -3.6f}, {3.2f, 0.5f}, 32, kInk, kSlots);
    viewer->CdText = Words(world, viewerObj, "", {1.8f, -3.6f}, {3.2f, 0.5f}, 32, kInk, kSlots);
    // The paragraph is placed by its left edge, unlike the lines above: from -3.5 with a width of
    // 7.0 it ends at 3.5, centred under the frame.
    viewer->MainText = Paragraph(world, viewerObj, {-3.5f, -3.95f}, {7.0f, 3.7f}, 24, kInk, kSlots);

    const eng::Sprite empty = Art("CardSlotEmpty", {1.05f, 1.45f});
    // The factory outlives this function, so the sprite is captured by value. The world is
    // captured by reference and must last as long as the almanac can make slots.
    almanac->MakeSlot = [&world, empty](eng::Transform* parent) {
        eng::GameObject* obj = world.CreateObject("AlmanacCardSlot", parent);
        Picture(obj, empty, kSlots);
        PressBox(obj, empty);
        auto* slot = obj->AddComponent<AlmanacCardSlot>();
        // The slot keeps the empty card as its normal sprite, matching the picture and press box
        // it starts with.
        slot->NomalSprite = empty;
        slot->NeedNumText = Words(world, obj, "", {0.0f, -0.55f}, {0.8f, 0.28f}, 20, kInk, kSlotText);
        return slot;
    };
    // Done after the viewer is complete, for the same reason as in TextPage.
    cards->transform()->SetLocalScale({0.0f, 0.0f});

    // The six category groups: plants and zombies carry the next-page button; the other four
    // are fixed pages.
    eng::GameObject* plants = Place(world, "PlantPage", t, c);
    // Each group has its own next-page button at the same spot, so the button appears and
    // disappears with its group.
    Btn(world, "NextPage", plants, c + Vec2{9.3f, -5.4f}, "BtnNext", {1.4f, 0.8f}, 8);
    plants->transform()->SetLocalScale({0.0f, 0.0f});
    eng::GameObject* zombies = Place(world, "ZombiePage", t, c);
    Btn(world, "NextPage", zombies, c + Vec2{9.3f, -5.4f}, "BtnNext", {1.4f, 0.8f}, 8);
    zombies->transform()->SetLocalScale({0.0f, 0.0f});
    almanac->PlantPage = plants;
    almanac->ZombiePage = zombies;
    // TextPage returns its page already hidden, so the index is the one page left visible when
    // building ends.
    almanac->MapPage = TextPage(
        world, t, c, "MapPage",
        {"前院：白天的草坪，五行草地，每行一台割草机。", "前院之夜：墓碑会从地里冒出来，蘑菇醒着。",
         "后院：中间两行是泳池，需要莲叶或水生植物。", "屋顶：斜坡屋顶，一切植物都要种在花盆里。",
         "沼泽：泥泞的水塘与芦苇，沼泽僵尸从这里出发。", "一关可以同时有多块场地，用按钮切换查看。"});
    almanac->CmdPage = TextPage(
        world, t, c, "CmdPage",
        {"在聊天栏输入以 / 开头的内容即可使用指令。", "离线时连续输入两次 /open 开启指令。",
         "/sun 数量：设置阳光    /money 数量：设置金钱", "/time 分钟：设置时间    /weather：设置天气",
         "/cd：开关冷却    /kill：消灭单位    /win：直接胜利", "/msg 名字 内容：发送私信（所有人都能用）"});
    almanac->WeatherPage =
        TextPage(world, t, c, "WeatherPage",
                 {"晴天：阳光充足，向日葵产量正常。", "夜晚：天上不掉阳光，蘑菇醒来工作。",
                  "雨天：地上积水，火焰会被浇灭。", "雪天：积雪让僵尸和植物都慢下来。",
                  "雾天：视野被遮挡，路灯花和三叶草能帮忙。", "雷电：闪电会劈中草坪，铁线莲能吸收它。"});
    almanac->OtherPage =
        TextPage(world, t, c, "OtherPage",
                 {"金币：僵尸倒下时可能掉落，点击收集。", "商店：用金币购买卡槽、道具和升级植物。",
                  "割草机：每行一台，救你一次。", "墓碑：夜晚的草坪上会冒出僵尸。",
                  "花盆：屋顶上种植的必需品。", "联机：和朋友一起保卫草坪，或者一决高下。"});
    return t;
}
