#pragma once
#include "plants/PlantBase.h"

// What an imitater card places: it stands in the cell in place of the chosen plant, with that
// plant's placement traits (so the seed bank stacks it the same way), plays its turning
// animation once and then becomes that plant, free and drawn in grey. It never sleeps.
class Imitater : public PlantBase {
public:
    bool IsProtectPlant = false;
    PlantType basePlant = PlantType::Nope;
    int basePlantSunNum = -1;
    bool canCarryOtherPlant = false;
    bool haveSpecialCheck = false;
    PlantType PlacePlant = PlantType::Nope;  // the kind it imitates

    static constexpr int kParticleFrame = 65;  // of "turn"

    bool isHaveSpecialCheck() const override { return haveSpecialCheck; }
    bool isProtectPlant() const override { return IsProtectPlant; }
    PlantType BasePlant() const override { return basePlant; }
    int BasePlantSunNum() const override { return basePlantSunNum; }
    PlantType plantType() const override { return PlantType::Imitater; }
    bool CanCarryOtherPlant() const override { return canCarryOtherPlant; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void GoSleepSpecial() override;

    // Takes over the placement traits of `plant`. A copied carrier is kept out of the cell's
    // slots like a kind with its own check, until the imitater turns.
    void CopyPlantInfo(const PlantBase& plant);

private:
    // End of "turn" (host or offline): leaves the cell and puts the imitated plant in its place.
    void Turn();
};
