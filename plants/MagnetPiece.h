#pragma once
#include "engine/base/Vec2.h"

namespace eng {
class SpriteRenderer;
}
class ZombieBase;
struct ZombiePart;

// The pieces of metal the magnets pull off zombies. A held piece is a fresh copy of the shared
// sprite template (NormalSprite.SpriteDisplay) showing the piece's picture where it stood on the
// zombie, at the zombie's scale; the magnet flies it in and destroys it (never pools it) when it
// lets it go.
namespace MagnetPiece {
// The copy of `piece` as drawn on `zombie` now; null when there is nothing to show.
eng::SpriteRenderer* Copy(const ZombiePart& piece, const ZombieBase& zombie);
// Destroys a held copy (nothing for null).
void Destroy(eng::SpriteRenderer* held);
}  // namespace MagnetPiece
