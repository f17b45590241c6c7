#include "hud/LogPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/UIManager.h"
#include "hud/UiSound.h"

void LogPanel::DisplayLog(const std::string& logContent, std::function<void()> confirmAction) {
    if (LogText) LogText->SetText(logContent);
    if (ConfirmButton) ConfirmButton->SetActive(true);
    if (ButtonText) ButtonText->SetText("确定");
    confirmAction_ = std::move(confirmAction);
    ++shown_;
    // In the middle unless its caller lays it out otherwise (the game-over sign puts it below).
    if (auto* rt = GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition({0.0f, 0.0f});
    transform()->SetAsLastSibling();  // in front of whichever panel asked
    if (UIManager* ui = UIManager::Instance()) ui->OpenAndFocusUI(gameObject());
}

void LogPanel::CancelConfirm() {
    if (ConfirmButton) ConfirmButton->SetActive(false);
}

void LogPanel::Confirm() {
    PlayUiClip("GraveButton", transform()->position());
    std::function<void()> action = std::move(confirmAction_);
    confirmAction_ = nullptr;
    UIManager* ui = UIManager::Instance();
    const bool wasFocused = ui && ui->IsFocused(gameObject());
    const int shown = shown_;
    if (action) action();
    if (shown_ != shown) return;  // the action showed a new message in this box, with or without an action
    gameObject()->SetActive(false);
    // Unless the action focused another panel, the focus goes back to what is still open below.
    if (wasFocused && ui->IsFocused(gameObject())) ui->CloseUI();
}
