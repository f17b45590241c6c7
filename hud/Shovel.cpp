/*
 * Carries the shovel from being taken to the dig. Each frame Update keeps the box clear of the
 * seed bank, then, while isShovel is set, moves the picture to the pointer, shows the cell to the
 * other players and reads the buttons. A press in reach goes to Dig, which on a guest sends a
 * request and otherwise runs ClearPlant on the spot and plays the animation. IsShovel(bool) is the
 * checked way to take or stow the tool and CancelShovel the unchecked one; both stow through
 * PutAway.
 */
#include "hud/Shovel.h"

#include <cmath>

#include "board/Snow.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/ChooserNet.h"
#include "hud/SeedBank.h"
#include "hud/UIManager.h"
#include "hud/UiSound.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "plants/CobCannonTarget.h"
#include "plants/PlantBase.h"

namespace {

bool IsPvP() {
    LV* lv = LV::Instance();
    return lv && lv->CurrLVType == LVType::PvP;
}

bool OnList(const std::vector<std::string>& list, const std::string& name) {
    for (const auto& n : list)
        if (n == name) return true;
    return false;
}

// False as well while there is no game manager or no loaded profile, so the shovel cannot be taken
// then.
bool ShovelWon() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave && gm->LocalPlayerSave->ShovelUnLock;
}

}  // namespace

void Shovel::Start() { FindPicture(); }

// Looks the picture up on demand. Callers run it before each use because pointer events and
// IsShovel need not wait for Start.
void Shovel::FindPicture() {
    if (!shovelImg)
        if (eng::GameObject* img = gameObject()->FindChild("shovel")) shovelImg = img;
}

// The checks guard stowing as well as taking: outside a running fight IsShovel(false) does
// nothing, and CancelShovel is the call that works.
void Shovel::IsShovel(bool v) {
    if (!ShovelWon()) return;
    LVManager* lvm = LVManager::Instance();
    if (!lvm || !lvm->GameIsStart() || ChooserNet::LocalIsSpectator()) return;
    // Drops a card waiting to be placed, so that one press cannot both plant and dig.
    if (SeedBank* bank = SeedBank::Instance()) bank->AllCancelPlace();
    isShovel = v;
    FindPicture();
    if (v) {
        CobCannonTarget::StopAny();
        PlayUiClip("Shovel", transform()->position());
        if (eng::GameObject* img = shovelImg.Get()) img->transform()->SetLocalRotation(-10.0f);
    } else {
        PutAway();
    }
}

void Shovel::CancelShovel() {
    isShovel = false;
    PutAway();
}

void Shovel::PutAway() {
    // When hiding, the position carries no meaning; only the false counts.
    UpdateOnlinePreview({0, 0}, false);
    FindPicture();
    if (eng::GameObject* img = shovelImg.Get()) {
        img->transform()->SetLocalRotation(0.0f);
        // A picture with a RectTransform was moved in screen space and goes back by its anchored
        // position; a plain one by its local position.
        if (auto* rt = img->GetComponent<eng::RectTransform>())
            rt->SetAnchoredPosition({0, 0});
        else
            img->transform()->SetLocalPosition({0, 0});
    }
}

// A guest passes the preview to its client and the host to its server, each with the local
// player's name. Offline it does nothing.
void Shovel::UpdateOnlinePreview(eng::Vec2 GridPos, bool isShow) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->isOnline) return;
    ShovelPreview preview{ChooserNet::LocalName(), GridPos, isShow};
    if (Role::IsClient()) {
        if (SocketClient* client = SocketClient::Instance()) client->ApplyShovelPreview(preview);
    } else if (Role::IsServer()) {
        if (SocketServer* server = SocketServer::Instance()) server->ShovelPreview(preview);
    }
}

void Shovel::OnPointerClick() { IsShovel(!isShovel); }

void Shovel::OnPointerEnter() {
    FindPicture();
    if (eng::GameObject* img = shovelImg.Get()) img->transform()->SetLocalScale({1.2f, 1.2f});
}

void Shovel::OnPointerExit() {
    FindPicture();
    if (eng::GameObject* img = shovelImg.Get()) img->transform()->SetLocalScale({1.0f, 1.0f});
}

// Works from the home place anew each frame. Without going back to home_ first, a box once pushed
// right would stay there after the bank became narrow.
void Shovel::KeepBesideBank() {
    auto* rt = GetComponent<eng::RectTransform>();
    SeedBank* bank = SeedBank::Instance();
    eng::Camera* cam = eng::Camera::Main();
    if (!rt || !bank || !cam) return;
    if (!home_) home_ = rt->anchoredPosition();
    rt->SetAnchoredPosition(*home_);
    const eng::Vec2 size = rt->sizeDelta();
    // Half the box's width in screen units. Taking the difference of two converted points cancels
    // the canvas offset and leaves only its scale.
    const float half =
        0.5f * std::fabs(rt->CanvasToScreen({size.x, 0.0f}).x - rt->CanvasToScreen({0.0f, 0.0f}).x);
    const float bankEnd = cam->WorldToScreen(bank->RightEdge()).x;
    const eng::Vec2 at = rt->ScreenPosition();
    const float gap = 0.1f * half;
    // With half 40 the gap is 4; if the bank ends at 500 and the box's centre is at 520, its left
    // edge 480 is short of 504, so the centre moves to 544.
    if (at.x - half < bankEnd + gap) rt->SetScreenPosition({bankEnd + gap + half, at.y});
}

void Shovel::Update() {
    KeepBesideBank();
    eng::Input* input = eng::Input::Instance();
    if (!input) return;
    // With the interface shell the key comes through its ShovelKey, which leaves it to the chat
    // box and dialogs while they are open; without it (tools, bare tests) it is read here.
    UIManager* ui = UIManager::Instance();
    if (!ui && input->GetDigitDown(1)) IsShovel(!isShovel);
    if (!isShovel) return;

    FindPicture();
    if (eng::GameObject* img = shovelImg.Get())
        if (auto* rt = img->GetComponent<eng::RectTransform>())
            rt->SetScreenPosition(input->pointerPosition());

    MapManager* maps = MapManager::Instance();
    Grid* cell = maps ? maps->GetGridPointByMouse() : nullptr;
    if (!cell) return;
    const eng::Vec2 pointer = input->pointerWorldPosition();
    const float d = eng::Vec2::Distance(pointer, cell->Position);
    // Sent only when the pointer comes near a different cell, not every frame.
    if (d < kDigReach && CurrGrid.Get() != cell) {
        CurrGrid = cell;
        UpdateOnlinePreview(cell->Position, true);
    }

    if (input->GetButtonDown(eng::PointerButton::Primary)) {
        // A press on the HUD (the shovel's own button, a card) is theirs, not a dig.
        if (input->IsPointerOverUI()) return;
        // Snow is tried before the plant, so on a snowy cell the first press clears snow and the
        // plant needs another. On a cell with an ice road this branch is skipped and the press can
        // reach the plant.
        if (cell->SnowLvl() >= 1 && cell->IceRoadNum() <= 0 && d < kDigReach) {
            Dig(cell, 2);
            return;
        }
        if (cell->CurrPlantBase() && d < kDigReach) {
            Dig(cell, 1);
            return;
        }
        // Between the two reaches nothing happens and the shovel stays in hand: a press at 1.3
        // neither digs nor stows, so a near miss does not cost the tool.
        if (d > kKeepReach) {
            IsShovel(false);
            return;
        }
    }
    if (isShovel && input->GetButtonDown(eng::PointerButton::Secondary)) {
        IsShovel(false);
        PlayUiClip(world().random().Range(0, 2) == 0 ? "Tap" : "Tap2", transform()->position());
    }
}

// One dig per taking: whatever comes of it, the shovel is stowed at the end. A guest changes
// nothing on its own board here; it only sends the cell and the sound number.
void Shovel::Dig(Grid* cell, int sound) {
    if (Role::IsClient()) {
        if (SocketClient* client = SocketClient::Instance()) client->ApplyShovel({"", cell->Position, sound});
    } else {
        eng::Input* input = eng::Input::Instance();
        const eng::Vec2 pointer = input ? input->pointerWorldPosition() : cell->Position;
        const eng::Vec2 at = cell->Position;
        const std::string me = ChooserNet::LocalName();
        if (ClearPlant(cell, pointer, me)) PlayShovelAnimation(at, sound);
        if (Role::IsServer())
            if (SocketServer* server = SocketServer::Instance()) server->SendShovelAnim({me, at, sound});
    }
    IsShovel(false);
}

// Also has to serve a player other than the local one, so sides are judged by the applicant's
// name. It returns false, leaving the board as it was, for a missing cell, an empty one, a plant
// of the other side or a click too far away.
bool Shovel::ClearPlant(Grid* grid, eng::Vec2 ClickedPos, const std::string& applicant) {
    if (!grid) return false;
    const bool pvp = IsPvP();
    if (pvp) {
        PvPSelector* lobby = PvPSelector::Instance();
        if (lobby && !lobby->IsSameTeam(applicant)) {
            // The other team sees the yard mirrored.
            ClickedPos = MyTool::ReverseX(ClickedPos);
            // The cell is mirrored along with the click, so the distance test below still compares
            // points on the same side.
            MapManager* maps = MapManager::Instance();
            grid = maps ? maps->GetGridByWorldPos(MyTool::ReverseX(grid->Position)) : nullptr;
            if (!grid) return false;
        }
    }
    // Comes before the side check, which therefore covers plants only. If the level is above zero
    // but there is no Snow object, the dig goes on to the plant.
    if (grid->SnowLvl() > 0) {
        if (Snow* snow = grid->snow.Get()) {
            snow->DirctClear(2, false);
            return true;
        }
    }
    PlantBase* main = grid->CurrPlantBase();
    if (pvp && main) {
        PvPSelector* lobby = PvPSelector::Instance();
        // Applicant and planter must both be on the red list or both on the blue one. Without a
        // lobby this is false and the dig is refused.
        const bool sameSide =
            lobby &&
            ((OnList(lobby->RedTeamNames, applicant) && OnList(lobby->RedTeamNames, main->PlacePlayer)) ||
             (OnList(lobby->BlueTeamNames, applicant) && OnList(lobby->BlueTeamNames, main->PlacePlayer)));
        if (!sameSide) return false;
    }
    if (!main) return false;
    // Measured to the plant itself, which may stand off the cell's centre. A local press is under
    // 1.0 from the centre, so a plant up to 0.5 off it is still in reach.
    if (eng::Vec2::Distance(ClickedPos, main->transform()->position()) > kPlantReach) return false;
    PlantBase* target = main;
    // Picks the top layer: a carried plant first, then a protecting one if the main plant can
    // stand on water or carry others, otherwise the main plant. So a guarded plant that can do
    // neither is dug itself, not its guard.
    if (PlantBase* carried = main->CarryPlant.Get())
        target = carried;
    else if (PlantBase* guard = main->ProtectPlant.Get();
             guard && (main->CanPlaceOnWater() || main->CanCarryOtherPlant()))
        target = guard;
    // Dug plants leave quietly: no death effect, so a dug explosive does not go off.
    target->Dead({});
    return true;
}

void Shovel::PlayShovelAnimation(eng::Vec2 GridPos, int sound) {
    if (sound == 2)
        PlayUiClip(world().random().Range(0, 2) == 0 ? "shoveling_snow1" : "shoveling_snow2", GridPos);
    else
        PlayUiClip("Plant2", GridPos);
    eng::GameObject* effect = world().CreateObject("ShovelDig");
    effect->transform()->SetPosition(GridPos + eng::Vec2{0.3f, 0.4f});
    auto* sr = effect->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite(eng::Sprite{"art/hud/chooser/ShovelHand.svg", {1.0f, 1.0f}, {0.2f, 0.1f}});
    sr->SetSortingLayer(eng::kLayerDefault);
    sr->SetSortingOrder(2000);
    StartRoutine(DigEffect(effect));
}

// The angle goes from 0 to -60 in the first 0.2 seconds and up to 30 by 0.4: at 0.1 it is -30, at
// 0.3 it is -15. The Ref is tested again after each wait because the object may be destroyed
// between frames.
eng::Routine Shovel::DigEffect(eng::Ref<eng::GameObject> effect) {
    // A quick scoop: the blade digs in, lifts and is gone.
    float t = 0.0f;
    while (t < 0.4f && effect) {
        t += co_await eng::NextFrame();
        if (eng::GameObject* e = effect.Get())
            e->transform()->SetLocalRotation(t < 0.2f ? -60.0f * t / 0.2f
                                                      : -60.0f + 90.0f * (t - 0.2f) / 0.2f);
    }
    if (eng::GameObject* e = effect.Get()) world().Destroy(e);
}
