#include "frontend/StartSceneManager.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "frontend/ChangeUser.h"

void StartSceneManager::Start() { LoadStartScence(true); }

void StartSceneManager::LoadStartScence(bool PlayAnim) {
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
        if (!state.empty()) animator->Play(state, 0.0f);
    }
    if (changeUser) changeUser->PlayAnimation();
}

void StartSceneManager::SetUserName(const std::string& text) {
    userName_ = text;
    eng::Log::Debug("start scene: player " + text);
    if (changeUser && changeUser->NameText) changeUser->NameText->SetText(text);
}
