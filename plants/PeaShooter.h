#pragma once
#include "core/TemplateRef.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// Shoots peas down its lane, acting on its body clip's frames: the last frame of "idel" looks
// for a target (a zombie of its lane ahead, on the yard, or else a plant of the other side
// ahead); a target switches to "shoot" at a quicker pace, whose firing frames launch the peas.
// The repeaters, the gatling, the snow shooters and the split pea derive from it and change the
// firing frames, the projectile and the target rule.
class PeaShooter : public PlantBase {
public:
    static constexpr int kShootFrame = 50;
    static constexpr float kIdleSpeed = 1.5f;
    static constexpr float kShootSpeed = 4.0f;

    eng::Vec2 creatBulletOffsetPos{0.6f, 0.2f};  // where a pea starts, for a plant facing right
    // The separately animated head, when the template has one (else the head is a part of the
    // body clip and follows it).
    eng::Ref<eng::ClipPlayer> ExtraClipController;
    eng::Ref<eng::Animator> HeadAnimator;
    PlantType plantType() const override { return PlantType::PeaShooter; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAlmanac() override;
    void OnInitForAll() override;
    void GameOverSpecial() override;
    void ResetAnimSpeedEvent() override;

    // Decides between "shoot" and "idel".
    virtual void CheckAttack();
    // Fires.
    virtual void CreatePea();
    // The head clip back to frame 0 (called by the head's animation).
    void HeadFirstFrame();

    // A target ahead in the lane: a zombie with its body on, else a plant of the other side.
    bool HaveTargetAhead(int line) const;

    // Every shooter kind binds the same fields.
    template <class K>
    static void BindFields(eng::BehaviourBinder<K>& b) {
        b.Field("creatBulletOffsetPos", &PeaShooter::creatBulletOffsetPos)
            .Field("ExtraClipController", &PeaShooter::ExtraClipController)
            .Field("HeadAnimator", &PeaShooter::HeadAnimator);
    }

protected:
    // Sets the body sequence (when it changes) and BaseAnimSpeed.
    void SetShoot(bool shoot, float idleSpeed = kIdleSpeed);
    // Sets the body's play rate directly (BaseAnimSpeed keeps its value).
    void SetRateDirect(float rate);
    // A pea of `tmpl` (a Pea or a SnowPea with the two chill levels) from offset (mirrored when
    // facing left), flying `dir`, in `line`; the plant's own projectile band, side and damage.
    eng::GameObject* LaunchPea(const TemplateRef& tmpl, eng::Vec2 offset, eng::Vec2 dir, int line,
                               int frozenLvl = 1, int aoeLvl = 0);
    // Throw or Throw2 at the plant.
    void ThrowAudio() const;
    // The lane of its cell (-1 without one).
    int Line() const;
    eng::Vec2 Forward() const { return isFacingLeft ? eng::Vec2{-1.0f, 0.0f} : eng::Vec2{1.0f, 0.0f}; }
    eng::Vec2 Offset() const { return creatBulletOffsetPos; }
    static bool IsLast(const eng::ClipPlayer& clip) { return clip.currentFrame() == clip.frameCount() - 1; }
};
