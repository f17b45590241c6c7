#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace eng {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the UTF-8 character starting with lead byte c (1 for a stray byte).
size_t LeadLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

int InputField::CharCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

void InputField::SetTextWithoutNotify(const std::string& t) {
    text_.clear();
    Type(t);  // applies the limit character by character
    MoveTextEnd();
    Refresh();
}

void InputField::SetText(const std::string& t) {
    std::string before = text_;
    SetTextWithoutNotify(t);
    if (text_ != before) onValueChanged.Fire(text_);
}

void InputField::SetCharacterLimit(int n) {
    limit_ = n > 0 ? n : 0;
    if (limit_ > 0 && CharCount(text_) > limit_) SetText(text_);
}

void InputField::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) DeactivateInputField();
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Refresh();
}

void InputField::SetPlaceholder(GameObject* obj) {
    placeholder_ = obj;
    Refresh();
}

void InputField::ActivateInputField() {
    if (!interactable_ || !isActiveAndEnabled()) return;
    UISystem& ui = world().Service<UISystem>();
    if (InputField* other = ui.focusedField(); other && other != this) other->DeactivateInputField();
    ui.SetFocusedField(this);
    MoveTextEnd();
    // Taken again in this frame (a button pressed beside the field hands it back its keys): the
    // frame's press is the button's, and must not take the focus away once more.
    focusFrame_ = world().time().frameCount;
    if (!focused_) {
        focused_ = true;
        // Tell the IME where the box is so its candidate list opens beside it.
        if (auto* rt = GetComponent<RectTransform>(); rt && rt->canvas()) {
            Vec2 p = rt->ScreenPosition();
            Vec2 s = rt->size() * rt->canvas()->scaleFactor();
            SDL_Rect r{static_cast<int>(p.x - s.x / 2), static_cast<int>(p.y - s.y / 2),
                       static_cast<int>(s.x), static_cast<int>(s.y)};
            SDL_SetTextInputRect(&r);
        }
        SDL_StartTextInput();
    }
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    composition_.clear();
    if (UISystem* ui = world().FindService<UISystem>(); ui && ui->focusedField() == this)
        ui->SetFocusedField(nullptr);
    SDL_StopTextInput();
    Refresh();
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnPointerDown() { ActivateInputField(); }

void InputField::Type(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        size_t len = LeadLength(static_cast<unsigned char>(utf8[i]));
        if (i + len > utf8.size()) break;  // a cut-off character is dropped
        if (limit_ > 0 && CharCount(text_) >= limit_) break;
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != 0x7F) text_.append(utf8, i, len);  // no control characters in one line
        i += len;
    }
}

void InputField::Backspace() {
    if (text_.empty()) return;
    size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
    text_.erase(end);
}

void InputField::Submit() {
    std::string submitted = text_;
    DeactivateInputField();
    onSubmit.Fire(submitted);
}

void InputField::Update() {
    // The frame's press and keys came before the field took the focus (the click on the button
    // that opened its dialog, the Return that showed an error): they are not the field's.
    if (focused_ && focusFrame_ != world().time().frameCount) {
        Input* in = Input::Instance();
        if (!in) return;
        // A press outside the field takes the focus away.
        if (in->GetButtonDown(PointerButton::Primary) && in->hoveredUI() != gameObject()) {
            DeactivateInputField();
            return;
        }
        for (const SDL_Event& e : in->frameEvents()) {
            if (!focused_) break;
            std::string before = text_;
            if (e.type == SDL_TEXTINPUT) {
                composition_.clear();
                Type(e.text.text);
            } else if (e.type == SDL_TEXTEDITING) {
                composition_ = e.edit.text;
            } else if (e.type == SDL_KEYDOWN) {
                SDL_Keycode k = e.key.keysym.sym;
                if (k == SDLK_BACKSPACE && composition_.empty())
                    Backspace();
                else if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && !e.key.repeat) {
                    Submit();
                    break;
                }
            }
            if (text_ != before) {
                MoveTextEnd();
                onValueChanged.Fire(text_);
            }
        }
    }
    Refresh();
}

void InputField::Refresh() {
    if (GameObject* p = placeholder_.Get()) {
        bool show = text_.empty() && composition_.empty();
        if (p->activeSelf() != show) p->SetActive(show);
    }
    Text* t = textComponent_.Get();
    if (!t) return;
    std::string shown = text_ + composition_;
    // The caret blinks on real time so it keeps blinking while the game is paused.
    if (focused_ && static_cast<long>(world().time().unscaledTime * 2.0) % 2 == 0) shown += "|";
    if (t->text() != shown) t->SetText(shown);
}

}  // namespace eng
