/*
 * Gives a cloud its random look and moves it along its path. PlayOver runs once from Start and
 * then on each "PlayOver" event of the animator, while LateUpdate reads the clip player's current
 * frame and places Pictures.
 */
#include "frontend/Cloud.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

void Cloud::Start() {
    if (animator) animator->RegisterEvent(this, "PlayOver", [this] { PlayOver(); });
    PlayOver();
    // Called by hand so that the pictures are on the path at once, not at their built position.
    LateUpdate();
}

void Cloud::OnDestroy() {
    if (animator) animator->UnregisterEvent("PlayOver");
}

void Cloud::PlayOver() {
    eng::Random& rng = world().random();
    if (animator) animator->SetSpeed(rng.Range(kMinSpeed, kMaxSpeed));
    if (cloudSprites.empty()) return;
    const eng::Sprite& first = rng.PickOne(cloudSprites);
    if (spriteRenderer) spriteRenderer->SetSprite(first);
    if (!spriteRenderer2) return;
    // Compares the pictures themselves, so a list that holds one picture twice still counts as
    // having no other.
    bool anyOther = std::any_of(cloudSprites.begin(), cloudSprites.end(),
                                [&](const eng::Sprite& s) { return !(s == first); });
    if (!anyOther) {
        // Drawing again could never end: keep the one picture and say so.
        eng::Log::Warning("Cloud: cloudSprites needs two different pictures");
        spriteRenderer2->SetSprite(first);
        return;
    }
    // Starts equal to first so that the loop draws at least once; the check above guarantees that
    // it can end.
    eng::Sprite second = first;
    while (second == first) second = rng.PickOne(cloudSprites);
    spriteRenderer2->SetSprite(second);
}

void Cloud::LateUpdate() {
    if (!Pictures || !animator) return;
    eng::ClipPlayer* player = animator->player();
    if (!player || !player->clip()) return;
    const eng::Clip& clip = *player->clip();
    int part = clip.PartIndex(kPathPart);
    const eng::ClipSequence* seq = clip.FindSequence(player->sequenceName());
    if (part < 0 || !seq) return;
    // Between two whole frames, so a slow drift glides instead of stepping at the clip's rate.
    int frame = seq->first + player->currentFrame();
    // Held at the sequence's last frame: with first 10 and count 5, frame 14 has next 14, so the
    // cloud rests there instead of reading a pose outside the sequence.
    int next = std::min(frame + 1, seq->first + seq->count - 1);
    eng::Vec2 a = clip.Pose(part, frame).position;
    eng::Vec2 b = clip.Pose(part, next).position;
    float t = std::clamp(player->frameProgress(), 0.0f, 1.0f);
    Pictures->SetLocalPosition(a + (b - a) * t);
}
