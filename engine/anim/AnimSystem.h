#pragma once
#include <vector>

#include "engine/base/Object.h"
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
    size_t playerCount() const { return players_.size(); }
    size_t animatorCount() const { return animators_.size(); }

    void OnAnimate(World& world, float dt) override;

private:
    template <class T>
    struct Entry {
        T* ptr;
        Ref<T> ref;  // reads empty if the component goes away during the pass
    };
    std::vector<Entry<ClipPlayer>> players_;
    std::vector<Entry<Animator>> animators_;
    std::vector<Ref<ClipPlayer>> playerPass_;
    std::vector<Ref<Animator>> animatorPass_;
};

}  // namespace eng
