/*
 * Runs one shared aiming reticle and the rules for plants that are fired by hand. AimOnPress
 * checks the press and the player, then gives the reticle a callback through StartAim; the reticle
 * follows the pointer in Update until a primary press fires or a secondary press cancels. The
 * other HandFire functions carry a shot between host and guests: SendFire and SendCharged build
 * the records, GuestMayFire judges a guest's request, and FirePointFromRecord turns a received
 * point into the local view.
 */
#include "plants/CobCannonTarget.h"

#include <cmath>

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PlayerManager.h"
#include "core/TemplateRef.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Time.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"

// The reticle is created on first need and found through Instance afterwards. The result may be
// null when the template yields no such object, so callers must test it.
CobCannonTarget* CobCannonTarget::Get() {
    if (CobCannonTarget* t = Instance()) return t;
    eng::GameObject* obj = TemplateRef("CobCannonTarget").Instantiate();
    return obj ? obj->GetComponent<CobCannonTarget>() : nullptr;
}

// Unlike Get, this creates no reticle merely to stop it.
void CobCannonTarget::StopAny() {
    if (CobCannonTarget* t = Instance()) t->StopAim();
}

void CobCannonTarget::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<CobCannonTarget>("CobCannonTarget")
        .Field("sprite", &CobCannonTarget::sprite)
        .Field("pick", &CobCannonTarget::pick);
}

void CobCannonTarget::Start() {
    // AimOnPress can create the reticle and start aiming in one call, before Start has run; the
    // test keeps that aim from being cancelled.
    if (!isUsing) StopAim();
}

// A new aim replaces a running one: plant and callback are simply overwritten, and the earlier
// callback is never called.
void CobCannonTarget::StartAim(PlantBase* cobCannon, std::function<void(eng::Vec2)> ShootAction) {
    shootAction = std::move(ShootAction);
    plant = cobCannon;
    isUsing = true;
    aimFrame_ = eng::Time::frameCount();
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetEnabled(true);
    if (eng::Input* input = eng::Input::Instance()) transform()->SetPosition(input->pointerWorldPosition());
}

void CobCannonTarget::StopAim() {
    plant = nullptr;
    isUsing = false;
    shootAction = nullptr;
    if (eng::SpriteRenderer* s = sprite.Get()) s->SetEnabled(false);
    transform()->SetPosition(kParked);
    transform()->SetZ(0.0f);
}

void CobCannonTarget::Update() {
    if (!isUsing) return;
    PlantBase* p = plant.Get();
    // Aiming ends with the plant, so a cannon destroyed in the meantime leaves no reticle behind.
    if (!p || p->Hp() <= 0.0f || p->isDead()) {
        StopAim();
        return;
    }
    eng::Input* input = eng::Input::Instance();
    if (!input) return;
    transform()->SetPosition(input->pointerWorldPosition());
    transform()->SetZ(0.0f);
    // The press that opened the aim still reads as down in this frame. Without this test the plant
    // would fire at once, at the spot where it was clicked.
    if (eng::Time::frameCount() == aimFrame_) return;
    const eng::Collider2D* col = pick.Get();
    // Without a pick collider, every pointer position counts as a target.
    const bool over = !col || col->OverlapPoint(input->pointerWorldPosition());
    if (!over || MyTool::IsPointerOverUi()) return;
    if (input->GetButtonDown(eng::PointerButton::Primary)) {
        const eng::Vec2 at = transform()->position();
        // Position and callback are copied first because StopAim parks the reticle and clears
        // shootAction. Stopping before the call also leaves the reticle free should the callback
        // start a new aim.
        std::function<void(eng::Vec2)> fire = shootAction;
        StopAim();
        if (fire) fire(at);
    } else if (input->GetButtonDown(eng::PointerButton::Secondary)) {
        // Cancelling calls nothing, so the plant keeps its charge and can be clicked again.
        StopAim();
    }
}

// --- hand-fired plants ------------------------------------------------------------------------

namespace HandFire {

bool PressedOn(const eng::Collider2D* collider) {
    eng::Input* input = eng::Input::Instance();
    // A disabled collider takes no press, which is how a plant such as the cannon switches its
    // clicks off.
    if (!collider || !collider->enabled() || !input) return false;
    if (!input->GetButtonDown(eng::PointerButton::Primary)) return false;
    if (!collider->OverlapPoint(input->pointerWorldPosition())) return false;
    return !MyTool::IsPointerOverUi();
}

namespace {
// Local clicks and guests' requests both end in this test, so the two follow the same conditions.
bool CanAct(const PlantBase& plant) {
    const LVManager* lvm = LVManager::Instance();
    return plant.currGrid() && !plant.isSleeping && !plant.isDead() && lvm && lvm->GameIsStart();
}
}  // namespace

bool LocalMayClick(const PlantBase& plant) {
    if (GameHooks::Ask(&GameHooks::localIsSpectator, false)) return false;
    if (PlayerManager::IsPvP()) {
        const PvPSelector* lobby = PvPSelector::Instance();
        if (lobby && !lobby->IsSameTeam(plant.PlacePlayer)) return false;
    }
    return CanAct(plant);
}

void AimOnPress(PlantBase& plant, eng::Ref<eng::Collider2D>& collider,
                void (*fire)(PlantBase& plant, eng::Vec2 pos)) {
    // The collider is passed by reference, so the plant keeps what is found here and the lookup is
    // not repeated on later frames.
    if (!collider) collider = plant.gameObject()->GetComponent<eng::Collider2D>();
    if (!PressedOn(collider.Get()) || !LocalMayClick(plant)) return;
    if (CobCannonTarget* reticle = CobCannonTarget::Get()) {
        // The callback may run many frames after the press. It holds a reference that is tested
        // again instead of a bare pointer, because the plant may be gone by then.
        eng::Ref<PlantBase> self = &plant;
        reticle->StartAim(&plant, [self, fire](eng::Vec2 pos) {
            if (PlantBase* p = self.Get()) fire(*p, pos);
        });
    }
}

// Outside a versus battle any named player who is not a spectator may fire. In one it must be the
// owner or a teammate, and without a lobby only the owner passes.
bool GuestMayFire(const PlantBase& plant, const SynItem& syn, const std::string& player) {
    if (syn.SynCode[1] != kFire || player.empty()) return false;
    // A spectator only watches.
    if (const SocketServer* server = SocketServer::Instance(); server && server->IsSpectator(player))
        return false;
    // The point comes from another machine, so infinite and NaN values are turned away before it
    // is used to look up a map.
    if (!std::isfinite(syn.Twofloat.x) || !std::isfinite(syn.Twofloat.y)) return false;
    if (!OnBoard(FirePointFromRecord(plant, syn.Twofloat))) return false;  // a shot at nothing
    if (PlayerManager::IsPvP()) {
        const PvPSelector* lobby = PvPSelector::Instance();
        if (player != plant.PlacePlayer && !(lobby && lobby->IsSameTeam(player, plant.PlacePlayer)))
            return false;
    }
    return CanAct(plant);
}

bool OnBoard(eng::Vec2 pos) {
    const MapManager* maps = MapManager::Instance();
    return maps && maps->GetCurrMap(pos);
}

namespace {
SynItem Record(const PlantBase& plant, eng::Vec2 pos, int code) {
    SynItem syn;
    syn.OnlineId = plant.OnlineId;
    syn.Type = 1;
    syn.Twofloat = pos;
    // The leading 0 is what OnlineSynPlant of the plant looks for before it reads the code in the
    // second entry.
    syn.SynCode = {0, code, 0, 0};
    return syn;
}
}  // namespace

// The same record is a request when a guest sends it and an order when the host does; offline
// nothing is sent. The point is given as the sender sees it, and the receiver converts it.
void SendFire(const PlantBase& plant, eng::Vec2 pos) {
    if (Role::IsClient()) {
        if (SocketClient* client = SocketClient::Instance()) client->SendSynBag(Record(plant, pos, kFire));
    } else if (Role::IsServer()) {
        if (SocketServer* server = SocketServer::Instance()) server->SendSynBag(Record(plant, pos, kFire));
    }
}

void SendCharged(const PlantBase& plant) {
    if (!Role::IsServer()) return;
    if (SocketServer* server = SocketServer::Instance()) server->SendSynBag(Record(plant, {}, kCharged));
}

// Opposing teams see the board mirrored in a versus battle, so a point from the other side has its
// x reversed: (3, 1) becomes (-3, 1). A guest compares its team with the host's, as the host sent
// the record; the host compares its own with that of the plant's owner.
eng::Vec2 FirePointFromRecord(const PlantBase& plant, eng::Vec2 pos) {
    if (!PlayerManager::IsPvP()) return pos;
    const PvPSelector* lobby = PvPSelector::Instance();
    if (!lobby) return pos;
    bool mirror = false;
    if (Role::IsClient()) {
        const GameManager* gm = GameManager::Instance();
        mirror = gm && !lobby->IsSameTeam(gm->HostName);
    } else {
        mirror = !lobby->IsSameTeam(plant.PlacePlayer);
    }
    return mirror ? MyTool::ReverseX(pos) : pos;
}

}  // namespace HandFire
