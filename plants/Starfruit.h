#pragma once
#include "engine/anim/ClipPlayer.h"
#include "plants/PlantBase.h"

// Shoots stars in five directions at once: straight up, straight down, back along its lane and
// forward on both diagonals. It does not look for targets on the board: at frame 5 of every idle
// cycle it sends out invisible probe stars in that pattern, and a probe that meets a target
// reports back (CheckZombieResult), so the plant fires real stars at frame 50 of "shoot".
class Starfruit : public PlantBase {
public:
    static constexpr int kProbeFrame = 5;
    static constexpr int kShootFrame = 50;

    bool NeedShoot = false;  // a report has come in
    PlantType plantType() const override { return PlantType::Starfruit; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override { NeedShoot = false; }

    // Five stars of the pattern from the plant's feet (probes with isCheck).
    void CreateStar(bool isCheck);
    // A star of this plant met a target.
    void CheckZombieResult() { NeedShoot = true; }

    // The five directions and lanes of the pattern for a plant in `line`; x negated facing left.
    struct Shot {
        eng::Vec2 dir;
        int line;
    };
    static void Pattern(bool turned, bool facingLeft, int line, Shot out[5]);
};
