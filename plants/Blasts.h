#pragma once
#include <vector>

#include "engine/base/Vec2.h"

namespace eng {
class GameObject;
}
class PlantBase;
class TemplateRef;
class ZombieBase;
struct AudioClipRef;
struct Grid;

// What the exploding and striking kinds share (the cherry bomb, the doom-shroom, the jalapeno,
// the ice-shroom, the potato mine, the squash, the tangle kelp, the chomper): the area blast,
// the way a blast's targets are hurt, the cells it clears, and the one-shot effect and sound at
// a point.
class Blasts {
public:
    // `damage` to every zombie of the plant's side list and every enemy main plant closer than
    // `radius` (shared out in a player-versus-player level), then ladders and snow cleared on the
    // 3 x 3 block around its cell.
    static void Blast(const PlantBase& plant, float radius, int damage);
    // Hurts the targets of a blast. Outside player-versus-player levels zombies first, each the
    // full damage; in one, plants first, each target its side's share (integer division).
    // `burn` thaws each target just before its blow (the jalapeno's fire).
    static void HurtTargets(const std::vector<ZombieBase*>& zombies, const std::vector<PlantBase*>& plants,
                            int damage, bool burn);
    // The share of one target when `count` of them split `damage` (integer division).
    static int Share(int damage, int count) { return count > 0 ? damage / count : damage; }
    // Ladders off and snow cleared (to level 6) on each cell given.
    static void ClearCells(const std::vector<Grid*>& cells);
    // A copy of the pooled effect template at `at`, let go after `life` seconds (kept when
    // `life` is 0); null when the game has no such template.
    static eng::GameObject* EffectAt(const TemplateRef& tmpl, eng::Vec2 at, float life);
    // An effect sound at a point (through the audio manager, heard on the shown yard).
    static void PlayAt(const AudioClipRef& clip, eng::Vec2 at);
};
