#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}

// What a script driving the real window needs to know and cannot read from the picture: where
// the chooser's cards and the bank's slots are, what the bank holds, where the yard's cells lie,
// where a sun or the reward came to rest, which lane each zombie walks, and when the fight and
// the award screen begin, where the LAN dialogs' fields and buttons are and who is online. All
// in window pixels, as debug log lines starting with "probe:". Made
// only when the environment variable LAWN_TEST_LOG is set; the game never reads what it writes.
class TestProbe : public eng::Behaviour {
public:
    // Adds the probe to the World when LAWN_TEST_LOG is set.
    static void AttachIfAsked(eng::World& world);

protected:
    void LateUpdate() override;

private:
    void Chooser();
    void Bank();
    void Fight();
    void Suns();
    void Reward();
    void Purse();
    void Message();
    void Confirm();
    void SetPanelShown();
    void Zombies();
    void Lan();

    bool chooserLogged_ = false;
    int chooserPage_ = -1;  // the page whose cards were logged
    std::string bankLogged_;
    bool fightLogged_ = false;
    bool awardLogged_ = false;
    bool homeLogged_ = false;
    bool rewardLogged_ = false;
    // Suns seen last frame, by object id: where they were and whether their rest was logged.
    struct Seen {
        eng::Vec2 at;
        bool logged = false;
        int frame = 0;
    };
    std::map<uint64_t, Seen> suns_;
    Seen reward_;
    int sunLogged_ = -1;
    bool messageLogged_ = false;
    bool confirmLogged_ = false;
    int setPanelFrames_ = 0;  // frames the settings panel has been open
    int slotsLogged_ = -1;
    std::map<uint64_t, std::string> plantsLogged_;  // what stands where, by object id
    std::map<uint64_t, int> zombiesLogged_;         // the lane of each live zombie, by object id
    int frame_ = 0;
    // The LAN dialogs and the pause panel logged while they stand open; the online state and
    // the roster as last logged.
    bool hostDialogLogged_ = false, joinDialogLogged_ = false, pauseLogged_ = false;
    bool boxLogged_ = false;
    std::string lanLogged_;
};
