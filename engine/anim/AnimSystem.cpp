/*
 * Keeps the registered animators and clip players and advances them once a frame: animators first,
 * since they move the players they drive, then the players without a driver. A component holds its
 * own index in animSlot_, -1 meaning unregistered, so removal needs no search and only leaves a
 * null. OnAnimate closes those holes before its loops start, while no index is in use.
 */
#include "engine/anim/AnimSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"

namespace eng {

template <class T>
void AnimSystem::AddTo(std::vector<T*>& list, T* item) {
    if (item->animSlot_ >= 0) return;
    item->animSlot_ = static_cast<int>(list.size());
    list.push_back(item);
}

template <class T>
void AnimSystem::RemoveFrom(std::vector<T*>& list, T* item) {
    if (item->animSlot_ < 0) return;
    list[static_cast<size_t>(item->animSlot_)] = nullptr;
    item->animSlot_ = -1;
    ++holes_;
}

template <class T>
void AnimSystem::Compact(std::vector<T*>& list) {
    size_t out = 0;
    for (T* item : list) {
        if (!item) continue;
        item->animSlot_ = static_cast<int>(out);
        list[out++] = item;
    }
    list.resize(out);
}

void AnimSystem::Add(ClipPlayer* p) {
    // AddTo makes the same test, but a repeated Add must stop here or skip_ would grow without
    // players_ and the two would no longer line up.
    if (p->animSlot_ >= 0) return;
    AddTo(players_, p);
    skip_.push_back(p->driver_ != nullptr);
}

void AnimSystem::Remove(ClipPlayer* p) {
    if (p->animSlot_ < 0) return;
    // Must come before RemoveFrom, which resets animSlot_ to -1.
    skip_[static_cast<size_t>(p->animSlot_)] = 1;
    RemoveFrom(players_, p);
}

void AnimSystem::DriverChanged(ClipPlayer* p) {
    if (p->animSlot_ >= 0) skip_[static_cast<size_t>(p->animSlot_)] = p->driver_ != nullptr;
}
void AnimSystem::Add(Animator* a) { AddTo(animators_, a); }
void AnimSystem::Remove(Animator* a) { RemoveFrom(animators_, a); }

namespace {
// How far ahead the pass asks for the animators and players it will soon advance: each is a
// heap object of its own.
constexpr size_t kAhead = 8;
}  // namespace

void AnimSystem::OnAnimate(World&, float dt) {
    // Holes close once they are a good part of the lists, never inside the pass.
    if (holes_ > 32 && holes_ * 4 > animators_.size() + players_.size()) {
        // With 160 entries in both lists together, 40 holes stay (40 * 4 is not above 160) and 41
        // are swept.
        Compact(animators_);
        Compact(players_);
        skip_.resize(players_.size());
        for (size_t i = 0; i < players_.size(); ++i) skip_[i] = players_[i]->driver_ != nullptr;
        holes_ = 0;
    }
    if (!(dt > 0.0f)) return;
    // The count is fixed here and entries are read by index, because an Add during the pass may
    // reallocate the vector.
    const size_t animators = animators_.size();
    for (size_t i = 0; i < animators; ++i) {
        if (i + 2 * kAhead < animators) __builtin_prefetch(animators_[i + 2 * kAhead]);
        if (i + kAhead < animators)
            if (const Animator* next = animators_[i + kAhead]) __builtin_prefetch(next->player_);
        if (Animator* a = animators_[i]; a && a->isActiveAndEnabled()) a->Advance(dt);
    }
    const size_t players = players_.size();
    for (size_t i = 0; i < players; ++i) {
        if (i + kAhead < players && !skip_[i + kAhead]) __builtin_prefetch(players_[i + kAhead]);
        if (skip_[i]) continue;  // driven players are advanced by their animators
        if (ClipPlayer* p = players_[i]; p && !p->driver() && p->isActiveAndEnabled()) p->Advance(dt);
    }
}

}  // namespace eng
