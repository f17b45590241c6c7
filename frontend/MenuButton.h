#pragma once
#include "core/AudioConf.h"
#include "engine/base/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

// Base of the world buttons of the start scene. The pointer entering highlights the button
// (the "_Brightness" of REnderer at 1.3 unless a kind swaps sprites instead) with a sound, leaving
// undoes it, pressing does the button's job. A hover or press is ignored while the pointer lies
// over the interface; leaving always undoes the highlight.
class MenuButton : public eng::Behaviour {
public:
    static constexpr float kHoverBrightness = 1.3f;

    // The button's sprite renderer (found on the object when not set by the builder).
    eng::Ref<eng::SpriteRenderer> REnderer;

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;

    bool highlighted() const { return highlighted_; }

    // One-shot clip at the button's position, heard whatever view is shown.
    void PlayClip(const AudioClipRef& clip) const;
    // The refusal sound, for a press that leads nowhere.
    void Buzz() const;
    // "Tap" or "Tap2" with equal chance: a random 1 plays Tap, 0 plays Tap2.
    void PlayTap() const;

protected:
    void Awake() override;
    // A button that goes away (its area leaves the camera) is no longer under the pointer.
    void OnDisable() override;

    // Hooks, called only when the guards let the pointer through.
    // Pointer entered: by default "_Brightness" 1.3 and HoverClip().
    virtual void Highlight();
    // Pointer left (always called): by default "_Brightness" back to 1.
    virtual void Unhighlight();
    // Pointer pressed: the button's job. The default does nothing.
    virtual void Press() {}
    // Extra condition for the highlight and the press (the host and join buttons: offline only).
    virtual bool HoverAllowed() const { return true; }
    virtual bool PressAllowed() const { return true; }
    // The hover sound: Bleep unless a kind is silent.
    virtual const AudioClipRef* HoverClip() const;
    // The three buttons with the input system's own over-interface test say so.
    virtual bool UsesInputSystemTest() const { return false; }

    void SetBrightness(float value);

private:
    bool PointerBlocked() const;
    bool highlighted_ = false;
};
