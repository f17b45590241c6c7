#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

// One cloud drifting across the menu sky. Its animator runs the drift pass; at the first frame
// and at the end of every pass the cloud takes a new speed and two different pictures.
// The pictures sit on a child that follows the drift clip's "path" part.
class Cloud : public eng::Behaviour {
public:
    static constexpr float kMinSpeed = 0.4f;
    static constexpr float kMaxSpeed = 1.0f;
    static constexpr const char* kPathPart = "path";

    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<eng::SpriteRenderer> spriteRenderer2;
    std::vector<eng::Sprite> cloudSprites;  // at least two different pictures
    eng::Ref<eng::Transform> Pictures;      // parent of the two pictures, moved along the path

    // New speed (uniform 0.4..1.0) and a new pair of different pictures.
    void PlayOver();

    void Start() override;
    void LateUpdate() override;

protected:
    // The drift animator may live on; its end-of-pass event must not call a cloud that is gone.
    void OnDestroy() override;
};
