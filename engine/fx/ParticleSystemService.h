#pragma once
#include <cstddef>
#include <vector>

#include "engine/scene/WorldService.h"

namespace eng {

class ParticleSystem;

// Steps the World's active particle systems after LateUpdate (step 6), with scaled dt.
// Systems enabled this frame with playOnEnable start here first, so builders can fill their
// settings after adding the component.
class ParticleSystemService : public WorldService {
public:
    void Add(ParticleSystem* ps);
    void Remove(ParticleSystem* ps);
    size_t systemCount() const;
    void OnLateFrame(World& world, float dt) override;

private:
    std::vector<ParticleSystem*> systems_;  // null where one left during a step
};

}  // namespace eng
