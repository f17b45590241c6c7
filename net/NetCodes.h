#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "net/NetRecords.h"

// Message codes, one table per direction: the same type and subtype mean different things from a
// guest and from the host, so each direction has its own enumeration and the two never mix.
// A code's value is type * 256 + subtype. Each row names the payload: a record, Text (bare UTF-8)
// or Empty.

namespace net {

// A payload that is the bare text of the frame (chat lines, refusals).
struct Text {
    std::string text;
};
// A payload that is empty (heartbeat, start of the battle).
struct Empty {};

// Host to guests: X(name, type, subtype, payload)
#define LAWN_HOST_MSGS(X)                   \
    X(Refuse, 0, 1, Text)                   \
    X(PlayerList, 0, 2, ::OnlinePlayerInfo) \
    X(Heartbeat, 0, 255, Empty)             \
    X(LoadLv, 1, 0, ::LoadLVBag)            \
    X(StartRunLv, 1, 1, Empty)              \
    X(BigWave, 1, 2, ::WaveComing)          \
    X(SunNum, 1, 3, ::SunNumBag)            \
    X(SynBag, 1, 4, ::SynItem)              \
    X(ChangeMap, 1, 5, ::PlayerMap)         \
    X(SelectCard, 1, 6, ::SelectCard)       \
    X(SelectPrepare, 1, 7, ::SelectPrepare) \
    X(GameOver, 1, 8, ::GameOver)           \
    X(TeamList, 1, 9, ::PvPTeamList)        \
    X(PvPMode, 1, 10, ::PvPModeSyn)         \
    X(SpectList, 1, 11, ::SpectList)        \
    X(SpawnPlant, 2, 0, ::PlantSpawn)       \
    X(SpawnSun, 2, 1, ::SunSpawn)           \
    X(ClickedSun, 2, 2, ::ClickedSun)       \
    X(PlantPreview, 2, 3, ::PlantPreview)   \
    X(CardCD, 2, 4, ::UpdateCardCD)         \
    X(ShovelPreview, 2, 5, ::ShovelPreview) \
    X(ShovelAnim, 2, 6, ::ShovelApply)      \
    X(SpawnZombie, 3, 0, ::ZombieSpawn)     \
    X(GraveStone, 3, 1, ::GraveStoneSpawn)  \
    X(Puddle, 3, 2, ::PuddleSpawn)          \
    X(Lightning, 3, 3, ::LightingSpawn)     \
    X(MapSyn, 3, 4, ::SynMap)               \
    X(ZombiePreview, 3, 5, ::ZombiePreview) \
    X(Portal, 3, 6, ::PortalSpawn)          \
    X(GridState, 3, 7, ::SynGrid)           \
    X(Booty, 3, 8, ::SynBooty)              \
    X(Chat, 4, 0, Text)                     \
    X(SystemLine, 4, 1, Text)               \
    X(PrivateChat, 4, 2, ::PrivateChatMsg)  \
    X(Commands, 4, 3, ::CommandBag)         \
    X(Weather, 4, 4, ::WeatherChange)       \
    X(Time, 4, 5, ::TimeCmd)

// Guest to host.
#define LAWN_GUEST_MSGS(X)                    \
    X(Login, 0, 1, ::PlayerInfo)              \
    X(Heartbeat, 0, 255, Empty)               \
    X(PlacePlant, 1, 0, ::PlantSpawn)         \
    X(Shovel, 1, 1, ::ShovelApply)            \
    X(ClickedSun, 1, 2, ::ClickedSun)         \
    X(ChangeMap, 1, 3, ::PlayerMap)           \
    X(SelectCard, 1, 4, ::SelectCard)         \
    X(SelectPrepare, 1, 5, ::SelectPrepare)   \
    X(SynBag, 1, 6, ::SynItem)                \
    X(PlacePreview, 1, 7, ::PlantPreview)     \
    X(CardCD, 1, 8, ::UpdateCardCD)           \
    X(ShovelPreview, 1, 9, ::ShovelPreview)   \
    X(PlaceZombie, 1, 10, ::ZombieSpawnApply) \
    X(ZombiePreview, 1, 11, ::ZombiePreview)  \
    X(JoinTeam, 1, 12, ::JoinTeamApply)       \
    X(JoinSpect, 1, 13, ::JoinSpecApply)      \
    X(Chat, 2, 0, Text)                       \
    X(PrivateChat, 2, 1, ::PrivateChatMsg)

#define LAWN_NET_CODE_VALUE(name, type, sub, payload) name = (type)*256 + (sub),
enum class HostMsg : uint16_t { LAWN_HOST_MSGS(LAWN_NET_CODE_VALUE) };
enum class GuestMsg : uint16_t { LAWN_GUEST_MSGS(LAWN_NET_CODE_VALUE) };
#undef LAWN_NET_CODE_VALUE

template <class Code>
concept MsgCode = std::is_same_v<Code, HostMsg> || std::is_same_v<Code, GuestMsg>;

template <MsgCode Code>
constexpr uint8_t TypeOf(Code c) {
    return static_cast<uint8_t>(static_cast<uint16_t>(c) >> 8);
}
template <MsgCode Code>
constexpr uint8_t SubtypeOf(Code c) {
    return static_cast<uint8_t>(static_cast<uint16_t>(c) & 0xFF);
}
constexpr uint16_t CodeValue(uint8_t type, uint8_t subtype) {
    return static_cast<uint16_t>(type * 256 + subtype);
}

// Whether a type and subtype is a code of that direction's table.
bool IsHostMsg(uint8_t type, uint8_t subtype);
bool IsGuestMsg(uint8_t type, uint8_t subtype);
// "SpawnPlant 2/0" for logs; "?" for a code outside the table.
std::string NameOf(HostMsg c);
std::string NameOf(GuestMsg c);

// The payload type of each code: PayloadOf<HostMsg::Time> is TimeCmd.
template <auto C>
struct Payload;
#define LAWN_NET_HOST_PAYLOAD(name, type, sub, payload) \
    template <>                                         \
    struct Payload<HostMsg::name> {                     \
        using type_ = payload;                          \
    };
#define LAWN_NET_GUEST_PAYLOAD(name, type, sub, payload) \
    template <>                                          \
    struct Payload<GuestMsg::name> {                     \
        using type_ = payload;                           \
    };
LAWN_HOST_MSGS(LAWN_NET_HOST_PAYLOAD)
LAWN_GUEST_MSGS(LAWN_NET_GUEST_PAYLOAD)
#undef LAWN_NET_HOST_PAYLOAD
#undef LAWN_NET_GUEST_PAYLOAD

template <auto C>
using PayloadOf = typename Payload<C>::type_;

}  // namespace net
