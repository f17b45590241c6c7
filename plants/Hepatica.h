#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

namespace eng {
class Collider2D;
}

// A one-cell plant that fires the cob cannon's shell by hand: once charged it is clicked, aims
// with the scene's reticle and launches a CannonCob at the aimed point; then it recharges for
// 35 s. It cannot be chilled or iced once placed.
//
// Online it follows the cob cannon: a click is taken with the same tests, a guest's click goes to
// the host as a fire record, the host fires and tells every guest, and the host alone times the
// recharge and announces it, so every peer sees the same shot.
class Hepatica : public PlantBase {
public:
    eng::Vec2 TargetPos{};
    bool ChargeOver = false;  // a charge is due: the next "nochargeidel" loop leads into "charge"

    static constexpr int kLaunchFrame = 52;
    static constexpr float kRecharge = 35.0f;
    static constexpr eng::Vec2 kShellStart{-0.1f, 3.0f};

    PlantType plantType() const override { return PlantType::Hepatica; }
    void OnInitForCreate() override;
    void OnInitForPlace() override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void GoSleepSpecial() override;
    void GoAwakeSpecial() override;
    void DeadEvent() override;
    void OnlineSynPlant(const SynItem& syn) override;
    bool AcceptGuestRecord(const SynItem& syn, const std::string& player) const override;
    void RefuseGuestRecord(const SynItem& syn, int conn) const override;

    // Fires at pos (synClient: the host's record replays it on a guest).
    void Shoot(eng::Vec2 pos, bool synClient = false);
    void CreateIcecone();
    // Charged and waiting for a click ("idel").
    bool Armed() const;

protected:
    void Update() override;

private:
    eng::Routine WaitCharge();
    void Clickable(bool on);
    eng::Ref<eng::Collider2D> collider_;
    eng::RoutineHandle charge_;
    bool asked_ = false;  // a guest's request is with the host
};
