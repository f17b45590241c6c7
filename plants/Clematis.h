#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

namespace eng {
class Collider2D;
}

// Stores the lightning that strikes it: the first strike gives one charge, the second a second,
// a third kills it. Fully charged it can be clicked for 50 sun; at the next idle frame 45 or 0
// it throws an energy ball down its lane that pierces every zombie for 900 and hurts each enemy
// plant it passes. The host decides the charges and tells the guests; a guest's click goes to
// the host, which takes it only from a player who may make it (see AcceptGuestRecord).
class Clematis : public PlantBase {
public:
    static constexpr int kCost = 50;
    static constexpr int kBallDamage = 900;
    static constexpr int kThrowFrame = 54;
    static constexpr int kFullCharge = 2;

    // Its own record codes (SynCode[0] = 0), in SynCode[1].
    static constexpr int kClickCode = 0;
    static constexpr int kFirstChargeCode = 1;  // SynCode[2]: 0 OneBlue2, 1 OneBlue1
    static constexpr int kSecondChargeCode = 2;

    // --- data, in declared order ---------------------------------------------------------
    eng::Ref<eng::Light2D> light2d;           // glow while charged
    eng::Ref<eng::ParticleSystem> Particle;   // sparks while charged
    eng::Sprite OneBlue1, OneBlue2, TwoBlue;  // the charge looks, through "_SpecialTex"
    eng::Ref<eng::SpriteRenderer> SunRender;  // the sun shown when the click is paid
    bool Clicked = false;                     // a paid click waits for the next shooting chance
    int EnergyNum = 0;                        // charges: 0, 1 or 2
    eng::Vec2 creatBulletOffsetPos{0.6f, 0.2f};
    eng::Ref<eng::Collider2D> clickCollider;  // what the pointer must be over

    PlantType plantType() const override { return PlantType::Clematis; }
    void OnInitForAll() override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnlineSynPlant(const SynItem& syn) override;
    bool AcceptGuestRecord(const SynItem& syn, const std::string& player) const override;
    void RefuseGuestRecord(const SynItem& syn, int conn) const override;

    // A lightning strike on it (the host or offline decides; nothing on a guest).
    void StruckThis();
    // The local player's click, with the tests of a hand-fired plant; true when it was paid (on
    // a guest: when it was asked for; it counts once the host's click record comes back).
    bool TryClick();
    // A guest's click is with the host (cleared by the host's next record of this plant).
    bool Asked() const { return asked_; }
    void CreateBall();
    eng::Routine SunAnim();

    // Awake, on a cell, fully charged, no click pending and the battle running.
    bool CanAct() const;

    static void BindFields(eng::BehaviourBinder<Clematis>& b);

protected:
    void Update() override;

private:
    void ShowCharge(const eng::Sprite* look, bool glow);
    void StartSunAnim();
    eng::RoutineHandle sunAnim_;
    bool asked_ = false;
};
