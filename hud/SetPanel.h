#pragma once
#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

struct SettingSave;

// The settings panel. (Interface first; the panel itself comes with the battle interface.)
// The five extra options, by index: 0 lighting never darkens (GobalLight), 1 cool-downs run
// down, 2 more sun, 3 double sun gains, 4 slow sun auto-collection (SkyManager). Options whose
// owner exists live there; the others are kept here until their owners come.
class SetPanel : public eng::Behaviour {
    ENG_SINGLETON(SetPanel)
public:
    // Sliders and check boxes from the settings file.
    virtual void VolumeInit(const SettingSave& save);
    // Copies entries 0..4 (where present) into the live options.
    virtual void MoreOptionRead(const std::vector<bool>& options);
    // The five live options in index order.
    virtual std::vector<bool> MoreOptionWrite() const;
    bool is1080P = false;
    std::array<bool, 5> moreOptions{};
};
