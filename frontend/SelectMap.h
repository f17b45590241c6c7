#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class MapStoneBase;

namespace eng {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace eng

// The adventure map picker: a board showing the selected world's map, and one stone per world
// (index 0 is world 1). Choosing a stone loads its world's progress; pressing the board opens
// the level selector. A world the profile has not opened shows a lock and cannot be pressed.
class SelectMap : public eng::Behaviour {
    ENG_SINGLETON(SelectMap)
public:
    static constexpr eng::Color kTextNormal{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr eng::Color kTextHover{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr eng::Color kLockedMap{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};

    eng::Ref<eng::TextMesh> Text;             // the board's lettering
    eng::Ref<eng::SpriteRenderer> MapSprite;  // the selected world's map on the board
    std::vector<eng::Ref<MapStoneBase>> Stones;
    eng::Ref<MapStoneBase> SelectedStone;
    eng::Ref<eng::GameObject> Lock;  // shown over a world that is not open
    // The board's own picture and its pointer collider.
    eng::Ref<eng::SpriteRenderer> BoardRenderer;
    eng::Ref<eng::BoxCollider2D> BoardCollider;

    // The index of the selected stone in Stones, plus 1; 0 with none.
    int CurrLvSeriesId() const;
    // Chooses the stone's world: loads its progress, or shows the lock when it is not open.
    void SelectStone(MapStoneBase* stone);
    // Whether the board takes presses (the selected world is open).
    bool BoardOpen() const;

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
};

// One world's stone on the map picker; AdventureLvNum is that world's level count.
class MapStoneBase : public eng::Behaviour {
public:
    int SeriesId = 1;
    int AdventureLvNum = 0;
    eng::Sprite MapSprite;    // the world's map for the board
    eng::Sprite LightSprite;  // lit look
    eng::Sprite normalSprite;
    eng::Ref<eng::SpriteRenderer> REnderer;

    // Lights the stone and chooses its world.
    virtual void SelectThis();
    // Back to the normal look unless it is the selected stone.
    void ClearSelect();
    bool IsSelected() const;

    void Awake() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
};

// The map picker in the menu area: the board and the two world stones.
SelectMap* BuildSelectMap(eng::World& world, eng::GameObject* parent, eng::Vec2 position);
