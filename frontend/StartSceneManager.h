#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

class ChangeUser;

// The menu area of the start scene: refreshes the store and almanac entrances for the current
// profile, replays the backdrop and the change-user sign's roll-in, and passes the player's name
// to the sign. It also keeps only the areas the camera is on (or gliding between) active, so a
// wide or tall window shows an area's own extended backdrop beyond its design view, never a
// neighbouring area, and nothing of a neighbour can be pressed.
class StartSceneManager : public eng::Behaviour {
    ENG_SINGLETON(StartSceneManager)
public:
    static constexpr float kEntranceScale = 0.6f;

    eng::Ref<eng::Animator> BackLeft;
    eng::Ref<eng::Animator> BackCenter;
    eng::Ref<eng::Animator> BackRight;
    eng::Ref<::ChangeUser> changeUser;
    eng::Ref<eng::Transform> AlmanacTransform;
    eng::Ref<eng::Transform> StoreTransform;
    // Area roots, each centred on its camera position (the root's own position).
    std::vector<eng::Ref<eng::Transform>> Areas;

    // Refreshes the menu for the current profile: the store entrance shows (scale 0.6) while
    // StoreLvl is above 0, the almanac entrance while AlmanacUnLock is set (both hidden while no
    // profile is loaded). PlayAnim restarts the three backdrop animations and rolls the sign in.
    virtual void LoadStartScence(bool PlayAnim);
    // Text of the change-user sign (the player's name followed by "!").
    virtual void SetUserName(const std::string& text);
    const std::string& userName() const { return userName_; }

    // Activates the areas whose design view overlaps the camera's design view (by more than a
    // sliver: neighbours lie 21.3 apart, a hair less than the 21.33 view) and deactivates the
    // rest. Without a main camera every area stays as it is.
    void ShowAreasInView();

    void Start() override;
    void LateUpdate() override { ShowAreasInView(); }

protected:
private:
    std::string userName_;
};
