#pragma once
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class ParticleSystem;
class World;
}  // namespace eng
class Iceroad;

// The ice resurfacer: drives down its lane crushing every plant it touches and lays an ice road
// behind it, faster cell by cell; chill, ice traps and butter do nothing to it, it climbs no
// ladder, and a spike weed or spike rock bursts its roller, which wrecks it.
class Glissor : public ZombieBase {
public:
    eng::Sprite cover1, cover2, cover3;
    eng::Sprite wheel, flatWheel;
    ZombiePart wheelRenderer;
    eng::Ref<eng::ParticleSystem> SmokePs;
    eng::Ref<Iceroad> iceroad;

    static constexpr float kNextReach = 0.9f, kOwnReach = 0.7f;

    // Template, hit points, cover stages and walk rate are the row's; its crush is the row's
    // bite, its starting speed the row's speed, which drops by its own speedStep at each cell
    // while above its own slowsAbove.
    bool CanUseLadder() const override { return false; }
    float DefSpeed() const override { return speedValue_; }
    void InitZombieHpState() override;
    void ZombieOnDead(bool dropItem) override;
    void CheckState() override;
    void PlaceCharred() override;
    void SpriteChangeEvent(const eng::Sprite& sprite) override;
    void CurrGridChangeEvent(Grid* lastGrid) override;
    void InWaterChangeEvent() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;
    void SpecialAnimEvent2() override;
    void FixedUpdate() override;

    bool RollerBurst() const;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<Glissor>& b);
    static void RegisterOwn(eng::World& world);  // the wreck's burst

private:
    void BindParts();
    void StartIceroad();
    void LetGoIceroad();
    void HurtPlant(Grid* grid);
    void GoDead();
    bool wrecked_ = false;
    float speedValue_ = 6.0f;
};

// A pooled burst of particles (the resurfacer's wreck, its dust cloud): plays every particle
// system of its tree once and goes back to the pool when they have all died out.
class WreckEF : public eng::Behaviour {
public:
    void Play(eng::Vec2 pos, int sortOrder);
    void LateUpdate() override;
    static void RegisterClass(eng::World& world);

private:
    bool live_ = false;
};
