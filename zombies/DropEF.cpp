/*
 * Captures how a zombie's piece looks at the moment it drops and supplies the motion, fade and
 * pooling steps that concrete drop effects combine. A DropPiece is a snapshot, so the effect does
 * not depend on the zombie after the start. Effects call Begin first, then CopyPiece; their
 * updates use GroundY and Fade, and finish with Park, which closes the life that Begin opened.
 */
#include "zombies/DropEF.h"

#include "core/Grid.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

bool DropPiece::FromClipPart(const eng::ClipPlayer& clip, int part, DropPiece& out) {
    const eng::Clip* c = clip.clip();
    const eng::ClipSequence* seq = c ? c->FindSequence(clip.sequenceName()) : nullptr;
    if (!c || !seq || part < 0 || part >= static_cast<int>(c->parts().size())) return false;
    // The current frame counts within the sequence, so its start is added: a sequence starting at
    // 20 and showing frame 5 reads pose 25. Only the position is converted to world space; turn
    // and scale stay relative to the figure, and the effect supplies the zombie's overall scale
    // itself.
    const eng::PartPose& pose = c->Pose(part, seq->first + clip.currentFrame());
    out.position = clip.transform()->TransformPoint(pose.position);
    out.rotation = pose.rotation;
    out.scale = pose.scale;
    out.sprite = clip.PartSprite(part);
    out.color = clip.color();
    // The part's own transparency multiplies the clip's: 0.5 in both gives 0.25.
    out.color.a *= pose.alpha;
    out.order = part;
    return true;
}

bool DropPiece::FromClipSlot(const eng::ClipPlayer& clip, const std::string& slot, DropPiece& out) {
    if (!clip.clip()) return false;
    auto it = clip.clip()->textureSlots().find(slot);
    return it != clip.clip()->textureSlots().end() && FromClipPart(clip, it->second, out);
}

DropPiece DropPiece::FromSprite(const eng::SpriteRenderer& renderer) {
    DropPiece p;
    p.position = renderer.transform()->position();
    p.rotation = renderer.transform()->localRotation();
    p.scale = renderer.transform()->localScale();
    p.sprite = renderer.shownSprite();
    p.color = renderer.color();
    p.order = renderer.sortingOrder();
    return p;
}

bool DropPiece::FromPart(const ZombiePart& part, const eng::Sprite& picture, DropPiece& out) {
    eng::Renderer* r = part.renderer.Get();
    if (!r) return false;
    if (auto* clip = dynamic_cast<eng::ClipPlayer*>(r); clip && !part.slot.empty()) {
        if (!FromClipSlot(*clip, part.slot, out)) return false;
    } else if (auto* sprite = dynamic_cast<eng::SpriteRenderer*>(r)) {
        out = FromSprite(*sprite);
    } else {
        return false;
    }
    // Only the path is replaced, so the other sprite settings of the captured piece stay. An empty
    // picture means the piece keeps what it was showing.
    if (!picture.empty()) out.sprite.path = picture.path;
    return true;
}

void DropEF::Begin(Grid* grid, float driftMin, float driftMax, bool facingLeft) {
    GoalGrid = grid;
    // A missing cell counts as not open water; the effects' Update methods check GoalGrid before
    // this flag matters.
    DirctDisappear = grid && grid->isNoIceWater();
    eng::Random& rng = world().random();
    RotationSpeed = rng.Range(0.1f, 2.0f);
    const float drift = rng.Range(driftMin, driftMax);
    HorizontalSpeed = facingLeft ? drift : -drift;
    live_ = true;
}

float DropEF::GroundY(float below) const {
    const Grid* g = GoalGrid.Get();
    // A cell at height 2 with 0.4 below gives 1.6. The 0 returned without a cell is no real ground
    // level, so callers must rule that case out first.
    return g ? g->Position.y - below : 0.0f;
}

void DropEF::CopyPiece(eng::SpriteRenderer& copy, const DropPiece* piece, int order) {
    eng::Transform* t = copy.transform();
    if (!piece) {
        // The old picture and colour stay on the hidden copy; the next use with a piece overwrites
        // them along with the scale.
        t->SetLocalScale({0.0f, 0.0f});
        return;
    }
    t->SetPosition(piece->position);
    t->SetLocalRotation(piece->rotation);
    t->SetLocalScale(piece->scale);
    copy.SetSprite(piece->sprite);
    copy.SetColor(piece->color);
    copy.SetSortingOrder(order);
}

float DropEF::Fade(eng::SpriteRenderer& copy, float amount) {
    eng::Color c = copy.color();
    // Clamping gives callers an exact end: 0.05 less 0.08 returns 0, which passes their test for a
    // finished fade.
    c.a = c.a - amount > 0.0f ? c.a - amount : 0.0f;
    copy.SetColor(c);
    return c.a;
}

void DropEF::Park(const TemplateRef& tmpl) {
    // Makes repeated calls harmless, since pushing one object twice would let the pool hand it out
    // to two users.
    if (!live_) return;
    live_ = false;
    GoalGrid = nullptr;
    PoolManager::Instance().PushObj(tmpl, gameObject());
}
