#pragma once
#include <string>

#include "engine/render/Sprite.h"

class PlantBase;

// The worn looks of the walls, the pumpkin and the moon tombstone: the plant's own picture above
// two thirds of its health, a second look from two thirds down to one third, a third below.
namespace wearlook {

// The two thresholds of a plant of that health: the third is taken as a whole number before it
// is doubled (8000 gives 5332 and 2666).
inline int Upper(float maxHp) { return static_cast<int>(maxHp) / 3 * 2; }
inline int Lower(float maxHp) { return static_cast<int>(maxHp) / 3; }

// 1 (own look) above `upper`, 2 from `upper` down to `lower`, 3 below `lower`.
inline int Stage(float hp, int upper, int lower) {
    if (hp > static_cast<float>(upper)) return 1;
    if (hp >= static_cast<float>(lower)) return 2;
    return 3;
}

// A look is a folder with one picture per skinned part; the template names one of its pictures
// (so the loader can check it exists). The clip's replacement sprite then skins every part of
// the body from that folder.
inline eng::Sprite Skin(const eng::Sprite& onePicture) {
    eng::Sprite s = onePicture;
    if (auto slash = s.path.find_last_of('/'); slash != std::string::npos)
        s.path = s.path.substr(0, slash) + "/{part}.svg";
    return s;
}

// Shows the look of the stage on the plant's body (none for stage 1).
void Show(PlantBase& plant, int stage, const eng::Sprite& state2, const eng::Sprite& state3);

}  // namespace wearlook

namespace wearlook {
// The walls' and the pumpkin's damage rule: hurt x (1, +1 asleep, +1 in ice, +1 in a
// player-versus-player level).
float ToughHurt(const PlantBase& plant, float hurt);
// One of the two clear bite sounds at the plant (the walls and the pumpkin).
void ClearBiteAudio(PlantBase& plant);
// A puff of nut chips from the pool at the plant (a wall that lost hit points).
void ShedChips(PlantBase& plant);
}  // namespace wearlook
