#include "hud/SeedBank.h"

#include <algorithm>

#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/GuestBanks.h"
#include "hud/PlantCard.h"
#include "hud/UIPlantCardNC.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "plants/Imitater.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "plants/PlantStats.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {

bool IsPvP() {
    LV* lv = LV::Instance();
    return lv && lv->CurrLVType == LVType::PvP;
}

bool OnList(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool IsRed(const std::string& name) {
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby && OnList(lobby->RedTeamNames, name);
}

// Both names on the red list or both on the blue list.
bool SameTeam(const std::string& a, const std::string& b) {
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby && lobby->IsSameTeam(a, b);
}

// In a player-versus-player battle, whether the placer plays for the local player's team.
bool PlacerIsLocalTeam(const std::string& placer) {
    PvPSelector* lobby = PvPSelector::Instance();
    return !lobby || lobby->IsSameTeam(placer);
}

bool OwnsFirstAid() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->LocalPlayerSave) return false;
    const auto& items = gm->LocalPlayerSave->SpItems;
    return std::find(items.begin(), items.end(), SpItem::FirstAidNut) != items.end();
}

PlantType KindOf(const PlantBase* p) { return p ? p->GetPlantType() : PlantType::Nope; }
bool IsCarrier(const PlantBase* p) { return p->CanCarryOtherPlant(); }
bool IsProtector(const PlantBase* p) { return p->isProtectPlant(); }
// A worn plant that a first-aid plant of its kind may replace.
bool IsWorn(const PlantBase* p) { return p->Hp() <= (p->MaxHp() / 3.0f) * 2.0f; }

// A plant joining the stack is carried in the scene by its holder.
void HangOn(PlantBase* plant, PlantBase* holder) {
    plant->gameObject()->transform()->SetParent(holder->gameObject()->transform(), true);
}

// Passes `from`'s protecting plant on to `to`.
void PassProtect(PlantBase* from, PlantBase* to) {
    PlantBase* guard = from->ProtectPlant.Get();
    if (!guard) return;
    from->ProtectPlant = nullptr;
    to->ProtectPlant = guard;
    HangOn(guard, to);
}

// A plant that leaves the stack in a placement dies at once (with its death effect); on a guest
// the host's death record removes it instead.
void Remove(PlantBase* p) {
    if (p) p->Dead(false, 0.0f, false, true);
}

// The bar's parts, in local units of the bar (origin at its left edge, centre line y 0).
constexpr float kBarHeight = 1.45f;
constexpr float kCapWidth = 0.3f;
constexpr float kCounterWidth = 1.35f;
constexpr int kBarOrder = 300;
const eng::Vec2 kSunIconPos{0.66f, 0.22f};
const eng::Vec2 kCounterTextPos{0.66f, -0.42f};

eng::GameObject* Part(eng::World& world, const char* name, eng::Transform* parent, eng::Vec2 pos) {
    eng::GameObject* obj = world.CreateObject(name, parent);
    obj->transform()->SetLocalPosition(pos);
    return obj;
}

eng::SpriteRenderer* Picture(eng::GameObject* obj, const char* art, eng::Vec2 size, eng::Vec2 pivot,
                             int order) {
    auto* r = obj->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(eng::Sprite{std::string("art/") + art + ".svg", size, pivot});
    r->SetSortingLayer(eng::kLayerFront);
    r->SetSortingOrder(order);
    r->SetReceivesLight(false);
    return r;
}

eng::TextMesh* Counter(eng::GameObject* obj, int order) {
    auto* t = obj->AddComponent<eng::TextMesh>();
    t->SetFontSize(30);
    t->SetBoard({1.0f, 0.36f});
    t->SetColor({0.2f, 0.11f, 0.03f, 1.0f});
    t->SetSortingLayer(eng::kLayerFront);
    t->SetSortingOrder(order);
    return t;
}

}  // namespace

// --- the bar ----------------------------------------------------------------------------------

void SeedBank::Awake() {
    eng::World& w = world();
    eng::Transform* root = gameObject()->transform();
    SunBankSpite = eng::Sprite{"art/hud/bank/BankPlank.svg", {kMinWidth, kBarHeight}, {0.0f, 0.5f}};
    MoonBankSpite = eng::Sprite{"art/hud/bank/BankPlankMoon.svg", {kMinWidth, kBarHeight}, {0.0f, 0.5f}};
    SunAndMoonBankSpite =
        eng::Sprite{"art/hud/bank/BankPlankBoth.svg", {kMinWidth, kBarHeight}, {0.0f, 0.5f}};
    NoCardSprite = eng::Sprite{"art/hud/bank/EmptySlot.svg", {0.86f, 0.86f}, {0.5f, 0.5f}};

    eng::GameObject* plank = Part(w, "SeedBank", root, {0.0f, 0.0f});
    seedBank = Picture(plank, "hud/bank/BankPlank", {kMinWidth, kBarHeight}, {0.0f, 0.5f}, kBarOrder);
    eng::GameObject* cap = Part(w, "CapRight", root, {kMinWidth, 0.0f});
    Picture(cap, "hud/bank/BankCapRight", {kCapWidth, kBarHeight}, {1.0f, 0.5f}, kBarOrder + 1);
    capRight_ = cap->transform();

    eng::GameObject* sunCounter = Part(w, "SunCounter", root, {0.0f, 0.0f});
    Picture(sunCounter, "hud/bank/SunCounter", {kCounterWidth, kBarHeight}, {0.0f, 0.5f}, kBarOrder + 2);
    eng::GameObject* sunPos = Part(w, "SunPos", root, kSunIconPos);
    Picture(sunPos, "plants/shared/Sun", {0.78f, 0.78f}, {0.5f, 0.5f}, kBarOrder + 3);
    SunPos = sunPos;
    sunNumText = Counter(Part(w, "SunNumText", root, kCounterTextPos), kBarOrder + 4);

    // The moon counter sits over the sun counter (moon bank) or left of the bar (both).
    eng::GameObject* moon = Part(w, "MoonBank", root, {0.65f, 0.0f});
    Picture(moon, "hud/bank/MoonCounter", {kCounterWidth, kBarHeight}, {0.5f, 0.5f}, kBarOrder + 5);
    eng::GameObject* moonPos = Part(w, "MoonPos", moon->transform(), kSunIconPos - eng::Vec2{0.675f, 0.0f});
    Picture(moonPos, "plants/shared/Moon", {0.7f, 0.7f}, {0.5f, 0.5f}, kBarOrder + 6);
    MoonPos = moonPos;
    moonNumText = Counter(
        Part(w, "MoonNumText", moon->transform(), kCounterTextPos - eng::Vec2{0.675f, 0.0f}), kBarOrder + 7);
    moon->transform()->SetLocalScale({0.0f, 0.0f});
    MoonBank = moon;

    // Hidden above the view until a battle slides it in.
    root->SetLocalPosition({-10.2f, kHiddenY});
    root->SetLocalScale({0.0f, 0.0f});
    UpdateSunNum("0");
    UpdateMoonNum("0");
}

void SeedBank::Start() {
    if (!seedBank)
        for (eng::Transform* t : gameObject()->transform()->children())
            if (t->gameObject()->name() == "SeedBank")
                seedBank = t->gameObject()->GetComponent<eng::SpriteRenderer>();
    if (!sunNumText)
        for (eng::Transform* t : gameObject()->transform()->children())
            if (t->gameObject()->name() == "SunNumText")
                sunNumText = t->gameObject()->GetComponent<eng::TextMesh>();
    isFull = false;
    isCanClick = true;
    // The bar is part of the view: it rides with the camera through the battle's pans.
    if (eng::Camera* cam = eng::Camera::Main()) {
        eng::Transform* t = gameObject()->transform();
        eng::Vec2 local = t->localPosition();
        t->SetParent(cam->gameObject()->transform(), false);
        t->SetLocalPosition(local);
    }
}

void SeedBank::UpdateSeedBankType(SeedBankType type) {
    if (setChooserType) setChooserType(type);
    eng::SpriteRenderer* bar = seedBank.Get();
    eng::GameObject* moon = MoonBank.Get();
    auto place = [&](const eng::Sprite& look, bool showMoon, float moonX) {
        if (bar) {
            eng::Sprite s = look;
            s.size = bar->sprite().size;
            bar->SetSprite(s);
        }
        if (moon) {
            eng::Transform* t = moon->transform();
            t->SetLocalScale(showMoon ? eng::Vec2{1.0f, 1.0f} : eng::Vec2{0.0f, 0.0f});
            t->SetLocalPosition({moonX, t->localPosition().y});
            t->SetZ(0.0f);
        }
    };
    switch (type) {
        case SeedBankType::SunAndMoonBank:
            place(SunAndMoonBankSpite, true, -0.5f);
            break;
        case SeedBankType::MoonBank:
            place(MoonBankSpite, true, 0.65f);
            break;
        case SeedBankType::SunBank:
            place(SunBankSpite, false, 0.65f);
            break;
    }
}

void SeedBank::UpdateSunNum(const std::string& sunNum) {
    if (eng::TextMesh* t = sunNumText.Get()) t->SetText(sunNum);
}

void SeedBank::UpdateMoonNum(const std::string& moonNum) {
    if (eng::TextMesh* t = moonNumText.Get()) t->SetText(moonNum);
}

eng::Vec2 SeedBank::CounterPos(bool isSun) const {
    eng::GameObject* target = isSun ? SunPos.Get() : MoonPos.Get();
    return target ? target->transform()->position() : gameObject()->transform()->position();
}

void SeedBank::SetBarWidth(float width) {
    if (eng::SpriteRenderer* bar = seedBank.Get()) {
        eng::Sprite s = bar->sprite();
        s.size.x = width;
        bar->SetSprite(s);
    }
    if (eng::Transform* cap = capRight_.Get()) cap->SetLocalPosition({width, 0.0f});
}

// --- slots ------------------------------------------------------------------------------------

PlantCard* SeedBank::Slot(int i) const {
    if (i < 0 || i >= SlotCount()) return nullptr;
    return slotList[static_cast<size_t>(i)].Get();
}

PlantCard* SeedBank::NewSlot(int i) {
    eng::GameObject* obj = GameConf::Get().CardSlot.Instantiate();
    PlantCard* card = obj ? obj->GetComponent<PlantCard>() : nullptr;
    if (!card) {
        // Without the template (a stripped asset folder) a bare slot still counts and places.
        if (obj) world().Destroy(obj);
        obj = world().CreateObject("CardSlot");
        obj->AddComponent<eng::BoxCollider2D>()->SetSize({1.0f, 1.4f});
        card = obj->AddComponent<PlantCard>();
    }
    eng::Transform* t = obj->transform();
    t->SetParent(gameObject()->transform(), false);
    card->CreateInit();
    t->SetLocalPosition(SlotPos(i));
    t->SetLocalScale({kSlotScale, kSlotScale});
    card->CardId = i;
    slotList.emplace_back(card);
    return card;
}

void SeedBank::SpawnCardSlot() {
    ClearCardSlot();
    // The guests choose their cards anew for this battle; on the host their long cards start
    // the fight cooling, as in their own banks.
    GuestBanks::Of(world()).Clear();
    if (LVManager* lv = LVManager::Instance())
        lv->AddLVStartActionListenr(this, [this] {
            if (Role::IsServer()) GuestBanks::Of(world()).FightStarted(world().time().time);
        });
    float width = kMinWidth;
    if (CardNum <= 0) {
        isFull = true;
        width = 4.9f;
    } else {
        width = BarWidth(CardNum);
    }
    SetBarWidth(std::max(width, kMinWidth));
    for (int i = 0; i < CardNum; ++i) NewSlot(i);
}

void SeedBank::ClearCardSlot() {
    for (auto& ref : slotList) {
        PlantCard* card = ref.Get();
        if (!card) continue;
        if (card->isChoosed) {
            card->ClearChoose(true);
            ChoosedNum(choosedNum - 1);
        }
        card->DestroyCardSlot();
    }
    slotList.clear();
    choosedNum = 0;
    isFull = false;
}

void SeedBank::AddCard(PlantType type, float CurrCd) {
    if (type == PlantType::Nope || type == PlantType::MoonTombStone || IsPvP()) return;
    const float cd = isNoCD ? 0.0f : CurrCd;
    UIPlantCardNC* source = plantCardOf ? plantCardOf(type) : nullptr;
    PlantCard* target = nullptr;
    for (auto& ref : slotList)
        if (PlantCard* card = ref.Get();
            card && card->CardPlantType == PlantType::Nope && card->CardZombieType == ZombieType::Nope) {
            target = card;
            break;
        }
    if (!target) {
        const int n = SlotCount();
        if (n >= kMaxSlots) return;
        SetBarWidth(BarWidth(n + 1));
        target = NewSlot(n);
    }
    target->AddChoose(source);
    target->CDTo(cd);
}

void SeedBank::AllCancelPlace() {
    for (auto& ref : slotList)
        if (PlantCard* card = ref.Get()) card->CancelPlace();
}

// --- choosing ---------------------------------------------------------------------------------

bool SeedBank::ChooseCard(UIPlantCardNC* nC) {
    if (slotList.empty()) return false;
    PlantCard* slot = nullptr;
    for (size_t i = 0; i < slotList.size(); ++i)
        if (PlantCard* card = slotList[i].Get(); card && !card->isChoosed) {
            DecidedCardNum = static_cast<int>(i);
            slot = card;
            break;
        }
    // The chooser refuses presses on a full bank; a stray one finds no slot.
    if (!slot) return false;
    slot->isChoosed = true;
    ChoosedNum(choosedNum + 1);
    if (flyCard) {
        flyCard(nC, slot, false);
    } else {
        slot->AddChoose(nC);
    }
    return true;
}

PlantCard* SeedBank::GetPreCard(const PlantCard* pC) const {
    for (size_t i = 1; i < slotList.size(); ++i)
        if (slotList[i].Get() == pC) return slotList[i - 1].Get();
    return nullptr;
}

void SeedBank::ClearChoose(UIPlantCardNC* nC, PlantCard* pC) {
    ChoosedNum(choosedNum - 1);
    if (!pC) return;
    if (flyCard) {
        flyCard(nC, pC, true);
    } else {
        pC->ClearChooseOk();
    }
}

// --- cool-downs -------------------------------------------------------------------------------

void SeedBank::PlantFailClearCD(int cardID) {
    for (auto& ref : slotList)
        if (PlantCard* card = ref.Get(); card && card->CardId == cardID) {
            card->currTimeForCd = 0.0f;
            return;
        }
}

bool SeedBank::ClearCD(PlantType type) {
    for (auto& ref : slotList) {
        PlantCard* card = ref.Get();
        if (!card || card->CardPlantType != type || card->currTimeForCd <= 0.0f || !card->CdRoutine) continue;
        card->currTimeForCd = 0.0f;
        if (Role::IsServer()) {
            if (SocketServer* server = SocketServer::Instance()) server->SendHostCD(card->CardId, true);
        } else if (Role::IsClient()) {
            if (SocketClient* client = SocketClient::Instance()) client->UpdateCD(card->CardId, true);
        }
        return true;
    }
    return false;
}

void SeedBank::ClearAllCD() {
    for (auto& ref : slotList)
        if (PlantCard* card = ref.Get()) card->currTimeForCd = 0.0f;
}

void SeedBank::ChangeCard(int plantId, int cardId) {
    if (cardId < 1 || cardId > SlotCount()) return;
    PlantCard* card = Slot(cardId - 1);
    if (!card) return;
    card->AddChoose(plantCardNumber ? plantCardNumber(plantId) : nullptr);
    card->currTimeForCd = 0.0f;
}

// --- showing ----------------------------------------------------------------------------------

void SeedBank::StartMove(SeedBankType type) {
    UpdateSeedBankType(type);
    gameObject()->transform()->SetLocalScale({1.1f, 1.1f});
    StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(DoMove(kShownY));
}

eng::Routine SeedBank::DoMove(float targetPosY) {
    eng::Transform* t = gameObject()->transform();
    const eng::Vec2 target{t->localPosition().x, targetPosY};
    eng::Vec2 dir = target - t->localPosition();
    dir = dir.Length() < 0.00001f ? eng::Vec2{0.0f, 0.0f} : dir.Normalized();
    // 0.1 units every 0.01 s of game time, by the time that actually passed. A long frame stops
    // on the target: a step past it would leave the bar sliding away off the screen for good.
    while ((target - t->localPosition()).Length() > 0.2f && dir.Length() > 0.0f) {
        float dt = co_await eng::Wait(0.01f);
        const float left = (target - t->localPosition()).Length();
        t->SetLocalPosition(t->localPosition() + dir * std::min(10.0f * dt, left));
    }
}

void SeedBank::StartMoveBack(bool fade) {
    StopAllRoutines();
    moveRoutine = {};
    if (fade) {
        moveRoutine = StartRoutine(DoMove(kHiddenY));
        return;
    }
    eng::Transform* t = gameObject()->transform();
    t->SetLocalPosition({t->localPosition().x, kHiddenY});
    t->SetLocalScale({0.0f, 0.0f});
}

bool SeedBank::NeedSummonSun() const {
    LV* lv = LV::Instance();
    SeedBankType t = lv ? lv->CurrSeedBankType : SeedBankType::SunBank;
    return t == SeedBankType::SunBank || t == SeedBankType::SunAndMoonBank;
}

bool SeedBank::NeedSummonMoon() const {
    LV* lv = LV::Instance();
    SeedBankType t = lv ? lv->CurrSeedBankType : SeedBankType::SunBank;
    return t == SeedBankType::MoonBank || t == SeedBankType::SunAndMoonBank;
}

std::string SeedBank::LocalName() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string();
}

std::optional<int> SeedBank::PlantCardCost(PlantType type) const {
    if (type == PlantType::Nope) return std::nullopt;
    if (plantCardCost) {
        if (auto c = plantCardCost(type)) return c;
    } else {
        return PlantStatTable::Of(type).cost;
    }
    if (zombieChooserPlantCost) return zombieChooserPlantCost(type);
    return std::nullopt;
}

std::optional<int> SeedBank::ZombieCardCost(ZombieType type) const {
    if (type == ZombieType::Nope || !zombieCardCost) return std::nullopt;
    return zombieCardCost(type);
}

bool SeedBank::CanPay(float cost, bool isSun, const std::string& PlacePlayer) {
    PlayerManager* pm = PlayerManager::Instance();
    float purse = pm ? pm->GetSunNum(isSun, PlacePlayer) : 0.0f;
    return cost <= purse;
}

bool SeedBank::CanUseFirstAidNut(PlantType type) {
    return type == PlantType::WallNut || type == PlantType::Tallnut || type == PlantType::Pumpkin ||
           type == PlantType::Garlic;
}

bool SeedBank::ZombieKindExists(ZombieType type) {
    int v = static_cast<int>(type);
    return (v >= 1 && v <= 34) || v == 36 || v == 37 || (v >= 40 && v <= 46);
}

bool SeedBank::CheckPlant(PlantBase* plant, Grid* grid, int NeedSun, const std::string& PlacePlayer) const {
    if (!plant || !grid) return false;
    // 1. the card table's cost
    if (NeedSun == -1) {
        std::optional<int> cost = PlantCardCost(KindOf(plant));
        if (!cost) return false;  // no card holds the kind: nothing to charge, so no placement
        NeedSun = *cost;
    }
    // 2. the purse of the plant's currency
    if (NeedSun >= 0 && !CanPay(static_cast<float>(NeedSun), !plant->IsZombiePlant(), PlacePlayer))
        return false;
    // 3. team sides
    if (IsPvP()) {
        GridType side = grid->CurrGridType;
        if (IsRed(PlacePlayer) ? side == GridType::BlueTeam : side == GridType::RedTeam) return false;
        if (PlantBase* main = grid->CurrPlantBase(); main && !SameTeam(PlacePlayer, main->PlacePlayer))
            return false;
    }
    // 4. cells nothing may take
    if (grid->IceRoadNum() > 0 || grid->HaveCrater() || grid->isOccupied) return false;
    // 5, 6. gravestones
    if (KindOf(plant) == PlantType::Gravebuster) return grid->HaveGraveStone() && !grid->CurrPlantBase();
    if (grid->HaveGraveStone()) return false;
    // 7. kinds that decide alone
    if (plant->isHaveSpecialCheck()) return plant->SpecialPlantCheck(grid, NeedSun, PlacePlayer);
    // 8. upgrades
    if (PlantType base = plant->BasePlant(); base != PlantType::Nope) {
        PlantBase* main = grid->CurrPlantBase();
        if (main) {
            PlantBase* carried = main->CarryPlant.Get();
            if ((KindOf(main) == base && !carried) || KindOf(carried) == base) return true;
        }
        int extra = plant->BasePlantSunNum();
        if (NeedSun != -2 && extra >= 0 &&
            !CanPay(static_cast<float>(NeedSun + extra + noBasePlantExtra), true, PlacePlayer))
            return false;
    }
    return NormalCheck(plant, grid, PlacePlayer);
}

bool SeedBank::NormalCheck(PlantBase* plant, Grid* grid, const std::string& PlacePlayer) const {
    if (!plant || !grid) return false;
    PlantBase* M = grid->CurrPlantBase();
    PlantBase* N = plant;
    if (!M) {
        bool openWater = grid->isWaterGrid && !grid->isIce;
        bool plain = !grid->isWaterGrid && !grid->isHavePuddle && !grid->isHardGrid;
        bool hard = grid->isHardGrid || (grid->isWaterGrid && grid->isIce);
        return (openWater && N->CanPlaceOnWater()) || (plain && N->CanPlaceOnGrass()) ||
               (hard && N->CanPlaceOnHardGround()) || (grid->isHavePuddle && IsCarrier(N));
    }
    PlantBase* carried = M->CarryPlant.Get();
    PlantBase* guard = M->ProtectPlant.Get();
    // 1. first aid for a worn plant of N's kind, wherever it stands
    PlantType kind = KindOf(N);
    if (CanUseFirstAidNut(kind) && (OwnsFirstAid() || PlacePlayer.empty() || PlacePlayer != LocalName())) {
        PlantBase* same = KindOf(M) == kind         ? M
                          : KindOf(carried) == kind ? carried
                          : KindOf(guard) == kind   ? guard
                                                    : nullptr;
        if (same && IsWorn(same)) return true;
    }
    // 2.
    if (!N->CanCarryed() && !IsProtector(N)) return false;
    // 3. a carrier floating on water
    if (M->CanPlaceOnWater() && IsCarrier(M) && !N->CanPlaceOnWaterCarry()) return false;
    // 4. onto a carrier
    if (IsCarrier(M) && !carried && !IsCarrier(N) && !IsProtector(N)) return true;
    // 5. protection
    if (IsProtector(N) && M->CanProtect() && !guard && (!carried || carried->CanProtect())) return true;
    // 6. into a lone protecting plant
    if (IsProtector(M) && N->CanProtect() && N->CanPlaceOnGrass()) return true;
    // 7. a carrier slid under M
    if (IsCarrier(N) && !IsCarrier(M) && M->CanCarryed() && KindOf(M) != PlantType::CobCannon) {
        bool wet = grid->isWaterGrid || grid->isHavePuddle;
        if (N->CanPlaceOnWater() && wet && !M->CanPlaceOnWater() && KindOf(M) != PlantType::PotatoMine)
            return true;
        if (N->CanPlaceOnGrass() && !grid->isWaterGrid) return true;
    }
    return false;
}

bool SeedBank::CheckZombie(ZombieType type2, Grid* grid, int NeedMoon, const std::string& PlacePlayer) const {
    // The zombie factory makes nothing for these kinds: nothing could be placed.
    if (!grid || !ZombieKindExists(type2)) return false;
    if (NeedMoon == -1) {
        std::optional<int> cost = ZombieCardCost(type2);
        if (!cost) return false;
        NeedMoon = *cost;
    }
    if (NeedMoon >= 0 && !CanPay(static_cast<float>(NeedMoon), false, PlacePlayer)) return false;
    if (!IsPvP() || PlacePlayer.empty() || grid->CurrGridType == GridType::Normal) return true;
    if (grid->CurrGridType == GridType::AllTeam) return false;
    bool red = IsRed(PlacePlayer);
    if (type2 == ZombieType::BungiZombie) red = !red;
    return grid->CurrGridType == (red ? GridType::RedTeam : GridType::BlueTeam);
}

SeedBank::StackCase SeedBank::StackCaseOf(const PlantBase* N, const Grid* grid, bool fromImitaterCard) {
    // An Imitater copying a kind that places itself, or a carrier, stays outside the stack
    // until it turns.
    if (N->isHaveSpecialCheck() || (fromImitaterCard && IsCarrier(N))) return StackCase::OwnPlace;
    const PlantBase* M = grid->CurrPlantBase();
    if (!M) return StackCase::Empty;
    const PlantBase* carried = M->CarryPlant.Get();
    const PlantBase* guard = M->ProtectPlant.Get();
    if (PlantType base = N->BasePlant(); base != PlantType::Nope) {
        if (IsCarrier(M) && KindOf(M) != base) return StackCase::UpgradeOnCarrier;
        if (KindOf(M) == base || !IsProtector(M)) return StackCase::UpgradeReplace;
        return StackCase::UpgradeInProtect;
    }
    PlantType kind = KindOf(N);
    bool aid = CanUseFirstAidNut(kind);
    if (aid && KindOf(M) == kind) return StackCase::FirstAidMain;
    if (aid && KindOf(carried) == kind) return StackCase::FirstAidCarried;
    if (aid && IsProtector(N) && KindOf(guard) == kind) return StackCase::FirstAidProtect;
    // The slot a plant goes into must be free: taking a filled one would strand the plant in it.
    if (IsCarrier(M) && !IsProtector(N))
        return carried || IsCarrier(N) ? StackCase::Refused : StackCase::OntoCarrier;
    if (IsProtector(N)) return guard ? StackCase::Refused : StackCase::Protect;
    if (IsProtector(M) && !IsCarrier(N)) return StackCase::IntoProtect;
    if (IsCarrier(N)) return StackCase::CarrierUnder;
    return StackCase::Refused;
}

bool SeedBank::PlantConfirm(PlantBase* plant, Grid* grid, int NeedSun, int SPcode,
                            const std::string& PlacePlayer) {
    if (!plant) return false;
    PlantManager* pm = PlantManager::Instance();
    const StackCase stackCase = grid ? StackCaseOf(plant, grid, SPcode == 2) : StackCase::Refused;
    if (stackCase == StackCase::Refused || !pm) {
        eng::Log::Debug(std::string("placement refused: ") + PlantTypeName(KindOf(plant)) +
                        " on a cell that cannot take it");
        plant->Dead(false, 0.0f, true, false);  // back to the pool, never registered
        return false;
    }
    // 1.
    plant->PlacePlayer = PlacePlayer;
    // 2. the host announces the placement before it acts
    if (Role::IsServer()) {
        plant->OnlineId = SocketServer::Instance() ? SocketServer::Instance()->ItemId() : 0;
        PlantSpawn spawn;
        spawn.OnlineId = plant->OnlineId;
        spawn.PlacePlayer = PlacePlayer;
        spawn.GridPos = grid->Position;
        if (IsPvP() && !PlacerIsLocalTeam(PlacePlayer)) spawn.GridPos.x = -spawn.GridPos.x;
        spawn.plantType = static_cast<int>(KindOf(plant));
        spawn.SPcode = SPcode;
        if (SocketServer* server = SocketServer::Instance()) server->SpawnPlant(spawn);
    }
    // 3. an Imitater card places an Imitater copying the plant
    PlantBase* N = plant;
    if (SPcode == 2) {
        auto* imitater = dynamic_cast<Imitater*>(pm->GetNewPlant(PlantType::Imitater));
        if (imitater) {
            imitater->CopyPlantInfo(*plant);
            imitater->PlacePlayer = PlacePlayer;
            imitater->OnlineId = plant->OnlineId;
            plant->Dead(false, 0.0f, true, false);
            N = imitater;
        }
    }
    // 4.
    pm->AddPlant(N);
    // 5.
    if (NeedSun == -1) {
        std::optional<int> cost = PlantCardCost(KindOf(N));
        NeedSun = cost ? *cost : 0;
    }
    // 6.
    PlantBase* M = grid->CurrPlantBase();
    N->InitForPlace(grid, CurrOrderNum(), SPcode != 3);
    // 7. the cell's stack
    const PlantType base = N->BasePlant();
    const int extra = N->BasePlantSunNum();
    bool surcharge = false;  // an upgrade placed without its base pays extra
    if (base != PlantType::Nope && stackCase != StackCase::OwnPlace)
        if (MapManager* maps = MapManager::Instance()) maps->PlantnoFlash(static_cast<int>(base));
    switch (stackCase) {
        case StackCase::OwnPlace:
            break;
        case StackCase::Empty:
            grid->CurrPlantBase(N);
            surcharge = base != PlantType::Nope;
            break;
        case StackCase::UpgradeOnCarrier:
            if (PlantBase* carried = M->CarryPlant.Get()) {
                Remove(carried);
            } else {
                surcharge = true;
            }
            M->CarryPlant = N;
            HangOn(N, M);
            break;
        case StackCase::UpgradeReplace:
        case StackCase::FirstAidMain:
            PassProtect(M, N);
            Remove(M);
            grid->CurrPlantBase(N);
            break;
        case StackCase::UpgradeInProtect:
        case StackCase::IntoProtect:
            N->ProtectPlant = M;
            HangOn(M, N);
            grid->CurrPlantBase(N);
            surcharge = stackCase == StackCase::UpgradeInProtect;
            break;
        case StackCase::FirstAidCarried:
            Remove(M->CarryPlant.Get());
            M->CarryPlant = N;
            HangOn(N, M);
            break;
        case StackCase::FirstAidProtect:
            Remove(M->ProtectPlant.Get());
            M->ProtectPlant = N;
            HangOn(N, M);
            break;
        case StackCase::OntoCarrier:
            M->CarryPlant = N;
            HangOn(N, M);
            break;
        case StackCase::Protect:
            M->ProtectPlant = N;
            HangOn(N, M);
            break;
        case StackCase::CarrierUnder: {
            if (IsProtector(M)) {
                N->ProtectPlant = M;
            } else {
                N->CarryPlant = M;
            }
            HangOn(M, N);
            eng::Transform* t = M->gameObject()->transform();
            t->SetPosition(t->position() + N->CarryOffset());
            PassProtect(M, N);
            grid->CurrPlantBase(N);
            break;
        }
        case StackCase::Refused:
            break;
    }
    // 8.
    CurrOrderNum(CurrOrderNum() + 1);
    // 9. payment; a guest's purses follow the host's records
    if (!Role::IsClient()) {
        if (PlayerManager* purse = PlayerManager::Instance()) {
            if (NeedSun > 0) purse->AddSunNum(static_cast<float>(-NeedSun), !N->IsZombiePlant(), PlacePlayer);
            if (surcharge && NeedSun != -2 && extra >= 0)
                purse->AddSunNum(static_cast<float>(-(extra + noBasePlantExtra)), true, PlacePlayer);
        }
    }
    // 10.
    if (SPcode == 1) N->OpenBlackAndWhite(true);
    // 11. a plant of the other team plays for the other side here
    if (IsPvP() && !PlacerIsLocalTeam(PlacePlayer)) N->RatThis(true);
    // 12.
    N->PlaceOverEvent();
    return true;
}

bool SeedBank::PlaceGuestPlant(const PlantSpawn& request, const std::string& guest) {
    PlantManager* pm = PlantManager::Instance();
    MapManager* maps = MapManager::Instance();
    const int kind = request.plantType;
    if (!pm || !maps || kind < 1 || kind > kPlantTypeCount) return false;
    if (request.SPcode != 0 && request.SPcode != 2) return false;  // a card places nothing else
    eng::Vec2 pos = request.GridPos;
    if (IsPvP() && !PlacerIsLocalTeam(guest)) pos.x = -pos.x;  // that guest sees the yard mirrored
    Grid* grid = maps->GetGridByWorldPos(pos);
    if (!grid) return false;
    PlantBase* plant = pm->GetNewPlant(static_cast<PlantType>(kind));
    if (!plant) return false;
    if (!CheckPlant(plant, grid, -1, guest)) {
        plant->Dead(false, 0.0f, true, false);
        return false;
    }
    int cost = -1;
    if (request.SPcode == 2) {
        // The Imitater copies the plant from its preview; the card's cost is the copied kind's.
        plant->InitForCreate(false, nullptr, false);
        cost = PlantCardCost(plant->GetPlantType()).value_or(0);
    }
    return PlantConfirm(plant, grid, cost, request.SPcode, guest);
}

bool SeedBank::ApplyHostSpawn(const PlantSpawn& record) {
    PlantManager* pm = PlantManager::Instance();
    MapManager* maps = MapManager::Instance();
    if (!pm || !maps || record.plantType < 1 || record.plantType > kPlantTypeCount) return false;
    eng::Vec2 pos = record.GridPos;
    if (IsPvP() && !PlacerIsLocalTeam(record.PlacePlayer)) pos.x = -pos.x;
    Grid* grid = maps->GetGridByWorldPos(pos);
    PlantBase* plant = grid ? pm->GetNewPlant(static_cast<PlantType>(record.plantType)) : nullptr;
    if (!plant) return false;
    plant->OnlineId = record.OnlineId;
    if (record.SPcode == 2) plant->InitForCreate(false, nullptr, false);
    return PlantConfirm(plant, grid, -1, record.SPcode, record.PlacePlayer);
}

PlantBase* SeedBank::ReplacePlant(PlantBase* plant, PlantType type) {
    PlantManager* pm = PlantManager::Instance();
    if (!plant || !pm) return nullptr;
    Grid* grid = plant->currGrid();
    PlantBase* fresh = pm->GetNewPlant(type);
    if (!grid || !fresh) return nullptr;
    std::string placer = plant->PlacePlayer;
    fresh->PlacePlayer = placer;
    // The rest of the stack closes up before the new plant joins it.
    plant->Dead(false, 0.0f, false, true);
    return PlantConfirm(fresh, grid, -2, 3, placer) ? fresh : nullptr;
}

bool SeedBank::ZombieConfirm(ZombieBase* zombie, Grid* grid, ZombieType type, int NeedMoon,
                             const std::string& PlacePlayer) {
    ZombieManager* zm = ZombieManager::Instance();
    if (!zombie) return false;
    if (!grid || !zm || !ZombieKindExists(type)) {
        eng::Log::Debug("zombie placement refused: no cell or no such kind");
        zombie->DirectDead(false, 0.0f, true);
        return false;
    }
    // 1.
    if (NeedMoon == -1) NeedMoon = ZombieCardCost(type).value_or(0);
    // 2.
    zombie->PlacePlayer = PlacePlayer;
    // 3.
    zm->UpdateZombie(type, zombie, grid->Position, grid->Point.y);
    // 4.
    if (IsPvP()) {
        if (PlacerIsLocalTeam(PlacePlayer)) zombie->RatThis(true);
    } else if (isRatZombie) {
        zombie->RatThis(false);
    }
    // 5. a guest's purses follow the host's records
    if (!Role::IsClient() && NeedMoon > 0)
        if (PlayerManager* purse = PlayerManager::Instance())
            purse->AddSunNum(static_cast<float>(-NeedMoon), false, PlacePlayer);
    return true;
}

bool SeedBank::PlaceGuestZombie(const ZombieSpawnApply& request, const std::string& guest) {
    ZombieManager* zm = ZombieManager::Instance();
    MapManager* maps = MapManager::Instance();
    const auto type = static_cast<ZombieType>(request.Type);
    if (!zm || !maps || !ZombieKindExists(type)) return false;
    eng::Vec2 pos = request.GridPos;
    if (IsPvP() && !PlacerIsLocalTeam(guest)) pos.x = -pos.x;
    Grid* grid = maps->GetGridByWorldPos(pos);
    if (!grid || !CheckZombie(type, grid, -1, guest)) return false;
    ZombieBase* zombie = zm->GetNewZombie(type, false);
    if (!zombie) return false;
    return ZombieConfirm(zombie, grid, type, -1, guest);
}
