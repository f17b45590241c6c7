#pragma once
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

// A waystone beside the garden path: lights while the pointer is over it, and a press leads
// into its world's levels: the map picker chooses that world's stone and, when the world is
// open, the level selector opens on the level to continue. A world that is shut shows its
// locked board and the press is answered with the buzzer. Hover and press are ignored while
// the pointer lies over the interface or while this machine plays online.
class WayStone : public eng::Behaviour {
public:
    eng::Sprite MapSprite;    // the world's map for the board
    eng::Sprite LightSprite;  // lit look
    eng::Sprite sprite;       // the look at the first frame, put back when the pointer leaves
    eng::Ref<eng::SpriteRenderer> REnderer;

    // The world (1, 2) whose stone of the map picker this one leads to.
    virtual int SeriesId() const = 0;

    void Awake() override;
    void Start() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;

protected:
    // Whether hover and press are ignored now.
    static bool Ignored();
};

// The two waystones of the menu area whose centre is menuCentre, left and right of the garden
// path below the adventure sign.
void BuildWayStones(eng::World& world, eng::GameObject* parent, eng::Vec2 menuCentre);
