#pragma once
#include "engine/scene/Behaviour.h"

struct PortalSpawn;

// A group of linked portals. (Interface first: the portals, teleports and moves come with them.)
class PortalController : public eng::Behaviour {
public:
    int num = 0;
    int type = 0;  // 0 square, 1 circle, 2 rhombus

    void InitThis(int n, int t) {
        num = n;
        type = t;
    }
    void ClientInit(const PortalSpawn& spawn);
};
