#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

class BigGreenStar;

// The starfruit's upgrade. It fires green stars in the starfruit's pattern and in a mirrored
// second pattern, which it reaches by turning about ("idel2", "shoot2" are the turned pose): the
// probes of successive idle cycles alternate between the two patterns, and a report raises the
// flag of the pattern the reporting star was made in. When charged, and a target stands ahead in
// its lane within 4.9, it grows a big green star (its super shot) and launches it; the charge
// comes back 10 s after each super shot ends.
class Glowstarfruit : public PlantBase {
public:
    static constexpr int kProbeFrame = 5;
    static constexpr int kShootFrame = 50;
    static constexpr int kBigStarLaunchFrame = 62;
    static constexpr int kBigStarAttack = 100;
    static constexpr float kSuperShotReach = 4.9f;
    static constexpr float kRecharge = 10.0f;

    // --- data, in declared order ---------------------------------------------------------
    bool NeedShoot = false;          // a probe of the normal pattern found something
    bool NeedShootTurned = false;    // one of the turned pattern did
    bool IsTurned = false;           // the plant stands in its turned pose
    bool CanBigStar = false;         // a super shot is due
    bool HaveBigStar = false;        // the super shot is charged
    bool TurnedChange = false;       // which pattern the next stars carry
    eng::Ref<BigGreenStar> BigStar;  // the big star it holds until the launch
    eng::Ref<eng::ParticleSystem> Firefly;
    PlantType plantType() const override { return PlantType::Glowstarfruit; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForCreate() override;
    void DeadEvent() override;

    void CheckAttack();
    void CheckZombieResult(bool isTurned);
    void CreateStar(bool isCheck, bool isTurned);
    // The sideways and diagonal stars of the turned or the normal pattern.
    void CheckTurned(bool isCheck);
    void CheckNormal(bool isCheck);

    static void BindFields(eng::BehaviourBinder<Glowstarfruit>& b);

private:
    void Fire(eng::Vec2 dir, int line, bool isCheck);
    void Recharge();
};
