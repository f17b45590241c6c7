/*
 * Turns elapsed time into frame entries and draws the parts at the current frame. Changes of clip,
 * sequence or frame go through Jump, which moves frame_ at once and leaves the announcement
 * pending; Advance adds time, spends one unit per step and calls Enter, which tells the listeners
 * and then the driving animator. Handlers may jump, stop or swap the clip in the middle of this,
 * so the loop in Advance checks its state again on every round.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

#include "engine/anim/AnimLibrary.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
const std::string kNone;
}

void ClipPlayer::SetClip(const std::string& name) {
    if (clip_ && clip_->name() == name) return;
    SetClip(world().Service<AnimLibrary>().GetClip(name));
}

void ClipPlayer::SetClip(std::shared_ptr<const Clip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // seq_ points into the clip, so it must be replaced whenever clip_ is. It is null for a null
    // or empty clip, which makes Advance and CollectDraws return at once.
    seq_ = clip_ && !clip_->empty() ? &clip_->sequences().front() : nullptr;
    loops_ = 0;
    playing_ = true;
    Jump(0);
}

const std::string& ClipPlayer::clipName() const { return clip_ ? clip_->name() : kNone; }

void ClipPlayer::SetSequence(const std::string& name) {
    if (!clip_) return;
    if (seq_ && seq_->name == name) return;
    const ClipSequence* seq = clip_->FindSequence(name);
    if (!seq) {
        if (!clip_->empty() && warnedSequence_ != name) {
            warnedSequence_ = name;  // game code may ask every frame: say it once
            Log::Warning("clip '" + clip_->name() + "' has no sequence '" + name + "'");
        }
        return;
    }
    seq_ = seq;
    loops_ = 0;
    playing_ = true;
    Jump(0);
}

const std::string& ClipPlayer::sequenceName() const { return seq_ ? seq_->name : kNone; }

bool ClipPlayer::HasSequence(const std::string& name) const { return clip_ && clip_->FindSequence(name); }

// Leaves loops_ and playing_ alone: on a stopped player the new frame shows, but is announced only
// after playing resumes. With 8 frames, 12 becomes 7 and -1 becomes 0.
void ClipPlayer::SetCurrentFrame(int frame) {
    if (!seq_) return;
    Jump(std::clamp(frame, 0, seq_->count - 1));
}

void ClipPlayer::Restart() {
    loops_ = 0;
    playing_ = true;
    Jump(0);
}

void ClipPlayer::Jump(int frame) {
    frame_ = frame;
    announce_ = seq_ != nullptr;
    // A handler's jump keeps the time left in this advance, so big frames and high rates lose
    // nothing; a jump from outside starts the frame afresh.
    if (dispatching_ == 0) accum_ = 0.0;
}

// dispatching_ tells Jump that it was called from a handler. driver_ is read after the listeners
// ran, so a change they make to it counts.
void ClipPlayer::Enter(int frame) {
    frame_ = frame;
    ++dispatching_;
    onFrameChanged.Fire(*this);
    if (driver_) driver_->OnClipFrame(*this);
    --dispatching_;
}

// Written as !(dt > 0) so that NaN is turned away too.
void ClipPlayer::Advance(float dt) {
    if (!seq_ || !playing_ || rate_ <= 0.0f || !(dt > 0.0f)) return;
    // In frames: 0.1 s at rate 1 and 12 frames per second adds 1.2, enough to enter one frame with
    // 0.2 left over.
    accum_ += static_cast<double>(dt) * rate_ * clip_->frameRate();
    if (announce_) {
        announce_ = false;
        Enter(frame_);
    }
    while (playing_ && seq_ && accum_ >= 1.0 && isActiveAndEnabled()) {
        accum_ -= 1.0;
        // This announcement costs a unit of time, so handlers that keep jumping to each other stop
        // when the time runs out.
        if (announce_) {  // a handler jumped, and its target's own handler jumped again
            announce_ = false;
            Enter(frame_);
            continue;
        }
        int next = frame_ + 1;
        if (next >= seq_->count) {
            if (!loop_) {  // a once-played sequence rests on its last frame
                playing_ = false;
                accum_ = 0.0;
                break;
            }
            next = 0;
            // Counted before Enter, so handlers of frame 0 already see the new loop count.
            ++loops_;
        }
        Enter(next);
        // Takes no extra time: with 1.5 left after this step, the target is entered and 1.5 still
        // remains.
        if (announce_) {  // the handler jumped: the target is entered now, once
            announce_ = false;
            Enter(frame_);
        }
    }
}

// Needs a clip and a valid part index. Replacements change only the path, so size and pivot stay
// the part's own.
Sprite ClipPlayer::PartSprite(int part) const {
    const ClipPart& p = clip_->parts()[static_cast<size_t>(part)];
    Sprite s = p.sprite;
    for (const auto& [slot, index] : clip_->textureSlots()) {
        if (index != part) continue;
        if (const Sprite* tex = GetTexture(slot)) {
            s.path = tex->path;
            return s;
        }
    }
    if (!newSprite_.empty() && p.skin) {
        s.path = newSprite_.path;
        // 6 is the length of "{part}"; only its first occurrence is replaced.
        if (auto at = s.path.find("{part}"); at != std::string::npos) s.path.replace(at, 6, p.name);
    }
    return s;
}

void ClipPlayer::CollectDraws(DrawList& list, int layer, int order) const {
    if (!clip_ || !seq_) return;
    // frame_ counts within the sequence, poses along the whole timeline: first 10 and frame_ 3
    // read pose 13.
    const int frame = seq_->first + frame_;
    const int parts = static_cast<int>(clip_->parts().size());
    const DrawItem base = BaseItem(layer, order);  // one world matrix for all parts
    for (int i = 0; i < parts; ++i) {
        const PartPose& pose = clip_->Pose(i, frame);
        if (pose.alpha <= 0.0f) continue;
        DrawItem item = base;
        item.sprite = PartSprite(i);
        item.matrix = base.matrix * pose.Matrix();
        item.color.a *= pose.alpha;
        item.subIndex = i;
        list.Add(std::move(item));
    }
}

void ClipPlayer::OnEnable() {
    Renderer::OnEnable();
    world().Service<AnimSystem>().Add(this);
}

void ClipPlayer::OnDisable() {
    Renderer::OnDisable();
    world().Service<AnimSystem>().Remove(this);
}

}  // namespace eng

namespace eng {

void ClipPlayer::SetDriver(Animator* a) {
    driver_ = a;
    if (auto* system = world().FindService<AnimSystem>()) system->DriverChanged(this);
}

// The animator holds a plain pointer to this player and must drop it before the player goes away.
void ClipPlayer::OnDestroy() {
    if (driver_) driver_->PlayerGone(this);
}

}  // namespace eng
