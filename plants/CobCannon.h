#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

namespace eng {
class Collider2D;
}

// A two-cell cannon fired by hand: placed over a kernel-pult and the neighbouring cell in its
// facing direction (or on empty cells and carriers, at 100 sun each plus 50), it charges, is
// clicked, aims with the scene's reticle and launches a corn shell at the aimed point
// (CannonCob: 1800 within 2.6); then it recharges for 35 s.
//
// Online the host alone fires and times the recharge: a guest's click goes to the host as a fire
// record, which the host takes only from the cannon's owner (or team) while the cannon can act;
// the host's fire and charged records make every guest play along.
class CobCannon : public PlantBase {
public:
    eng::Ref<Grid> nextGrid;  // the second cell it covers
    eng::Vec2 TargetPos{};
    bool ChargeOver = false;  // charged: a click may fire it

    static constexpr int kShoopFrame = 34;         // of "charge"
    static constexpr int kLaunchSoundFrame = 100;  // of "shoot"
    static constexpr int kLaunchFrame = 126;
    static constexpr float kRecharge = 35.0f;
    static constexpr int kEmptyCellCost = 100;
    static constexpr eng::Vec2 kShellStart{-0.1f, 3.0f};

    PlantType plantType() const override { return PlantType::CobCannon; }
    bool SpecialPlantCheck(Grid* grid, int NeedSun, const std::string& Player) override;
    void OnInitForCreate() override;
    void OnInitForPlace() override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void DeadEvent() override;
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;
    void OnlineSynPlant(const SynItem& syn) override;
    bool AcceptGuestRecord(const SynItem& syn, const std::string& player) const override;
    void RefuseGuestRecord(const SynItem& syn, int conn) const override;

    void ShootCannon(eng::Vec2 pos, bool synClient);
    void CreateCannon();
    // The neighbour in the facing direction: to the right unless, in a player-versus-player
    // battle, the placing player is on the other team than the local one.
    static Grid* NextGridFor(const Grid* grid, const std::string& player);
    // The sun a placement needs beyond the card: 100 for each cell without a kernel-pult and 50
    // once when there is one.
    static int ExtraCost(const Grid* first, const Grid* second);

protected:
    void Update() override;

private:
    eng::Routine WaitCharge();
    void Clickable(bool on);
    eng::Ref<eng::Collider2D> collider_;
    eng::RoutineHandle charge_;
};
