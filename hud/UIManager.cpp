/*
 * Reads the battle's shortcut keys, opens and closes the chat box, and keeps one modal background
 * directly behind the focused panel. Opening goes through OpenAndFocusUI, which records the panel
 * in stack_; closing goes through CloseUI and Settle, which return to the nearest recorded panel
 * still open. LateUpdate makes the same correction when a panel vanished without a call. The chat
 * box, the choosers and the battle HUD are hidden by a scale of 0 while staying active, so IsOpen
 * tests both.
 */
#include "hud/UIManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/LVManager.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"
#include "hud/LVStartEF.h"
#include "hud/OverPanel.h"
#include "hud/SetPanel.h"
#include "hud/UiSound.h"
#include "net/ChatInput.h"

namespace {
void ScaleTo(eng::GameObject* obj, float s) {
    if (obj) obj->transform()->SetLocalScale({s, s});
}
bool Shown(const eng::GameObject* obj) { return obj && obj->transform()->localScale().x != 0.0f; }
}  // namespace

void UIManager::Awake() { FindPanels(); }

// Runs from Awake and again from Start: a reference already found is kept, so the second pass only
// fills what was not there yet.
void UIManager::FindPanels() {
    if (eng::GameObject* battle = BattleUI.Get()) {
        if (!LVStartEF)
            if (eng::GameObject* o = battle->FindChild("LVEF")) LVStartEF = o->GetComponent<::LVStartEF>();
        if (!OverPanel)
            if (eng::GameObject* o = battle->FindChild("OverPanel"))
                OverPanel = o->GetComponent<::OverPanel>();
    }
    if (!SetPanel) SetPanel = ::SetPanel::Instance();
}

void UIManager::Start() {
    FindPanels();
    GameManager* gm = GameManager::Instance();
    if (eng::GameObject* button = OpenChatButton.Get()) button->SetActive(gm && gm->isAndroid);
}

void UIManager::Update() { ReadKeys(); }

// The early returns set the priority: an open settings panel or chat box, then Escape, then a
// focused field, then a modal dialog, and the shortcuts last.
void UIManager::ReadKeys() {
    eng::Input* in = eng::Input::Instance();
    if (!in) return;
    ::SetPanel* set = SetPanel.Get();
    const bool setOpen = set && set->isOpen;
    if (setOpen || isChatBoxOpen) {
        // With both open, the first Escape closes the settings panel and the next one the chat
        // box.
        if (in->GetKeyDown(SDLK_ESCAPE)) {
            if (setOpen)
                set->CloseSetPanel();
            else
                SetIsChatBoxOpen(false);
        }
        // Without this return, the Escape that closes the chat box would go on to open the pause
        // panel during a game.
        return;
    }
    if (in->GetKeyDown(SDLK_ESCAPE)) {
        LVManager* lvm = LVManager::Instance();
        if (lvm && lvm->InGame()) ShowBattleSetPanel();
        return;
    }
    // Keys typed into a field (a profile name, a LAN address) are that field's own.
    eng::UISystem* ui = world().FindService<eng::UISystem>();
    if (ui && ui->focusedField()) return;
    // A dialog holds the screen: the chat box would open over it and its Return act on it.
    eng::GameObject* bg = ModalBackground.Get();
    const bool modal = bg && bg->activeSelf();
    if (modal) return;
    if (in->GetKeyDown(SDLK_SLASH) || in->GetKeyDown(SDLK_KP_DIVIDE)) {
        SetIsChatBoxOpen(true);
        slashPending_ = true;
        return;
    }
    if (in->GetKeyDown(SDLK_t)) {
        SetIsChatBoxOpen(true);
        return;
    }
    // An empty std::function throws when called, so each handler is tested first; at most one of
    // the three keys acts per frame.
    if (in->GetDigitDown(1)) {
        if (ShovelKey) ShovelKey();
    } else if (in->GetDigitDown(2)) {
        if (YardKey) YardKey(2);
    } else if (in->GetDigitDown(3)) {
        if (YardKey) YardKey(3);
    }
}

void UIManager::SetIsChatBoxOpen(bool open) {
    isChatBoxOpen = open;
    eng::InputField* field = chatInput.Get();
    if (open) {
        if (field) field->ActivateInputField();
        ScaleTo(ChatBox.Get(), 1.0f);
        ScaleTo(OutChatBox.Get(), 0.0f);
    } else {
        // A slash still waiting would otherwise turn up in the line at the next opening.
        slashPending_ = false;
        if (field) {
            field->SetText("");
            field->DeactivateInputField();
        }
        if (ChatInput* chat = ChatInput::Instance()) chat->ClearInput();
        ScaleTo(ChatBox.Get(), 0.0f);
        ScaleTo(OutChatBox.Get(), 1.0f);
    }
}

void UIManager::OpenChatBtn() {
    if (isChatBoxOpen) {
        // Sends what was typed, which closes the box.
        if (ChatInput* chat = ChatInput::Instance())
            chat->SendContent();
        else
            SetIsChatBoxOpen(false);
    } else {
        SetIsChatBoxOpen(true);
    }
    PlayUiClip("GraveButton", transform()->position());
}

void UIManager::ShowBattleSetPanel() {
    if (::SetPanel* set = SetPanel.Get()) set->ShowPanel(true, true);
    // Passing no panel leaves stack_ as it is; the background then stays up until CloseUI.
    OpenAndFocusUI(nullptr);
}

void UIManager::ShowSetPanel() {
    if (::SetPanel* set = SetPanel.Get()) set->ShowPanel(true, false);
    OpenAndFocusUI(nullptr);
}

// The plant chooser alone decides: if both are hidden, the first call shows it.
void UIManager::ChangeChooser() {
    eng::GameObject* seed = SeedChooser.Get();
    eng::GameObject* zombie = ZombieChooser.Get();
    if (Shown(seed)) {
        ScaleTo(seed, 0.0f);
        ScaleTo(zombie, 1.0f);
    } else {
        ScaleTo(seed, 1.0f);
        ScaleTo(zombie, 0.0f);
    }
}

void UIManager::OpenBattleUI() {
    GameManager* gm = GameManager::Instance();
    const bool shovel = gm && gm->LocalPlayerSave && gm->LocalPlayerSave->ShovelUnLock;
    ScaleTo(ShovelButton.Get(), shovel ? 1.0f : 0.0f);
    ScaleTo(BattleUI.Get(), 1.0f);
}

void UIManager::CloseBattleUI() { ScaleTo(BattleUI.Get(), 0.0f); }

void UIManager::ShowLVStartEF() {
    if (::LVStartEF* ef = LVStartEF.Get()) ef->Show();
}
void UIManager::StopLVStartEF() {
    if (::LVStartEF* ef = LVStartEF.Get()) ef->StopAll();
}
void UIManager::ShowBigWaveEF() {
    if (::LVStartEF* ef = LVStartEF.Get()) ef->ShowBigWave();
}
void UIManager::ShowFinalWaveEF() {
    if (::LVStartEF* ef = LVStartEF.Get()) ef->ShowFinalWave();
}

bool UIManager::IsOpen(const eng::GameObject* panel) {
    if (!panel || panel->isDestroyed() || !panel->activeInHierarchy()) return false;
    // Only the panel's own scale is read; a parent scaled to 0 does not make it closed.
    const eng::Vec2 s = panel->transform()->localScale();
    return s.x != 0.0f && s.y != 0.0f;
}

void UIManager::OpenAndFocusUI(eng::GameObject* panel) {
    if (panel) {
        panel->SetActive(true);
        // The panel being opened is drawn above every panel already shown (a chooser, the
        // game-over message), so the background put behind it covers them and takes their clicks.
        if (panel != ModalBackground.Get()) panel->transform()->SetAsLastSibling();
    }
    // Must come before GiveKeysBack below, which does nothing while some field still has the keys.
    TakeKeysOutside(panel);
    if (!panel) {
        blank_ = true;
    } else {
        Focus entry{panel, {}};
        // A panel opened again moves to the top instead of being listed twice, and keeps its
        // remembered field: A, B becomes B, A when A is reopened.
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

// Closes no panel itself: a top panel that is still open keeps the focus, and LateUpdate moves on
// once it is gone.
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
    // "/" reaches the chat line once the key that opened it has gone by.
    if (slashPending_ && isChatBoxOpen) {
        slashPending_ = false;
        if (eng::InputField* field = chatInput.Get()) field->SetText(field->text() + "/");
    }
    // A panel that closed without telling (deactivated after CloseUI, destroyed with its screen)
    // must not leave an invisible modal layer, nor uncover the dialog below it.
    eng::GameObject* bg = ModalBackground.Get();
    if (!bg || !bg->activeSelf() || blank_) return;
    // The emptiness test comes first because back() on an empty vector is undefined. The last test
    // also catches siblings reordered since.
    if (stack_.empty() || !IsOpen(stack_.back().panel.Get()) || !IsFocused(stack_.back().panel.Get()))
        Settle();
}

void UIManager::PlaceBehind(eng::GameObject* panel) {
    eng::GameObject* bg = ModalBackground.Get();
    eng::Transform* parent = panel->transform()->parent();
    if (bg->transform()->parent() != parent) bg->transform()->SetParent(parent, false);
    // Removing the background first shifts the panel left by one when it stood in front.
    int index = panel->transform()->GetSiblingIndex();
    // Background at 1, panel at 4: taking the background out drops the panel to 3, and inserting
    // there gives 3 and 4. From 6, the background takes 4 and pushes the panel to 5.
    if (bg->transform()->GetSiblingIndex() < index) --index;
    bg->transform()->SetSiblingIndex(index);
}

void UIManager::TakeKeysOutside(eng::GameObject* panel) {
    eng::UISystem* ui = world().FindService<eng::UISystem>();
    eng::InputField* field = ui ? ui->focusedField() : nullptr;
    if (!field || (panel && field->transform()->IsChildOf(panel->transform()))) return;
    // Searched from the top down. A field inside no stacked panel loses the keys without being
    // remembered.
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
    // Forgotten before the checks, so a field that cannot take the keys now is not tried again
    // later.
    entry.field.Reset();
    if (!field || !field->isActiveAndEnabled()) return;
    eng::UISystem* ui = world().FindService<eng::UISystem>();
    if (ui && ui->focusedField()) return;
    field->ActivateInputField();
}

// Drops closed panels at every depth, not just the top, and keeps the order of the rest.
void UIManager::Prune() {
    stack_.erase(
        std::remove_if(stack_.begin(), stack_.end(), [](const Focus& f) { return !IsOpen(f.panel.Get()); }),
        stack_.end());
}

void UIManager::Settle() {
    Prune();
    eng::GameObject* bg = ModalBackground.Get();
    if (!stack_.empty()) {
        // Not null: Prune has just removed each entry whose panel was gone.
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
