#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Transform.h"
#include "plants/BulletBase.h"

namespace eng {
class SpriteRenderer;
}

// The spore puff of the puff-, sea- and scaredy-shroom (template "ShroomPuff"): a small cloud that
// flies along its lane at 6 units/s and hurts the first zombie of its lane it touches or the plant
// of the other side it reaches. A puff with a range limit (needDis) goes 4.9 units from its launch
// point at most; a low puff also hits low plants. It hits once.
class ShroomPuff : public BulletBase {
public:
    static constexpr float kSpeed = 6.0f;
    static constexpr float kRange = 4.9f;

    // --- data, in declared order -------------------------------------------------------
    float createX = 0.0f;                  // x of the launch point
    bool needDis = false;                  // the puff has a range limit
    eng::Ref<eng::Transform> particle;     // the trail, a child with a sorting group
    eng::Ref<eng::SpriteRenderer> sprite;  // the puff's own picture

    void Init(int attackValue, eng::Vec2 pos, int currLine, eng::Vec2 dirct, int sortOrder, bool NeedDis,
              bool isHyp, bool IsLow);
    void HitEff();

    void SetSortingOrder(int sorting) override;
    void DestoryBullet() override;
    void UpdateThis() override;
    void TriggerEnter(eng::Collider2D* collision) override;

    static void RegisterClass(eng::World& world);
};
