/*
 * Runs one card slot: it is filled from a chooser card, cools down, watches the purse and carries
 * a plant or zombie figure to a grid cell. CheckState combines canPlace with the purse, and a
 * changed result goes through CardState, which sets the look, starts the cool-down and drops a
 * held figure. While wantPlace is set, Update moves the figure and passes acceptable cells to
 * planting or Zombieing, which keep a preview there and place on a press. A client sends the
 * placement as a request; otherwise Placement confirms it locally.
 */
#include "hud/PlantCard.h"

#include <cmath>

#include "board/Placement.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PlayerManager.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hud/SeedBank.h"
#include "hud/UIPlantCardNC.h"
#include "net/NetRecords.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {

eng::Color Grey(float g) { return {g, g, g, 1.0f}; }

// The coloured picture's grey in each state.
float ImgTint(CardState s) {
    switch (s) {
        case CardState::CanPlace:
            return 1.0f;
        case CardState::NotCD:
        case CardState::NotSun:
            return 0.5f;
        case CardState::NotAll:
            return 0.4f;
    }
    return 1.0f;
}

SeedBank* Bank() { return SeedBank::Instance(); }
Placement* Rules() { return Placement::Find(); }
bool NoCD() { return Bank() && Bank()->isNoCD; }

// Searches direct children only and switches each one that has the name.
void Child(eng::GameObject* root, const char* name, bool active) {
    if (!root) return;
    for (eng::Transform* t : root->transform()->children())
        if (t->gameObject()->name() == name) t->gameObject()->SetActive(active);
}

// Keeps the x scale, so the cool-down sweep changes the height alone.
void SetMaskScale(eng::Transform* mask, float y) {
    if (!mask) return;
    eng::Vec2 s = mask->localScale();
    mask->SetLocalScale({s.x, y});
}

}  // namespace

bool PlantCard::isStarted() {
    LVManager* lv = LVManager::Instance();
    return lv && lv->GameIsStart();
}

// --- contents and state ----------------------------------------------------------------------

void PlantCard::CreateInit() {
    // A reference already filled by the template is kept; the search by child name is the
    // fallback.
    if (!WantSunText) {
        for (eng::Transform* t : gameObject()->transform()->children())
            if (t->gameObject()->name() == "SunNumText")
                WantSunText = t->gameObject()->GetComponent<eng::TextMesh>();
    }
    // The picture of the empty slot, kept here so that ClearChoose can put it back after a chooser
    // picture has replaced it.
    if (eng::SpriteRenderer* img = ImgRenderer.Get()) sprite = img->sprite();
    if (PlayerManager* pm = PlayerManager::Instance())
        pm->AddSunNumUpdateActionListener(this, [this] { CheckState(); });
    if (LVManager* lv = LVManager::Instance())
        lv->AddLVStartActionListenr(this, [this] { OnLVStartAction(); });
    isChoosed = false;
}

void PlantCard::ShowImitaterLook(bool on) {
    isImitater = on;
    if (eng::SpriteRenderer* g = grayImg.Get()) g->SetInt("_OpenGray", on ? 1 : 0);
    if (eng::SpriteRenderer* i = ImgRenderer.Get()) i->SetInt("_OpenGray", on ? 1 : 0);
}

// Fills the slot from a chooser card. For an Imitater the price, cool-down, types and picture come
// from the card it copies, while isImitater stays set and later marks the planted figure. With a
// 100-sun card to its left, the Imitater slot therefore also costs 100 and takes that card's
// CDTime.
void PlantCard::AddChoose(UIPlantCardNC* nC) {
    if (!nC) return;
    ShowImitaterLook(false);
    myPlantCard = nC;
    isChoosed = true;
    UIPlantCardNC* source = nC;
    SeedBank* bank = Bank();
    if (nC->CardPlantType == PlantType::Imitater) {
        ShowImitaterLook(true);
        UIPlantCardNC* copied = nullptr;
        PlantCard* left = bank ? bank->GetPreCard(this) : nullptr;
        // The chooser is asked for the left card's plant type; if the left slot is empty or the
        // lookup finds nothing, chooser card number 1 is copied instead.
        if (left && left->CardPlantType != PlantType::Nope && bank->plantCardOf)
            copied = bank->plantCardOf(left->CardPlantType);
        if (!copied && bank && bank->plantCardNumber) copied = bank->plantCardNumber(1);
        // No chooser to copy from: the slot stays an Imitater card of its own.
        source = copied ? copied : nC;
    }
    NeedSun = source->NeedNum;
    isNeedSun = source->isNeedSun;
    CDTime = source->CDTime;
    CardPlantType = source->CardPlantType;
    CardZombieType = source->CardZombieType;
    // The chooser's picture, drawn at the slot's own card size.
    for (eng::SpriteRenderer* r : {grayImg.Get(), ImgRenderer.Get()})
        if (r) r->SetSprite(eng::Sprite{source->OwnerSprite.path, r->sprite().size, r->sprite().pivot});
    if (eng::TextMesh* t = WantSunText.Get()) t->SetText(std::to_string(source->NeedNum));
    // The Imitater's own card, so that sending the slot back frees it.
    myPlantCard = nC;
}

// Sends the card back to the chooser: the bank releases it, the slot gets its empty picture again,
// and in an online game the other side is told with isBack set. The server adds the local player
// name to the record; a client sends it without one.
void PlantCard::ClearChoose() {
    if (SeedBank* bank = Bank()) bank->ClearChoose(myPlantCard.Get(), this);
    if (eng::SpriteRenderer* g = grayImg.Get()) g->SetSprite(sprite);
    if (eng::SpriteRenderer* i = ImgRenderer.Get()) i->SetSprite(sprite);
    if (eng::TextMesh* t = WantSunText.Get()) t->SetText("");
    isChoosed = false;
    ::SelectCard record;
    record.isBack = true;
    record.plantType = static_cast<int>(CardPlantType);
    record.zombieType = static_cast<int>(CardZombieType);
    record.cardId = CardId;
    if (Role::IsClient()) {
        if (SocketClient* client = SocketClient::Instance()) client->SelectCard(record);
    } else if (Role::IsServer()) {
        record.PlayerName = SeedBank::LocalName();
        if (SocketServer* server = SocketServer::Instance()) server->SelectCard(record);
    }
}

// Only marks the chooser card as free again; the slot keeps its contents and the argument has no
// effect.
void PlantCard::ClearChoose(bool /*noAnimation*/) {
    if (UIPlantCardNC* nC = myPlantCard.Get()) nC->IsChoosed(false);
}

// Frees the chooser card and also empties the slot's price, cool-down and plant type, so that no
// plant is left to pick from it.
void PlantCard::ClearChooseOk() {
    if (UIPlantCardNC* nC = myPlantCard.Get()) nC->IsChoosed(false);
    NeedSun = 0;
    CDTime = 0.0f;
    CardPlantType = PlantType::Nope;
}

void PlantCard::DestroyCardSlot() {
    // The held figure and the preview belong to other parents, so destroying the slot's object
    // would leave them in the world.
    CancelPlace();
    StopRoutine(CdRoutine);
    world().Destroy(gameObject());
}

void PlantCard::CanPlace(bool v) {
    // With the bank's no-cool-down switch on, even CanPlace(false) leaves the card ready.
    canPlace = v || NoCD();
    CheckState();
}

// Without a player manager the purse reads 0, so only cards that cost nothing count as affordable.
float PlantCard::Purse() const {
    PlayerManager* pm = PlayerManager::Instance();
    return pm ? pm->GetSunNum(isNeedSun, SeedBank::LocalName()) : 0.0f;
}

void PlantCard::CheckState() {
    if (!isStarted()) return;
    // The sum is cast straight to the enum, so the order of its values matters: 1 for still
    // cooling plus 2 for too little in the purse. A cooling card that costs 100 with 75 in the
    // purse gives 1 + 2 = 3, NotAll; once cooled it gives 2, NotSun.
    int s = (canPlace ? 0 : 1) + (Purse() < static_cast<float>(NeedSun) ? 2 : 0);
    CardState(static_cast<::CardState>(s));
}

// Sets the mask only for states without a cool-down. In NotCD and NotAll its height is the
// progress of the sweep, which CDEnter, CDTo and CalCD control, and resetting it here would jump
// the sweep back when the purse changes during cooling.
void PlantCard::ApplyLook(::CardState s) {
    eng::SpriteRenderer* g = grayImg.Get();
    eng::SpriteRenderer* i = ImgRenderer.Get();
    switch (s) {
        case ::CardState::CanPlace:
            SetMaskScale(mask.Get(), kMaskFull);
            break;
        case ::CardState::NotCD:
            if (g) g->SetColor(Grey(0.7f));
            break;
        case ::CardState::NotSun:
            SetMaskScale(mask.Get(), kMaskFull);
            if (g) g->SetColor(Grey(0.7f));
            break;
        case ::CardState::NotAll:
            if (g) g->SetColor(Grey(0.6f));
            break;
    }
    if (i) i->SetColor(Grey(ImgTint(s)));
    // The shade darkens what the cool-down sweep still covers and an unaffordable card.
    Child(gameObject(), "Shade", s != ::CardState::CanPlace);
}

void PlantCard::CardState(::CardState v) {
    if (v == cardState) return;
    // Stored first: the cancel below re-checks the state and restores this state's tint.
    cardState = v;
    ApplyLook(v);
    // Going from NotCD to NotAll or back also comes here, but CDEnter ignores the call while its
    // routine runs, so a purse change doesn't restart the cool-down. With a CDTime of 0, CDEnter
    // calls CanPlace(true), which re-enters this method and leaves the card ready or NotSun.
    if (v == ::CardState::NotCD || v == ::CardState::NotAll) CDEnter();
    // A figure in hand is dropped as soon as its card can no longer be paid for or used. The
    // nested CheckState in CancelPlace ends at the equality test above.
    if (v != ::CardState::CanPlace) CancelPlace();
}

void PlantCard::CDEnter() {
    if (CdRoutine) return;
    if (CDTime == 0.0f || canPlace) {
        CanPlace(true);
        return;
    }
    SetMaskScale(mask.Get(), kMaskFull);
    CdRoutine = StartRoutine(CalCD());
    // Follows StartRoutine because CalCD sets the remaining time to CDTime when it begins; with 0
    // left the loop runs out after one tick.
    if (NoCD()) currTimeForCd = 0.0f;
}

// Restarts the cool-down with cd seconds left. For a CDTime of 30 and a cd of 12 the mask is set
// to 12 / 30 = 0.4 of its full height; a cd of CDTime or more leaves the mask as it is.
void PlantCard::CDTo(float cd) {
    StopRoutine(CdRoutine);
    CanPlace(false);
    // On a card that was already cooling the state does not change, so no routine would start:
    // start it here, or the card would never become ready.
    if (!CdRoutine && !canPlace && CDTime > 0.0f) {
        SetMaskScale(mask.Get(), kMaskFull);
        CdRoutine = StartRoutine(CalCD());
    }
    // Must come after the routine has been started, since CalCD begins with the full CDTime.
    currTimeForCd = cd;
    if (CDTime > 0.0f && cd < CDTime) SetMaskScale(mask.Get(), kMaskFull * std::max(0.0f, cd) / CDTime);
}

// Counts the cool-down in ticks of 0.05 s and lowers the mask by the same share each time. With
// IsCdDown each tick takes off 0.065 s instead, so a 7.5 s card needs about 5.8 s. The factor is
// read once, so a change of the switch counts from the next cool-down. CDTime must not be 0,
// because the step divides by it; both callers check this.
eng::Routine PlantCard::CalCD() {
    const float f = Bank() && Bank()->IsCdDown ? 1.3f : 1.0f;
    const float step = f * (kMaskFull / CDTime * 0.05f);
    currTimeForCd = CDTime;
    while (currTimeForCd >= 0.0f) {
        co_await eng::Wait(0.05f);
        if (eng::Transform* m = mask.Get()) {
            float y = std::max(0.0f, m->localScale().y - step);
            // A remaining time set from outside (another bank's cool-down) sets the shade with it.
            if (currTimeForCd < CDTime) y = std::min(y, kMaskFull * std::max(0.0f, currTimeForCd) / CDTime);
            SetMaskScale(m, y);
        }
        currTimeForCd -= 0.05f * f;
    }
    // Cleared before CanPlace, because CDEnter refuses to start a new cool-down while the handle
    // is set.
    CdRoutine = {};
    CanPlace(true);
}

void PlantCard::OnLVStartAction() {
    CancelPlace();
    // Cards of up to 7.5 s begin the fight ready; a 30 s card has to cool down first, unless
    // cool-downs are off.
    CanPlace(NoCD() || CDTime <= 7.5f);
}

// --- picking and placing --------------------------------------------------------------------

void PlantCard::PlayAtCard(const std::string& clip, bool forAll) {
    AudioManager* audio = AudioManager::Instance();
    const AudioClipRef* ref = AudioConf::Get().Find(clip);
    if (!audio || !ref) return;
    eng::Vec2 at = gameObject()->transform()->position();
    audio->PlayEFAudio(*ref, at.x, at.y, forAll);
}

// Picking up creates the figure under its manager, places it at the pointer and lifts it to the
// front layer. A plant type takes precedence; the zombie type counts only when the plant type is
// Nope. Putting down only restores the tint: the caller decides whether the figure is placed or
// removed, so plant and zombie stay set here.
void PlantCard::WantPlace(bool v) {
    wantPlace = v;
    if (v) {
        if (CardPlantType != PlantType::Nope) {
            PlantManager* pm = PlantManager::Instance();
            PlantBase* p = pm ? pm->GetNewPlant(CardPlantType) : nullptr;
            if (p) {
                p->gameObject()->transform()->SetParent(pm->gameObject()->transform(), true);
                p->InitForCreate(false, nullptr, isImitater);
                p->gameObject()->transform()->SetPosition(eng::Input::Instance()->pointerWorldPosition());
                LiftFigure(p->gameObject());
            }
            plant = p;
        } else if (CardZombieType != ZombieType::Nope) {
            ZombieManager* zm = ZombieManager::Instance();
            ZombieBase* z = zm ? zm->GetNewZombie(CardZombieType, false) : nullptr;
            if (z) {
                z->gameObject()->transform()->SetParent(zm->gameObject()->transform(), true);
                z->CreateInit(false, nullptr, Rules() && Rules()->isRatZombie, 0);
                z->gameObject()->transform()->SetPosition(eng::Input::Instance()->pointerWorldPosition());
                LiftFigure(z->gameObject());
            }
            zombie = z;
        }
    }
    // Put down, the picture takes its state's tint again (white when ready).
    if (eng::SpriteRenderer* i = ImgRenderer.Get()) i->SetColor(Grey(v ? 0.75f : ImgTint(cardState)));
}

// During the fight a press picks up a ready card or sounds the buzzer; before it, a press on a
// filled slot sends the card back to the chooser.
void PlantCard::OnPointerDown() {
    eng::Input* in = eng::Input::Instance();
    if (!in->GetButtonDown(eng::PointerButton::Primary)) return;
    SeedBank* bank = Bank();
    if (MyTool::IsPointerOverUi() || !bank || !bank->isCanClick) return;
    if (bank->cancelShovel) bank->cancelShovel();
    if (isStarted() && isChoosed) {
        if (cardState != ::CardState::CanPlace) {
            PlayAtCard("Buzzer", true);
            return;
        }
        if (!wantPlace) {
            // Runs before WantPlace(true), so that it can't cancel the pick being made.
            bank->AllCancelPlace();
            WantPlace(true);
            PlayAtCard("GetPlant", false);
            // Update would otherwise see the same press and could place the figure or count it as
            // a far click.
            pickedThisFrame_ = true;
        }
        if (PlantBase* p = plant.Get(); p && p->BasePlant() != PlantType::Nope)
            if (MapManager* maps = MapManager::Instance()) maps->PlantFlash(static_cast<int>(p->BasePlant()));
        secondClick = false;
    } else if (!isStarted() && isChoosed &&
               (CardPlantType != PlantType::Nope || CardZombieType != ZombieType::Nope)) {
        ClearChoose();
    }
}

// On Android lifting the finger places too, so a figure can be dragged from its card and dropped
// on a cell as well as tapped into place.
bool PlantCard::PlacingPress() {
    eng::Input* in = eng::Input::Instance();
    if (in->GetButtonDown(eng::PointerButton::Primary)) return true;
    GameManager* gm = GameManager::Instance();
    return gm && gm->isAndroid && in->GetButtonUp(eng::PointerButton::Primary);
}

void PlantCard::Update() {
    // Read and cleared before the early returns, so the mark lasts for one Update only.
    const bool picked = pickedThisFrame_;
    pickedThisFrame_ = false;
    if (!isChoosed || !isStarted()) return;
    // Purse listeners are dropped when a level's purses are reset; a change seen here still counts.
    if (float purse = Purse(); purse != lastPurse_) {
        lastPurse_ = purse;
        CheckState();
    }
    eng::Input* in = eng::Input::Instance();
    // Escape counts only while a figure is held; the secondary button may come here without one,
    // and GoCancelPlant then does nothing.
    if (in->GetButtonDown(eng::PointerButton::Secondary) || (wantPlace && in->GetKeyDown(SDLK_ESCAPE))) {
        GoCancelPlant();
        return;
    }
    if (!wantPlace) return;
    const eng::Vec2 p = in->pointerWorldPosition();
    MapManager* maps = MapManager::Instance();
    Grid* c = maps ? maps->GetGridByWorldPos(p) : nullptr;
    // Without a cell the figure stays where it was and any preview is left in place.
    if (!c) return;
    if (PlantBase* figure = plant.Get()) figure->gameObject()->transform()->SetPosition(p);
    if (ZombieBase* figure = zombie.Get()) figure->gameObject()->transform()->SetPosition(p);
    const float d = (p - c->Position).Length();
    Placement* rules = Rules();
    // The press that picked the card places nothing and counts for nothing.
    const bool press = !picked && in->GetButtonDown(eng::PointerButton::Primary);
    if (d < kNear && rules) {
        const std::string me = SeedBank::LocalName();
        // The rules are checked every frame with the price and the player, so a cell that stops
        // being acceptable falls through to ClearInGrid and loses its preview.
        if (PlantBase* figure = plant.Get(); figure && rules->CheckPlant(figure, c, NeedSun, me)) {
            if (!picked) planting(c);
            return;
        }
        if (zombie && rules->CheckZombie(CardZombieType, c, NeedSun, me)) {
            if (!picked) Zombieing(c);
            return;
        }
    } else if (d >= kNear && press && d > kFar) {
        // Two presses farther than kFar from the cell centre cancel the pick: the first only sets
        // secondClick, the second puts the figure back. Presses between kNear and kFar count for
        // nothing, so a slightly missed cell doesn't cancel.
        if (secondClick) {
            GoCancelPlant();
            return;
        }
        secondClick = true;
    }
    ClearInGrid();
}

// Called each frame while the pointer is near an acceptable cell. The preview is created once and
// then moved only when the cell changes, so the other players get one message per cell and not one
// per frame. The rest runs only on a placing press.
void PlantCard::planting(Grid* c) {
    PlantManager* pm = PlantManager::Instance();
    if (!pm) return;
    PlantBase* preview = plantInGrid.Get();
    if (!preview) {
        InGridGrid = c;
        preview = pm->GetNewPlant(CardPlantType);
        if (preview) {
            preview->gameObject()->transform()->SetParent(pm->gameObject()->transform(), true);
            preview->InitForCreate(true, c, isImitater);
            plantInGrid = preview;
            UpdateOnlinePreview(c->Position, CardPlantType);
        }
    } else if (InGridGrid.Get() != c) {
        InGridGrid = c;
        preview->UpdateForCreate(c);
        UpdateOnlinePreview(c->Position, CardPlantType);
    }
    if (!PlacingPress()) return;
    // Ends the pick before anything can change the purse or the state: with wantPlace off, a
    // CancelPlace reached through CheckState returns at once and can't remove the figure being
    // placed.
    WantPlace(false);
    // The figure gets its own sorting layers back before it is placed on the board.
    LowerFigure();
    PlantBase* figure = plant.Get();
    plant = nullptr;
    if (figure && pm) {
        const int SPcode = isImitater ? PlaceCode::ImitaterCard : PlaceCode::Ordinary;
        if (MapManager* maps = MapManager::Instance(); maps && figure->BasePlant() != PlantType::Nope)
            maps->PlantnoFlash(static_cast<int>(figure->BasePlant()));
        // A client keeps no plant of its own from this: it sends the type, cell and card and
        // removes the held figure. The server and a local game give the figure itself to
        // PlantConfirm, and the server first reports the card's cool-down.
        if (Role::IsClient()) {
            PlantSpawn request;
            request.plantType = static_cast<int>(figure->GetPlantType());
            request.GridPos = c->Position;
            request.CardId = CardId;
            request.SPcode = SPcode;
            if (SocketClient* client = SocketClient::Instance()) client->ApplyPlacePlant(request);
            figure->Dead({.synClient = true});
        } else {
            if (Role::IsServer())
                if (SocketServer* server = SocketServer::Instance()) server->SendHostCD(CardId, false);
            if (Placement* rules = Rules())
                rules->PlantConfirm(figure, c, NeedSun, SPcode, SeedBank::LocalName());
        }
    }
    ClearInGrid();
    // Starts the cool-down through CheckState and CardState; a client does this at once, without
    // waiting for an answer to its request.
    CanPlace(false);
}

// The zombie counterpart of planting, with the same order: preview, press, end of the pick, then
// request or confirmation.
void PlantCard::Zombieing(Grid* c) {
    ZombieManager* zm = ZombieManager::Instance();
    if (!zm) return;
    ZombieBase* preview = zombieInGrid.Get();
    if (!preview) {
        InGridGrid = c;
        preview = zm->GetNewZombie(CardZombieType, false);
        if (preview) {
            preview->gameObject()->transform()->SetParent(zm->gameObject()->transform(), true);
            preview->CreateInit(true, c, Rules() && Rules()->isRatZombie, 0);
            // A new zombie preview is also updated for its cell right after creation, unlike a
            // plant preview.
            preview->UpdateForCreate(c);
            zombieInGrid = preview;
            UpdateOnlinePreview(c->Position, CardZombieType);
        }
    } else if (InGridGrid.Get() != c) {
        InGridGrid = c;
        preview->UpdateForCreate(c);
        UpdateOnlinePreview(c->Position, CardZombieType);
    }
    if (!PlacingPress()) return;
    WantPlace(false);
    LowerFigure();
    ZombieBase* figure = zombie.Get();
    zombie = nullptr;
    if (figure) {
        if (Role::IsClient()) {
            ZombieSpawnApply request;
            request.Type = static_cast<int>(CardZombieType);
            request.GridPos = c->Position;
            request.CardId = CardId;
            if (SocketClient* client = SocketClient::Instance()) client->ApplyPlaceZombie(request);
            figure->DirectDead({.synClient = true});
        } else {
            if (Role::IsServer())
                if (SocketServer* server = SocketServer::Instance()) server->SendHostCD(CardId, false);
            if (Placement* rules = Rules())
                rules->ZombieConfirm(figure, c, CardZombieType, NeedSun, SeedBank::LocalName());
        }
    }
    ClearInGrid();
    CanPlace(false);
}

// The player's own cancel, with one of two tap sounds; CancelPlace alone is silent and serves
// state changes, battle start and slot removal.
void PlantCard::GoCancelPlant() {
    if (!wantPlace) return;
    MyTool::RandomOne({[this] { PlayAtCard("Tap", false); }, [this] { PlayAtCard("Tap2", false); }});
    CancelPlace();
}

void PlantCard::CancelPlace() {
    if (!wantPlace) return;
    // The flash is stopped while plant is still set, since it is found by the figure's base plant.
    if (PlantBase* p = plant.Get(); p && p->BasePlant() != PlantType::Nope)
        if (MapManager* maps = MapManager::Instance()) maps->PlantnoFlash(static_cast<int>(p->BasePlant()));
    // Comes before CheckState, which can lead back into CancelPlace; the cleared wantPlace stops
    // that second call.
    WantPlace(false);
    CheckState();
    LowerFigure();
    if (PlantBase* p = plant.Get()) p->Dead({.synClient = true});
    if (ZombieBase* z = zombie.Get()) z->DirectDead({.synClient = true});
    plant = nullptr;
    zombie = nullptr;
    ClearInGrid();
}

// Removes the preview from the cell. Update calls this in every frame without an acceptable cell,
// so the message goes out only if a preview was really there. The message is a Nope type at
// position (0, 0), and the card's kind selects the plant or the zombie record.
void PlantCard::ClearInGrid() {
    bool had = false;
    if (PlantBase* p = plantInGrid.Get()) {
        p->Dead({.synClient = true});
        had = true;
    }
    if (ZombieBase* z = zombieInGrid.Get()) {
        z->DirectDead({.synClient = true});
        had = true;
    }
    plantInGrid = nullptr;
    zombieInGrid = nullptr;
    InGridGrid = nullptr;
    if (!had) return;
    if (CardZombieType != ZombieType::Nope && CardPlantType == PlantType::Nope)
        UpdateOnlinePreview(eng::Vec2{0.0f, 0.0f}, ZombieType::Nope);
    else
        UpdateOnlinePreview(eng::Vec2{0.0f, 0.0f}, PlantType::Nope);
}

// Does nothing outside an online game. A client passes its preview to the server through
// SocketClient, while the server uses SocketServer directly; the player name tells whose preview
// it is.
void PlantCard::UpdateOnlinePreview(eng::Vec2 GridPos, PlantType plantType) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->isOnline) return;
    PlantPreview record;
    record.plantType = static_cast<int>(plantType);
    record.GridPos = GridPos;
    record.PlayerName = SeedBank::LocalName();
    record.isImtor = isImitater;
    if (Role::IsClient()) {
        if (SocketClient* client = SocketClient::Instance()) client->ApplyPlacePreview(record);
    } else if (Role::IsServer()) {
        if (SocketServer* server = SocketServer::Instance()) server->PlacePreview(record);
    }
}

void PlantCard::UpdateOnlinePreview(eng::Vec2 GridPos, ZombieType zombieType) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->isOnline) return;
    ::ZombiePreview record;
    record.zombieType = static_cast<int>(zombieType);
    record.GridPos = GridPos;
    record.PlayerName = SeedBank::LocalName();
    if (Role::IsClient()) {
        if (SocketClient* client = SocketClient::Instance()) client->ApplyZombiePreview(record);
    } else if (Role::IsServer()) {
        if (SocketServer* server = SocketServer::Instance()) server->ZombiePreview(record);
    }
}

// Binds these members by name to template fields, so renaming a field string here means changing
// the templates too.
void PlantCard::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<PlantCard>("PlantCard")
        .Field("mask", &PlantCard::mask)
        .Field("grayImg", &PlantCard::grayImg)
        .Field("ImgRenderer", &PlantCard::ImgRenderer)
        .Field("WantSunText", &PlantCard::WantSunText);
}

// Brings all renderers of the held figure, inactive children included, to the front layer and
// remembers the layer each one had. The list serves one figure at a time, so an earlier one is
// lowered first.
void PlantCard::LiftFigure(eng::GameObject* figure) {
    LowerFigure();
    if (!figure) return;
    for (eng::Renderer* r : figure->GetComponentsInChildren<eng::Renderer>(true)) {
        liftedLayers_.emplace_back(eng::Ref<eng::Renderer>(r), r->sortingLayer());
        r->SetSortingLayer(eng::kLayerFront);
    }
}

// Renderers destroyed in the meantime are skipped. Clearing the list makes a second call harmless,
// which matters because several paths may lower the same figure.
void PlantCard::LowerFigure() {
    for (auto& [ref, layer] : liftedLayers_)
        if (eng::Renderer* r = ref.Get()) r->SetSortingLayer(layer);
    liftedLayers_.clear();
}
