#pragma once
#include "engine/base/Vec2.h"
#include "plants/PlantBase.h"

namespace eng {
class ClipPlayer;
}

// A small night mushroom that shoots spore puffs (ShroomPuff) along its lane. It looks for a
// target at two frames of "idel" and fires at one frame of "shoot"; its puffs reach 4.9 units and
// also hit low plants. The sea-shroom and the scaredy-shroom derive from it and change the
// frames, the range and the puff.
class PuffShroom : public PlantBase {
public:
    static constexpr float kRange = 4.9f;

    eng::Vec2 creatBulletOffsetPos{0.3f, 0.2f};  // launch offset (z 0) for a plant facing right

    PlantType plantType() const override { return PlantType::PuffShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;

    // Decides between "shoot" and "idel".
    virtual void CheckAttack();
    // Fires one puff (even when the target has gone meanwhile).
    void CreatePuff();

protected:
    // The frames and the puff of the kind.
    virtual int IdleCheckFrame() const { return 41; }
    virtual int FireFrame() const { return 42; }
    virtual bool PuffNeedDis() const { return true; }
    virtual bool PuffIsLow() const { return true; }

    int Line() const;
    // The nearest enemy zombie ahead in the lane (collider on), or else the nearest enemy plant
    // ahead, lies closer than `range` in x (any distance for a negative range).
    bool TargetWithin(float range) const;
    void Play(const char* seq);
    static bool IsLast(const eng::ClipPlayer& clip);
};
