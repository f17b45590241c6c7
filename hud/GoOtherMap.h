#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class MapBase;

namespace eng {
class GameObject;
class Image;
}  // namespace eng

// The yard switch of levels with two or three yards: two buttons (and the keys 2 and 3) show
// another yard and tell the other players of a LAN game which yard this player now views.
class GoOtherMap : public eng::Behaviour {
    ENG_SINGLETON(GoOtherMap)
public:
    eng::Ref<eng::Image> GotoMap1;  // leads to yard MapIds[1]
    eng::Ref<eng::Image> GotoMap2;  // leads to yard MapIds[2]
    // [0] the yard shown, [1] the first button's yard, [2] the second button's; every yard once.
    std::vector<int> MapIds;

    // At every level start: yards in order, the buttons for the yards there are.
    void LoadInit();
    // The first button and the key 2.
    void GoOtherYard();
    // The second button and the key 3.
    void GoOtherYard2();
    // Yards back in order, the buttons showing yards 1 and 2.
    void ResetAll();
    // The level runtime's yard list.
    const std::vector<eng::Ref<MapBase>>& mapList() const;

    // The keys 2 and 3 come from the interface shell, which keeps them from the chat box and
    // from typed fields.
    void Start() override;

    // The two buttons under a UI parent, at the right edge of the screen.
    static GoOtherMap* Build(eng::World& world, eng::GameObject* parent);

private:
    int YardCount() const;
    // Shows yard MapIds[slot] (1 or 2) and swaps it into MapIds[0]; false when the camera refuses.
    bool SwitchTo(int slot);
    void ShowSprite(eng::Image* button, int yard) const;
    void TellOthers() const;
};
