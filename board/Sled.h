#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class SpriteRenderer;
class World;
}  // namespace eng

// The bobsled team's sled: takes the team's hits and wears out off the ice. Its picture follows
// the damage: the second, third and fourth sprite below 300, 200 and 100 hit points.
class Sled : public eng::Behaviour {
public:
    std::vector<eng::Sprite> sprites;        // four wear stages, the whole sled first
    eng::Ref<eng::SpriteRenderer> renderer;  // the sled
    eng::Ref<eng::SpriteRenderer> inner;     // its inner part, drawn behind the riders' legs

    static constexpr int kMaxHp = 400;

    int Hp() const { return hp_; }
    void Hp(int value);
    // Draws the sled at order + 5 and its inner part at order + 4.
    void CreateInit(int order);

    static void RegisterClass(eng::World& world);

private:
    int hp_ = kMaxHp;
};
