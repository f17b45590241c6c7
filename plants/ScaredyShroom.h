#pragma once
#include "plants/PuffShroom.h"

// A mushroom whose puffs fly the whole lane (no range limit, over low plants), but which hides
// while an enemy stands within 2.25 of it: "scared", then "scaredidel" looping until no threat
// is left after a whole loop, then "grow" back to "idel".
class ScaredyShroom : public PuffShroom {
public:
    static constexpr float kScareRange = 2.25f;

    ScaredyShroom() { creatBulletOffsetPos = {0.48f, 0.2f}; }
    PlantType plantType() const override { return PlantType::ScaredyShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void GoSleepSpecial() override;

    void CheckAttack() override;
    // Plays "scared" when a threat is near.
    void CheackScare();
    // Plays "grow" when no threat is near.
    void CheackNoScare();
    // An enemy zombie within 2.25 (collider not required), or else an enemy plant on a cell
    // within 2.25.
    bool HaveThreat() const;

protected:
    int IdleCheckFrame() const override { return 36; }
    bool PuffNeedDis() const override { return false; }
    bool PuffIsLow() const override { return false; }
};
