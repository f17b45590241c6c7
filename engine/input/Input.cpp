#include "engine/input/Input.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

enum class PointerCall { Enter, Exit, Down, Up, Click };

// Calls the pointer hook on every live behaviour of obj. The list is copied first: a handler
// may add or remove components. Taken as a handle: an earlier callback of the same move or
// release may have removed the object.
void Send(const Ref<GameObject>& target, PointerCall call) {
    GameObject* obj = target.Get();
    if (!obj || obj->isDestroyed()) return;
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : obj->GetComponents<Behaviour>()) targets.emplace_back(b);
    for (auto& ref : targets) {
        // Resolved again on each turn, since an earlier handler in this loop may have destroyed or
        // disabled this behaviour.
        Behaviour* b = ref.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        switch (call) {
            case PointerCall::Enter:
                b->OnPointerEnter();
                break;
            case PointerCall::Exit:
                b->OnPointerExit();
                break;
            case PointerCall::Down:
                b->OnPointerDown();
                break;
            case PointerCall::Up:
                b->OnPointerUp();
                break;
            case PointerCall::Click:
                b->OnPointerClick();
                break;
        }
    }
}

// The result indexes the two-element down_, held_ and up_ arrays, so Apply must drop the -1 given
// for other buttons.
int ButtonIndex(Uint8 sdlButton) {
    if (sdlButton == SDL_BUTTON_LEFT) return 0;
    if (sdlButton == SDL_BUTTON_RIGHT) return 1;
    return -1;
}

}  // namespace

Input* Input::Instance() {
    World* w = World::Current();
    return w ? &w->Service<Input>() : nullptr;
}

void Input::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_AC_BACK) {
                // A phone's back key is its Escape: it pauses, closes a panel, closes the chat.
                SDL_Event esc = e;
                esc.key.keysym.sym = SDLK_ESCAPE;
                esc.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
                pending_.push_back(esc);
                break;
            }
            pending_.push_back(e);
            break;
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            pending_.push_back(e);
            break;
        default:
            break;  // window and system events are the Application's business
    }
}

bool Input::GetDigitDown(int digit) const {
    if (digit < 0 || digit > 9) return false;
    static const SDL_Keycode kKeypad[10] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                            SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
    // The main-row codes run in order from SDLK_0, so 7 is SDLK_0 + 7. The keypad codes place 0
    // after 9, hence the table.
    return GetKeyDown(SDLK_0 + digit) || GetKeyDown(kKeypad[digit]);
}

Vec2 Input::pointerWorldPosition() const {
    Camera* cam = Camera::Main();
    return cam ? cam->ScreenToWorld(pointer_) : pointer_;
}

// Asks the raycaster afresh rather than testing hoverUI_, because an element can block the pointer
// and still have no target. Without a raycaster the answer is false.
bool Input::IsPointerOverUI() const { return raycaster_ && raycaster_->RaycastUI(pointer_).blocked; }

void Input::OnInput(World& world) {
    down_[0] = down_[1] = up_[0] = up_[1] = false;
    wheel_ = 0.0f;
    keysDown_.clear();
    text_.clear();
    frameEvents_.clear();

    std::vector<SDL_Event> events;
    events.swap(pending_);
    for (const SDL_Event& e : events) Apply(world, e);
    // Objects move and UI changes between frames: keep the hover current even when still
    // (but a lifted finger points nowhere, nor does a pointer that never came: a phone before
    // its first touch, a window the mouse has not entered yet, a headless run).
    if (pointerSeen_ && (!touch_ || fingerDown_)) Hover(world);
}

Vec2 Input::FingerToWindow(World& world, float x, float y) const {
    auto* rs = world.FindService<RenderSystem>();
    Vec2 size = rs ? rs->screenSize() : Vec2{1920.0f, 1080.0f};
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) with the fallback size
    // becomes (960, 270).
    return {x * size.x, y * size.y};
}

void Input::Apply(World& world, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touch arrives as finger events
            touch_ = false;
            PointerMoved(world, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as a mouse button; taking both would press twice for one
            // tap.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = ButtonIndex(e.button.button);
            if (b < 0) break;
            touch_ = false;
            // Moving first makes the press or release act on what lies at the event's own
            // position, even if no motion event came before it.
            PointerMoved(world, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN)
                PointerPressed(world, b);
            else
                PointerReleased(world, b);
            break;
        }
        case SDL_MOUSEWHEEL: {
            float dy = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            // A flipped wheel reports the opposite sign, so a preciseY of -0.5 adds 0.5 here.
            // Several wheel events in a frame add up.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
            wheel_ += dy;
            break;
        }
        case SDL_FINGERDOWN:
            if (fingerDown_) break;  // one pointer: later fingers are ignored
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            touch_ = true;
            PointerMoved(world, FingerToWindow(world, e.tfinger.x, e.tfinger.y));
            PointerPressed(world, 0);
            break;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            PointerMoved(world, FingerToWindow(world, e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            // Cleared before the release so that OnInput skips its closing Hover, which would
            // bring back the hover targets that PointerReleased resets for touch.
            fingerDown_ = false;
            PointerMoved(world, FingerToWindow(world, e.tfinger.x, e.tfinger.y));
            PointerReleased(world, 0);
            break;
        case SDL_KEYDOWN:
            frameEvents_.push_back(e);
            if (!e.key.repeat) keysDown_.insert(e.key.keysym.sym);
            keysHeld_.insert(e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            // keysDown_ is left alone: a key pressed and released within one frame still counts
            // for GetKeyDown, while GetKey is already false.
            keysHeld_.erase(e.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            frameEvents_.push_back(e);
            text_ += e.text.text;
            break;
        case SDL_TEXTEDITING:
            frameEvents_.push_back(e);
            break;
        default:
            break;
    }
}

void Input::PointerMoved(World& world, Vec2 p) {
    pointer_ = p;
    pointerSeen_ = true;
    Hover(world);
}

// Finds the UI and world targets under pointer_ and sends Exit and Enter only where one has
// changed. The two are tracked apart, so moving from a world object onto a panel sends Exit to the
// object even if the panel has no target of its own.
void Input::Hover(World& world) {
    IPointerRaycaster::Hit ui;
    if (raycaster_) ui = raycaster_->RaycastUI(pointer_);
    Ref<GameObject> uiTarget = ui.target;
    // Over the interface the world sees no pointer.
    Ref<GameObject> worldTarget = ui.blocked ? nullptr : PickWorld(world);

    if (hoverUI_.Get() != uiTarget.Get()) {
        // The member is updated before the callbacks, so a handler that asks for the hovered
        // object gets the new one; the copy keeps the old one for Exit.
        Ref<GameObject> old = hoverUI_;
        hoverUI_ = uiTarget;
        Send(old, PointerCall::Exit);
        Send(uiTarget, PointerCall::Enter);
    }
    if (hoverWorld_.Get() != worldTarget.Get()) {
        Ref<GameObject> old = hoverWorld_;
        hoverWorld_ = worldTarget;
        Send(old, PointerCall::Exit);
        Send(worldTarget, PointerCall::Enter);
    }
}

void Input::PointerPressed(World&, int button) {
    down_[button] = true;
    held_[button] = true;
    if (button != 0) return;  // pointer callbacks follow the primary button
    // Kept until the release, which sends Up to these targets and compares them with the hover of
    // that moment.
    pressedUI_ = hoverUI_;
    pressedWorld_ = hoverWorld_;
    // Copies, so the second call still goes to the target of the press whatever the first handler
    // causes.
    Ref<GameObject> ui = hoverUI_, target = hoverWorld_;
    Send(ui, PointerCall::Down);
    Send(target, PointerCall::Down);
}

void Input::PointerReleased(World& world, int button) {
    if (!held_[button]) return;  // a release whose press we never saw (e.g. focus came back)
    // A press and release in the same frame leave down_ and up_ both true and held_ false.
    up_[button] = true;
    held_[button] = false;
    if (button != 0) return;
    Ref<GameObject> pressedUI = pressedUI_;
    Ref<GameObject> pressedWorld = pressedWorld_;
    pressedUI_.Reset();
    pressedWorld_.Reset();
    // Up goes to what was pressed (as drags expect); a click needs the release over it too.
    Send(pressedUI, PointerCall::Up);
    // Pressing on A and releasing over B gives A an Up and neither a Click. PointerMoved has
    // already brought hoverUI_ up to the release position.
    if (pressedUI && pressedUI.Get() == hoverUI_.Get()) Send(pressedUI, PointerCall::Click);
    Send(pressedWorld, PointerCall::Up);
    if (pressedWorld && pressedWorld.Get() == hoverWorld_.Get()) Send(pressedWorld, PointerCall::Click);
    if (touch_) {
        // A lifted finger is no longer anywhere.
        Ref<GameObject> ui = hoverUI_, target = hoverWorld_;
        // The hover members are reset after the Exit calls, not before as in Hover. Once they are
        // empty, the next touch on the same object sends Enter again.
        Send(ui, PointerCall::Exit);
        Send(target, PointerCall::Exit);
        hoverUI_.Reset();
        hoverWorld_.Reset();
        (void)world;
    }
}

GameObject* Input::PickWorld(World& world) const {
    auto* physics = world.FindService<PhysicsWorld>();
    Camera* cam = Camera::Main();
    if (!physics || !cam) return nullptr;  // no colliders, or no camera to say where the pointer is
    Collider2D* top = physics->TopmostAt(cam->ScreenToWorld(pointer_));
    return top ? top->gameObject() : nullptr;
}

}  // namespace eng
