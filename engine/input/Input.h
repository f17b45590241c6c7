#pragma once
#include <SDL_events.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/WorldService.h"

namespace eng {

class GameObject;

// Pointer buttons. Touch presses are the primary button.
enum class PointerButton : int { Primary = 0, Secondary = 1 };

// Answers "which UI element is under this screen point" for pointer routing. The UI system
// registers one; input knows nothing else of the UI.
class IPointerRaycaster {
public:
    struct Hit {
        bool blocked = false;          // a raycast-target element is under the point
        GameObject* target = nullptr;  // the object whose behaviours receive the events (may be null)
    };
    virtual ~IPointerRaycaster() = default;
    virtual Hit RaycastUI(Vec2 screenPixels) = 0;
};

// The World's input: SDL events (from the Application, or injected by tests through the same
// entry point) become one pointer (mouse and touch alike), keys, text and the wheel.
//
// Events handed to HandleEvent between frames take effect at the next World::Step: OnInput first
// clears the previous frame's edges, then applies the queued events in order and routes the
// pointer, UI first, then world colliders. Pointer callbacks (Behaviour::OnPointerEnter/Exit/
// Down/Up/Click) go to the behaviours of the UI element hit (or its nearest ancestor below the
// canvas that has behaviours), or of the object owning the world collider hit.
class Input : public WorldService {
public:
    static Input* Instance();  // the current World's input (made on first use)

    // Queues an SDL event for the next frame.
    void HandleEvent(const SDL_Event& e);

    // --- pointer ----------------------------------------------------------
    Vec2 pointerPosition() const { return pointer_; }  // window pixels, y down
    Vec2 pointerWorldPosition() const;                 // through Camera::Main(); pointer when none
    bool GetButton(PointerButton b) const { return held_[Index(b)]; }
    bool GetButtonDown(PointerButton b) const { return down_[Index(b)]; }
    bool GetButtonUp(PointerButton b) const { return up_[Index(b)]; }
    bool pointerIsTouch() const { return touch_; }
    // The wheel's vertical travel this frame (positive away from the user).
    float wheel() const { return wheel_; }
    // True when a raycast-target UI element lies under the pointer now.
    bool IsPointerOverUI() const;

    // --- keys and text ------------------------------------------------------
    // SDL key codes: SDLK_ESCAPE, SDLK_a.., SDLK_0.., SDLK_KP_1.., SDLK_RETURN, SDLK_KP_ENTER,
    // SDLK_UP.., SDLK_SLASH. Key repeat does not count as a new press.
    bool GetKeyDown(SDL_Keycode key) const { return keysDown_.count(key) > 0; }
    bool GetKey(SDL_Keycode key) const { return keysHeld_.count(key) > 0; }
    // A digit 0..9 pressed this frame on the main row or the keypad.
    bool GetDigitDown(int digit) const;
    // Return or keypad Enter this frame.
    bool GetSubmitDown() const { return GetKeyDown(SDLK_RETURN) || GetKeyDown(SDLK_KP_ENTER); }
    // UTF-8 text typed this frame (after the IME composed it).
    const std::string& textInput() const { return text_; }
    // This frame's key-down (repeats included) and text events in arrival order, for text editing.
    const std::vector<SDL_Event>& frameEvents() const { return frameEvents_; }

    // --- routing state ------------------------------------------------------
    GameObject* hoveredUI() const { return hoverUI_.Get(); }
    GameObject* hoveredWorld() const { return hoverWorld_.Get(); }
    void SetRaycaster(IPointerRaycaster* r) { raycaster_ = r; }
    IPointerRaycaster* raycaster() const { return raycaster_; }

    void OnInput(World& world) override;

private:
    static int Index(PointerButton b) { return static_cast<int>(b); }
    void Apply(World& world, const SDL_Event& e);
    void PointerMoved(World& world, Vec2 p);
    void PointerPressed(World& world, int button);
    void PointerReleased(World& world, int button);
    void Hover(World& world);
    GameObject* PickWorld(World& world) const;
    Vec2 FingerToWindow(World& world, float x, float y) const;

    std::vector<SDL_Event> pending_;
    std::vector<SDL_Event> frameEvents_;
    Vec2 pointer_;
    bool pointerSeen_ = false;  // no pointer event yet: the pointer is nowhere
    bool touch_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool held_[2] = {false, false};
    bool down_[2] = {false, false};
    bool up_[2] = {false, false};
    float wheel_ = 0.0f;
    std::unordered_set<SDL_Keycode> keysDown_;
    std::unordered_set<SDL_Keycode> keysHeld_;
    std::string text_;
    Ref<GameObject> hoverUI_;
    Ref<GameObject> hoverWorld_;
    Ref<GameObject> pressedUI_;
    Ref<GameObject> pressedWorld_;
    IPointerRaycaster* raycaster_ = nullptr;
};

}  // namespace eng
