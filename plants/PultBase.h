#pragma once
#include "plants/BulletPult.h"
#include "plants/PlantBase.h"

// The base of the catapult plants (cabbage-, kernel-, melon- and winter melon-pult). It runs the
// body clip's frame handler every pult shares: "idel" blinks at closeEyeFrame and looks for a
// target at its last frame (and at CheckFrame); a target switches to "shoot", which throws at
// FireFrame and goes back to "idel" at its last frame. A kind supplies its frames, its shooting
// rate and its throw, and overrides only the hooks it needs.
//
// Rates: by default the clip rate is the plant's BaseAnimSpeed (rate x speedRate through
// ResetAnimationSpeed). A kind with DirectRate sets the body's play rate itself and keeps
// baseAnimSpeed as it is; a speed change (chill, ice) re-applies that rate.
class PultBase : public PlantBase {
public:
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    // "idel" at rate 1.
    void OnInitForPlace() override;
    void OnInitForAlmanac() override { OnInitForPlace(); }
    void ResetAnimSpeedEvent() override;

    // Decides between "shoot" and "idel" (nothing while asleep or off a cell).
    void CheckAttack();

protected:
    // --- hooks, called from the frame handler ---------------------------------------------
    // The frame of "shoot" at which the shot leaves.
    virtual int FireFrame() const = 0;
    // A frame of "idel" at which the target is looked for besides its last one. Base: none.
    virtual int CheckFrame() const { return -1; }
    // The clip rate while "shoot" plays ("idel" plays at 1).
    virtual float ShootRate() const = 0;
    // True: rates go to the body's play rate directly, not through BaseAnimSpeed. Base: false.
    virtual bool DirectRate() const { return false; }
    // At every check of a plant that is awake on a cell, before the clip switches, with whether
    // a target was found. Base: nothing.
    virtual void OnCheck(bool haveTarget) { (void)haveTarget; }
    // At FireFrame of "shoot": throws one shot (the kind's named firing operation).
    virtual void Fire() = 0;

    // --- for the kinds' Fire ---------------------------------------------------------------
    // On a cell: plays the throw sound and returns the target the shot goes to (empty when
    // there is none at this moment). Off a cell: nothing, an empty target.
    PultTarget Aim();

private:
    void SetRate(float rate);
    // The body's play rate rate_ x speedRate (0 in ice); baseAnimSpeed keeps its value.
    void ApplyDirectRate();
    // Switches the body clip to `seq` unless it already plays it.
    void PlaySequence(const char* seq);
    float rate_ = 1.0f;  // the rate of the clip playing, before speedRate
};
