#pragma once
#include <vector>

#include "core/TemplateRef.h"
#include "plants/PlantBase.h"

class ZombieBase;
struct AudioClipRef;

// The cherry bomb swells for the length of its "attack" clip and then blows up everything of the
// other side closer than 2.6 to it. The blast is its deathrattle, so it also goes off when the
// bomb is eaten, crushed or caught in another blast; the shovel kills it without one.
class Cherry : public PlantBase {
public:
    static constexpr float kRadius = 2.6f;

    PlantType plantType() const override { return PlantType::Cherry; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForAll() override;
    void DeadrattleEvent() override { Boom(); }
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;

    // The blast: the effect, the sound, the damage, ladders and snow, the camera.
    void Boom();

    // What the cherry bomb and the doom-shroom share: `damage` to every zombie of the plant's
    // side list and every enemy main plant closer than `radius` (shared out in a
    // player-versus-player level), then ladders and snow cleared on the 3 x 3 block around its
    // cell.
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
    // A copy of the pooled effect template at `at`, let go after `life` seconds; null without it.
    static eng::GameObject* EffectAt(const TemplateRef& tmpl, eng::Vec2 at, float life);
    // An effect sound at a point (through the audio manager, heard on the shown yard).
    static void PlayAt(const AudioClipRef& clip, eng::Vec2 at);
};
