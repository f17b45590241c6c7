#pragma once
#include "plants/PlantBase.h"

namespace eng {
template <class T>
class BehaviourBinder;
}

// The squash watches its lane; when a zombie or an enemy plant comes within 2.4 in x on either
// side it turns to it, leaves its cell (which may be planted again at once), leaps above the
// target and drops on it, dealing 1800 to whatever stands within 1 in x of where it lands. The
// host (or the offline game) picks the target; a guest leaps when the host's attack record
// arrives, aiming from its own view.
class Squash : public PlantBase {
public:
    static constexpr float kReach = 2.4f;    // |dx| to a target it jumps at
    static constexpr float kCrush = 1.0f;    // |dx| of what the landing hits
    static constexpr float kRise = 2.0f;     // how far above the target it climbs
    static constexpr float kAim = 2.1f;      // the aim point above the target
    static constexpr float kFlyStep = 0.4f;  // per physics step, not scaled by time
    static constexpr int kRiseFrame = 54;    // of "jumpup"

    eng::Vec2 direction{};  // unit direction of the leap
    eng::Ref<eng::GameObject> Target;
    bool isAttack = false;  // committed to a leap
    int LineNum = 0;        // its lane, where it lands
    eng::Sprite eyeBrow;    // the brow face layer ("_SpecialTex")

    PlantType plantType() const override { return PlantType::Squash; }
    void OnlineSynPlant(const SynItem& syn) override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAll() override;
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;
    // A squash placed next to a zombie strikes at once (host or offline).
    void PlaceOverEvent() override;

    // Picks a target in reach and commits to it.
    void Attack();
    // Commits: aims, leaves the cell, tells the guests.
    void Emmm();
    // The rise starts ("jumpup" holds its last frame).
    void FlytoHigh();
    // The blink with the brow layer taken off for its length.
    void OwnerCloseEyes();

    static void BindFields(eng::BehaviourBinder<Squash>& b);

private:
    eng::Routine DoFly();
    eng::Routine DoDown();
    eng::Routine CloseEyes();
    void Aim();
    void Land();

    eng::Vec2 targetPos_{};  // the target where it was last seen
    eng::Ref<Grid> homeCell_;
};
