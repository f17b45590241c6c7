/*
 * Places a cannon across two cells and runs its cycle of charging, aiming, firing and recharging.
 * SpecialPlantCheck judges the two cells and the sun, and OnInitForPlace then takes the cells over
 * and charges the extra cost. From there FrameChangeEvent drives the cycle through the sequences
 * "unarmedidel", "charge", "idel" and "shoot", with ChargeOver as the gate between them. Update
 * hands a press to HandFire, whose reticle calls ShootCannon; that stores TargetPos for
 * CreateCannon to use at the launch frame. Online, the host's fire and charged records take guests
 * through the same steps.
 */
#include "plants/CobCannon.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/TemplateRef.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "plants/CannonCob.h"
#include "plants/CobCannonTarget.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(CobCannon)

namespace {
constexpr int kNoBasePlantExtra = 50;  // the seed bank's surcharge for an upgrade without its base

// Accepts null, so empty cells and carriers without a passenger can be passed in directly.
bool IsCornpult(const PlantBase* p) { return p && p->GetPlantType() == PlantType::Cornpult; }
// The cell holds a kernel-pult: as its main plant or carried by it.
bool HasCornpult(const Grid* g) {
    const PlantBase* m = g->CurrPlantBase();
    return IsCornpult(m) || (m && IsCornpult(m->CarryPlant.Get()));
}
void PlaySound(const PlantBase& p, const AudioClipRef& clip) {
    const eng::Vec2 at = p.transform()->position();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEFAudio(clip, at.x, at.y);
}
}  // namespace

// --- placement -------------------------------------------------------------------------------

Grid* CobCannon::NextGridFor(const Grid* grid, const std::string& player) {
    const MapManager* maps = MapManager::Instance();
    if (!grid || !maps) return nullptr;
    // Without a lobby to ask, the neighbour is looked for on the right even in a versus battle.
    bool right = true;
    if (PlayerManager::IsPvP())
        if (const PvPSelector* lobby = PvPSelector::Instance()) right = lobby->IsSameTeam(player);
    return maps->GetNextGrid(grid, right);
}

// Both cells must be non-null. With kernel-pults on both the result is 0, with one missing 100 +
// 50 = 150, with both missing 200 + 50 = 250. OnInitForPlace adds up the same sums by itself, so a
// change here has to be made there too.
int CobCannon::ExtraCost(const Grid* first, const Grid* second) {
    const int without = (HasCornpult(first) ? 0 : 1) + (HasCornpult(second) ? 0 : 1);
    return without * kEmptyCellCost + (without > 0 ? kNoBasePlantExtra : 0);
}

bool CobCannon::SpecialPlantCheck(Grid* grid, int NeedSun, const std::string& Player) {
    Grid* next = NextGridFor(grid, Player);
    if (!grid || !next) return false;
    // The cannon may not reach into the other team's ground: a red player is refused when the
    // second cell is of type BlueTeam, any other player when it is RedTeam.
    if (PlayerManager::IsPvP() && next->CurrGridType != GridType::Normal) {
        const bool red = PlayerManager::IsRedName(Player);
        if (next->CurrGridType == (red ? GridType::BlueTeam : GridType::RedTeam)) return false;
    }
    const Grid* cells[2] = {grid, next};
    for (const Grid* g : cells) {
        if (g->isOccupied || g->HaveGraveStone() || g->HaveCrater()) return false;
        const PlantBase* m = g->CurrPlantBase();
        // An empty water cell cannot hold the cannon; a carrier has to be there first.
        if (g->isWaterGrid && !m) return false;
        if (!m) continue;
        if (!IsCornpult(m) && !m->CanCarryOtherPlant()) return false;
        if (m->ProtectPlant) return false;
        // A carrier may be empty or hold a kernel-pult; any other passenger blocks the placement.
        if (const PlantBase* c = m->CarryPlant.Get(); c && !IsCornpult(c)) return false;
    }
    const PlantBase* a = grid->CurrPlantBase();
    const PlantBase* b = next->CurrPlantBase();
    // Two carriers side by side must be of the same type.
    if (a && b && a->GetPlantType() != b->GetPlantType() && a->CanCarryOtherPlant() &&
        b->CanCarryOtherPlant())
        return false;
    // One cell empty: the plant on the other must fit it (a kernel-pult on land, a carrier on water).
    auto fits = [](const Grid* g, const PlantBase* m) {
        return g->isWaterGrid ? m->CanCarryOtherPlant() : IsCornpult(m);
    };
    if (!a && b && !fits(next, b)) return false;
    if (a && !b && !fits(grid, a)) return false;
    const PlayerManager* purse = PlayerManager::Instance();
    const float sun = purse ? purse->GetSunNum(true, Player) : 0.0f;
    // NeedSun and the extra cost must both be covered: for a NeedSun of 500 with one kernel-pult
    // missing, the player needs 650. Without a purse the sun counts as 0.
    return sun >= static_cast<float>(NeedSun + ExtraCost(grid, next));
}

void CobCannon::OnInitForCreate() { Clickable(false); }

void CobCannon::OnInitForPlace() {
    Grid* first = currGrid();
    nextGrid = NextGridFor(first, PlacePlayer);
    // A new cannon counts as charged, so its first "unarmedidel" runs straight on into "charge"
    // without the 35 s wait. It can be clicked only once "charge" has played.
    ChargeOver = true;
    Clickable(false);
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("unarmedidel");
    if (MapManager* maps = MapManager::Instance()) maps->PlantnoFlash(static_cast<int>(PlantType::Cornpult));
    Grid* second = nextGrid.Get();
    if (!first || !second) return;
    int cost = 0;
    for (Grid* g : {first, second}) {
        PlantBase* m = g->CurrPlantBase();
        // A cell that already points to this cannon is left as it is and adds no cost.
        if (m == this) continue;
        if (IsCornpult(m)) {
            // The old plant dies before the cell is handed over, so whatever its death does to the
            // cell's entry is overwritten by the next line.
            m->Dead({.deadRattle = true});
            g->CurrPlantBase(this);
        } else if (!m) {
            g->CurrPlantBase(this);
            cost += kEmptyCellCost;
        } else if (m->CanCarryOtherPlant()) {
            if (PlantBase* carried = m->CarryPlant.Get(); IsCornpult(carried))
                carried->Dead({.deadRattle = true});
            else if (!carried)
                cost += kEmptyCellCost;
            // With carriers on both cells each of them holds the cannon, but the transform ends up
            // under the second one, which the loop handles last.
            m->CarryPlant = this;
            transform()->SetParent(m->transform(), true);
        }
    }
    // The picture spans both cells: it stands between their centres.
    const eng::Vec2 at = transform()->position();
    // The shift is half the distance between the cells and keeps its sign: a neighbour 1.5 to the
    // left moves the cannon by -0.75.
    transform()->SetPosition({at.x + (second->Position.x - first->Position.x) * 0.5f, at.y});
    // A guest deducts nothing itself. Two kernel-pults leave cost at 0, so the surcharge of 50 is
    // skipped as well.
    if (cost > 0 && !Role::IsClient())
        if (PlayerManager* purse = PlayerManager::Instance())
            purse->AddSunNum(static_cast<float>(-(cost + kNoBasePlantExtra)), true, PlacePlayer);
}

void CobCannon::DeadEvent() {
    // The recharge must not run on, or a dead cannon would still become charged and report it.
    StopRoutine(charge_);
    Grid* second = nextGrid.Get();
    if (!second) return;
    PlantBase* m = second->CurrPlantBase();
    // The second cell is cleared only while it still refers to this cannon, so a plant that has
    // since taken the place is kept.
    if (m == this)
        second->CurrPlantBase(nullptr);
    else if (m && m->CarryPlant.Get() == this)
        m->CarryPlant = nullptr;
}

// --- charge, click, fire ----------------------------------------------------------------------

void CobCannon::Clickable(bool on) {
    // The collider is looked up on first use, because the init methods call this before the first
    // press is handled.
    if (!collider_) collider_ = gameObject()->GetComponent<eng::Collider2D>();
    if (eng::Collider2D* c = collider_.Get()) c->SetEnabled(on);
}

void CobCannon::GoSleepSpecial() { Clickable(false); }
void CobCannon::GoAwakeSpecial() {
    // A cannon still recharging stays unclickable after waking; the end of "charge" enables it
    // later.
    if (ChargeOver) Clickable(true);
}

void CobCannon::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "unarmedidel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        // "unarmedidel" repeats until ChargeOver is set, and even then plays to its last frame
        // before "charge" begins.
        if (last && ChargeOver) clip.SetSequence("charge");
    } else if (seq == "charge") {
        if (frame == kShoopFrame) PlaySound(*this, AudioConf::Get().shoop);
        if (last) {
            clip.SetSequence("idel");
            Clickable(true);
        }
    } else if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
    } else if (seq == "shoot") {
        if (frame == kLaunchSoundFrame) PlaySound(*this, AudioConf::Get().coblaunch);
        if (frame == kLaunchFrame) CreateCannon();
        if (last) {
            // The recharge is counted from the last frame of "shoot", not from the click, and
            // stopping the old routine keeps a single timer running.
            StopRoutine(charge_);
            charge_ = StartRoutine(WaitCharge());
            clip.SetSequence("unarmedidel");
        }
    }
}

void CobCannon::Update() {
    HandFire::AimOnPress(*this, collider_, [](PlantBase& p, eng::Vec2 pos) {
        static_cast<CobCannon&>(p).ShootCannon(pos, false);
    });
}

// synClient is true when the call comes from a record and false for a local click. On a guest only
// a record's call gets as far as the animation.
void CobCannon::ShootCannon(eng::Vec2 pos, bool synClient) {
    // A point off the board fires nothing: the cannon stays charged.
    if (!ChargeOver || !HandFire::OnBoard(pos)) return;
    ChargeOver = false;
    if (Role::IsClient() && !synClient) {
        // The guest asks; it fires when the host's record comes back.
        HandFire::SendFire(*this, pos);
        // The charge is given back because the host's fire record enters this same method and
        // would be dropped at the first test otherwise. The collider goes off instead, so the
        // player cannot ask twice.
        ChargeOver = true;
        Clickable(false);
        return;
    }
    if (Role::IsServer()) HandFire::SendFire(*this, pos);
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("shoot");
    Clickable(false);
    // The shell leaves only at kLaunchFrame, so the aimed point is kept until CreateCannon reads
    // it.
    TargetPos = pos;
}

void CobCannon::CreateCannon() {
    if (!currGrid()) return;
    eng::GameObject* obj = GameConf::Get().CannonCob.Instantiate();
    CannonCob* shell = obj ? obj->GetComponent<CannonCob>() : nullptr;
    if (!shell) return;
    // The shell starts above the cannon: from (4, 1) it begins at (3.9, 4).
    shell->CreateInit(transform()->position() + kShellStart, TargetPos, attackValue(), isHypno);
}

eng::Routine CobCannon::WaitCharge() {
    // A guest waits for the host's charged record.
    if (Role::IsClient()) co_return;
    co_await eng::Wait(kRecharge);
    ChargeOver = true;
    // Guests set their own ChargeOver from this record, which lets their "unarmedidel" go on to
    // "charge".
    HandFire::SendCharged(*this);
}

// --- records ----------------------------------------------------------------------------------

bool CobCannon::AcceptGuestRecord(const SynItem& syn, const std::string& player) const {
    // The host alone times the recharge; a fire counts only while this cannon is charged.
    return ChargeOver && HandFire::GuestMayFire(*this, syn, player);
}

// An uncharged cannon sends no answer here, since the record at the end of its recharge goes to
// the guests anyway.
void CobCannon::RefuseGuestRecord(const SynItem& syn, int conn) const {
    // A guest whose shot was turned down while this plant is charged may aim again.
    if (syn.SynCode[1] == HandFire::kFire && ChargeOver) SendKindRecordTo(conn, HandFire::kCharged);
}

void CobCannon::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    if (syn.SynCode[0] != 0) return;
    if (syn.SynCode[1] == HandFire::kCharged) {
        ChargeOver = true;
        // A guest whose request the host turned down stands in "idel": clickable again.
        const eng::ClipPlayer* body = clipController.Get();
        // In the other sequences the collider is left alone: after a recharge "charge" has yet to
        // play, and its last frame makes the cannon clickable.
        if (body && body->sequenceName() == "idel" && !isSleeping) Clickable(true);
    } else if (syn.SynCode[1] == HandFire::kFire) {
        ShootCannon(HandFire::FirePointFromRecord(*this, syn.Twofloat), true);
    }
}
