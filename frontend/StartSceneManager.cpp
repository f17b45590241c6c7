/*
 * Keeps the start scene in step with the camera and the loaded profile. Every LateUpdate switches
 * area roots on or off by their distance from the camera, and LoadStartScence does so first too,
 * so the menu is active before its entrances and animations are touched.
 */
#include "frontend/StartSceneManager.h"

#include <cmath>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "frontend/ChangeUser.h"

void StartSceneManager::Start() { LoadStartScence(true); }

void StartSceneManager::ShowAreasInView() {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return;
    constexpr float kSliver = 0.1f;
    const eng::Vec2 half = cam->designHalfExtents();
    const eng::Vec2 at = cam->transform()->position();
    for (auto& area : Areas) {
        eng::Transform* t = area.Get();
        if (!t) continue;
        eng::Vec2 d = t->position() - at;
        // Two views of equal size overlap by their width minus the distance. At 21.33 wide, a
        // neighbour 21.3 away overlaps by 0.03 and stays off; halfway through a glide, at 10.65,
        // both areas overlap by 10.68 and are on.
        bool inView = 2 * half.x - std::fabs(d.x) > kSliver && 2 * half.y - std::fabs(d.y) > kSliver;
        if (t->gameObject()->activeSelf() != inView) t->gameObject()->SetActive(inView);
    }
}

void StartSceneManager::LoadStartScence(bool PlayAnim) {
    // Callers have just brought the camera back to the menu: its area is live again first.
    ShowAreasInView();
    GameManager* gm = GameManager::Instance();
    const UserSave* save = gm && gm->LocalPlayerSave ? &*gm->LocalPlayerSave : nullptr;
    const eng::Vec2 shown{kEntranceScale, kEntranceScale};
    const eng::Vec2 hidden{0.0f, 0.0f};
    if (StoreTransform) StoreTransform->SetLocalScale(save && save->StoreLvl > 0 ? shown : hidden);
    if (AlmanacTransform) AlmanacTransform->SetLocalScale(save && save->AlmanacUnLock ? shown : hidden);
    if (!PlayAnim) return;
    for (auto* back : {&BackLeft, &BackCenter, &BackRight}) {
        eng::Animator* animator = back->Get();
        if (!animator) continue;
        // Before its first advance an animator has not entered its default state yet.
        std::string state = animator->currentStateName();
        if (state.empty() && animator->controller()) state = animator->controller()->defaultState();
        // Time 0 restarts the state even if it is already playing.
        if (!state.empty()) animator->Play(state, 0.0f);
    }
    if (changeUser) changeUser->PlayAnimation();
}

void StartSceneManager::SetUserName(const std::string& text) {
    userName_ = text;
    eng::Log::Debug("start scene: player " + text);
    if (changeUser && changeUser->NameText) changeUser->NameText->SetText(text);
}
