#pragma once

namespace eng {

class World;

// A World-owned subsystem (physics, drawing, audio, the game's pool...). Made on first use by
// World::Service<T>() and deleted with the World. The hooks run in the frame order of World::Step,
// services in the order they were made.
class WorldService {
public:
    virtual ~WorldService() = default;
    // Step 1: input events (interface first, then world colliders).
    virtual void OnInput(World&) {}
    // Step 2, once per physics step, after FixedUpdate: move bodies, fire triggers.
    virtual void OnFixedStep(World&, float /*fixedDt*/) {}
    // Step 5: advance animators and clip players (scaled dt).
    virtual void OnAnimate(World&, float /*dt*/) {}
    // Step 6, after LateUpdate: particles and anything that follows the frame's motion.
    virtual void OnLateFrame(World&, float /*dt*/) {}
    // Step 7: drawing (not in headless runs).
    virtual void OnDraw(World&) {}
};

}  // namespace eng
