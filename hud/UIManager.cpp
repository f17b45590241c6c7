#include "hud/UIManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"

bool UIManager::IsOpen(const eng::GameObject* panel) {
    if (!panel || panel->isDestroyed() || !panel->activeInHierarchy()) return false;
    const eng::Vec2 s = panel->transform()->localScale();
    return s.x != 0.0f && s.y != 0.0f;
}

void UIManager::OpenAndFocusUI(eng::GameObject* panel) {
    if (panel) panel->SetActive(true);
    TakeKeysOutside(panel);
    if (!panel) {
        blank_ = true;
    } else {
        Focus entry{panel, {}};
        auto it = std::find_if(stack_.begin(), stack_.end(),
                               [&](const Focus& f) { return f.panel.Get() == panel; });
        if (it != stack_.end()) {
            entry = *it;
            stack_.erase(it);
        }
        stack_.push_back(entry);
        GiveKeysBack(stack_.back());
    }
    eng::GameObject* bg = ModalBackground.Get();
    if (!bg) return;
    if (panel && panel != bg) PlaceBehind(panel);
    bg->SetActive(true);
}

void UIManager::CloseUI() {
    blank_ = false;
    Settle();
}

bool UIManager::IsFocused(const eng::GameObject* panel) const {
    eng::GameObject* bg = ModalBackground.Get();
    if (!bg || !panel || !bg->activeSelf()) return false;
    eng::Transform* parent = bg->transform()->parent();
    if (panel->transform()->parent() != parent) return false;
    return bg->transform()->GetSiblingIndex() + 1 == panel->transform()->GetSiblingIndex();
}

void UIManager::LateUpdate() {
    // A panel that closed without telling (deactivated after CloseUI, destroyed with its screen)
    // must not leave an invisible modal layer, nor uncover the dialog below it.
    eng::GameObject* bg = ModalBackground.Get();
    if (!bg || !bg->activeSelf() || blank_) return;
    if (stack_.empty() || !IsOpen(stack_.back().panel.Get()) || !IsFocused(stack_.back().panel.Get()))
        Settle();
}

void UIManager::PlaceBehind(eng::GameObject* panel) {
    eng::GameObject* bg = ModalBackground.Get();
    eng::Transform* parent = panel->transform()->parent();
    if (bg->transform()->parent() != parent) bg->transform()->SetParent(parent, false);
    // Removing the background first shifts the panel left by one when it stood in front.
    int index = panel->transform()->GetSiblingIndex();
    if (bg->transform()->GetSiblingIndex() < index) --index;
    bg->transform()->SetSiblingIndex(index);
}

void UIManager::TakeKeysOutside(eng::GameObject* panel) {
    eng::UISystem* ui = world().FindService<eng::UISystem>();
    eng::InputField* field = ui ? ui->focusedField() : nullptr;
    if (!field || (panel && field->transform()->IsChildOf(panel->transform()))) return;
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (eng::GameObject* p = it->panel.Get(); p && field->transform()->IsChildOf(p->transform())) {
            it->field = field;
            break;
        }
    }
    field->DeactivateInputField();
}

void UIManager::GiveKeysBack(Focus& entry) {
    eng::InputField* field = entry.field.Get();
    entry.field.Reset();
    if (!field || !field->isActiveAndEnabled()) return;
    eng::UISystem* ui = world().FindService<eng::UISystem>();
    if (ui && ui->focusedField()) return;
    field->ActivateInputField();
}

void UIManager::Prune() {
    stack_.erase(
        std::remove_if(stack_.begin(), stack_.end(), [](const Focus& f) { return !IsOpen(f.panel.Get()); }),
        stack_.end());
}

void UIManager::Settle() {
    Prune();
    eng::GameObject* bg = ModalBackground.Get();
    if (!stack_.empty()) {
        eng::GameObject* top = stack_.back().panel.Get();
        if (bg) {
            PlaceBehind(top);
            bg->SetActive(true);
        }
        GiveKeysBack(stack_.back());
        return;
    }
    if (!bg) return;
    bg->SetActive(false);
    bg->transform()->SetAsFirstSibling();
}
