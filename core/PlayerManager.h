#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

struct SunNumBag;

// The battle's currencies and the local profile's money.
//
// Two purses, each of sun and moon: the first serves a single player, everyone in a co-operative
// level and the red team of a player-versus-player battle; the second serves the blue team. A
// purse holds 0..10000, or the infinite marker 1000000. Purses change only on the host (or
// offline); the host copies every change to the guests with a SunNumBag, and a guest applies those
// through ClientUpdateSunNum. The money belongs to the local profile and is never shared.
//
// Player names: "" means no player (a sky sun, the local player offline); outside a
// player-versus-player battle every name pays and is paid from the first purse.
class PlayerManager : public eng::Behaviour {
    ENG_SINGLETON(PlayerManager)
public:
    static constexpr float kMaxSun = 10000.0f;
    static constexpr float kInfiniteSun = 1000000.0f;
    static constexpr int kMaxMoney = 9999999;

    // --- fields -------------------------------------------------------------------------
    // Runs after every change of a purse (the cards re-check what they can afford). Dropped at
    // every level start (ResetSunNum).
    eng::Signal<> SunNumUpdateAction;
    // The debug setting (assets/config/game.json "IsDebug"; normally off).
    bool IsDebug = false;
    // The money pickups lying on the board; each takes itself off when it goes.
    std::vector<eng::Ref<eng::Behaviour>> Coins;
    float sunNum = 0.0f;  // first purse
    float moonNum = 0.0f;
    float sunNumTeam = 0.0f;  // blue team's purse
    float moonNumTeam = 0.0f;
    bool sunInfinite = false;
    // The local profile's coins, 0..9999999. Written through Money(v).
    int money = 0;
    // Extra option: every positive gain is doubled.
    bool GetSunUp = false;
    // Extra option: the level's starting sun is raised (see ResetSunNum).
    bool NormalSunUp = false;

    // --- purses -------------------------------------------------------------------------
    // The setters do nothing on a guest or in infinite mode; otherwise they clamp to 0..10000
    // (the marker stays), write the local player's counter, run the listeners and, on the host,
    // send the purse to the guests.
    float SunNum() const { return sunNum; }
    void SunNum(float value) { SetPurse(sunNum, value, true, false); }
    float MoonNum() const { return moonNum; }
    void MoonNum(float value) { SetPurse(moonNum, value, false, false); }
    float SunNumTeam() const { return sunNumTeam; }
    void SunNumTeam(float value) { SetPurse(sunNumTeam, value, true, true); }
    float MoonNumTeam() const { return moonNumTeam; }
    void MoonNumTeam(float value) { SetPurse(moonNumTeam, value, false, true); }

    int Money() const { return money; }
    // Clamps to 0..9999999, stores, and shows it on the battle coin counter and in the store.
    void Money(int value);

    bool SunInfinite() const { return sunInfinite; }
    // Off sets every purse to 10000; on puts the marker into every purse and "无限" on the
    // counters.
    void SunInfinite(bool value);

    // The sun (isSun) or moon that Player spends: the blue purse for a blue player in a
    // player-versus-player battle, the first purse otherwise.
    float GetSunNum(bool isSun, const std::string& Player = {}) const;
    // Adds Value (negative to pay; doubled when positive and GetSunUp is on) to Player's purse.
    // In a player-versus-player battle a name on neither team changes nothing.
    void AddSunNum(float Value, bool isSun, const std::string& Player = {});
    // Sets Player's purse, by the same team rule.
    void SetSunNum(float Value, bool isSun, const std::string& Player = {});
    // A guest applies the host's purse record. A record of the other team's purse is ignored.
    void ClientUpdateSunNum(const SunNumBag& bag);
    // The purses at a level start: every listener dropped, every purse at the level's starting
    // sun (raised by NormalSunUp).
    void ResetSunNum();
    // The starting sun for a level's value: with NormalSunUp, +25 below 50, else + (x/50) x 25.
    static int StartSun(int levelSun, bool normalSunUp);
    // Removes every money pickup from the board.
    void ClearMoney();
    // Adds a purse listener owned by `owner` (it ends with its owner). Returns its id.
    eng::Signal<>::Id AddSunNumUpdateActionListener(const eng::Object* owner, std::function<void()> callback);

    // --- team tests (read the lobby and the level) --------------------------------------
    static bool IsPvP();
    static bool IsRedName(const std::string& name);
    static bool IsBlueName(const std::string& name);
    // The local profile's name; "" without a profile.
    static std::string LocalName();
    // In a player-versus-player battle, the local player is on that team.
    static bool LocalIsRedTeam();
    static bool LocalIsBlueTeam();
    // The purse the local player's seed bank shows.
    static bool IsLocalPurse(bool isBlTeam);

protected:
    // Reads the debug setting from the game's configuration.
    void Awake() override;

private:
    void SetPurse(float& field, float value, bool isSun, bool isBlTeam);
    // Which purse a name pays into: 0 first, 1 blue, -1 none.
    static int PurseOf(const std::string& Player);
    static void ShowCounter(bool isSun, const std::string& text);
};
