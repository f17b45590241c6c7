#include "frontend/StartSceneManager.h"

#include "core/GameManager.h"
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
    for (auto* back : {&BackLeft, &BackCenter, &BackRight})
        if (*back) (*back)->Play((*back)->currentStateName(), 0.0f);
    if (changeUser) changeUser->PlayAnimation();
}

void StartSceneManager::SetUserName(const std::string& text) {
    userName_ = text;
    if (changeUser && changeUser->NameText) changeUser->NameText->SetText(text);
}
