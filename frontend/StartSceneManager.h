#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

class ChangeUser;

// The menu area of the start scene: refreshes the store and almanac entrances for the current
// profile, replays the backdrop and the change-user sign's roll-in, and passes the player's name
// to the sign.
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

    // Refreshes the menu for the current profile: the store entrance shows (scale 0.6) while
    // StoreLvl is above 0, the almanac entrance while AlmanacUnLock is set (both hidden while no
    // profile is loaded). PlayAnim restarts the three backdrop animations and rolls the sign in.
    virtual void LoadStartScence(bool PlayAnim);
    // Text of the change-user sign (the player's name followed by "!").
    virtual void SetUserName(const std::string& text);
    const std::string& userName() const { return userName_; }

    void Start() override;

protected:
    void Awake() override { world().SetInstance(this); }

private:
    std::string userName_;
};
