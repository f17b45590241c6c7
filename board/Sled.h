#pragma once
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Animator;
class SpriteRenderer;
class World;
}  // namespace eng

// The bobsled team's sled: takes the team's hits and wears out off the ice. Its picture follows
// the damage: Sled2 below 300 hit points, Sled3 below 200, Sled4 below 100; it never mends.
// Its animation runs the spray of the runners and, once the riders are in, calls Jump.
class Sled : public eng::Behaviour {
public:
    static constexpr int kMaxHp = 400;
    static constexpr int kOrderBody = 5;   // + the leader's order
    static constexpr int kOrderInner = 4;  // + the leader's order
    static constexpr int kOrderSpray = 3;  // + the leader's order: the runners' spray
    static constexpr int kJumpDrop = 5;    // each Jump puts the inner part this much further back

    eng::Sprite Sled2, Sled3, Sled4;
    eng::Ref<eng::SpriteRenderer> SledInn;   // the inner part, drawn behind the riders
    eng::Ref<eng::SpriteRenderer> renderer;  // the sled itself
    eng::Ref<eng::Animator> animator;

    int Hp() const { return hp; }
    void Hp(int value);
    // Draws the sled at order + 5 and its inner part at order + 4.
    void CreateInit(int order);
    // The riders are in: the inner part goes 5 further back.
    void Jump();

    static void RegisterClass(eng::World& world);

protected:
    void Awake() override;

private:
    void Bind();
    int hp = kMaxHp;
};
