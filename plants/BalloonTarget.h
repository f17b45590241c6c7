#pragma once

// What the spike shooters ask of a zombie that floats on a balloon: the balloon kind implements
// it beside ZombieBase; a zombie without it is no balloon zombie. While it floats its body
// collider is off, so the cactus aims its high thorns at it by x and the cattail's spikes take
// it as a target all the same.
class BalloonTarget {
public:
    virtual ~BalloonTarget() = default;
    // Still up on its balloon (any damage while it floats pops the balloon).
    virtual bool IsFly() const = 0;
};
