#pragma once
#include "engine/anim/Animator.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"

// Keeps the store's van (and the goods in it) on the van clip's "drive" part, so it rolls in
// when the store opens and rests at `rest` otherwise.
class StoreVan : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> animator;
    eng::Vec2 rest;

protected:
    void LateUpdate() override;

private:
    bool settled_ = false;
};
