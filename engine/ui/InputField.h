#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class GameObject;
class Text;

// A one-line text box. Pressing it focuses it (SDL text input starts, so an IME can compose);
// pressing anywhere else, submitting or disabling it lets go. While focused it takes the frame's
// typed UTF-8 text, Backspace removes one whole character (and key repeat keeps removing), and
// Return or keypad Enter submits. The caret always stands at the end of the text.
// The text shows through the textComponent (with a blinking caret while focused); the
// placeholder object is active only while the text is empty.
class InputField : public Behaviour {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& t);  // cut to the limit; onValueChanged when it changes
    void SetTextWithoutNotify(const std::string& t);
    void Clear() { SetText(""); }
    // Most characters (code points) the text may hold; 0 means no limit.
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int n);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    void MoveTextEnd() { caret_ = CharCount(text_); }
    int caretPosition() const { return caret_; }
    // The IME's text being composed (not yet part of the text).
    const std::string& composition() const { return composition_; }

    void SetTextComponent(Text* t);
    void SetPlaceholder(GameObject* obj);

    // Number of UTF-8 characters in s.
    static int CharCount(const std::string& s);

    void OnPointerDown() override;
    void Update() override;

protected:
    void OnDisable() override;

private:
    void Type(const std::string& utf8);
    void Backspace();
    void Submit();
    void Refresh();
    std::string text_;
    std::string composition_;
    int limit_ = 0;
    int caret_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
    uint64_t focusFrame_ = 0;  // the frame in which the field last took the focus
    Ref<Text> textComponent_;
    Ref<GameObject> placeholder_;
};

}  // namespace eng
