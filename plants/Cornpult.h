#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PultBase.h"

// Lobs kernels (20) and, one target check in five, a pat of butter (its attackValue) that glues
// the zombie it lands on. The butter shows in the basket ("_SpecialTex") once loaded; it is spent
// by the next shot, or lost at a check that finds no target. Only the host (or an offline game)
// rolls: the host tells the guests of a loaded butter at every check while it stays loaded.
// The base plant of the cob cannon. Its clip rates are set directly.
class Cornpult : public PultBase {
public:
    static constexpr int kFireFrame = 51;
    static constexpr float kShootRate = 2.0f;
    static constexpr int kKernelDamage = 20;

    eng::Sprite butter;  // the butter picture shown in the basket (template field)

    PlantType plantType() const override { return PlantType::Cornpult; }
    void OnInitForAll() override;
    void OnlineSynPlant(const SynItem& syn) override;

    // Throws a butter when one is loaded (and empties the basket), else a kernel.
    void CreateBullet();
    bool HasButter() const { return loaded_; }

    static void BindFields(eng::BehaviourBinder<Cornpult>& b) { b.Field("butter", &Cornpult::butter); }

protected:
    int FireFrame() const override { return kFireFrame; }
    float ShootRate() const override { return kShootRate; }
    bool DirectRate() const override { return true; }
    // Loads a butter one time in five (the host), or loses it without a target.
    void OnCheck(bool haveTarget) override;
    void Fire() override { CreateBullet(); }

private:
    void LoadButter(bool loaded);
    bool loaded_ = false;
};
