/*
 * Runs the level page: four tiles from the loaded world's level list, an info panel for the
 * selected level, and the start of a battle. Opening derives page and tile from the last
 * adventure, fills the tiles and presses one by code. A press comes back through SelectThis, which
 * copies the tile's record into SelectedLvSave and redraws the panel. CurrIndex is the 1-based
 * number of the page's first level, and a level id is world * 10000 + number. The panel is shown
 * and hidden by its scale.
 */
#include "frontend/LevelSelector.h"

#include <algorithm>

#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/LevelDisPlay.h"
#include "frontend/MapInfoIcon.h"
#include "frontend/SelectMap.h"
#include "hud/UIManager.h"
#include "hud/UiKit.h"

using eng::Vec2;

// --- texts ------------------------------------------------------------------------------

std::string LevelSelector::WeatherText(bool rain, bool fog, bool thunder, bool snow) {
    // Each piece brings its own leading space, so they join without a separator: rain with fog
    // gives " 有雨 大雾".
    std::string text;
    if (rain) text += " 有雨";
    if (fog) text += " 大雾";
    if (thunder) text += " 有雷";
    if (snow) text += " 有雪";
    return text.empty() ? " 晴朗" : text;
}

std::string LevelSelector::PassNumText(int count) {
    return count <= 0 ? "未通过" : std::to_string(count) + "次";
}

std::string LevelSelector::PassTimeText(int count, int seconds) {
    if (count <= 0) return "--:--";
    // Hours and minutes are left out when zero, seconds are not: 3725 gives "1时2分5秒", 3605 gives
    // "1时5秒", and a negative time gives "0秒".
    const int t = std::max(seconds, 0);
    std::string text;
    if (t >= 3600) text += std::to_string(t / 3600) + "时";
    if ((t % 3600) / 60 > 0) text += std::to_string((t % 3600) / 60) + "分";
    text += std::to_string(t % 60) + "秒";
    return text;
}

std::pair<int, int> LevelSelector::PageOf(int n) {
    // The second modulo keeps m in 0..3 for a negative n too, where % alone gives a negative rest:
    // -3 becomes 1.
    const int m = (n % 4 + 4) % 4;
    const int tile = m == 0 ? 4 : m;  // n mod 4 of 1, 2, 3, 0 -> tiles 1..4
    // The page starts tile - 1 levels before n: 6 gives {5, 2} and 8 gives {5, 4}. For n = 0 the
    // start would be -3, so it is held at 1.
    return {std::max(n - tile + 1, 1), tile};
}

// Goes through the shared LV, so each preview can replace the level info LV held before. Code that
// reads LV afterwards must check CurrLvId and OnlyInfo, as done here. On a refusal the sprite
// stays empty and only the name is filled.
LevelSelector::Preview LevelSelector::LoadPreview(int lvId, bool isEasy) {
    Preview preview;
    LV* lv = LV::Instance();
    if (lv) lv->LoadLV(lvId, isEasy, true);
    // LoadLV refuses while yards exist; the name then still follows the level's id.
    if (lv && lv->CurrLvId == lvId && lv->OnlyInfo) {
        preview.name = lv->LvName;
        preview.sprite = lv->GetLvSprite();
    } else {
        preview.name = LV::LevelName(lvId);
    }
    return preview;
}

// --- selection --------------------------------------------------------------------------

LevelDisPlay* LevelSelector::Tile(int k) const {
    switch (k) {
        case 1:
            return DisPlay1.Get();
        case 2:
            return DisPlay2.Get();
        case 3:
            return DisPlay3.Get();
        case 4:
            return DisPlay4.Get();
        default:
            return nullptr;
    }
}

int LevelSelector::LevelCount() const {
    GameManager* gm = GameManager::Instance();
    return gm ? static_cast<int>(gm->CurrLvSeries.LvSaves.size()) : 0;
}

// Looks the level up by id in the loaded world's list to get its current pass counts and times,
// since the caller's record may be an older copy. A level not in that list comes back as it was
// given.
LvSave LevelSelector::Fresh(const LvSave& level) const {
    if (GameManager* gm = GameManager::Instance())
        for (const LvSave& entry : gm->CurrLvSeries.LvSaves)
            if (entry.LvId == level.LvId) return entry;
    return level;
}

bool LevelSelector::IsShown() const { return transform()->localScale().x > 0.0f; }

void LevelSelector::OpenAndInit() {
    eng::Log::Debug("level selector: open");
    // Runs before the panel gets its scale: while IsShown is false, a locked tile can be pressed
    // by code without the buzzer and the early return.
    LoadLastAdventure();
    transform()->SetLocalScale({1.0f, 1.0f});
    if (UIManager* ui = UIManager::Instance()) ui->OpenAndFocusUI(gameObject());
}

void LevelSelector::CloseSelector() {
    // Read before the scale changes. CloseUI runs only if the panel was shown, so closing a hidden
    // selector leaves the UI manager alone.
    const bool wasShown = IsShown();
    transform()->SetLocalScale({0.0f, 0.0f});
    if (wasShown)
        if (UIManager* ui = UIManager::Instance()) ui->CloseUI();
}

void LevelSelector::LoadLastAdventure() {
    GameManager* gm = GameManager::Instance();
    const int last = gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->LastAdventureId : 0;
    SelectMap* map = SelectMap::Instance();
    const int world = map ? map->CurrLvSeriesId() : 1;
    int tile = 1;
    CurrIndex = 1;
    // The last adventure counts only if it belongs to the world now chosen. With world 2 and id
    // 20006, PageOf(6) gives CurrIndex 5 and tile 2; otherwise the page stays at level 1 with tile
    // 1.
    if (last > 0 && world == last / 10000) {
        auto [start, k] = PageOf(last % 10000);
        CurrIndex = start;
        tile = k;
    }
    UpdateLevelDis();
    // An empty tile ignores the press, so an earlier selection then stays as it is.
    if (LevelDisPlay* chosen = Tile(tile)) chosen->Press(false);
    // The same level pressed again keeps its panel: show what the last battle changed.
    if (SelectedLvSave) DisLevelInfo(*SelectedLvSave);
}

void LevelSelector::UpdateLevelDis() {
    GameManager* gm = GameManager::Instance();
    const std::vector<LvSave> none;
    const std::vector<LvSave>& levels = gm ? gm->CurrLvSeries.LvSaves : none;
    const int count = static_cast<int>(levels.size());
    for (int k = 1; k <= 4; ++k) {
        LevelDisPlay* tile = Tile(k);
        if (!tile) continue;
        const int n = CurrIndex + k - 1;
        std::optional<LvSave> level, before;
        // n counts from 1 and the vector from 0: with CurrIndex 5 and k = 1, the tile shows
        // levels[4] and its lock depends on levels[3]. Level 1 has no level before it and so
        // opens.
        if (n >= 1 && n <= count) level = levels[n - 1];
        if (n - 1 >= 1 && n - 1 <= count) before = levels[n - 2];
        tile->OpenInit(level, before);
    }
    // OpenInit darkens the selected level's tile but whitens no other. After a page turn this
    // clears the dark background from a tile that now holds a different level.
    for (int k = 1; k <= 4; ++k)
        if (LevelDisPlay* tile = Tile(k)) tile->ResetHover();
}

void LevelSelector::SelectThis(LevelDisPlay* tile) {
    if (!tile || !tile->lVInfo) return;
    // Must come before the ResetHover calls: they compare each tile with SelectedLvSave, and the
    // previously selected tile turns white only once the selection has moved.
    SelectedLvSave = tile->lVInfo;
    DisLevelInfo(*SelectedLvSave);
    for (int k = 1; k <= 4; ++k)
        if (LevelDisPlay* t = Tile(k)) t->ResetHover();
    // ResetHover skips the selected tile, so its dark colour is set here; a press by code has had
    // no pointer enter to do it.
    if (tile->REnderer) tile->REnderer->SetColor(LevelDisPlay::kHover);
}

// Redraws the whole info panel for one level and the current difficulty. It reloads the level into
// LV first, because filling the tiles may have left another level there.
void LevelSelector::DisLevelInfo(const LvSave& shown) {
    const LvSave level = Fresh(shown);
    LV* lv = LV::Instance();
    Preview preview = LoadPreview(level.LvId, IsEasy);
    // The same test as in LoadPreview: LV's weather and yards are used only if they belong to this
    // level. If not, the panel shows no yard icons and the clear-weather text.
    const bool loaded = lv && lv->CurrLvId == level.LvId && lv->OnlyInfo;

    if (eng::GameObject* group = IconGroup.Get()) {
        // A copy of the list, because SetParent below takes each child out of the group during the
        // walk.
        const std::vector<eng::Transform*> old = group->transform()->children();
        for (eng::Transform* child : old) {
            // Out of the group at once: destruction waits for the end of the frame.
            child->gameObject()->SetActive(false);
            child->SetParent(nullptr, false);
            world().Destroy(child->gameObject());
        }
        if (loaded) {
            // In a row, centred in the group.
            const int n = static_cast<int>(lv->LoadMapPrefabs.size());
            for (int i = 0; i < n; ++i) {
                MapInfoIcon* icon = MapInfoIcon::Make(world(), group);
                // Each yard's button picture, as the yard switch shows it.
                eng::Sprite art = MapBase::GotoSpriteOf(world(), lv->LoadMapPrefabs[i].name());
                // A yard without a button picture of its own gets the front yard's.
                if (art.path.empty()) art.path = "art/yard/FrontYardGoto.svg";
                art.size = {1.4f, 1.0f};
                art.pivot = {0.5f, 0.5f};
                icon->CreateInit(art, true);
                icon->transform()->SetLocalScale({1.0f, 1.0f});
                // Steps of 136 around the middle: three icons sit at -136, 0 and 136, two at -68
                // and 68.
                if (auto* rt = icon->gameObject()->GetComponent<eng::RectTransform>())
                    rt->SetAnchoredPosition({(static_cast<float>(i) - (n - 1) * 0.5f) * 136.0f, 0.0f});
            }
        }
    }
    if (eng::Text* text = WeatherContent.Get())
        text->SetText(loaded ? WeatherText(lv->HaveRain, lv->HaveFog, lv->HaveThunder, lv->HaveSnow)
                             : WeatherText(false, false, false, false));
    // Count and time must come from the same difficulty, as PassTimeText shows no time when the
    // count is 0.
    const int count = IsEasy ? level.PassNum : level.HardPNum;
    const int time = IsEasy ? level.PassTime : level.HardPTime;
    if (eng::Text* text = Title.Get()) text->SetText(preview.name);
    if (eng::Text* text = PassNumContent.Get()) text->SetText(PassNumText(count));
    if (eng::Text* text = PassTimeContent.Get()) text->SetText(PassTimeText(count, time));
    // Only level numbers below 1000 reach this label: 20006 becomes "2-6". For higher numbers it
    // keeps its earlier text.
    if (level.LvId % 10000 < 1000)
        if (eng::TextMesh* label = AdventureText.Get())
            label->SetText(std::to_string(level.LvId / 10000) + "-" + std::to_string(level.LvId % 10000));
}

void LevelSelector::PlayGraveButton() const {
    if (AudioManager* audio = AudioManager::Instance()) {
        Vec2 p = transform()->position();
        audio->PlayEFAudio(AudioConf::Get().GraveButton, p.x, p.y, true);
    }
}

// The tiles are not refilled here: a pass on either difficulty opens a lock, so the switch changes
// no lock. Only the panel, whose record depends on IsEasy, is redrawn.
void LevelSelector::ChangeHard() {
    IsEasy = !IsEasy;
    if (eng::Text* text = Difficulty.Get()) {
        text->SetText(IsEasy ? "简单" : "困难");
        text->SetColor(IsEasy ? kEasyColor : kHardColor);
    }
    if (SelectedLvSave) DisLevelInfo(*SelectedLvSave);
    PlayGraveButton();
}

void LevelSelector::LevelUp() {
    // Pages start at 1, 5, 9 and so on, so this stops on the first page, and from 5 the step leads
    // back to 1.
    if (CurrIndex <= 2) return;
    CurrIndex -= 4;
    UpdateLevelDis();
    PlayGraveButton();
}

void LevelSelector::LevelDown() {
    // Moves on only if a level lies beyond this page: from CurrIndex 1, five levels allow the step
    // (1 > 1 is false), four do not (1 > 0). The selection stays with its level even when its tile
    // leaves the page.
    if (CurrIndex > LevelCount() - 4) return;
    CurrIndex += 4;
    UpdateLevelDis();
    PlayGraveButton();
}

void LevelSelector::StartGame() {
    PlayGraveButton();
    // A guest's battle comes from the host.
    GameManager* gm = GameManager::Instance();
    if (gm && gm->isClient()) return;
    LVManager* lvm = LVManager::Instance();
    if (!lvm) return;
    // Without a selection (a selector that never opened a page) the first level of the loaded world.
    int id = SelectedLvSave ? SelectedLvSave->LvId : 0;
    // An id of 0 means nothing is chosen yet. If the loaded world has no levels either, the next
    // step falls back to 10001, the first level of world 1.
    if (id == 0 && gm && !gm->CurrLvSeries.LvSaves.empty()) id = gm->CurrLvSeries.LvSaves.front().LvId;
    if (id == 0) id = 10001;
    eng::Log::Debug("level selector: start " + std::to_string(id) + (IsEasy ? " easy" : " hard"));
    lvm->StartGame(nullptr, id);
}

// --- the panel --------------------------------------------------------------------------

LevelSelector* LevelSelector::Build(eng::World& world, eng::GameObject* canvas) {
    // Children are placed in the panel picture's own 1500 by 900 space through the Svg helpers,
    // while the panel itself is 0.9 of that, 1350 by 810. A change to this size moves everything
    // below.
    const Vec2 svg{1500, 900};
    eng::Image* face = UiKit::MakeImage(world, canvas, "LevelSelector",
                                        "art/startscene/LevelSelectorPanel.svg", {}, svg * 0.9f);
    eng::GameObject* obj = face->gameObject();
    auto* self = obj->AddComponent<LevelSelector>();
    eng::Ref<LevelSelector> ref(self);
    // Wraps a member function as a click handler. The selector is fetched through the ref at each
    // click, and a null result makes the click do nothing.
    auto call = [ref](void (LevelSelector::*fn)()) {
        return [ref, fn] {
            if (LevelSelector* s = ref.Get()) (s->*fn)();
        };
    };
    const eng::Color light{1.0f, 0.95f, 0.80f, 1.0f};

    UiKit::MakeText(world, obj, "Heading", "选择关卡", UiKit::SvgCentre(svg, {500, 28}, {500, 80}),
                    UiKit::SvgSize({500, 80}), 54, light);
    UiKit::MakeButton(world, obj, "CloseButton", "art/ui/CloseButton.svg", "",
                      UiKit::SvgCentre(svg, {1380, 30}, {80, 80}), UiKit::SvgSize({80, 80}), self,
                      call(&LevelSelector::CloseSelector));

    // The page of four tiles between the page arrows.
    for (int k = 1; k <= 4; ++k) {
        // Left edges at 190, 475, 760 and 1045; with tiles 270 wide this leaves gaps of 15.
        const float x = 190.0f + (k - 1) * 285.0f;
        LevelDisPlay* tile = LevelDisPlay::Make(world, obj, ("DisPlay" + std::to_string(k)).c_str(),
                                                UiKit::SvgCentre(svg, {x, 130}, {270, 280}));
        eng::Ref<LevelDisPlay> tileRef(tile);
        switch (k) {
            case 1:
                self->DisPlay1 = tileRef;
                break;
            case 2:
                self->DisPlay2 = tileRef;
                break;
            case 3:
                self->DisPlay3 = tileRef;
                break;
            default:
                self->DisPlay4 = tileRef;
                break;
        }
    }
    UiKit::MakeButton(world, obj, "LevelUp", "art/startscene/PageLeft.svg", "",
                      UiKit::SvgCentre(svg, {50, 210}, {110, 120}), UiKit::SvgSize({110, 120}), self,
                      call(&LevelSelector::LevelUp));
    UiKit::MakeButton(world, obj, "LevelDown", "art/startscene/PageRight.svg", "",
                      UiKit::SvgCentre(svg, {1340, 210}, {110, 120}), UiKit::SvgSize({110, 120}), self,
                      call(&LevelSelector::LevelDown));

    // The info panel: the level's name, its weather and pass record, one icon per yard.
    auto row = [&](const char* name, const char* label, float y) {
        // The label is not kept, as its text is fixed; only the value text is returned, for
        // DisLevelInfo to fill.
        UiKit::MakeText(world, obj, (std::string(name) + "Label").c_str(), label,
                        UiKit::SvgCentre(svg, {150, y}, {220, 60}), UiKit::SvgSize({220, 60}), 34)
            ->SetAlignment(eng::TextAlign::Right);
        eng::Text* value = UiKit::MakeText(world, obj, name, "", UiKit::SvgCentre(svg, {380, y}, {420, 60}),
                                           UiKit::SvgSize({420, 60}), 34);
        value->SetAlignment(eng::TextAlign::Left);
        return value;
    };
    self->Title = UiKit::MakeText(world, obj, "Title", "", UiKit::SvgCentre(svg, {150, 470}, {650, 70}),
                                  UiKit::SvgSize({650, 70}), 44);
    self->WeatherContent = row("WeatherContent", "天气：", 550);
    self->PassNumContent = row("PassNumContent", "通关次数：", 620);
    self->PassTimeContent = row("PassTimeContent", "最快用时：", 690);
    UiKit::MakeText(world, obj, "YardsLabel", "场地", UiKit::SvgCentre(svg, {880, 470}, {420, 60}),
                    UiKit::SvgSize({420, 60}), 34);
    eng::GameObject* icons = world.CreateObject("IconGroup", obj->transform());
    icons->AddComponent<eng::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f},
                                                   UiKit::SvgCentre(svg, {880, 530}, {420, 120}),
                                                   UiKit::SvgSize({420, 120}));
    // DisLevelInfo removes every child of this group on each redraw, so nothing permanent may be
    // placed in it.
    self->IconGroup = icons;

    eng::Button* hard = UiKit::MakeButton(world, obj, "Difficulty", "art/startscene/DifficultySwitch.svg",
                                          "简单", UiKit::SvgCentre(svg, {880, 680}, {240, 90}),
                                          UiKit::SvgSize({240, 90}), self, call(&LevelSelector::ChangeHard));
    // Keeps the button's own label so that ChangeHard can rewrite it. The result is used
    // unchecked, so the button must have a child named "Text" with a Text component.
    self->Difficulty = hard->gameObject()->FindChild("Text")->GetComponent<eng::Text>();
    // Label and colour start as easy and are updated only by ChangeHard, so IsEasy must be true at
    // this point for them to agree.
    self->Difficulty->SetColor(kEasyColor);
    UiKit::MakeButton(world, obj, "StartButton", "art/startscene/StartButton.svg", "开始",
                      UiKit::SvgCentre(svg, {1150, 650}, {260, 130}), UiKit::SvgSize({260, 130}), self,
                      call(&LevelSelector::StartGame));
    // Starts hidden, with IsShown false, until OpenAndInit sets the scale to 1.
    obj->transform()->SetLocalScale({0.0f, 0.0f});
    return self;
}
