/*
 * Builds the battle's card bar from sprites and text, keeps its row of card slots and moves it
 * into and out of view. Awake creates the parts and Start hangs the bar on the main camera.
 * SpawnCardSlot then makes CardNum slots, which ChooseCard and AddCard fill and ClearCardSlot
 * empties again. The choosing methods share choosedNum and isFull, which change together through
 * ChoosedNum(v). Flights and chooser lookups go through optional std::function hooks, so the bar
 * also works where no chooser has set them.
 */
#include "hud/SeedBank.h"

#include <algorithm>

#include "board/Placement.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/PlayerManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/GuestBanks.h"
#include "hud/PlantCard.h"
#include "hud/UIPlantCardNC.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"

namespace {

// With no level loaded this is false, so AddCard is not held back by the PvP rule.
bool IsPvP() {
    LV* lv = LV::Instance();
    return lv && lv->CurrLVType == LVType::PvP;
}

// The bar's parts, in local units of the bar (origin at its left edge, centre line y 0).
constexpr float kBarHeight = 1.45f;
constexpr float kCapWidth = 0.3f;
// The moon counter is centred on its pivot, so half of this width (0.675) is subtracted from
// positions that were measured from a left edge.
constexpr float kCounterWidth = 1.35f;
// Lowest sorting order of the bar. The parts take offsets 0 to 7 from it, and a higher one draws
// over a lower one.
constexpr int kBarOrder = 300;
const eng::Vec2 kSunIconPos{0.66f, 0.22f};
const eng::Vec2 kCounterTextPos{0.66f, -0.42f};

eng::GameObject* Part(eng::World& world, const char* name, eng::Transform* parent, eng::Vec2 pos) {
    eng::GameObject* obj = world.CreateObject(name, parent);
    obj->transform()->SetLocalPosition(pos);
    return obj;
}

// The pivot is a fraction of the size: {0, 0.5} hangs the picture from its left edge, {1, 0.5}
// from its right edge. Lighting is off, so the board's light does not tint the bar.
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
    // The cards place through the board's rules.
    Placement::Install(w);
    eng::Transform* root = gameObject()->transform();
    // These three looks carry the minimum width only as a start value; UpdateSeedBankType puts the
    // bar's current size over it.
    SunBankSpite = eng::Sprite{"art/hud/bank/BankPlank.svg", {kMinWidth, kBarHeight}, {0.0f, 0.5f}};
    MoonBankSpite = eng::Sprite{"art/hud/bank/BankPlankMoon.svg", {kMinWidth, kBarHeight}, {0.0f, 0.5f}};
    SunAndMoonBankSpite =
        eng::Sprite{"art/hud/bank/BankPlankBoth.svg", {kMinWidth, kBarHeight}, {0.0f, 0.5f}};
    NoCardSprite = eng::Sprite{"art/hud/bank/EmptySlot.svg", {0.86f, 0.86f}, {0.5f, 0.5f}};

    eng::GameObject* plank = Part(w, "SeedBank", root, {0.0f, 0.0f});
    seedBank = Picture(plank, "hud/bank/BankPlank", {kMinWidth, kBarHeight}, {0.0f, 0.5f}, kBarOrder);
    // The cap is pivoted on its right edge, so its x equals the bar's width. RightEdge relies on
    // this and returns the cap's position as it is.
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
    // The icon offset is given from a counter's left edge, while this parent's origin is its
    // centre: 0.66 - 0.675 gives x -0.015.
    eng::GameObject* moonPos = Part(w, "MoonPos", moon->transform(), kSunIconPos - eng::Vec2{0.675f, 0.0f});
    Picture(moonPos, "plants/shared/Moon", {0.7f, 0.7f}, {0.5f, 0.5f}, kBarOrder + 6);
    MoonPos = moonPos;
    moonNumText = Counter(
        Part(w, "MoonNumText", moon->transform(), kCounterTextPos - eng::Vec2{0.675f, 0.0f}), kBarOrder + 7);
    // Scale zero hides the counter while its object stays active, so its text can still be
    // updated.
    moon->transform()->SetLocalScale({0.0f, 0.0f});
    MoonBank = moon;

    // Hidden above the view until a battle slides it in.
    root->SetLocalPosition({-10.2f, kHiddenY});
    root->SetLocalScale({0.0f, 0.0f});
    UpdateSunNum("0");
    UpdateMoonNum("0");
}

void SeedBank::Start() {
    // The lookups by name run only if the reference is empty, and they depend on the part names
    // given in Awake.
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
        // The local position is read before the change of parent and written back after it, so
        // kShownY and kHiddenY count from the camera. Without a main camera the bar stays under
        // its old parent.
        eng::Vec2 local = t->localPosition();
        t->SetParent(cam->gameObject()->transform(), false);
        t->SetLocalPosition(local);
    }
}

// Safe to call at any slot count, as the bar's width is carried over. The sun counter is not
// hidden for a moon bank; the moon counter is simply placed on top of it.
void SeedBank::UpdateSeedBankType(SeedBankType type) {
    if (setChooserType) setChooserType(type);
    eng::SpriteRenderer* bar = seedBank.Get();
    eng::GameObject* moon = MoonBank.Get();
    auto place = [&](const eng::Sprite& look, bool showMoon, float moonX) {
        if (bar) {
            eng::Sprite s = look;
            // The stored look is kMinWidth wide. Without this line a bar widened for more slots
            // would shrink back while its cap stayed where it was.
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
            // At -0.5 the counter spans -1.175 to 0.175, which leaves the sun counter's icon and
            // number visible.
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

// Falls back to the bar's own position if the icon is gone, so a pickup still has somewhere to
// fly.
eng::Vec2 SeedBank::CounterPos(bool isSun) const {
    eng::GameObject* target = isSun ? SunPos.Get() : MoonPos.Get();
    return target ? target->transform()->position() : gameObject()->transform()->position();
}

eng::Vec2 SeedBank::RightEdge() const {
    const eng::Transform* cap = capRight_.Get();
    return cap ? cap->position() : transform()->position();
}

void SeedBank::SetBarWidth(float width) {
    if (eng::SpriteRenderer* bar = seedBank.Get()) {
        // The sprite is copied, changed and set again. Its pivot is the left edge, so the bar
        // grows to the right only, and the cap must move by the same width.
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

// Appends to slotList, so i must equal SlotCount() at the call, otherwise CardId and list index
// part ways. SpawnCardSlot counts up from an emptied list and AddCard passes the current count.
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
    // The parent comes first because the position and scale below are local to the bar. Slot 4,
    // for example, lands at x 0.85 * 4 + 1.75 = 5.15.
    t->SetParent(gameObject()->transform(), false);
    card->CreateInit();
    t->SetLocalPosition(SlotPos(i));
    t->SetLocalScale({kSlotScale, kSlotScale});
    card->CardId = i;
    slotList.emplace_back(card);
    return card;
}

void SeedBank::SpawnCardSlot() {
    // This must come before the isFull assignment below, because clearing resets that flag.
    ClearCardSlot();
    // The guests choose their cards anew for this battle; on the host their long cards start
    // the fight cooling, as in their own banks.
    GuestBanks::Of(world()).Clear();
    if (LVManager* lv = LVManager::Instance())
        lv->AddLVStartActionListenr(this, [this] {
            // The role is tested when the fight starts, not when the listener is added.
            if (Role::IsServer()) GuestBanks::Of(world()).FightStarted(world().time().time);
        });
    float width = kMinWidth;
    if (CardNum <= 0) {
        // With no slots there is nothing to choose into, so the bank counts as full from the
        // start.
        isFull = true;
        width = 4.9f;
    } else {
        width = BarWidth(CardNum);
    }
    // The floor decides for small rows: 4 slots give 4.9 and 5 give 5.75, both raised to 5.8. From
    // 6 slots (6.6) the computed width is used.
    SetBarWidth(std::max(width, kMinWidth));
    for (int i = 0; i < CardNum; ++i) NewSlot(i);
}

// Chosen cards are released before their slot is destroyed, and slots that are already gone are
// skipped. The counters are then reset outright, whatever the loop left in them.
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
    // Set directly and not through ChoosedNum(0), which would report a full bank when CardNum is
    // 0.
    isFull = false;
}

// Takes the first slot that holds neither a plant nor a zombie, and otherwise appends a slot until
// there are kMaxSlots. The empty kind, MoonTombStone and PvP levels are ignored. With isNoCD set,
// CurrCd is replaced by 0.
void SeedBank::AddCard(PlantType type, float CurrCd) {
    if (type == PlantType::Nope || type == PlantType::MoonTombStone || IsPvP()) return;
    const float cd = isNoCD ? 0.0f : CurrCd;
    // Null without a chooser hook, and it is then handed to AddChoose as null.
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
        // The bar is widened for the count after the append: going from 6 to 7 slots sets 0.85 * 3
        // + 4.9 = 7.45.
        SetBarWidth(BarWidth(n + 1));
        target = NewSlot(n);
    }
    // The card goes in first, so that the cool-down is applied to the slot's new card.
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
    // The slot is reserved before the flight begins, so a second choice made while this card is
    // still in the air goes to the next slot.
    slot->isChoosed = true;
    ChoosedNum(choosedNum + 1);
    if (flyCard) {
        flyCard(nC, slot, false);
    } else {
        slot->AddChoose(nC);
    }
    return true;
}

// The search starts at index 1, since the first slot has no left neighbour.
PlantCard* SeedBank::GetPreCard(const PlantCard* pC) const {
    for (size_t i = 1; i < slotList.size(); ++i)
        if (slotList[i].Get() == pC) return slotList[i - 1].Get();
    return nullptr;
}

void SeedBank::ClearChoose(UIPlantCardNC* nC, PlantCard* pC) {
    // The count and isFull change as the card leaves, not when its flight ends; the slot itself is
    // emptied by ClearChooseOk.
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

// Slots that are not cooling are passed over. With two cooling slots of one kind, the first call
// frees the left one and a second call the right one.
bool SeedBank::ClearCD(PlantType type) {
    for (auto& ref : slotList) {
        PlantCard* card = ref.Get();
        if (!card || card->CardPlantType != type || card->currTimeForCd <= 0.0f || !card->CdRoutine) continue;
        card->currTimeForCd = 0.0f;
        // The host and a guest report through different sockets, and an offline game reports to
        // nobody.
        if (Role::IsServer()) {
            if (SocketServer* server = SocketServer::Instance()) server->SendHostCD(card->CardId, true);
        } else if (Role::IsClient()) {
            if (SocketClient* client = SocketClient::Instance()) client->UpdateCD(card->CardId, true);
        }
        return true;
    }
    return false;
}

// Purely local: unlike ClearCD, it sends nothing to the peers.
void SeedBank::ClearAllCD() {
    for (auto& ref : slotList)
        if (PlantCard* card = ref.Get()) card->currTimeForCd = 0.0f;
}

void SeedBank::ChangeCard(int plantId, int cardId) {
    // Slot numbers start at 1 here, so cardId 1 means index 0; 0 and numbers past the row are
    // ignored.
    if (cardId < 1 || cardId > SlotCount()) return;
    PlantCard* card = Slot(cardId - 1);
    if (!card) return;
    card->AddChoose(plantCardNumber ? plantCardNumber(plantId) : nullptr);
    card->currTimeForCd = 0.0f;
}

// --- showing ----------------------------------------------------------------------------------

void SeedBank::StartMove(SeedBankType type) {
    UpdateSeedBankType(type);
    // The scale also makes the bar visible, as it is zero after Awake and after an immediate hide.
    gameObject()->transform()->SetLocalScale({1.1f, 1.1f});
    // An earlier slide has to stop first, or two routines would move the bar at the same time.
    StopRoutine(moveRoutine);
    moveRoutine = StartRoutine(DoMove(kShownY));
}

eng::Routine SeedBank::DoMove(float targetPosY) {
    eng::Transform* t = gameObject()->transform();
    const eng::Vec2 target{t->localPosition().x, targetPosY};
    eng::Vec2 dir = target - t->localPosition();
    // For a bar already at its target the direction stays zero, which avoids normalizing a zero
    // vector and skips the loop.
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
    // The handle is cleared along with the routines so that it does not refer to a stopped slide.
    StopAllRoutines();
    moveRoutine = {};
    if (fade) {
        // This way out changes only the position; the scale stays as it was.
        moveRoutine = StartRoutine(DoMove(kHiddenY));
        return;
    }
    eng::Transform* t = gameObject()->transform();
    t->SetLocalPosition({t->localPosition().x, kHiddenY});
    t->SetLocalScale({0.0f, 0.0f});
}

bool SeedBank::NeedSummonSun() const {
    LV* lv = LV::Instance();
    // Without a level the bank counts as a sun bank: sun is needed, and NeedSummonMoon answers no.
    SeedBankType t = lv ? lv->CurrSeedBankType : SeedBankType::SunBank;
    return t == SeedBankType::SunBank || t == SeedBankType::SunAndMoonBank;
}

bool SeedBank::NeedSummonMoon() const {
    LV* lv = LV::Instance();
    SeedBankType t = lv ? lv->CurrSeedBankType : SeedBankType::SunBank;
    return t == SeedBankType::MoonBank || t == SeedBankType::SunAndMoonBank;
}

std::string SeedBank::LocalName() { return PlayerManager::LocalName(); }
