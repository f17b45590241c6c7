#include "hud/UIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void UIManager::OpenAndFocusUI(eng::GameObject* panel) {
    eng::GameObject* bg = ModalBackground.Get();
    if (panel) panel->SetActive(true);
    if (!bg) return;
    if (panel && panel != bg) {
        eng::Transform* parent = panel->transform()->parent();
        if (bg->transform()->parent() != parent) bg->transform()->SetParent(parent, false);
        // Removing the background first shifts the panel left by one when it stood in front.
        int index = panel->transform()->GetSiblingIndex();
        if (bg->transform()->GetSiblingIndex() < index) --index;
        bg->transform()->SetSiblingIndex(index);
    }
    bg->SetActive(true);
}

void UIManager::CloseUI() {
    eng::GameObject* bg = ModalBackground.Get();
    if (!bg) return;
    bg->SetActive(false);
    bg->transform()->SetAsFirstSibling();
}

bool UIManager::IsFocused(const eng::GameObject* panel) const {
    eng::GameObject* bg = ModalBackground.Get();
    if (!bg || !panel || !bg->activeSelf()) return false;
    eng::Transform* parent = bg->transform()->parent();
    if (panel->transform()->parent() != parent) return false;
    return bg->transform()->GetSiblingIndex() + 1 == panel->transform()->GetSiblingIndex();
}
