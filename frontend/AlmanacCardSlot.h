/*
 * Declares the grid button that keeps a card's kind, cost text and cool-down, so a press can open
 * the entry without asking the chooser again.
 */
#pragma once
#include "core/GameTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "frontend/MenuButton.h"

class UIPlantCardNC;

// One slot of the almanac's 6 x 8 card grid. Empty slots (and locked plants) neither highlight
// nor react.
class AlmanacCardSlot : public MenuButton {
public:
    PlantType plantType = PlantType::Nope;
    ZombieType zombieType = ZombieType::Nope;
    eng::Ref<eng::TextMesh> NeedNumText;
    // The empty look; its size and pivot are also applied to every card picture shown in the slot.
    eng::Sprite NomalSprite;
    float CdTime = 0.0f;

    void UpdateInfo(const UIPlantCardNC& card);
    void ResetInfo();
    void LoadThis();
    // Hover and press both depend on this, so clearing the two kinds is what turns a slot off.
    bool IsEmpty() const { return plantType == PlantType::Nope && zombieType == ZombieType::Nope; }

protected:
    void Awake() override;
    void Press() override;
    bool HoverAllowed() const override { return !IsEmpty(); }
    bool PressAllowed() const override { return !IsEmpty(); }
    const AudioClipRef* HoverClip() const override { return nullptr; }

private:
    void ShowEmpty();
};
