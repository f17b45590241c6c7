#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/WorldService.h"

namespace eng {

class Animator;
class ClipPlayer;

// Advances every live Animator, then every live ClipPlayer that no animator drives, by the
// frame's scaled dt (step 5), in the order they became active. Time scale 0 gives dt 0, so a
// pause stops them all. Nothing here depends on drawing: headless runs fire the same events.
class AnimSystem : public WorldService {
public:
    void Add(ClipPlayer* p);
    void Remove(ClipPlayer* p);
    void Add(Animator* a);
    void Remove(Animator* a);
    // A player's driver came or went (see ClipPlayer::driver).
    void DriverChanged(ClipPlayer* p);

    void OnAnimate(World& world, float dt) override;

private:
    template <class T>
    void AddTo(std::vector<T*>& list, T* item);
    template <class T>
    void RemoveFrom(std::vector<T*>& list, T* item);
    template <class T>
    static void Compact(std::vector<T*>& list);

    // Plain pointers (a pooled copy gets new handles but stays registered), each knowing its
    // place (animSlot_). A component removed leaves a null, swept outside the pass once enough
    // have piled up; one added during the pass waits for the next frame.
    std::vector<ClipPlayer*> players_;
    std::vector<uint8_t> skip_;  // per player: driven by an animator, or gone (read without it)
    std::vector<Animator*> animators_;
    size_t holes_ = 0;
};

}  // namespace eng
