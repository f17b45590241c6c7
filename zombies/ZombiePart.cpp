/*
 * Gives zombie code one way to show, hide, repaint and locate a piece of the body, whether it has
 * its own renderer or is a texture slot of a clip. The methods that use the renderer return early
 * when it is gone, then branch on whether the slot name is empty. A slot has no hidden flag: the
 * empty picture set on it is the only record, which Shown reads and Show writes.
 */
#include "zombies/ZombiePart.h"

#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

const eng::Sprite& ZombiePart::NonePicture() {
    static const eng::Sprite none{"art/zombies/shared/None.svg"};
    return none;
}

ZombiePart::operator bool() const { return static_cast<bool>(renderer); }

bool ZombiePart::operator==(const ZombiePart& o) const {
    return renderer.Get() == o.renderer.Get() && slot == o.slot;
}

bool ZombiePart::Shown() const {
    eng::Renderer* r = renderer.Get();
    if (!r) return false;
    if (slot.empty()) return r->enabled();
    const eng::Sprite* tex = r->GetTexture(slot);
    // A slot with nothing set on it counts as shown, because the clip then draws its own picture.
    return !(tex && *tex == NonePicture());
}

void ZombiePart::Show(bool shown) const {
    eng::Renderer* r = renderer.Get();
    if (!r) return;
    if (slot.empty()) {
        r->SetEnabled(shown);
    } else if (!shown) {
        r->SetTexture(slot, NonePicture());
    } else if (!Shown()) {
        // Reached only from the hidden state, so a repeated Show(true) keeps a picture set
        // earlier. Hiding does overwrite that picture, and showing again brings back the clip's.
        r->SetTexture(slot, eng::Sprite{});  // back to the clip's own picture
    }
}

eng::Sprite ZombiePart::Picture() const {
    eng::Renderer* r = renderer.Get();
    if (!r) return {};
    if (slot.empty()) {
        auto* sr = dynamic_cast<eng::SpriteRenderer*>(r);
        return sr ? sr->sprite() : eng::Sprite{};
    }
    // For a hidden slot this returns the shared empty picture, not the clip's.
    if (const eng::Sprite* tex = r->GetTexture(slot); tex && !tex->empty()) return *tex;
    if (auto* clip = dynamic_cast<eng::ClipPlayer*>(r); clip && clip->clip()) {
        const auto& slots = clip->clip()->textureSlots();
        if (auto it = slots.find(slot); it != slots.end())
            return clip->clip()->parts()[static_cast<size_t>(it->second)].sprite;
    }
    return {};
}

void ZombiePart::SetPicture(const eng::Sprite& picture) const {
    eng::Renderer* r = renderer.Get();
    if (!r) return;
    if (picture.empty()) {
        Show(false);
        return;
    }
    if (slot.empty()) {
        if (auto* sr = dynamic_cast<eng::SpriteRenderer*>(r)) sr->SetSprite(picture);
        r->SetEnabled(true);
    } else {
        r->SetTexture(slot, picture);
    }
}

eng::Vec2 ZombiePart::Position() const {
    eng::Renderer* r = renderer.Get();
    if (!r) return {};
    eng::Transform* t = r->transform();
    if (!slot.empty())
        if (auto* clip = dynamic_cast<eng::ClipPlayer*>(r); clip && clip->clip()) {
            const auto& slots = clip->clip()->textureSlots();
            if (auto it = slots.find(slot); it != slots.end())
                return t->TransformPoint(clip->clip()->Pose(it->second, 0).position);
        }
    // Also the answer for a slot the clip does not have: the renderer's own position.
    return t->position();
}
