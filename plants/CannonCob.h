#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class SpriteRenderer;
class World;
}  // namespace eng

// The corn shell of the cob cannon and the hepatica: it rises out of view above the yard it was
// fired from, reappears above the aimed point, falls on it and blasts everything of the target
// side within 2.6, then leaves its scorch mark ("BlastMark") for a second. A fresh copy of its
// template for every shot (not pooled); it destroys itself.
class CannonCob : public eng::Behaviour {
public:
    float UpLine = 0.0f;  // the top edge of the yard it was launched from
    eng::Vec2 targetPos{};
    eng::Ref<eng::SpriteRenderer> BlastMark;
    int attackValue = 0;
    bool isHypno = false;
    eng::Ref<eng::SpriteRenderer> sprite;  // the shell's picture on the root

    static constexpr float kSpeed = 10.0f;         // units per second, up and down
    static constexpr float kOutOfView = 5.0f;      // how far above a yard's top edge it turns
    static constexpr float kRadius = 2.6f;         // the blast
    static constexpr float kSameYardPause = 0.5f;  // the drop pause over the yard it was fired from
    static constexpr float kOtherYardPause = 2.0f;
    static constexpr float kMarkTime = 1.0f;

    void CreateInit(eng::Vec2 pos, eng::Vec2 target, int attackvalue, bool isHyp);
    // The blast at the shell's position (damage, then the effects).
    void Blast();

    static void RegisterClass(eng::World& world);

private:
    eng::Routine MoveUp();
    eng::Routine MoveDown();
    int launchYard_ = -1;  // index of the yard it was fired from
};
