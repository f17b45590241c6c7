#pragma once
#include <optional>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
}
struct Grid;

// The battle's digging tool: a HUD button whose picture, once taken, follows the pointer. A
// press near a cell's centre digs the cell's top plant or clears two levels of its snow; a press
// far from any cell puts it away. Offline and on the host the dig happens at once, a guest asks
// the host, and the other players see where the shovel is held.
class Shovel : public eng::Behaviour {
    ENG_SINGLETON(Shovel)
public:
    // Distances from the pointer to the cell's centre (world units).
    static constexpr float kDigReach = 1.0f;    // closer: the press digs
    static constexpr float kKeepReach = 1.6f;   // farther: the press puts the shovel away
    static constexpr float kPlantReach = 1.5f;  // the dig's click must be this close to the plant

    eng::Ref<eng::GameObject> shovelImg;  // child "shovel"
    // The cell last shown to the other players as the shovel's place.
    eng::Ref<Grid> CurrGrid;

    bool IsShovel() const { return isShovel; }
    // Taking it needs the shovel won, the fight on and a player who does not only watch.
    void IsShovel(bool v);
    // Puts the shovel away without those checks (a bank card pressed, game over, reset).
    void CancelShovel();
    // Shows (or hides) the shovel to the other players at a cell's world position.
    void UpdateOnlinePreview(eng::Vec2 GridPos, bool isShow);
    // The dig: the cell's snow, or its top plant, for the player named applicant. True when
    // something was dug.
    bool ClearPlant(Grid* grid, eng::Vec2 ClickedPos, const std::string& applicant);
    // The dig's look and sound at a cell (sound 1 a plant, 2 snow).
    void PlayShovelAnimation(eng::Vec2 GridPos, int sound);

    void Update() override;
    void OnPointerClick() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void Start() override;

private:
    // A bank of more slots than usual (a profile with the store's slots, a level's fixed fifteen)
    // reaches past the box's place: the box moves right with the bank's end, and back once the
    // bank is narrow again.
    void KeepBesideBank();
    void FindPicture();
    void PutAway();
    void Dig(Grid* cell, int sound);
    eng::Routine DigEffect(eng::Ref<eng::GameObject> effect);
    bool isShovel = false;
    std::optional<eng::Vec2> home_;  // the box's place as built
};
