#pragma once
#include <cstdint>
#include <vector>

#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}

// The end of a small pooled effect: it sits on the root of a particle-system template (found as
// Ps at the first use) and, when the particle system has stopped, hands its object back to the
// pool under its template (PoolKey) or destroys it. A user takes a copy from the pool and places
// it; the template's particle system plays on activation. Nothing resets itself on reuse.
class PoolParticle : public eng::Behaviour {
public:
    eng::Ref<eng::ParticleSystem> Ps;

    // The template the copy goes back under; null: the copy is destroyed instead.
    virtual const TemplateRef* PoolKey() const = 0;
    // Once per copy at its first frame. Base: nothing.
    virtual void OnFirstFrame() {}
    // When the particle system has stopped. Base: back to the pool (or destroyed).
    virtual void OnPsStopped() { Release(); }
    // Whether the stop is reported at all. Base: yes.
    virtual bool ReportsStop() const { return true; }

    static void RegisterClasses(eng::World& world);

protected:
    void Start() override;
    void OnEnable() override;
    void Release();
    void FindPs();
    void Listen();

private:
    uint32_t stopListener_ = 0;
    bool listening_ = false;
};

// The splats of the pea, snow pea and star hits: a sprite of `splats` shown in `splat`, drawn
// anew at each stop for the next use.
class SplatParticle : public PoolParticle {
public:
    eng::Ref<eng::SpriteRenderer> splat;
    std::vector<eng::Sprite> splats;

    void OnFirstFrame() override { ShowRandomSplat(); }
    void OnPsStopped() override {
        ShowRandomSplat();
        Release();
    }
    void ShowRandomSplat();
};

class PeaParticle : public SplatParticle {
public:
    const TemplateRef* PoolKey() const override;
};
class SnowpeaParticle : public SplatParticle {
public:
    const TemplateRef* PoolKey() const override;
};
class StarParticle : public SplatParticle {
public:
    const TemplateRef* PoolKey() const override;
};

// Plain effects that only go back to their pool once played.
class MelonParticle : public PoolParticle {
public:
    const TemplateRef* PoolKey() const override;
};
class WintermelonParticle : public PoolParticle {
public:
    const TemplateRef* PoolKey() const override;
};
class PuffPaticle : public PoolParticle {
public:
    const TemplateRef* PoolKey() const override;
};
class FumeParticle : public PoolParticle {
public:
    const TemplateRef* PoolKey() const override;
};
class NutParticle : public PoolParticle {
public:
    const TemplateRef* PoolKey() const override;
};
// The cob shell's blast of popped kernels.
class PopcornParticle : public PoolParticle {
public:
    const TemplateRef* PoolKey() const override;
};
// Sits on a child of its template and hands back its parent object.
class ShrromCircleParticle : public PoolParticle {
public:
    const TemplateRef* PoolKey() const override;
    void OnPsStopped() override;
};
