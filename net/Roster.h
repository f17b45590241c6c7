#pragma once
#include <optional>
#include <string>
#include <vector>

#include "net/NetRecords.h"
#include "net/NetService.h"

namespace net {

// The refusal texts, in the order admission tests them.
inline constexpr const char* kRefuseVersion = "与服务器游戏版本不同。服务器游戏版本：v";
inline constexpr const char* kRefuseFull = "人数过多，加入失败。";
inline constexpr const char* kRefuseSameName = "与在线玩家重名，加入失败。";
inline constexpr const char* kRefuseInGame = "游戏已开始，加入失败。";
inline constexpr const char* kRefuseCmdOn = "你已启用指令，而服务器未启用，无法加入。";
inline constexpr const char* kRefuseCmdOff = "你未启用指令，而服务器已启用，无法加入。";
inline constexpr const char* kKicked = "你被踢出了游戏。";
inline constexpr const char* kJoined = "加入了游戏";
inline constexpr const char* kLeft = "退出了游戏";
inline constexpr size_t kMaxGuests = 3;

// What the host's own side is when a login is tested.
struct HostState {
    std::string version;
    bool cmdEnable = false;
    bool inGame = false;
};

// The host's roster: its own entry and the admitted guests, each bound to the connection it came
// in on. Who a guest is comes from here, never from a name inside its records.
class Roster {
public:
    struct Guest {
        ConnId conn = kNoConn;
        PlayerInfo info;
        bool ready = false;  // its ready mark while the cards are chosen
    };

    PlayerInfo host;
    std::vector<Guest> guests;  // in admission order

    // The refusal text for a login, or "" to admit it; the tests run in their fixed order.
    std::string Refusal(const PlayerInfo& login, const HostState& state) const;
    void Admit(ConnId conn, PlayerInfo info);
    // The guest's entry, which is then gone; nothing when the connection was not admitted.
    std::optional<Guest> Remove(ConnId conn);

    const Guest* Find(ConnId conn) const;
    Guest* Find(ConnId conn);
    const Guest* FindName(const std::string& name) const;
    // The guest's name; "" for a connection that is not admitted.
    std::string NameOf(ConnId conn) const;
    OnlinePlayerInfo Record() const;
    std::vector<std::string> AllNames() const;
    // Every guest has set its ready mark (false without guests).
    bool AllReady() const;

    // A heartbeat read on that connection.
    void Beat(ConnId conn);
    // The liveness check: clears each guest's mark and returns the guests that had none since the
    // previous check, in roster order.
    std::vector<ConnId> Silent();
};

}  // namespace net
