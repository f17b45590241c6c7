#pragma once
#include "core/Grid.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light2D.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// A burning stump that does not attack. While its fire burns, a trigger collider tagged
// "Torchwood" stands on it: peas of its lane that fly through become fire peas, snow peas of any
// lane melt into plain peas. The fire warms the cells around it (HotNum: 2 on the 3 x 3 block, 1
// on the ring around it), lights its cell and the four side neighbours (LightNum) and clears the
// fog over the same five cells. Sleep, an ice trap and death put it out; waking lights it again.
class Torchwood : public PlantBase {
public:
    // The fog the fire clears, around its cell: half-widths and no corners.
    static constexpr int kFogHalfX = 1;
    static constexpr int kFogHalfY = 1;

    eng::Ref<eng::Collider2D> FireCollider;  // tagged "Torchwood"; on exactly while the fire burns
    eng::Sprite Fire;                        // the body's replacement sprite while burning
    eng::Sprite NoFire;                      // ... while out
    eng::Ref<eng::Light2D> Light2d;

    PlantType plantType() const override { return PlantType::Torchwood; }
    void OnBurnEvent() override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForCreate() override;
    void OnInitForAll() override;
    void OnIceEvent() override;
    void DeadEvent() override;
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;

    // The lane of its cell (-1 without one).
    int lineNum() const;
    // Lights the fire (true) or puts it out (false); the board's counts change only when the
    // fire's state does.
    void SetFireActice(bool isActive);
    // Whether the fire's heat, light and fog clearing are on the board, and on which cell.
    bool IsFireLit() const { return lit_; }
    Vec2Int LitCell() const { return litCell_; }

    static void BindFields(eng::BehaviourBinder<Torchwood>& b);

private:
    void ChangeBoard(int amount);
    bool lit_ = false;
    Vec2Int litCell_{};
    eng::Vec2 litPos_{};
};
