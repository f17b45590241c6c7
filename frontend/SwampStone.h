#pragma once
#include "engine/base/Object.h"
#include "frontend/WayStone.h"

namespace eng {
class GameObject;
}

// The waystone of the swamp world: wears a padlock while the current profile has not opened
// the swamp (UserSave::SwampOpen), which it follows every frame.
class SwampStone : public WayStone {
public:
    eng::Ref<eng::GameObject> Lock;  // the padlock on its shoulder

    int SeriesId() const override;
    // Whether the current profile has opened the swamp world (false with no profile).
    static bool SwampOpen();

    void Start() override;
    void Update() override;

private:
    void ShowLock();
};
