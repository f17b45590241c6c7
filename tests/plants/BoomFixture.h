#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetService.h"
#include "plants/PeaFixture.h"
#include "plants/PlantNetHandlers.h"
#include "zombies/ZombieBase.h"

namespace test {

// Real single-use plants and real basic zombies on a front yard by day, with a battle under
// way. Zombies put down with Still() stand where they are put, so distances stay exact.
struct BoomFixture : PeaFixture {
    BoomFixture() {
        Make<SocketServer>();
        RegisterPlantNetHandlers(h.world());
    }

    // A basic zombie at (x, lane centre) that does not walk.
    ZombieBase* Still(int lane, float x, int hp = 270) {
        ZombieBase* z = Zombie(lane, x);
        if (!z) return nullptr;
        z->Speed(0.0f);
        z->anCanMove = false;
        z->Hp(hp);
        return z;
    }
    // A plant placed on the cell and moved to x (whole numbers keep distances exact).
    PlantBase* PlaceAt(PlantType type, int column, int lane, float x) {
        PlantBase* p = Place(type, Cell(column, lane));
        if (p) p->transform()->SetPosition({x, p->transform()->position().y});
        return p;
    }
    // The plant's deathrattle at once, as when it is eaten.
    static void Eaten(PlantBase* p) { p->Dead({.deadRattle = true}); }
    static bool Dying(const ZombieBase* z) { return !z || z->State() == ZombieState::Dead || z->Hp() <= 0; }
    // Steps until the predicate holds or `seconds` pass; the seconds it took (-1: never).
    template <class P>
    float StepUntil(P pred, float seconds) {
        for (float t = 0.0f; t < seconds; t += h.dt()) {
            if (pred()) return t;
            h.StepFrames(1);
        }
        return pred() ? seconds : -1.0f;
    }
    // Cells of a lane turned into open water.
    void Water(int lane) {
        for (int c = 0; c < 9; ++c) Cell(c, lane)->isWaterGrid = true;
    }
    // A plant record a guest sends the host on connection `from`.
    net::Delivery FromGuest(net::ConnId from, int onlineId, std::array<int, 4> code) {
        SynItem s;
        s.OnlineId = onlineId;
        s.Type = 1;
        s.SynCode = code;
        net::Frame frame{net::TypeOf(net::GuestMsg::SynBag), net::SubtypeOf(net::GuestMsg::SynBag),
                         net::NetService::Encode(s)};
        return net::NetService::Of(h.world()).DeliverFromGuest(from, frame);
    }
};

}  // namespace test
