#include "hud/ConfirmPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "hud/UIManager.h"

void ConfirmPanel::InitEvent(std::function<void()> action, const std::string& title,
                             const std::string& content, const std::string& warn, eng::GameObject* focus) {
    action_ = std::move(action);
    focus_ = focus;
    ++asked_;
    if (TitleText) TitleText->SetText(title);
    if (ContentText) ContentText->SetText(content);
    if (WarnText) WarnText->SetText(warn);
    transform()->SetLocalScale({1.0f, 1.0f});
    // Shared by every screen: it comes in front of whichever panel asked.
    transform()->SetAsLastSibling();
    if (UIManager* ui = UIManager::Instance()) ui->OpenAndFocusUI(gameObject());
}

void ConfirmPanel::Yes() {
    if (!IsShown()) return;
    // Taken out first: the action may open this panel again with a new one.
    std::function<void()> action = std::move(action_);
    action_ = nullptr;
    focus_.Reset();
    const int asked = asked_;
    if (action) action();
    if (asked_ != asked) return;  // the action asked a new question
    Hide();
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI();
}

void ConfirmPanel::No() {
    if (!IsShown()) return;
    eng::GameObject* focus = focus_.Get();
    action_ = nullptr;
    focus_.Reset();
    Hide();
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (focus)
        ui->OpenAndFocusUI(focus);
    else
        ui->CloseUI();
}

bool ConfirmPanel::IsShown() const { return transform()->localScale().x > 0.0f; }

void ConfirmPanel::Hide() { transform()->SetLocalScale({0.0f, 0.0f}); }
