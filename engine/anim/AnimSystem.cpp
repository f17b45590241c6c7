#include "engine/anim/AnimSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"

namespace eng {

namespace {
template <class V, class T>
void AddEntry(V& list, T* p) {
    if (std::none_of(list.begin(), list.end(), [p](const auto& e) { return e.ptr == p; })) list.push_back({p, Ref<T>(p)});
}
template <class V, class T>
void RemoveEntry(V& list, T* p) {
    list.erase(std::remove_if(list.begin(), list.end(), [p](const auto& e) { return e.ptr == p; }), list.end());
}
}  // namespace

void AnimSystem::Add(ClipPlayer* p) { AddEntry(players_, p); }
void AnimSystem::Remove(ClipPlayer* p) { RemoveEntry(players_, p); }
void AnimSystem::Add(Animator* a) { AddEntry(animators_, a); }
void AnimSystem::Remove(Animator* a) { RemoveEntry(animators_, a); }

void AnimSystem::OnAnimate(World&, float dt) {
    if (!(dt > 0.0f)) return;
    // Handlers may add, remove or destroy components: walk a copy, skip what went away.
    animatorPass_.clear();
    for (const auto& e : animators_) animatorPass_.push_back(e.ref);
    for (const auto& ref : animatorPass_)
        if (Animator* a = ref.Get(); a && a->isActiveAndEnabled()) a->Advance(dt);

    playerPass_.clear();
    for (const auto& e : players_) playerPass_.push_back(e.ref);
    for (const auto& ref : playerPass_) {
        ClipPlayer* p = ref.Get();
        if (p && !p->driver() && p->isActiveAndEnabled()) p->Advance(dt);
    }
}

}  // namespace eng
