#pragma once
#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// One card of a chooser panel, and one row of the card table: the only place that holds what a
// card costs, in which currency, and how long it cools down. Pressing it sends the card into the
// next free slot of the seed bank.
//
// The card's object carries its picture as an Image; its child "CardSunNumText" shows the cost.
class UIPlantCardNC : public eng::Behaviour {
public:
    eng::Ref<eng::Image> cardImage;
    eng::Sprite OwnerSprite;
    bool isNeedSun = true;  // costs sun (true) or moon (false)
    int NeedNum = 0;
    float CDTime = 7.5f;  // seconds
    PlantType CardPlantType = PlantType::Nope;
    ZombieType CardZombieType = ZombieType::Nope;

    bool IsChoosed() const { return isChoosed; }
    // Ignored while the card is locked; a chosen card is tinted grey.
    void IsChoosed(bool v);
    bool IsUnLock() const { return isUnLock; }
    // Locked cards show the bank's empty-card picture and no cost.
    void IsUnLock(bool v);

    // The press of the pointer: refused presses buzz, a taken card flies into the bank.
    void OnPointerClick() override;

    // What the card looks like when it is chosen (grey 0.3) or free (white).
    static constexpr float kChosenGrey = 0.3f;

protected:
    void Awake() override;
    void Start() override;

private:
    void FindParts();
    eng::Ref<eng::Text> costText_;
    bool isChoosed = false;
    bool isUnLock = true;
};
