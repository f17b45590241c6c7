#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"

namespace eng {
class Renderer;
}

// One piece of a zombie's body that the base shows, hides or repaints (head, jaw, arm pieces,
// legs, worn equipment, shield, butter): either a sprite renderer that draws the piece alone
// (no slot), or a part of the body's clip reached through its texture slot ("_HeadTex") on that
// clip player. A slot part is hidden by drawing the shared empty picture in its place and shown
// again with its own picture; a picture set on it (a stage) shows it.
struct ZombiePart {
    eng::Ref<eng::Renderer> renderer;
    std::string slot;

    // The picture a hidden slot part draws.
    static const eng::Sprite& NonePicture();

    explicit operator bool() const;
    bool operator==(const ZombiePart& o) const;

    bool Shown() const;
    void Show(bool shown) const;
    // The picture it draws now (a slot part: the one set on the slot, else the clip's own).
    eng::Sprite Picture() const;
    // Draws `picture` and shows the piece; an empty picture hides it.
    void SetPicture(const eng::Sprite& picture) const;
    // Where the piece stands in the world (a slot part: its pose at the clip's first frame).
    eng::Vec2 Position() const;
};
