#pragma once
#include <string>

#include "core/Grid.h"
#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "zombies/ZombieBase.h"

namespace eng {
class ClipPlayer;
class SpriteRenderer;
class Transform;
}  // namespace eng

// What a drop effect copies of one piece of a zombie: where it is drawn in the world, its turn,
// its scale within the zombie's figure, its picture and tint, and its order within the figure.
// Zombies draw their body with one clip, so a piece is usually a clip part; a piece drawn by a
// sprite renderer of its own is taken the same way.
struct DropPiece {
    eng::Vec2 position{};
    float rotation = 0.0f;
    eng::Vec2 scale{1.0f, 1.0f};
    eng::Sprite sprite;
    eng::Color color{1, 1, 1, 1};
    int order = 0;

    // The part shown at the clip's current frame (its texture slot applied); false when the clip
    // has no such part.
    static bool FromClipPart(const eng::ClipPlayer& clip, int part, DropPiece& out);
    // The part a texture slot ("_Arm2Tex") names.
    static bool FromClipSlot(const eng::ClipPlayer& clip, const std::string& slot, DropPiece& out);
    static DropPiece FromSprite(const eng::SpriteRenderer& renderer);
    // A zombie's body piece drawn with `picture`: a clip part where the clip draws it now, a
    // sprite of its own as it stands. False for an empty piece.
    static bool FromPart(const ZombiePart& part, const eng::Sprite& picture, DropPiece& out);
};

// Shared workings of the falling pieces (arm, head, equipment): the cell they fall onto, the
// spin and drift drawn at the start, the fade, and the trip back to the pool.
class DropEF : public eng::Behaviour, public ZombieDropEffect {
public:
    eng::Ref<Grid> GoalGrid;       // the cell the piece falls onto; without one it goes back to the pool
    float RotationSpeed = 0.0f;    // degrees of clockwise spin per frame
    float HorizontalSpeed = 0.0f;  // sideways drift, units per second
    bool DirctDisappear = false;   // open water: the piece fades while falling and never lands

    bool live() const { return live_; }

protected:
    // Stores the cell, marks open water, and draws the spin and the drift (away behind the
    // zombie: to the right when it faces left).
    void Begin(Grid* grid, float driftMin, float driftMax, bool facingLeft);
    // Y at which the piece lands: the cell's centre line lowered by `below`.
    float GroundY(float below) const;
    // Puts a copy where the piece is; without a piece the copy is hidden by scaling it to zero.
    static void CopyPiece(eng::SpriteRenderer& copy, const DropPiece* piece, int order);
    // Lowers a copy's alpha by `amount` (not below 0) and returns what is left.
    static float Fade(eng::SpriteRenderer& copy, float amount);
    // Hands the effect back to the pool under its template.
    void Park(const TemplateRef& tmpl);

private:
    bool live_ = false;
};
