/*
 * Turns pointer events into the hooks that button kinds override. Entering and pressing first pass
 * PointerBlocked and then the kind's own condition, while leaving passes no guard. The
 * highlighted_ flag remembers a highlight that took effect, so that OnDisable can undo it. Sounds
 * go through PlayClip, which stays silent without an AudioManager.
 */
#include "frontend/MenuButton.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/MyTool.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void MenuButton::Awake() {
    if (!REnderer) REnderer = gameObject()->GetComponent<eng::SpriteRenderer>();
}

bool MenuButton::PointerBlocked() const {
    if (MyTool::IsPointerOverUi()) return true;
    // The input system's test comes on top of the first one, so either can block the pointer.
    if (UsesInputSystemTest()) {
        eng::Input* input = eng::Input::Instance();
        if (input && input->IsPointerOverUI()) return true;
    }
    return false;
}

void MenuButton::OnPointerEnter() {
    if (PointerBlocked() || !HoverAllowed()) return;
    Highlight();
    highlighted_ = true;
}

void MenuButton::OnDisable() {
    // Going through OnPointerExit runs the kind's own Unhighlight and clears the flag, so the
    // button does not come back still lit.
    if (highlighted_) OnPointerExit();
}

void MenuButton::OnPointerExit() {
    Unhighlight();
    highlighted_ = false;
}

void MenuButton::OnPointerDown() {
    if (PointerBlocked() || !PressAllowed()) return;
    Press();
}

void MenuButton::Highlight() {
    SetBrightness(kHoverBrightness);
    if (const AudioClipRef* clip = HoverClip()) PlayClip(*clip);
}

void MenuButton::Unhighlight() { SetBrightness(1.0f); }

const AudioClipRef* MenuButton::HoverClip() const { return &AudioConf::Get().Bleep; }

void MenuButton::SetBrightness(float value) {
    if (REnderer) REnderer->SetFloat("_Brightness", value);
}

void MenuButton::PlayClip(const AudioClipRef& clip) const {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    eng::Vec2 at = transform()->position();
    audio->PlayEFAudio(clip, at.x, at.y, true);
}

void MenuButton::Buzz() const { PlayClip(AudioConf::Get().Buzzer); }

void MenuButton::PlayTap() const {
    if (world().random().Range(0, 2) == 1)
        PlayClip(AudioConf::Get().Tap);
    else
        PlayClip(AudioConf::Get().Tap2);
}
