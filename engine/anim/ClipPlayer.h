#pragma once
#include <memory>
#include <string>

#include "engine/anim/Clip.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/render/Renderer.h"

namespace eng {

class Animator;

// Plays a vector clip and draws its parts. The AnimSystem advances it by scaled time in step 5
// of the frame (an Animator advances the player it drives instead).
//
// Frame events: onFrameChanged fires once for every frame entered, in order, none skipped at
// any play rate or frame length, frame 0 included after a loop wrap. A jump (SetSequence,
// SetFrame, Restart) shows its frame at once but announces it at the start of the next advance
// that moves time, before any later frame; so a new sequence always reports its frame 0, and a
// handler may jump without being re-entered.
class ClipPlayer : public Renderer {
public:
    // --- clip and sequence ---------------------------------------------------
    // By name through the World's AnimLibrary; the first sequence starts at frame 0.
    void SetClip(const std::string& name);
    void SetClip(std::shared_ptr<const Clip> clip);
    const Clip* clip() const { return clip_.get(); }
    const std::string& clipName() const;

    // Starts the sequence at frame 0 (setting the current one again leaves it running; use
    // Restart to replay it). Unknown names are logged once and ignored.
    void SetSequence(const std::string& name);
    const std::string& sequenceName() const;
    bool HasSequence(const std::string& name) const;

    // --- frames ----------------------------------------------------------------
    int currentFrame() const { return frame_; }
    void SetCurrentFrame(int frame);  // clamped into the sequence
    int frameCount() const { return seq_ ? seq_->count : 0; }
    // Loop wraps since the sequence started (or restarted).
    int loopCount() const { return loops_; }
    // Progress into the current frame, 0..1 (the part of a frame's time already played).
    float frameProgress() const { return static_cast<float>(accum_); }
    void Restart();  // frame 0, playing

    // --- playback ----------------------------------------------------------------
    float playRate() const { return rate_; }
    void SetPlayRate(float rate) { rate_ = rate > 0.0f ? rate : 0.0f; }  // 0 stops time
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool isPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }

    // Replacement picture drawn in place of the clip's own parts (empty: the clip's own).
    // A "{part}" in the path is replaced by each part's name, so one value can re-skin a
    // many-part clip; parts marked "skin": false keep their picture. Tint and sorting stay.
    const Sprite& newSprite() const { return newSprite_; }
    void SetNewSprite(const Sprite& sprite) { newSprite_ = sprite; }
    void ClearNewSprite() { newSprite_ = Sprite{}; }

    // Moves time by dt seconds (times the play rate) and fires the frames entered.
    void Advance(float dt);
    // The animator that advances this player (empty: the AnimSystem does).
    Animator* driver() const { return driver_; }

    // Picture a part is drawn with now: texture slot, then NewSprite, then its own.
    Sprite PartSprite(int part) const;
    void CollectDraws(DrawList& list, int layer, int order) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Animator;
    friend class AnimSystem;
    void Jump(int frame);
    void Enter(int frame);
    void SetDriver(Animator* a);  // tells the AnimSystem, which skips driven players

    // What each advance reads comes first, side by side.
    std::shared_ptr<const Clip> clip_;
    const ClipSequence* seq_ = nullptr;
    double accum_ = 0.0;  // frames of time played within the current frame
    int frame_ = 0;
    int loops_ = 0;
    float rate_ = 1.0f;
    int dispatching_ = 0;  // inside onFrameChanged
    bool loop_ = true;
    bool playing_ = true;
    bool announce_ = false;  // the current frame was jumped to and not announced yet
    int animSlot_ = -1;      // place in the AnimSystem's list while registered
    // Plain pointers both ways, cleared by whichever side is destroyed first: handles would read
    // empty once a pooled copy is reused, cutting the link within one object tree.
    Animator* driver_ = nullptr;

public:
    // Fires with this player for each frame entered. Listeners belong to their owner (see
    // Signal): a pooled or destroyed owner's listener never fires again. The animator driving
    // the player hears each frame after the listeners.
    Signal<ClipPlayer&> onFrameChanged;

private:
    Sprite newSprite_;
    std::string warnedSequence_;
};

}  // namespace eng
