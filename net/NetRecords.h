#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/io/JsonRecord.h"

// The records that travel between the host and its guests, as JSON objects whose keys are the
// fields in declaration order. Plant, zombie and lobby-mode kinds are carried as their integer
// values (the game casts them to PlantType, ZombieType and PvPMode), so this layer needs no game
// header. Four-entry codes are std::array: a record whose array has another length does not
// decode, so handlers may index them freely. A record with a NetCheck(record) overload decodes only
// when it returns "".

// --- connection and lobby ----------------------------------------------------------------

// A guest's login, and one entry of the host's roster.
struct PlayerInfo {
    std::string CheckId;  // the guest's game version; empty in the host's own entry
    std::string Name;
    bool CmdEnable = false;
    bool Heartbeat = false;  // the host's liveness flag; guests ignore it
};
ENG_RECORD(PlayerInfo, CheckId, Name, CmdEnable, Heartbeat)

// The roster: the host's entry and the guests in the order they were admitted.
struct OnlinePlayerInfo {
    PlayerInfo HostPlayer;
    std::vector<PlayerInfo> players;
};
ENG_RECORD(OnlinePlayerInfo, HostPlayer, players)

struct PvPTeamList {
    std::vector<std::string> red;
    std::vector<std::string> blue;
};
ENG_RECORD(PvPTeamList, red, blue)

struct SpectList {
    std::vector<std::string> names;
};
ENG_RECORD(SpectList, names)

struct PvPModeSyn {
    int Mode = 0;  // PvPMode
};
ENG_RECORD(PvPModeSyn, Mode)

struct JoinTeamApply {
    bool isRed = false;
};
ENG_RECORD(JoinTeamApply, isRed)

struct JoinSpecApply {
    bool isJoin = false;
};
ENG_RECORD(JoinSpecApply, isJoin)

// A card picked or put back while choosing cards.
struct SelectCard {
    bool isBack = false;
    std::string PlayerName;  // empty from a guest; the host fills it in
    int plantType = 0;       // PlantType; Nope for a zombie card
    int zombieType = 0;      // ZombieType; Nope for a plant card
    int cardId = 0;          // the seed-bank id when put back
};
ENG_RECORD(SelectCard, isBack, PlayerName, plantType, zombieType, cardId)

struct SelectPrepare {
    std::string PlayerName;
    bool isPrepare = false;
};
ENG_RECORD(SelectPrepare, PlayerName, isPrepare)

// The yard a player looks at: any point inside it.
struct PlayerMap {
    std::string PlayerName;
    eng::Vec2 Pos{};
};
ENG_RECORD(PlayerMap, PlayerName, Pos)

// Start (0), restart (1) or leave (2) a level. The lists are empty unless starting.
struct LoadLVBag {
    int LoadType = 0;
    int LvNum = 0;
    int LvSeed = 0;
    std::vector<int> CardNumList;
    std::vector<std::string> NameList;
    bool isEasy = false;
};
ENG_RECORD(LoadLVBag, LoadType, LvNum, LvSeed, CardNumList, NameList, isEasy)
// A record whose lists are not one entry per player does not decode.
inline std::string NetCheck(const LoadLVBag& r) {
    if (r.CardNumList.size() != r.NameList.size()) return "CardNumList and NameList differ in length";
    if (r.LoadType < 0 || r.LoadType > 2)
        return "LoadType " + std::to_string(r.LoadType) + " is out of range";
    if (r.NameList.size() > 4) return "more than 4 players";
    for (int n : r.CardNumList)
        if (n < 0 || n > 20) return "CardNumList " + std::to_string(n) + " is out of range";
    return {};
}

struct GameOver {
    eng::Vec2 pos{};  // host's view
    bool isRedFail = false;
};
ENG_RECORD(GameOver, pos, isRedFail)

// 0 a wave started, 1 a big wave, 2 the final wave, 3 every wave has been spawned.
struct WaveComing {
    int WaveType = 0;
    float WaitTime = 0.0f;
};
ENG_RECORD(WaveComing, WaveType, WaitTime)

// --- economy -----------------------------------------------------------------------------

// A purse's new value (1000000 means infinite).
struct SunNumBag {
    int sunNum = 0;
    bool isSun = false;
    bool isBlTeam = false;
};
ENG_RECORD(SunNumBag, sunNum, isSun, isBlTeam)

struct SunSpawn {
    int OnlineId = 0;  // from the sky's own counter
    std::string Player;
    eng::Vec2 Pos{};
    bool isSun = false;
    bool isSkySun = false;
    float Afloat = 0.0f;  // sky: where it stops falling; plant: its value
};
ENG_RECORD(SunSpawn, OnlineId, Player, Pos, isSun, isSkySun, Afloat)

struct ClickedSun {
    int OnlineSunId = 0;
    bool FlyPos = false;
    eng::Vec2 pos{};
};
ENG_RECORD(ClickedSun, OnlineSunId, FlyPos, pos)

struct UpdateCardCD {
    std::string name;
    int CardId = 0;
    bool OK = false;
};
ENG_RECORD(UpdateCardCD, name, CardId, OK)

// --- placement ---------------------------------------------------------------------------

// A guest's plant request (OnlineId 0, no placer) or the host's confirmation (CardId 0).
struct PlantSpawn {
    int OnlineId = 0;
    std::string PlacePlayer;
    eng::Vec2 GridPos{};
    int plantType = 0;  // PlantType
    int SPcode = 0;     // 0 ordinary, 1 imitated, 2 from an imitater card, 3 placed by the game
    int CardId = 0;
};
ENG_RECORD(PlantSpawn, OnlineId, PlacePlayer, GridPos, plantType, SPcode, CardId)

struct ZombieSpawnApply {
    int CardId = 0;
    int plantType = 0;  // never filled
    int Type = 0;       // ZombieType
    eng::Vec2 GridPos{};
};
ENG_RECORD(ZombieSpawnApply, CardId, plantType, Type, GridPos)

struct ZombieSpawn {
    int OnlineId = 0;
    std::string PlacePlayer;
    int Type = 0;  // ZombieType
    eng::Vec2 SpawnPos{};
    int UpdateLine = 0;
    std::array<int, 4> SpCode{};  // [0] 1: rises from the ground, [1] arm, [2] other side, [3] purple
    bool UpLv = false;
};
ENG_RECORD(ZombieSpawn, OnlineId, PlacePlayer, Type, SpawnPos, UpdateLine, SpCode, UpLv)

struct PlantPreview {
    std::string PlayerName;
    eng::Vec2 GridPos{};
    int plantType = 0;  // PlantType; Nope hides the ghost
    bool isImtor = false;
};
ENG_RECORD(PlantPreview, PlayerName, GridPos, plantType, isImtor)

struct ZombiePreview {
    std::string PlayerName;
    eng::Vec2 GridPos{};
    int zombieType = 0;  // ZombieType; Nope hides the ghost
};
ENG_RECORD(ZombiePreview, PlayerName, GridPos, zombieType)

struct ShovelPreview {
    std::string PlayerName;
    eng::Vec2 GridPos{};
    bool isShow = false;
};
ENG_RECORD(ShovelPreview, PlayerName, GridPos, isShow)

// Sound 1: a plant was dug up; 2: snow was cleared.
struct ShovelApply {
    std::string User;
    eng::Vec2 GridPos{};
    int Sound = 0;
};
ENG_RECORD(ShovelApply, User, GridPos, Sound)

// --- the board ---------------------------------------------------------------------------

// A gravestone raised or removed on the cell at MapPos.
struct GraveStoneSpawn {
    eng::Vec2 MapPos{};
    bool isHave = false;
    int Type = 0;
};
ENG_RECORD(GraveStoneSpawn, MapPos, isHave, Type)

// A puddle: its id, position and the centres of the cells it covers.
struct PuddleSpawn {
    int OnlineId = 0;
    eng::Vec2 InitPos{};
    std::vector<eng::Vec2> MapPos;
};
ENG_RECORD(PuddleSpawn, OnlineId, InitPos, MapPos)

// A portal group: its look (0..2) and the cells of its portals in order.
struct PortalSpawn {
    int OnlineId = 0;
    int type = 0;
    std::vector<eng::Vec2> Pos;
};
ENG_RECORD(PortalSpawn, OnlineId, type, Pos)

struct LightingSpawn {
    eng::Vec2 Pos{};
};
ENG_RECORD(LightingSpawn, Pos)

// A yard's event, found on the guest by a point inside the yard. [0] 1: lane cleaner [1] goes.
struct SynMap {
    eng::Vec2 pos{};
    std::array<int, 4> SynCode{};
};
ENG_RECORD(SynMap, pos, SynCode)

// A cell's state: code 1 snow cleared by [1] levels, code 2 ladder ([1] 1 left, 2 right).
struct SynGrid {
    eng::Vec2 GridPos{};
    bool isHave = false;
    std::array<int, 4> SynCode{};
};
ENG_RECORD(SynGrid, GridPos, isHave, SynCode)

struct SynBooty {
    bool isSpawn = false;
    eng::Vec2 pos{};
};
ENG_RECORD(SynBooty, isSpawn, pos)

// A state change of one shared object, by online id. Type: 1 plants, 2 zombies, 3 board
// objects, 0 all of them in that order.
struct SynItem {
    int OnlineId = 0;
    int Type = 0;
    std::string name;
    eng::Vec2 Twofloat{};
    std::array<int, 4> SynCode{};
};
ENG_RECORD(SynItem, OnlineId, Type, name, Twofloat, SynCode)

// --- rules and chat ----------------------------------------------------------------------

// The console's game-rule switches. CdInf is always false and ignored.
struct CommandBag {
    bool Pinv = false;
    bool Zinv = false;
    bool DLiCy = false;
    bool SnInf = false;
    bool CdInf = false;
    bool CdCle = false;
};
ENG_RECORD(CommandBag, Pinv, Zinv, DLiCy, SnInf, CdInf, CdCle)

struct WeatherChange {
    int RnSc = 0;
    int SnSc = 0;
    bool isTud = false;
    bool isFade = false;
};
ENG_RECORD(WeatherChange, RnSc, SnSc, isTud, isFade)

// The minute plus 10000 for a direct set.
struct TimeCmd {
    int time = 0;
};
ENG_RECORD(TimeCmd, time)

// To the host: PlayerName is the addressee; from the host: the sender.
struct PrivateChatMsg {
    std::string PlayerName;
    std::string content;
};
ENG_RECORD(PrivateChatMsg, PlayerName, content)

// --- what each value can mean --------------------------------------------------------------
// A record whose value its field cannot mean is dropped before a handler sees it.

namespace net {
// Host, three guests: no list of players is longer.
inline constexpr size_t kMaxPlayers = 4;
inline constexpr int kMinutesPerDay = 24 * 60;
inline constexpr int kMaxWeatherLevel = 100;  // the top of a fade
inline std::string Outside(const char* field, long long v) {
    return std::string(field) + " " + std::to_string(v) + " is out of range";
}
inline bool In(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }
}  // namespace net

inline std::string NetCheck(const TimeCmd& r) {
    return net::In(r.time, 10000, 10000 + net::kMinutesPerDay - 1) ? std::string()
                                                                   : net::Outside("time", r.time);
}
inline std::string NetCheck(const WaveComing& r) {
    if (!net::In(r.WaveType, 0, 3)) return net::Outside("WaveType", r.WaveType);
    return r.WaitTime >= 0.0f && r.WaitTime <= 60.0f ? std::string() : "WaitTime is out of range";
}
inline std::string NetCheck(const SunNumBag& r) {
    return net::In(r.sunNum, 0, 1000000) ? std::string() : net::Outside("sunNum", r.sunNum);
}
inline std::string NetCheck(const PlantSpawn& r) {
    if (!net::In(r.SPcode, 0, 3)) return net::Outside("SPcode", r.SPcode);
    if (r.OnlineId < 0) return net::Outside("OnlineId", r.OnlineId);
    return r.CardId >= 0 ? std::string() : net::Outside("CardId", r.CardId);
}
inline std::string NetCheck(const ShovelApply& r) {
    return net::In(r.Sound, 0, 2) ? std::string() : net::Outside("Sound", r.Sound);
}
inline std::string NetCheck(const ZombieSpawn& r) {
    for (int v : r.SpCode)
        if (!net::In(v, 0, 1)) return net::Outside("SpCode", v);
    return r.OnlineId >= 0 ? std::string() : net::Outside("OnlineId", r.OnlineId);
}
inline std::string NetCheck(const PortalSpawn& r) {
    if (!net::In(r.type, 0, 2)) return net::Outside("type", r.type);
    return net::In(static_cast<long long>(r.Pos.size()), 2, 5) ? std::string()
                                                               : "a group of portals needs 2 to 5 cells";
}
inline std::string NetCheck(const PuddleSpawn& r) {
    return r.MapPos.size() <= 3 ? std::string() : "a puddle covers at most 3 cells";
}
inline std::string NetCheck(const WeatherChange& r) {
    if (!net::In(r.RnSc, 0, net::kMaxWeatherLevel)) return net::Outside("RnSc", r.RnSc);
    return net::In(r.SnSc, 0, net::kMaxWeatherLevel) ? std::string() : net::Outside("SnSc", r.SnSc);
}
inline std::string NetCheck(const OnlinePlayerInfo& r) {
    return r.players.size() < net::kMaxPlayers ? std::string() : "more than 3 guests";
}
inline std::string NetCheck(const PvPTeamList& r) {
    return r.red.size() <= net::kMaxPlayers && r.blue.size() <= net::kMaxPlayers ? std::string()
                                                                                 : "a team over 4";
}
inline std::string NetCheck(const SpectList& r) {
    return r.names.size() <= net::kMaxPlayers ? std::string() : "more than 4 spectators";
}
inline std::string NetCheck(const UpdateCardCD& r) {
    return r.CardId >= 0 ? std::string() : net::Outside("CardId", r.CardId);
}
inline std::string NetCheck(const ZombieSpawnApply& r) {
    return r.CardId >= 0 ? std::string() : net::Outside("CardId", r.CardId);
}
// A ghost names a kind by its value: 0 (none) hides it; no kind lies beyond the last plant's.
namespace net {
inline constexpr int kMaxKindValue = 56;
}
inline std::string NetCheck(const PlantPreview& r) {
    return net::In(r.plantType, 0, net::kMaxKindValue) ? std::string()
                                                       : net::Outside("plantType", r.plantType);
}
inline std::string NetCheck(const ZombiePreview& r) {
    return net::In(r.zombieType, 0, net::kMaxKindValue) ? std::string()
                                                        : net::Outside("zombieType", r.zombieType);
}
