/*
 * Keeps the roster entries of an online battle in step with records from the other peers and draws
 * each player's mirrored card bank and placement ghosts. A record enters through a handler set in
 * RegisterRosterNetHandlers, which looks up the current roster, and the roster finds the entry by
 * player name. The name label itself is the store of that name, so an entry must be named before
 * records can reach it and before its ready mark is set. Card slots have to be spawned before card
 * choices can fill them, and Update then steps their cool-downs each frame.
 */
#include "frontend/BattlePlayerList.h"

#include <algorithm>

#include "board/MapBase.h"
#include "board/Placement.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/GuestBanks.h"
#include "hud/SeedBank.h"
#include "hud/SeedChooser.h"
#include "hud/UIPlantCardNC.h"
#include "hud/UiKit.h"
#include "hud/ZombieChooser.h"
#include "net/NetRecords.h"
#include "net/NetService.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
// Width and height of an entry's plate. The 64 between entries leaves a gap of 6 below this height
// of 58.
constexpr eng::Vec2 kEntrySize{288.0f, 58.0f};
constexpr float kTop = -138.0f;  // below the clock
constexpr float kStep = 64.0f;
}  // namespace

// Reads the name back from the label, so there is no second copy to keep in step. The static empty
// string gives the returned reference something lasting to point at when the label is gone, and
// such an entry then counts as free.
const std::string& BattlePlayerList::PlayerShow::Name() const {
    static const std::string none;
    const eng::Text* t = nameText.Get();
    return t ? t->text() : none;
}

// Changes only the label and the scale. Ghosts and card slots stay as they are, so whoever frees
// an entry clears those separately, as UpdatePlayerList does.
void BattlePlayerList::Use(PlayerShow& show, const std::string& name) {
    if (eng::Text* t = show.nameText.Get()) t->SetText(name);
    if (eng::GameObject* root = show.root.Get())
        root->transform()->SetLocalScale(name.empty() ? eng::Vec2{0.0f, 0.0f} : eng::Vec2{1.0f, 1.0f});
}

void BattlePlayerList::SetPrepare(PlayerShow& show, bool isPrepare) {
    // The entry's own name decides whether it belongs to a spectator, so Use has to run before
    // this. An unset IsSpectator or an unnamed entry counts as not watching.
    const bool watching = IsSpectator && !show.Name().empty() && IsSpectator(show.Name());
    // Spectators are stored as ready whatever was passed in, which keeps CheckPrepare from waiting
    // for them.
    show.isPrepare = watching || isPrepare;
    if (eng::Image* mark = show.State.Get())
        mark->SetColor(watching ? kWatching : isPrepare ? kReady : kNotReady);
}

void BattlePlayerList::Layout() {
    // The host's entry first, then the guest entries in their layout order.
    float y = kTop;
    // The lambda's vector lives until the loop ends, so its pointers can be used throughout.
    // Unused entries take a row too: the four rows lie at -138, -202, -266 and -330.
    for (PlayerShow* show : [&] {
             std::vector<PlayerShow*> all{&HostShow};
             for (PlayerShow& g : guests) all.push_back(&g);
             return all;
         }()) {
        if (eng::GameObject* root = show->root.Get())
            if (auto* rt = root->GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition({-24.0f, y});
        y -= kStep;
    }
}

// Works in a fixed order: sort the entries still in use to the front, empty those of players who
// left, then seat newcomers. A place freed by one player can so be taken by another within the
// same call.
void BattlePlayerList::UpdatePlayerList(const PlayerInfo* host, const std::vector<PlayerInfo>* players) {
    Use(HostShow, host ? host->Name : std::string());
    if (host) SetPrepare(HostShow, true);  // the host starts the fight: always ready
    if (!players) {
        Layout();
        return;
    }
    auto listed = [&](const std::string& name) {
        return std::any_of(players->begin(), players->end(),
                           [&](const PlayerInfo& p) { return p.Name == name; });
    };
    // Entries of players who left are emptied and go to the end of the layout.
    std::stable_partition(guests.begin(), guests.end(),
                          [&](const PlayerShow& g) { return !g.Name().empty() && listed(g.Name()); });
    // With A, B and C shown and B gone, the partition gives A, C, B. This loop then empties the
    // last entry, and a newcomer D lands in it, while A and C keep their order, marks and banks.
    for (PlayerShow& g : guests)
        if (!g.Name().empty() && !listed(g.Name())) {
            // The ghosts and selector are board objects, not children of the entry, so scaling the
            // entry to 0 would leave them standing on the lawn.
            ClearPreviews(g);
            SpawnCardSlot(g, 0);
            Use(g, "");
        }
    for (const PlayerInfo& p : *players) {
        // Players already seated are skipped, which preserves their ready mark and cards. A name
        // listed twice also gets a single entry, since the first pass has already seated it.
        const bool shown = std::any_of(guests.begin(), guests.end(),
                                       [&](const PlayerShow& g) { return g.Name() == p.Name; });
        if (shown) continue;
        auto free =
            std::find_if(guests.begin(), guests.end(), [](const PlayerShow& g) { return g.Name().empty(); });
        if (free == guests.end()) break;  // no entry left: not shown
        Use(*free, p.Name);
        // Must follow Use: the spectator test reads the new name, and the entry may still carry
        // the mark of the player who had it before.
        SetPrepare(*free, false);
    }
    Layout();
}

void BattlePlayerList::LoadAllSeedBank(const std::vector<std::string>& names,
                                       const std::vector<int>& cardNums) {
    for (PlayerShow& g : guests) SetPrepare(g, false);
    // Names and card counts are paired by index, and the shorter list ends the loop. Find covers
    // the host's entry as well, and a name without an entry is skipped.
    for (size_t i = 0; i < names.size() && i < cardNums.size(); ++i)
        if (PlayerShow* show = Find(names[i])) SpawnCardSlot(*show, cardNums[i]);
    // Every entry shows the battle's first yard.
    MapManager* maps = MapManager::Instance();
    MapBase* first = maps && maps->MapCount() > 0 ? maps->GetMap(0) : nullptr;
    for (PlayerShow* show : All())
        if (eng::Image* img = show->MapSprite.Get(); img && first) img->SetSprite(first->GotoSprite);
}

void BattlePlayerList::UpdateState(const std::string& player, bool isPrepare) {
    // Searches the guests alone, so a record that names the host finds nothing and changes
    // nothing.
    for (PlayerShow& g : guests)
        if (!g.Name().empty() && g.Name() == player) {
            SetPrepare(g, isPrepare);
            return;
        }
}

// The pointers lead into the guests vector, so they should not be kept across a change of roster:
// UpdatePlayerList reorders that vector, and a kept pointer would then lead to another player's
// entry.
std::vector<BattlePlayerList::PlayerShow*> BattlePlayerList::All() {
    std::vector<PlayerShow*> all{&HostShow};
    for (PlayerShow& g : guests) all.push_back(&g);
    return all;
}

BattlePlayerList::PlayerShow* BattlePlayerList::Find(const std::string& player) {
    // Free entries have an empty name, so without this check an empty player name would match one
    // of them.
    if (player.empty()) return nullptr;
    for (PlayerShow* show : All())
        if (show->Name() == player) return show;
    return nullptr;
}

void BattlePlayerList::UpdateMapSprite(const std::string& player, eng::Vec2 pos) {
    MapManager* maps = MapManager::Instance();
    MapBase* yard = maps ? maps->GetCurrMap(pos) : nullptr;
    PlayerShow* show = Find(player);
    if (!yard || !show) return;
    if (eng::Image* img = show->MapSprite.Get()) img->SetSprite(yard->GotoSprite);
}

// --- mirror banks -------------------------------------------------------------------------------

namespace {
constexpr float kCardW = 48.0f, kCardH = 64.0f;
bool IsPvP() {
    LV* lv = LV::Instance();
    return lv && lv->CurrLVType == LVType::PvP;
}
std::string LocalName() { return PlayerManager::LocalName(); }
// Looks up the chooser card behind a pair of type numbers, where 0 means none. The plant chooser
// is asked first, then the zombie chooser by zombie type, and last the zombie chooser by plant
// type. The casts select the GetCardInfo overload. Null when both numbers are 0 or no chooser
// knows the card.
UIPlantCardNC* ChooserCard(int plantType, int zombieType) {
    SeedChooser* plants = SeedChooser::Instance();
    ZombieChooser* zombies = ZombieChooser::Instance();
    UIPlantCardNC* card = nullptr;
    if (plantType != 0 && plants) card = plants->GetCardInfo(static_cast<PlantType>(plantType));
    if (!card && zombieType != 0 && zombies) card = zombies->GetCardInfo(static_cast<ZombieType>(zombieType));
    if (!card && plantType != 0 && zombies) card = zombies->GetCardInfo(static_cast<PlantType>(plantType));
    return card;
}
}  // namespace

// Rebuilds the bank with n empty slots, dropping earlier choices and cool-downs. With n of 0 it
// just empties the bank.
void BattlePlayerList::SpawnCardSlot(PlayerShow& show, int n) {
    eng::GameObject* bank = show.SeedBank.Get();
    if (!bank) return;
    // Counts down because DestroyImmediate takes the child out at once, and going up would skip
    // the one that moves into its place. The name compared here must stay the one given to
    // MakeImage below.
    for (int i = bank->transform()->childCount() - 1; i >= 0; --i)
        if (eng::Transform* child = bank->transform()->GetChild(i);
            child && child->gameObject()->name() == "UICardSlot")
            world().DestroyImmediate(child->gameObject());
    show.slots.clear();
    n = std::clamp(n, 0, 20);
    // Ten cards give a bank 10 * 48 + 18 = 498 wide and 64 + 16 = 80 high.
    if (auto* rt = bank->GetComponent<eng::RectTransform>())
        rt->SetSizeDelta({static_cast<float>(n) * kCardW + 18.0f, kCardH + 16.0f});
    eng::World& w = world();
    for (int i = 0; i < n; ++i) {
        UIPlantCard card;
        // Centres the row on the bank: three cards lie at -48, 0 and 48, two at -24 and 24.
        const eng::Vec2 at{(static_cast<float>(i) - (n - 1) * 0.5f) * kCardW, 0.0f};
        card.image =
            UiKit::MakeImage(w, bank, "UICardSlot", "art/hud/bank/EmptySlot.svg", at, {kCardW - 4, kCardH});
        card.image->SetRaycastTarget(false);
        card.maskImg = UiKit::MakeImage(w, card.image->gameObject(), "mask", "art/hud/bank/CardShade.svg", {},
                                        {kCardW - 4, kCardH});
        card.maskImg->SetRaycastTarget(false);
        card.maskImg->SetFillAmount(0.0f);
        card.WantSunText = UiKit::MakeText(w, card.image->gameObject(), "CardSunNumText", "", {0.0f, -24.0f},
                                           {kCardW, 16.0f}, 14);
        card.WantSunText->SetRaycastTarget(false);
        show.slots.push_back(card);
    }
}

// Derives the card's look from two facts, cooled down or not and enough sun or not, and repaints
// only when the result changes. That makes it cheap enough for StepCoolDowns to call every frame.
void BattlePlayerList::CheckState(PlayerShow& show, UIPlantCard& card) {
    if (!card.isChoosed) return;
    PlayerManager* purse = PlayerManager::Instance();
    // The owner's sun counts here, not the local player's. Without a PlayerManager the purse is 0,
    // so a card with a cost above 0 shows as too dear.
    const float s = purse ? purse->GetSunNum(card.isNeedSun, show.Name()) : 0.0f;
    const bool rich = s >= static_cast<float>(card.NeedSun);
    const int state =
        card.canPlace ? (rich ? kStateCanPlace : kStateNotSun) : (rich ? kStateNotCD : kStateNotAll);
    if (state == card.cardState) return;
    card.cardState = state;
    eng::Image* img = card.image.Get();
    eng::Image* mask = card.maskImg.Get();
    if (!img) return;
    switch (state) {
        case kStateCanPlace:
            // Also removes the last of the cool-down shade, since StepCoolDowns no longer touches
            // the mask once canPlace is true.
            if (mask) mask->SetFillAmount(0.0f);
            img->SetColor({1, 1, 1, 1});
            break;
        case kStateNotSun:
            if (mask) mask->SetFillAmount(0.0f);
            img->SetColor({0.75f, 0.75f, 0.75f, 1});
            break;
        // In the two cooling states the mask's fill is left alone, because StepCoolDowns and
        // UpdateCardCD drive it.
        case kStateNotCD:
            img->SetColor({0.75f, 0.75f, 0.75f, 1});
            break;
        default:
            img->SetColor({0.5f, 0.5f, 0.5f, 1});
    }
}

// Fills the first free slot, so a gap left by CancelCard is used before the slots behind it.
void BattlePlayerList::SelectCard(const std::string& player, int plantType, int zombieType) {
    PlayerShow* show = Find(player);
    UIPlantCardNC* nc = ChooserCard(plantType, zombieType);
    if (!show || !nc) return;
    // In a versus battle a pick by the other side must not mark the card as chosen in this peer's
    // own chooser. The mirrored slot is filled either way.
    const bool otherSide = IsPvP() && PvPSelector::Instance() && !PvPSelector::Instance()->IsSameTeam(player);
    if (!otherSide) nc->IsChoosed(true);
    for (UIPlantCard& card : show->slots) {
        if (card.isChoosed) continue;
        card.isChoosed = true;
        // The imitater shows the card before it (the first card for the first slot), greyed.
        UIPlantCardNC* shown = nc;
        const bool imitater = nc->CardPlantType == PlantType::Imitater;
        if (imitater) {
            // The slots lie next to each other in a vector, so the previous card is one element
            // back. The first slot has none and takes the plant chooser's card 0.
            const UIPlantCard* prev = &card == &show->slots.front() ? nullptr : &card - 1;
            SeedChooser* plants = SeedChooser::Instance();
            UIPlantCardNC* copy = plants
                                      ? (prev ? plants->GetCardInfo(static_cast<PlantType>(prev->plantType))
                                              : plants->GetCardInfo(0))
                                      : nullptr;
            // If no copied card is found, the imitater's own card is shown, still greyed.
            if (copy) shown = copy;
        }
        card.NeedSun = shown->NeedNum;
        card.isNeedSun = shown->isNeedSun;
        card.CDTime = shown->CDTime;
        // The types come from the chosen card, while cost, cool-down and picture come from the one
        // shown. CancelCard needs the imitater's own type to find its chooser card again.
        card.plantType = static_cast<int>(nc->CardPlantType);
        card.zombieType = static_cast<int>(nc->CardZombieType);
        if (eng::Image* img = card.image.Get()) {
            img->SetSprite(shown->OwnerSprite);
            img->SetFloat("_OpenGray", imitater ? 1.0f : 0.0f);
        }
        if (eng::Image* mask = card.maskImg.Get()) mask->SetFloat("_OpenGray", imitater ? 1.0f : 0.0f);
        if (eng::Text* t = card.WantSunText.Get()) t->SetText(std::to_string(card.NeedSun));
        // A long cool-down starts cooling with the fight; the roster starts it when the card comes.
        card.canPlace = card.CDTime <= 7.5f;
        // A card with a CDTime of 7.5 is usable at once, with no shade. One with 30 begins with 30
        // seconds left and a full shade.
        card.currTimeForCd = card.canPlace ? 0.0f : card.CDTime;
        if (eng::Image* mask = card.maskImg.Get()) mask->SetFillAmount(card.canPlace ? 0.0f : 1.0f);
        // No real state is -1, so the CheckState that follows is sure to repaint the slot.
        card.cardState = -1;
        CheckState(*show, card);
        return;
    }
}

void BattlePlayerList::CancelCard(const std::string& player, int cardId) {
    PlayerShow* show = Find(player);
    if (!show || cardId < 0 || cardId >= static_cast<int>(show->slots.size())) return;
    UIPlantCard& card = show->slots[static_cast<size_t>(cardId)];
    const bool mine = !IsPvP() || (PvPSelector::Instance() && PvPSelector::Instance()->IsSameTeam(player));
    // Has to come before the reset below, which sets both types to 0. A slot that was already
    // empty has no chooser card to release.
    if (mine)
        if (UIPlantCardNC* nc = ChooserCard(card.plantType, card.zombieType)) nc->IsChoosed(false);
    // Only the three scene objects are carried over. Everything else returns to its default, so
    // isChoosed is false and SelectCard can use the slot again.
    card = UIPlantCard{card.image, card.maskImg, card.WantSunText};
    if (eng::Image* img = card.image.Get()) {
        img->SetSprite("art/hud/bank/EmptySlot.svg");
        img->SetColor({1, 1, 1, 1});
    }
    if (eng::Image* mask = card.maskImg.Get()) mask->SetFillAmount(0.0f);
    if (eng::Text* t = card.WantSunText.Get()) t->SetText("");
}

void BattlePlayerList::UpdateCardCD(const std::string& player, int cardID, bool isOk) {
    PlayerShow* show = Find(player);
    if (!show || cardID < 0 || cardID >= static_cast<int>(show->slots.size())) return;
    UIPlantCard& card = show->slots[static_cast<size_t>(cardID)];
    if (!card.isChoosed) return;
    if (isOk) {
        // Zero is not yet finished: the next step takes it to -0.1, and only below zero does
        // StepCoolDowns set canPlace, after which CheckState clears the shade.
        card.currTimeForCd = 0.0f;  // a running cool-down ends at its next step
        return;
    }
    card.canPlace = false;
    card.currTimeForCd = card.CDTime;
    if (eng::Image* mask = card.maskImg.Get()) mask->SetFillAmount(1.0f);
    CheckState(*show, card);
}

void BattlePlayerList::StepCoolDowns(float dt) {
    cdClock_ += dt;
    const bool step = cdClock_ >= 0.1f;
    // At most one step is made per call, and the surplus is kept: a frame of 0.25 s steps once and
    // carries 0.15 s over to the next frame.
    if (step) cdClock_ -= 0.1f;
    for (PlayerShow* show : All())
        for (UIPlantCard& card : show->slots) {
            if (!card.isChoosed) continue;
            if (step && !card.canPlace) {
                card.currTimeForCd -= 0.1f;
                // The shade is the share of time left: with a CDTime of 5 and 2 seconds remaining
                // it covers 0.4. The check on CDTime avoids dividing by zero.
                if (eng::Image* mask = card.maskImg.Get(); mask && card.CDTime > 0.0f)
                    mask->SetFillAmount(std::max(0.0f, card.currTimeForCd / card.CDTime));
                if (card.currTimeForCd < 0.0f) card.canPlace = true;
            }
            // Runs on every frame, not just on steps, because the owner's sun can change in
            // between.
            CheckState(*show, card);
        }
}

// The index is a position in All(), 0 being the host, and one out of range is ignored.
void BattlePlayerList::ShowBank(int entry, bool shown) {
    std::vector<PlayerShow*> all = All();
    if (entry < 0 || entry >= static_cast<int>(all.size())) return;
    PlayerShow* show = all[static_cast<size_t>(entry)];
    const std::string& name = show->Name();
    // The local player's bank stays hidden, as do those of free entries and spectators. Hiding
    // works in every case, since a false `shown` alone gives scale 0.
    const bool allowed = !name.empty() && name != LocalName() && !(IsSpectator && IsSpectator(name));
    if (eng::GameObject* bank = show->SeedBank.Get())
        bank->transform()->SetLocalScale(shown && allowed ? eng::Vec2{1.0f, 1.0f} : eng::Vec2{0.0f, 0.0f});
}

// --- ghosts --------------------------------------------------------------------------------------

bool BattlePlayerList::Filtered(const std::string& player) const {
    if (player == LocalName()) return true;
    PvPSelector* lobby = PvPSelector::Instance();
    return IsPvP() && lobby && !lobby->IsSameTeam(player);
}

// Resetting the references makes the next preview build a new ghost. The selector is only switched
// off and is reused by ShowSelector.
void BattlePlayerList::ClearPreviews(PlayerShow& show) {
    if (PlantBase* p = show.plantInGrid.Get()) p->Dead({false, 0.0f, false, false});
    if (ZombieBase* z = show.zombieInGrid.Get()) z->DirectDead({false, 0.0f, false});
    show.plantInGrid.Reset();
    show.zombieInGrid.Reset();
    if (eng::GameObject* sel = show.GridSeletor.Get()) sel->SetActive(false);
}

void BattlePlayerList::ShowSelector(PlayerShow& show, eng::Vec2 cell) {
    // Made on first use and then kept for the entry, so entries that never preview have no
    // selector on the board.
    eng::GameObject* sel = show.GridSeletor.Get();
    if (!sel) {
        sel = world().CreateObject("GridSeletor");
        auto* sr = sel->AddComponent<eng::SpriteRenderer>();
        sr->SetSprite(eng::Sprite{"art/ui/GridSeletor.svg", {1.26f, 1.35f}, {0.0f, 0.0f}});
        sr->SetSortingOrder(3000);
        eng::GameObject* label = world().CreateObject("GridSeletorName", sel->transform());
        // The x of 0.63 is half the selector's width of 1.26, and the y of 1.55 is more than its
        // height of 1.35.
        label->transform()->SetLocalPosition({0.63f, 1.55f});
        auto* mesh = label->AddComponent<eng::TextMesh>();
        mesh->SetFontSize(30);
        mesh->SetBoard({2.4f, 0.4f});
        mesh->SetColor({1.0f, 0.95f, 0.4f, 1.0f});
        mesh->SetSortingOrder(3001);
        show.GridSeletor = sel;
    }
    // An entry can pass to another player while its selector object remains, so the name is
    // compared on each use and rewritten only when it differs.
    if (eng::GameObject* label = sel->FindChild("GridSeletorName"))
        if (auto* mesh = label->GetComponent<eng::TextMesh>(); mesh && mesh->text() != show.Name())
            mesh->SetText(show.Name());
    sel->SetActive(true);
    sel->transform()->SetPosition({cell.x - 0.5f, cell.y + 0.3f});
}

void BattlePlayerList::PreviewPlant(const PlantPreview& apply) {
    PlayerShow* show = Find(apply.PlayerName);
    if (!show || Filtered(apply.PlayerName)) return;
    if (apply.plantType == 0) {
        ClearPreviews(*show);
        return;
    }
    MapManager* maps = MapManager::Instance();
    Grid* cell = maps ? maps->GetGridByWorldPos(apply.GridPos) : nullptr;
    // A point without a cell leaves the existing ghost and selector where they were.
    if (!cell) return;
    PlantBase* ghost = show->plantInGrid.Get();
    // A ghost can be moved but not turned into another plant, so a changed type removes the old
    // one and the code below builds its replacement. ShowSelector at the end switches the selector
    // on again.
    if (ghost && ghost->plantType() != static_cast<PlantType>(apply.plantType)) {
        ClearPreviews(*show);
        ghost = nullptr;
    }
    if (!ghost) {
        PlantManager* pm = PlantManager::Instance();
        ghost = pm ? pm->GetNewPlant(static_cast<PlantType>(apply.plantType)) : nullptr;
        if (!ghost) return;  // a kind without a class: nothing to show
        ghost->gameObject()->transform()->SetParent(pm->gameObject()->transform(), true);
        ghost->InitForCreate(true, cell, apply.isImtor);
        show->plantInGrid = ghost;
    } else {
        ghost->UpdateForCreate(cell);
    }
    ShowSelector(*show, cell->Position);
}

void BattlePlayerList::PreviewZombie(const ZombiePreview& apply) {
    PlayerShow* show = Find(apply.PlayerName);
    if (!show || Filtered(apply.PlayerName)) return;
    if (apply.zombieType == 0) {
        ClearPreviews(*show);
        return;
    }
    MapManager* maps = MapManager::Instance();
    Grid* cell = maps ? maps->GetGridByWorldPos(apply.GridPos) : nullptr;
    if (!cell) return;
    ZombieBase* ghost = show->zombieInGrid.Get();
    if (!ghost) {
        ZombieManager* zm = ZombieManager::Instance();
        ghost = zm ? zm->GetNewZombie(static_cast<ZombieType>(apply.zombieType), false) : nullptr;
        if (!ghost) return;  // a kind without a class: nothing to show
        ghost->gameObject()->transform()->SetParent(zm->gameObject()->transform(), true);
        // The rat flag is taken from the board's Placement when the ghost is created, and is false
        // when there is none.
        Placement* rules = Placement::Find();
        ghost->CreateInit(true, cell, rules && rules->isRatZombie, 0);
        show->zombieInGrid = ghost;
    } else {
        ghost->UpdateForCreate(cell);
    }
    ShowSelector(*show, cell->Position);
}

void BattlePlayerList::PreviewShovel(const std::string& player, eng::Vec2 pos, bool isShow) {
    PlayerShow* show = Find(player);
    if (!show || Filtered(player)) return;
    // Only the selector goes: a plant or zombie ghost of the same player is not touched by the
    // shovel's record.
    if (!isShow) {
        if (eng::GameObject* sel = show->GridSeletor.Get()) sel->SetActive(false);
        return;
    }
    MapManager* maps = MapManager::Instance();
    if (Grid* cell = maps ? maps->GetGridByWorldPos(pos) : nullptr) ShowSelector(*show, cell->Position);
}

// Free entries are passed over, so a host without guests may start at once.
bool BattlePlayerList::CheckPrepare() const {
    for (const PlayerShow& g : guests)
        if (!g.Name().empty() && !g.isPrepare) return false;
    return true;
}

void BattlePlayerList::Update() {
    // Only an online battle shows the roster.
    GameManager* gm = GameManager::Instance();
    const float s = gm && gm->isOnline ? 1.0f : 0.0f;
    // Both axes are set together, so comparing x is enough, and the transform is written only when
    // the online state changes.
    if (transform()->localScale().x != s) transform()->SetLocalScale({s, s});
    // Not tied to the online state: mirrored cards go on cooling even while the roster is scaled
    // to 0.
    StepCoolDowns(world().time().deltaTime);
}

// The entry's plate: the pointer resting on it shows that player's mirror bank.
class PlayerShowHover : public eng::Behaviour {
public:
    int entry = 0;
    void OnPointerEnter() override {
        if (BattlePlayerList* list = BattlePlayerList::Instance()) list->ShowBank(entry, true);
    }
    void OnPointerExit() override {
        if (BattlePlayerList* list = BattlePlayerList::Instance()) list->ShowBank(entry, false);
    }
};

// The handlers fetch the roster when a record arrives instead of holding a pointer, so records
// that come while no roster exists are dropped. Host and guests end up in the same roster methods,
// whichever source delivers the record.
void RegisterRosterNetHandlers(eng::World& world) {
    // The host's own roster follows its guests' switches and ghosts; every peer its own switch.
    if (SocketServer* server = SocketServer::Instance()) {
        server->GuestMap = [](const PlayerMap& r) {
            if (BattlePlayerList* l = BattlePlayerList::Instance()) l->UpdateMapSprite(r.PlayerName, r.Pos);
        };
        server->GuestPlantGhost = [](const PlantPreview& r) {
            if (BattlePlayerList* l = BattlePlayerList::Instance()) l->PreviewPlant(r);
        };
        server->GuestZombieGhost = [](const ::ZombiePreview& r) {
            if (BattlePlayerList* l = BattlePlayerList::Instance()) l->PreviewZombie(r);
        };
    }
    // The host's copy of each guest's bank: its mirror banks show those cards and cool-downs.
    GuestBanks& banks = GuestBanks::Of(world);
    banks.Selected = [](const std::string& guest, const ::SelectCard& r) {
        BattlePlayerList* l = BattlePlayerList::Instance();
        if (!l) return;
        // Taking a card back names its slot, while choosing one names its types and leaves the
        // slot to SelectCard.
        if (r.isBack)
            l->CancelCard(guest, r.cardId);
        else
            l->SelectCard(guest, r.plantType, r.zombieType);
    };
    banks.CoolDown = [](const std::string& guest, int CardId, bool ok) {
        if (BattlePlayerList* l = BattlePlayerList::Instance()) l->UpdateCardCD(guest, CardId, ok);
    };
    GameHooks::Of(world).rosterMapSprite = [](const std::string& player, eng::Vec2 pos) {
        if (BattlePlayerList* l = BattlePlayerList::Instance()) l->UpdateMapSprite(player, pos);
    };
    net::NetService& svc = net::NetService::Of(world);
    using net::HostMsg;
    // Called inside each handler, so the instance is looked up anew for each record.
    auto roster = [] { return BattlePlayerList::Instance(); };
    svc.On<HostMsg::ChangeMap>([roster](net::ConnId, const PlayerMap& r) {
        if (BattlePlayerList* l = roster()) l->UpdateMapSprite(r.PlayerName, r.Pos);
    });
    svc.On<HostMsg::SelectCard>([roster](net::ConnId, const ::SelectCard& r) {
        BattlePlayerList* l = roster();
        if (!l) return;
        if (r.isBack)
            l->CancelCard(r.PlayerName, r.cardId);
        else
            l->SelectCard(r.PlayerName, r.plantType, r.zombieType);
    });
    svc.On<HostMsg::PlantPreview>([roster](net::ConnId, const PlantPreview& r) {
        if (BattlePlayerList* l = roster()) l->PreviewPlant(r);
    });
    svc.On<HostMsg::ZombiePreview>([roster](net::ConnId, const ::ZombiePreview& r) {
        if (BattlePlayerList* l = roster()) l->PreviewZombie(r);
    });
    svc.On<HostMsg::ShovelPreview>([roster](net::ConnId, const ::ShovelPreview& r) {
        if (BattlePlayerList* l = roster()) l->PreviewShovel(r.PlayerName, r.GridPos, r.isShow);
    });
    // A card of some player started or ended its cool-down. The local player's own refused
    // placement makes its card ready again, as the seed bank's handler did before this one.
    svc.On<HostMsg::CardCD>([roster](net::ConnId, const UpdateCardCD& r) {
        SeedBank* bank = SeedBank::Instance();
        // Concerns the real seed bank and only the local player. The mirrored card is updated
        // below for whichever player the record names.
        if (bank && r.OK && r.name == SeedBank::LocalName()) bank->PlantFailClearCD(r.CardId);
        if (BattlePlayerList* l = roster()) l->UpdateCardCD(r.name, r.CardId, r.OK);
    });
}

// Builds one host entry and three guest entries, all unnamed and scaled to 0. They stay so until
// UpdatePlayerList names them, and the root until Update finds the game online.
BattlePlayerList* BuildBattlePlayerList(eng::World& world, eng::GameObject* battleUi) {
    eng::GameObject* root = world.CreateObject("BattlePlayerList", battleUi->transform());
    auto* rootRt = root->AddComponent<eng::RectTransform>();
    rootRt->Stretch();
    auto* list = root->AddComponent<BattlePlayerList>();
    auto make = [&](int i) {
        BattlePlayerList::PlayerShow show;
        eng::Image* plate =
            UiKit::MakeImage(world, root, i == 0 ? "HostShow" : "Player" + std::to_string(i + 1) + "Show",
                             "art/ui/RosterEntry.svg", {}, kEntrySize);
        // Anchored to the upper right corner of the screen-filling root. The rows must agree with
        // those of Layout, which sets them again at each roster change.
        plate->rectTransform()->Set({1.0f, 1.0f}, {1.0f, 1.0f},
                                    {-24.0f, kTop - kStep * static_cast<float>(i)}, kEntrySize);
        show.root = plate->gameObject();
        show.State = UiKit::MakeImage(world, plate->gameObject(), "State", "art/ui/ReadyMark.svg",
                                      {-117.0f, 0.0f}, {30.0f, 30.0f});
        show.State->SetRaycastTarget(false);
        show.nameText =
            UiKit::MakeText(world, plate->gameObject(), "nameText", "", {26.0f, 1.0f}, {210.0f, 38.0f}, 26);
        show.nameText->SetRaycastTarget(false);
        show.MapSprite = UiKit::MakeImage(world, plate->gameObject(), "MapSprite",
                                          "art/swamp/PvPYardGoto.svg", {-170.0f, 0.0f}, {52.0f, 40.0f});
        show.MapSprite->SetRaycastTarget(false);
        // The mirror bank hangs left of the plate, hidden until the pointer rests on the plate.
        eng::Image* bank = UiKit::MakeImage(world, plate->gameObject(), "SeedBank", "art/ui/MirrorBank.svg",
                                            {-200.0f, 0.0f}, {18.0f, 80.0f});
        // With the pivot on its right edge the bank grows to the left, away from the plate, when
        // SpawnCardSlot widens it. Its first size, 18 by 80, is that of a bank with no cards.
        bank->rectTransform()->SetPivot({1.0f, 0.5f});
        bank->SetRaycastTarget(false);
        bank->gameObject()->transform()->SetLocalScale({0.0f, 0.0f});
        show.SeedBank = bank->gameObject();
        // The plate alone takes the pointer. Its mark, label, picture and bank are switched off as
        // targets, so they don't come between the pointer and the hover component.
        plate->SetRaycastTarget(true);
        plate->gameObject()->AddComponent<PlayerShowHover>()->entry = i;
        plate->gameObject()->transform()->SetLocalScale({0.0f, 0.0f});
        return show;
    };
    list->HostShow = make(0);
    for (int i = 1; i < 4; ++i) list->guests.push_back(make(i));
    list->SetPrepare(list->HostShow, true);
    for (auto& g : list->guests) list->SetPrepare(g, false);
    root->transform()->SetLocalScale({0.0f, 0.0f});
    return list;
}
