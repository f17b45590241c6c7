#pragma once
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/BulletBase.h"

class PlantBase;
class ZombieBase;

// The starfruit's star (template "Star"). It flies from the plant's feet in one of the five
// directions of the plant's pattern, any lane (-1) for the vertical and diagonal stars. A probe
// (isCheck) is invisible and without light: it hurts nothing and only reports every target it
// meets to the plant that fired it, which then fires real stars. A real star reports too, then
// hurts its first target and bursts. A star is spent when no yard lies under it.
class Star : public BulletBase {
public:
    static constexpr float kSpeed = 6.0f;
    static constexpr float kSpinPerFrame = 3.0f;
    // A plant of the other side nearer than this to the star's point is hit.
    static constexpr float kPlantReach = 0.46f;

    // --- data, in declared order ---------------------------------------------------------
    eng::Ref<eng::Light2D> light2;
    eng::Ref<PlantBase> Starfruit;         // the plant that fired it and gets its reports
    bool isCheck = false;                  // a probe
    eng::Ref<eng::SpriteRenderer> sprite;  // the star's picture (turned while it flies)

    void Init(int attackValue, eng::Vec2 pos, int currLine, eng::Vec2 dirc, PlantBase* starfruit,
              bool isCheck, bool isHyp);
    void HitEff();

    void SetSortingOrder(int sorting) override;
    void DestoryBullet() override;
    void UpdateThis() override;
    void TriggerEnter(eng::Collider2D* collision) override;

    static void RegisterClass(eng::World& world);

protected:
    // Tells the plant that fired it of a target (both kinds of star).
    virtual void Report();
    // After a real star hurt a zombie. Base: nothing.
    virtual void AfterZombieHurt(ZombieBase* zombie) { (void)zombie; }
    // The template it goes back to.
    virtual const TemplateRef& PoolKey() const;
    // The plant of the other side this star reaches now: the cell of its lane (or, for -1, of any
    // lane) nearest to it, whose main plant stands within kPlantReach; skip is a cell to pass over.
    PlantBase* StarPlantHit(eng::Ref<Grid>* cellOut = nullptr) const;
    void FindParts();
};
