#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

// The versus lobby and battle for the window scripts, as "probe:" debug lines: where the lobby's
// buttons and fields are each time a page of it shows, the lobby's mode, teams and spectators when
// they change, the spectator board's place, and the targets each team has lost. Made beside the
// test probe (LAWN_TEST_LOG).
class PvPProbe : public eng::Behaviour {
protected:
    void LateUpdate() override;

private:
    std::string pageLogged_, stateLogged_, lostLogged_;
    bool boardLogged_ = false;
};
