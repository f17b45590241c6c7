/*
 * Turns the card table's JSON into two card panels and a shovel slot, and connects them to the
 * seed bank and the placement rules. Text goes through ReadCardTable, PagesOf and ReadPage into
 * CardRow lists, which BuildPanel lays out as cards whose NeedNum later serves as the price.
 * BuildChoosers needs to run before the panels can answer lookups, but WireBank may run earlier,
 * because its callbacks find the panels when called. Panels, switches and the shovel are shown and
 * hidden by local scale, 1 or 0, so hidden ones stay alive and can still be asked for cards.
 */
#include "hud/ChooserBuilder.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "board/Placement.h"
#include "core/GameTypes.h"
#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/io/File.h"
#include "engine/io/JsonRead.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"
#include "hud/SeedCChangePage.h"
#include "hud/SeedChooser.h"
#include "hud/Shovel.h"
#include "hud/StartButton.h"
#include "hud/UIManager.h"
#include "hud/UIPlantCardAnimation.h"
#include "hud/UIPlantCardNC.h"
#include "hud/UiKit.h"
#include "hud/ZombieChooser.h"
#include "plants/PlantStats.h"

using eng::Vec2;

namespace {

const std::string kArt = "art/hud/chooser/";
// The panel and its card grid, in reference pixels about the panel's centre.
constexpr Vec2 kPanelSvg{1000.0f, 780.0f};
constexpr Vec2 kCardSize{86.0f, 120.0f};
// Eight columns by four rows give 32 places on a page; BuildPanel makes no card for rows beyond
// that.
constexpr int kColumns = 8;
constexpr int kRows = 4;
// Distance between card centres: with cards of 86 by 120 this leaves gaps of 16 across and 2 down,
// so larger cards need a larger step.
constexpr Vec2 kCardStep{102.0f, 122.0f};
// Centre of the first row. The four rows lie at 203.5, 81.5, -40.5 and -162.5, so the last card
// ends at -222.5, above the button bar's centre at -288.
constexpr float kTopRowY = 203.5f;
constexpr float kBarY = -288.0f;
constexpr float kTitleY = 310.0f;
// Far above any card's price; a bigger number is a damaged table.
constexpr int kMaxCardCost = 100000;
constexpr Vec2 kShovelPos{80.0f, 470.0f};  // from the layout's centre: 1040 right, 70 down

using ChooserBuilder::CardRow;
using ChooserBuilder::CardTable;

// Tries the types from 1 to kZombieTypeCount by exact name; with no match it gives Nope, which
// ReadPage takes as a reason to drop the row.
ZombieType ZombieFromName(const std::string& name) {
    for (int i = 1; i <= kZombieTypeCount; ++i)
        if (name == ZombieTypeName(static_cast<ZombieType>(i))) return static_cast<ZombieType>(i);
    return ZombieType::Nope;
}

// A page's rows; names the game does not know and rows holding a value of the wrong type are
// logged and left out, so a damaged table still gives every card it can.
std::vector<CardRow> ReadPage(const nlohmann::json& page) {
    std::vector<CardRow> rows;
    // A page that is not a list becomes an empty page instead of an error, and PagesOf still adds
    // it, so the pages after it keep their numbers.
    if (!page.is_array()) return rows;
    for (const auto& item : page) {
        CardRow row;
        std::string plant, zombie;
        try {
            // A bare string always names a plant, while an object may name a plant or a zombie.
            // When it names both, the plant wins, because the zombie name is read only if the
            // plant name is empty.
            if (item.is_string()) plant = item.get<std::string>();
            if (item.is_object()) {
                plant = eng::Json::StringOr(item, "plant", "");
                zombie = eng::Json::StringOr(item, "zombie", "");
            }
            if (!plant.empty()) {
                row.plant = PlantTypeFromName(plant);
                if (row.plant == PlantType::Nope) {
                    eng::Log::Debug("card table: unknown plant " + plant);
                    continue;
                }
                // The plant's own stats come first as defaults, so a bare string row is complete
                // and an object row needs to give only what differs.
                const PlantStats& stats = PlantStatTable::Of(row.plant);
                row.cost = stats.cost;
                row.cd = stats.cd;
                row.isNeedSun = !stats.payInMoon;
            } else {
                row.zombie = ZombieFromName(zombie);
                if (row.zombie == ZombieType::Nope) {
                    eng::Log::Debug("card table: unknown zombie " + zombie);
                    continue;
                }
                // Zombie cards have no stats lookup here: without values in the table they keep
                // CardRow's cost of 0 and cd of 7.5, and they are never paid in sun.
                row.isNeedSun = false;
            }
            if (item.is_object()) {
                // Runs after the defaults are set, since row.cost is passed as the fallback. A
                // plant costing 100 whose row says cost 50 ends up at 50, and without the key it
                // stays at 100.
                row.cost = eng::Json::IntOr(item, "cost", row.cost, 0, kMaxCardCost);
                // A cd that is not a number is passed over and the default stays, so it does not
                // cost the row its place.
                if (item.contains("cd") && item["cd"].is_number()) row.cd = item["cd"].get<float>();
            }
        } catch (const eng::JsonError& e) {
            eng::Log::Error(std::string("card table: row left out: ") + e.what());
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}

// A missing key quietly gives no pages, while a key holding something other than a list is logged.
// Either way the other side's pages are still read.
std::vector<std::vector<CardRow>> PagesOf(const nlohmann::json& table, const char* key) {
    std::vector<std::vector<CardRow>> pages;
    auto it = table.find(key);
    if (it == table.end()) return pages;
    if (!it->is_array()) {
        eng::Log::Error(std::string("card table: ") + key + " is not a list of pages");
        return pages;
    }
    for (const auto& page : *it) pages.push_back(ReadPage(page));
    return pages;
}

// The picture's file name is built from the type's name, so renaming a type means renaming its
// art. Zombie cards carry the prefix Z_, which keeps them apart from plant cards in the same
// folder.
std::string ArtOf(const CardRow& row) {
    if (row.plant != PlantType::Nope) return kArt + "cards/" + PlantTypeName(row.plant) + ".svg";
    return kArt + "cards/Z_" + ZombieTypeName(row.zombie) + ".svg";
}

// Builds one card as a child of its page, at a point measured from the page's centre. The printed
// price and NeedNum come from the same row; code that changes NeedNum later has to update the text
// as well.
UIPlantCardNC* MakeCard(eng::World& world, eng::GameObject* page, const CardRow& row, Vec2 at) {
    eng::Image* img =
        UiKit::MakeImage(world, page,
                         std::string("Card") + (row.plant != PlantType::Nope ? PlantTypeName(row.plant)
                                                                             : ZombieTypeName(row.zombie)),
                         ArtOf(row), at, kCardSize);
    // Centred 43 below the card's middle, in the lower part of a card whose edge is at 60.
    eng::Text* cost = UiKit::MakeText(world, img->gameObject(), "CardSunNumText", std::to_string(row.cost),
                                      {0.0f, -43.0f}, {70.0f, 22.0f}, 20);
    cost->SetAlignment(eng::TextAlign::Center);
    auto* card = img->gameObject()->AddComponent<UIPlantCardNC>();
    card->OwnerSprite = img->sprite();
    card->NeedNum = row.cost;
    card->CDTime = row.cd;
    card->isNeedSun = row.isNeedSun;
    card->CardPlantType = row.plant;
    card->CardZombieType = row.zombie;
    return card;
}

// A lit button: its art, the hover glow "Light" above it and the engine-drawn caption.
eng::Image* MakeLitButton(eng::World& world, eng::GameObject* parent, const std::string& name,
                          const std::string& art, const std::string& light, Vec2 at, Vec2 size) {
    eng::Image* img = UiKit::MakeImage(world, parent, name, kArt + art, at, size);
    eng::Image* glow = UiKit::MakeImage(world, img->gameObject(), "Light", kArt + light, {}, size);
    // The glow covers the whole button and lies above it, so as a raycast target it would take the
    // presses meant for the button.
    glow->SetRaycastTarget(false);
    return img;
}

// Panel is SeedChooser or ZombieChooser; the body relies on the members both share through
// ChooserPanel. The two differ only in the board art, the switch's caption and whether page
// buttons are made. An empty page list still gives a working panel with its title and buttons,
// just without cards.
template <class Panel>
Panel* BuildPanel(eng::World& world, eng::GameObject* canvas, const std::string& name,
                  const std::string& title, const std::vector<std::vector<CardRow>>& pages, bool pageButtons,
                  bool zombieSide) {
    eng::Image* face =
        UiKit::MakeImage(world, canvas, name, kArt + (zombieSide ? "ZombieBoard.svg" : "ChooserBoard.svg"),
                         {}, UiKit::SvgSize(kPanelSvg));
    eng::GameObject* obj = face->gameObject();
    auto* panel = obj->AddComponent<Panel>();
    panel->SetLocalPos(ChooserPanel::kParkPos);

    // Light lettering on the board's dark title plate.
    eng::Text* head = UiKit::MakeText(world, obj, "Title", title, {0.0f, kTitleY}, {600.0f, 48.0f}, 34,
                                      eng::Color{1.0f, 0.95f, 0.8f, 1.0f});
    head->SetAlignment(eng::TextAlign::Center);

    for (size_t p = 0; p < pages.size(); ++p) {
        // An invisible holder for one page's cards: it has no art and an alpha of 0. It spans the
        // grid, 816 by 488, and lets presses through to what lies behind it.
        eng::Image* page = UiKit::MakeImage(world, obj, "Page" + std::to_string(p), "", {0.0f, 0.0f},
                                            {kColumns * kCardStep.x, kRows * kCardStep.y}, {1, 1, 1, 0});
        page->SetRaycastTarget(false);
        const std::vector<CardRow>& rows = pages[p];
        for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kColumns * kRows); ++i) {
            const int c = static_cast<int>(i) % kColumns, r = static_cast<int>(i) / kColumns;
            // Columns are centred on the panel and rows run downwards. Card 10 has c = 2 and r =
            // 1, so it lands at x = (2 - 3.5) * 102 = -153 and y = 203.5 - 122 = 81.5.
            Vec2 at{(c - (kColumns - 1) * 0.5f) * kCardStep.x, kTopRowY - r * kCardStep.y};
            UIPlantCardNC* card = MakeCard(world, page->gameObject(), rows[i], at);
            // Keeps the first card built on any page; it stays unset when the table gave no cards.
            if (!panel->ForGetSizeNc) panel->ForGetSizeNc = card;
        }
        // Pages are added in table order, including empty ones, so an index here equals the page's
        // index in the file.
        panel->Pages.push_back(page->gameObject());
    }

    eng::Image* start = MakeLitButton(world, obj, "StartButton", "StartButton.svg", "StartButtonLight.svg",
                                      {0.0f, kBarY}, UiKit::SvgSize({300.0f, 84.0f}));
    auto* button = start->gameObject()->AddComponent<StartButton>();
    eng::Text* caption =
        UiKit::MakeText(world, start->gameObject(), "Text", "开始战斗", {0.0f, 2.0f},
                        UiKit::SvgSize({280.0f, 70.0f}), 34, eng::Color{1.0f, 0.95f, 0.8f, 1.0f});
    caption->SetAlignment(eng::TextAlign::Center);
    button->StartText = caption;
    panel->startButton = button;

    if (pageButtons) {
        // One pass per direction: false makes the left button at -330 and true the right one at
        // 330, on the same line as the start button.
        for (bool next : {false, true}) {
            eng::Image* img = MakeLitButton(
                world, obj, next ? "NextPage" : "PrevPage", next ? "PageNext.svg" : "PagePrev.svg",
                next ? "PageNextLight.svg" : "PagePrevLight.svg", {next ? 330.0f : -330.0f, kBarY},
                UiKit::SvgSize({110.0f, 80.0f}));
            auto* turn = img->gameObject()->AddComponent<SeedCChangePage>();
            turn->isNextPage = next;
        }
    }

    // The switch to the other chooser: shown by the battle when the bank spends both currencies.
    eng::Image* swap = UiKit::MakeImage(world, obj, "ChangeChooserBtn", kArt + "SwitchButton.svg",
                                        {392.0f, kTitleY}, UiKit::SvgSize({120.0f, 70.0f}));
    // With an interface shell the switch is handed to it. Without one, the panels trade scales
    // here.
    swap->gameObject()->AddComponent<eng::Button>()->onClick.Add(panel, [] {
        if (UIManager* ui = UIManager::Instance()) {
            ui->ChangeChooser();
            return;
        }
        SeedChooser* plants = SeedChooser::Instance();
        ZombieChooser* zombies = ZombieChooser::Instance();
        // Both panels must exist, otherwise hiding the one on screen would leave no chooser to
        // switch back from.
        if (!plants || !zombies) return;
        // The plant panel's scale is the only record of which side is showing: at scale 1 it goes
        // to 0 and the zombie panel to 1, and the next click reverses that.
        const bool plantsShown = plants->transform()->localScale().x > 0.0f;
        plants->transform()->SetLocalScale(plantsShown ? Vec2{0, 0} : Vec2{1, 1});
        zombies->transform()->SetLocalScale(plantsShown ? Vec2{1, 1} : Vec2{0, 0});
    });
    // The caption names the side the switch leads to, so the zombie panel's button says plants and
    // the plant panel's says zombies.
    eng::Text* swapText =
        UiKit::MakeText(world, swap->gameObject(), "Text", zombieSide ? "植物" : "僵尸", {0.0f, 2.0f},
                        UiKit::SvgSize({110.0f, 60.0f}), 26, eng::Color{1.0f, 0.97f, 0.85f, 1.0f});
    swapText->SetAlignment(eng::TextAlign::Center);
    // Starts hidden; SetChooserType gives it scale 1 only for a bank that spends both currencies.
    swap->gameObject()->transform()->SetLocalScale({0, 0});
    panel->ChangeChooserBtn = swap->gameObject();
    return panel;
}

// No value means there is no panel or no such card on it, which callers can tell apart from a card
// that costs 0.
std::optional<int> CostOn(const ChooserPanel* panel, PlantType type) {
    if (!panel) return std::nullopt;
    if (UIPlantCardNC* card = panel->GetCardInfo(type)) return card->NeedNum;
    return std::nullopt;
}

}  // namespace

ChooserBuilder::CardTable ChooserBuilder::ReadCardTable(const std::string& text) {
    CardTable table;
    nlohmann::json doc = eng::Json::ParseLimitedOrDiscarded<nlohmann::json>(text);
    // Bad JSON arrives as a discarded value, not an exception. A valid document whose root is not
    // an object is refused in the same way, with an empty table.
    if (doc.is_discarded() || !doc.is_object()) {
        eng::Log::Debug("card table: cannot read assets/config/cardtable.json");
        return table;
    }
    table.plantPages = PagesOf(doc, "plantPages");
    table.zombiePages = PagesOf(doc, "zombiePages");
    return table;
}

// The existing SeedChooser is the sign that both panels are built, so a second call changes
// nothing. If the table cannot be read, the failure is logged and the panels are built without
// cards, so the code below can count on both instances.
void ChooserBuilder::BuildChoosers(eng::World& world, eng::GameObject* canvas) {
    if (SeedChooser::Instance()) return;
    CardTable table;
    if (auto text = eng::File::ReadText((eng::AssetRoot() / "config" / "cardtable.json").string()))
        table = ReadCardTable(*text);
    else
        eng::Log::Debug(text.error());
    BuildPanel<SeedChooser>(world, canvas, "SeedChooser", "选择你的植物", table.plantPages, true, false);
    ZombieChooser* zombies = BuildPanel<ZombieChooser>(world, canvas, "ZombieChooser", "选择你的僵尸",
                                                       table.zombiePages, false, true);
    // Hidden until the battle shows the chooser its bank needs.
    SeedChooser::Instance()->transform()->SetLocalScale({0, 0});
    // The shell gets both panels before ChangeChooser can be reached through their switch buttons.
    if (UIManager* ui = UIManager::Instance()) {
        ui->SeedChooser = SeedChooser::Instance()->gameObject();
        ui->ZombieChooser = zombies->gameObject();
    }
    zombies->transform()->SetLocalScale({0, 0});
    UIPlantCardAnimation::SetLayer(world, canvas);

    // Only a bank that already exists is wired here; one made later needs its own call to
    // WireBank.
    if (SeedBank* bank = SeedBank::Instance()) WireBank(bank);
}

// The bank must not be null. The callbacks capture no panel or shovel but look up the instance on
// each call, so they hold no stale pointers, and a missing chooser gives a null card or no price.
void ChooserBuilder::WireBank(SeedBank* bank) {
    {
        // A locked chooser card shows the padlocked packet.
        bank->NoCardSprite = eng::Sprite{kArt + "CardLocked.svg", kCardSize, {0.5f, 0.5f}};
        bank->plantCardOf = [](PlantType t) -> UIPlantCardNC* {
            SeedChooser* c = SeedChooser::Instance();
            return c ? c->GetCardInfo(t) : nullptr;
        };
        bank->plantCardNumber = [](int n) -> UIPlantCardNC* {
            SeedChooser* c = SeedChooser::Instance();
            return c ? c->GetCardInfo(n) : nullptr;
        };
        bank->zombieCardOf = [](ZombieType t) -> UIPlantCardNC* {
            ZombieChooser* c = ZombieChooser::Instance();
            return c ? c->GetCardInfo(t) : nullptr;
        };
        // Moves a card picture between chooser and bank slot. The chooser card is already part of
        // the canvas while the slot lies in the world, so both are first turned into canvas
        // points. Choosing flies from card to slot; with isBack set the same two points are
        // swapped.
        bank->flyCard = [](UIPlantCardNC* nC, PlantCard* pC, bool isBack) {
            eng::World* world = eng::World::Current();
            if (!world || !nC || !pC) return;
            const Vec2 card = UIPlantCardAnimation::CanvasPointOf(nC->gameObject());
            const Vec2 slot = UIPlantCardAnimation::CanvasPointOfWorld(pC->transform()->position());
            UIPlantCardAnimation* flying = UIPlantCardAnimation::Take(*world);
            // The start point and both cards are set before the animation is played towards the
            // other end.
            flying->CreateInit(isBack ? slot : card, nC, pC);
            flying->PlayChooseAnimation(isBack ? card : slot, isBack);
        };
        bank->cancelShovel = [] {
            if (Shovel* shovel = Shovel::Instance()) shovel->CancelShovel();
        };
        // A handler set earlier, such as the interface shell's, is left in place; the other
        // callbacks are overwritten on every call.
        if (!bank->setChooserType) bank->setChooserType = [](SeedBankType type) { SetChooserType(type); };
        // The placement rules price the cards from the choosers.
        Placement& rules = Placement::Of(bank->world());
        rules.plantCardCost = [](PlantType t) { return CostOn(SeedChooser::Instance(), t); };
        // Plants can also appear on the zombie chooser's pages, with a cost of their own there, so
        // their price is asked for separately from the plant chooser's.
        rules.zombieChooserPlantCost = [](PlantType t) { return CostOn(ZombieChooser::Instance(), t); };
        rules.zombieCardCost = [](ZombieType t) -> std::optional<int> {
            ZombieChooser* z = ZombieChooser::Instance();
            UIPlantCardNC* card = z ? z->GetCardInfo(t) : nullptr;
            if (card) return card->NeedNum;
            return std::nullopt;
        };
    }
}

// Sets which panel and which switches are visible for a bank kind. Only scales change, and a panel
// that does not exist is skipped.
void ChooserBuilder::SetChooserType(SeedBankType type) {
    SeedChooser* plants = SeedChooser::Instance();
    ZombieChooser* zombies = ZombieChooser::Instance();
    auto show = [](ChooserPanel* panel, bool on) {
        if (panel) panel->transform()->SetLocalScale(on ? Vec2{1, 1} : Vec2{0, 0});
    };
    auto showSwitch = [](ChooserPanel* panel, bool on) {
        if (eng::GameObject* b = panel ? panel->ChangeChooserBtn.Get() : nullptr)
            b->transform()->SetLocalScale(on ? Vec2{1, 1} : Vec2{0, 0});
    };
    switch (type) {
        // Both currencies: plants are shown first, and both panels get their switch so the player
        // can go there and back.
        case SeedBankType::SunAndMoonBank:
            show(plants, true);
            show(zombies, false);
            showSwitch(plants, true);
            showSwitch(zombies, true);
            break;
        // With a single currency only the visible panel's switch needs hiding, since the other
        // panel is at scale 0 together with its children.
        case SeedBankType::MoonBank:
            show(plants, false);
            show(zombies, true);
            showSwitch(zombies, false);
            break;
        case SeedBankType::SunBank:
            show(plants, true);
            show(zombies, false);
            showSwitch(plants, false);
            break;
    }
}

// A second call returns the shovel already there and leaves its parent and key binding as they
// are.
Shovel* ChooserBuilder::BuildShovel(eng::World& world, eng::GameObject* canvas) {
    if (Shovel* existing = Shovel::Instance()) return existing;
    // Under the battle interface's root when the shell has one, so it hides with the battle HUD.
    UIManager* ui = UIManager::Instance();
    eng::GameObject* parent = ui && ui->BattleUI ? ui->BattleUI.Get() : canvas;
    eng::Image* slot = UiKit::MakeImage(world, parent, "Shovel", kArt + "ShovelSlot.svg", {},
                                        UiKit::SvgSize({130.0f, 130.0f}));
    // Beside the bank, which rides with the camera: placed from the centre of the design layout,
    // so wide and tall windows keep the two side by side.
    slot->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, kShovelPos, UiKit::SvgSize({130.0f, 130.0f}));
    eng::Image* pic = UiKit::MakeImage(world, slot->gameObject(), "shovel", kArt + "ShovelTool.svg", {},
                                       UiKit::SvgSize({110.0f, 110.0f}));
    // The picture follows the pointer while held: it must not take the presses meant for the yard.
    pic->SetRaycastTarget(false);
    auto* shovel = slot->gameObject()->AddComponent<Shovel>();
    // Shovel gets the picture as a separate object, so the picture can move while the slot stays
    // where it is.
    shovel->shovelImg = pic->gameObject();
    // The picture is a child of the slot, so this one scale hides both.
    slot->gameObject()->transform()->SetLocalScale({0, 0});
    if (ui) {
        ui->ShovelButton = slot->gameObject();
        // The shell reads the battle's keys (so the chat box and dialogs keep theirs).
        ui->ShovelKey = [] {
            // Toggles the held state: the call without an argument reads it and the one with an
            // argument sets it. The shovel is looked up at each key press, so the key does nothing
            // when there is none.
            if (Shovel* s = Shovel::Instance()) s->IsShovel(!s->IsShovel());
        };
    }
    return shovel;
}
