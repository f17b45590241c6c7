/*
 * Keeps the lists of registered animators and clip players and advances both in OnAnimate. While
 * that pass runs, Remove blanks an entry instead of erasing it, so the indexes of the running
 * loops stay right, and the blanks are swept after both loops.
 */
#include "engine/anim/AnimSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"

namespace eng {

namespace {
template <class T>
void AddTo(std::vector<T*>& list, T* p) {
    if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}
// Returns true only when it left a null behind, which the callers collect in holes_.
template <class T>
bool RemoveFrom(std::vector<T*>& list, T* p, bool passing) {
    auto it = std::find(list.begin(), list.end(), p);
    if (it == list.end()) return false;
    if (passing)
        *it = nullptr;
    else
        list.erase(it);
    return passing;
}
}  // namespace

void AnimSystem::Add(ClipPlayer* p) { AddTo(players_, p); }
void AnimSystem::Remove(ClipPlayer* p) { holes_ |= RemoveFrom(players_, p, passing_); }
void AnimSystem::Add(Animator* a) { AddTo(animators_, a); }
void AnimSystem::Remove(Animator* a) { holes_ |= RemoveFrom(animators_, a, passing_); }

void AnimSystem::OnAnimate(World&, float dt) {
    // The negated test also turns away a NaN dt.
    if (!(dt > 0.0f)) return;
    passing_ = true;
    const size_t animators = animators_.size();
    // Indexes, not iterators: an Add from inside Advance may reallocate the vector.
    for (size_t i = 0; i < animators; ++i)
        if (Animator* a = animators_[i]; a && a->isActiveAndEnabled()) a->Advance(dt);
    const size_t players = players_.size();
    for (size_t i = 0; i < players; ++i)
        if (ClipPlayer* p = players_[i]; p && !p->driver() && p->isActiveAndEnabled()) p->Advance(dt);
    passing_ = false;
    if (holes_) {
        std::erase(animators_, nullptr);
        std::erase(players_, nullptr);
        holes_ = false;
    }
}

}  // namespace eng
