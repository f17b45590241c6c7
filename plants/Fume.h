#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class ClipPlayer;
class World;
}  // namespace eng

// The fume-shroom's fume picture (template "ShroomFumeParticle"): a cloud clip played once on
// the root. The plant takes it from the pool and places it; its clip's last frame hands it back.
// It is only a picture: the fume-shroom deals the damage itself.
class Fume : public eng::Behaviour {
public:
    eng::Ref<eng::ClipPlayer> clip;  // the cloud, played from its first frame at every use

    // Places the effect at pos (z 0).
    void Init(eng::Vec2 pos);
    // Parks the effect in the pool under ShroomFumeParticle.
    void Dead();

    static void RegisterClass(eng::World& world);

protected:
    void OnEnable() override;

private:
    uint32_t listener_ = 0;
};
