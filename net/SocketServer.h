#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// Clock record to the guests: the minute plus 10000 for a direct set, a plain minute otherwise.
struct TimeCmd {
    int time = 0;
};

// The LAN host's senders.
class SocketServer : public eng::Behaviour {
    ENG_SINGLETON(SocketServer)
public:
    std::vector<TimeCmd> sentTimeCmds;

    void SendTimeCmd(const TimeCmd& cmd) { sentTimeCmds.push_back(cmd); }

protected:
    void Awake() override { world().SetInstance(this); }
};
