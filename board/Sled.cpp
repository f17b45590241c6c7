/*
 * Keeps the sled's picture in step with its hit points and its parts in the right drawing order,
 * with CreateInit setting the orders from the leader's and the animation's Jump event later
 * pushing the inner part back.
 */
#include "board/Sled.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void Sled::Awake() { Bind(); }

void Sled::Bind() {
    // Awake and CreateInit both come here, in either order; the early return keeps the Jump event
    // from being registered twice.
    if (animator) return;
    animator = gameObject()->GetComponentInChildren<eng::Animator>();
    if (eng::Animator* a = animator.Get()) a->RegisterEvent(this, "Jump", [this] { Jump(); });
}

void Sled::Hp(int value) {
    hp = value;
    eng::SpriteRenderer* r = renderer.Get();
    if (!r) return;
    // Tested from the lowest limit up: 200 gives Sled2, 199 gives Sled3, and 300 or more leaves
    // the picture as it is.
    if (value < 100)
        r->SetSprite(Sled4);
    else if (value < 200)
        r->SetSprite(Sled3);
    else if (value < 300)
        r->SetSprite(Sled2);
}

void Sled::CreateInit(int order) {
    Bind();
    if (eng::SpriteRenderer* r = renderer.Get()) r->SetSortingOrder(order + kOrderBody);
    if (eng::SpriteRenderer* r = SledInn.Get()) r->SetSortingOrder(order + kOrderInner);
    if (eng::ClipPlayer* spray = gameObject()->GetComponentInChildren<eng::ClipPlayer>())
        spray->SetSortingOrder(order + kOrderSpray);
}

void Sled::Jump() {
    // Relative to the current order, so with a leader at 100 the inner part goes from 104 to 99,
    // and a second call would lower it again.
    if (eng::SpriteRenderer* r = SledInn.Get()) r->SetSortingOrder(r->sortingOrder() - kJumpDrop);
}

void Sled::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Sled>("Sled")
        .Field("Sled2", &Sled::Sled2)
        .Field("Sled3", &Sled::Sled3)
        .Field("Sled4", &Sled::Sled4)
        .Field("SledInn", &Sled::SledInn)
        .Field("renderer", &Sled::renderer);
}
