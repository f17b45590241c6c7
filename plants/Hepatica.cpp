/*
 * The current clip's name serves as the plant's charge state: "nochargeidel" leads to "charge",
 * then "idel", then "shoot", and back. FrameChangeEvent moves it along on last frames, except that
 * Shoot starts "shoot". ChargeOver lets the uncharged loop end, and the collider is switched on
 * only in "idel", so a press can start the aim only there. On a guest, asked_ marks the time
 * between sending a shot and the host's answer.
 */
#include "plants/Hepatica.h"

#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/TemplateRef.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "net/NetRecords.h"
#include "plants/CannonCob.h"
#include "plants/CobCannonTarget.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Hepatica)

void Hepatica::Clickable(bool on) {
    if (!collider_) collider_ = gameObject()->GetComponent<eng::Collider2D>();
    if (eng::Collider2D* c = collider_.Get()) c->SetEnabled(on);
}

bool Hepatica::Armed() const {
    const eng::ClipPlayer* body = clipController.Get();
    return body && body->sequenceName() == "idel" && !asked_;
}

void Hepatica::OnInitForCreate() { Clickable(false); }

// ChargeOver starts true, so the first charge follows one pass of "nochargeidel" without the
// recharge wait.
void Hepatica::OnInitForPlace() {
    canFrozen = false;
    canIce = false;
    ChargeOver = true;
    asked_ = false;
    Clickable(false);
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("nochargeidel");
}

void Hepatica::GoSleepSpecial() { Clickable(false); }
void Hepatica::GoAwakeSpecial() {
    if (Armed()) Clickable(true);
}

void Hepatica::DeadEvent() { StopRoutine(charge_); }

void Hepatica::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "nochargeidel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        // Tested on the last frame only, so a charge that comes due in mid-loop waits for the pass
        // to finish. Clearing the flag makes each charge count once.
        if (last && ChargeOver) {
            ChargeOver = false;
            clip.SetSequence("charge");
        }
    } else if (seq == "charge") {
        if (last) {
            clip.SetSequence("idel");
            Clickable(!isSleeping);
        }
    } else if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
    } else if (seq == "shoot") {
        if (frame == kLaunchFrame) CreateIcecone();
        if (last) {
            // Stopping the old timer first leaves at most one recharge running.
            StopRoutine(charge_);
            charge_ = StartRoutine(WaitCharge());
            clip.SetSequence("nochargeidel");
        }
    }
}

void Hepatica::Update() {
    HandFire::AimOnPress(*this, collider_,
                         [](PlantBase& p, eng::Vec2 pos) { static_cast<Hepatica&>(p).Shoot(pos, false); });
}

void Hepatica::Shoot(eng::Vec2 pos, bool synClient) {
    if (!HandFire::OnBoard(pos)) return;
    // A guest's own click changes no clip: it sends the point, and asked_ makes Armed false, which
    // blocks a second request until a record answers.
    if (Role::IsClient() && !synClient) {
        if (!Armed()) return;
        HandFire::SendFire(*this, pos);
        asked_ = true;
        Clickable(false);
        return;
    }
    // A replayed record skips this test, because a guest that asked is not Armed when the host's
    // shot arrives.
    if (!synClient && !Armed()) return;
    asked_ = false;
    if (Role::IsServer()) HandFire::SendFire(*this, pos);
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("shoot");
    Clickable(false);
    // Kept until frame 52 of "shoot", when CreateIcecone reads it as the shell's target.
    TargetPos = pos;
}

void Hepatica::CreateIcecone() {
    eng::GameObject* obj = GameConf::Get().CannonCob.Instantiate();
    CannonCob* shell = obj ? obj->GetComponent<CannonCob>() : nullptr;
    if (!shell) return;
    shell->CreateInit(transform()->position() + kShellStart, TargetPos, attackValue(), isHypno);
}

eng::Routine Hepatica::WaitCharge() {
    // A guest waits for the host's charged record.
    if (Role::IsClient()) co_return;
    co_await eng::Wait(kRecharge);
    ChargeOver = true;
    HandFire::SendCharged(*this);
}

bool Hepatica::AcceptGuestRecord(const SynItem& syn, const std::string& player) const {
    return Armed() && HandFire::GuestMayFire(*this, syn, player);
}

// The charged record clears asked_ on the guest, which otherwise would stay unarmed in "idel".
void Hepatica::RefuseGuestRecord(const SynItem& syn, int conn) const {
    // A guest whose shot was turned down while this plant is charged may aim again.
    if (syn.SynCode[1] == HandFire::kFire && Armed()) SendKindRecordTo(conn, HandFire::kCharged);
}

void Hepatica::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    if (syn.SynCode[0] != 0) return;
    if (syn.SynCode[1] == HandFire::kCharged) {
        ChargeOver = true;
        // A request the host turned down leaves the guest's plant in "idel": clickable again.
        if (asked_) {
            asked_ = false;
            if (!isSleeping) Clickable(true);
        }
    } else if (syn.SynCode[1] == HandFire::kFire) {
        Shoot(HandFire::FirePointFromRecord(*this, syn.Twofloat), true);
    }
}
