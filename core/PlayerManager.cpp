/*
 * Keeps the two purses and the money, and carries each purse change outwards. A change enters by
 * name through AddSunNum or SetSunNum, PurseOf picks the purse, and the setter hands it to
 * SetPurse, which clamps, stores, shows, fires the listeners and sends a record from the host.
 * Guests are refused there, and write the fields directly from the host's records in
 * ClientUpdateSunNum. The infinite flag closes SetPurse, so the order in which SunInfinite sets it
 * matters.
 */
#include "core/PlayerManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "engine/scene/GameObject.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"

namespace {
constexpr const char* kInfiniteText = "无限";

bool OnList(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// A purse value as it is stored: the marker as it is, anything else within 0..10000.
float ClampPurse(float value) {
    // Tested before the clamp, which would cut the marker 1000000 down to 10000.
    if (value == PlayerManager::kInfiniteSun) return value;
    if (!(value >= 0.0f)) return 0.0f;  // also a NaN from a damaged value
    return std::min(value, PlayerManager::kMaxSun);
}

// Drops the fraction, so 74.9 shows as 74.
std::string CounterText(float value) { return std::to_string(static_cast<long long>(value)); }
}  // namespace

void PlayerManager::Awake() { IsDebug = GameConfig::Get().IsDebug; }

// --- team tests --------------------------------------------------------------------------

bool PlayerManager::IsPvP() {
    LV* lv = LV::Instance();
    return lv && lv->CurrLVType == LVType::PvP;
}

bool PlayerManager::IsRedName(const std::string& name) {
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby && OnList(lobby->RedTeamNames, name);
}

bool PlayerManager::IsBlueName(const std::string& name) {
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby && OnList(lobby->BlueTeamNames, name);
}

std::string PlayerManager::LocalName() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string();
}

bool PlayerManager::LocalIsRedTeam() { return IsPvP() && IsRedName(LocalName()); }

bool PlayerManager::LocalIsBlueTeam() { return IsPvP() && IsBlueName(LocalName()); }

// A player on neither team of a player-versus-player battle owns no purse here, so SetPurse leaves
// that player's counters alone.
bool PlayerManager::IsLocalPurse(bool isBlTeam) {
    if (isBlTeam) return LocalIsBlueTeam();
    return !IsPvP() || LocalIsRedTeam();
}

int PlayerManager::PurseOf(const std::string& Player) {
    // The empty name pays into the first purse even in a player-versus-player battle, because it
    // is tested before the teams.
    if (Player.empty() || !IsPvP() || IsRedName(Player)) return 0;
    if (IsBlueName(Player)) return 1;
    return -1;
}

void PlayerManager::ShowCounter(bool isSun, const std::string& text) {
    GameHooks::Call(&GameHooks::seedBankCounter, isSun, text);
}

// --- purses ------------------------------------------------------------------------------

void PlayerManager::SetPurse(float& field, float value, bool isSun, bool isBlTeam) {
    // An infinite purse refuses payments as well as gains, so the marker stays exact and can still
    // be recognised by comparison.
    if (Role::IsClient() || sunInfinite) return;
    field = ClampPurse(value);
    if (IsLocalPurse(isBlTeam)) ShowCounter(isSun, CounterText(field));
    SunNumUpdateAction.Fire();
    if (Role::IsServer()) {
        // The record carries whole numbers: a purse of 74.9 reaches the guests as 74, while the
        // host keeps the fraction.
        if (SocketServer* server = SocketServer::Instance())
            server->UpdateSunNum(SunNumBag{static_cast<int>(field), isSun, isBlTeam});
    }
}

void PlayerManager::SunInfinite(bool value) {
    if (value == sunInfinite) return;
    if (!value) {
        // Cleared first, since the setters below return at once while the flag is on.
        sunInfinite = false;
        SunNum(kMaxSun);
        MoonNum(kMaxSun);
        SunNumTeam(kMaxSun);
        MoonNumTeam(kMaxSun);
        return;
    }
    // The setters refuse a guest, so its four fields take the marker directly.
    if (Role::IsClient()) {
        sunNum = moonNum = sunNumTeam = moonNumTeam = kInfiniteSun;
    } else {
        SunNum(kInfiniteSun);
        MoonNum(kInfiniteSun);
        SunNumTeam(kInfiniteSun);
        MoonNumTeam(kInfiniteSun);
    }
    // SetPurse has just written the marker as digits on the local counters; the text has to come
    // after it to replace them.
    ShowCounter(true, kInfiniteText);
    ShowCounter(false, kInfiniteText);
    // Set last on purpose: with the flag already on, SetPurse would have refused the marker.
    sunInfinite = true;
}

float PlayerManager::GetSunNum(bool isSun, const std::string& Player) const {
    // A name on neither team reads the first purse, although AddSunNum and SetSunNum change
    // nothing for it.
    bool blue = !Player.empty() && IsPvP() && IsBlueName(Player);
    if (blue) return isSun ? sunNumTeam : moonNumTeam;
    return isSun ? sunNum : moonNum;
}

void PlayerManager::AddSunNum(float Value, bool isSun, const std::string& Player) {
    // Without this a NaN would make the sum NaN, and ClampPurse would turn that into an empty
    // purse.
    if (std::isnan(Value)) return;
    // Payments are negative and keep their size: a gain of 25 becomes 50, a cost of -50 stays -50.
    if (Value > 0.0f && GetSunUp) Value *= 2.0f;
    switch (PurseOf(Player)) {
        case 0:
            isSun ? SunNum(sunNum + Value) : MoonNum(moonNum + Value);
            break;
        case 1:
            isSun ? SunNumTeam(sunNumTeam + Value) : MoonNumTeam(moonNumTeam + Value);
            break;
        default:
            break;
    }
}

void PlayerManager::SetSunNum(float Value, bool isSun, const std::string& Player) {
    switch (PurseOf(Player)) {
        case 0:
            isSun ? SunNum(Value) : MoonNum(Value);
            break;
        case 1:
            isSun ? SunNumTeam(Value) : MoonNumTeam(Value);
            break;
        default:
            break;
    }
}

void PlayerManager::ClientUpdateSunNum(const SunNumBag& bag) {
    if (bag.sunNum == static_cast<int>(kInfiniteSun)) {
        if (!sunInfinite) SunInfinite(true);
        return;
    }
    // An ordinary number from the host ends infinite mode before the value is stored.
    if (sunInfinite) SunInfinite(false);

    float value = ClampPurse(static_cast<float>(bag.sunNum));
    float* field = nullptr;
    if (!IsPvP() || (LocalIsRedTeam() && !bag.isBlTeam))
        field = bag.isSun ? &sunNum : &moonNum;
    else if (LocalIsBlueTeam() && bag.isBlTeam)
        field = bag.isSun ? &sunNumTeam : &moonNumTeam;
    if (!field) return;  // the other team's purse
    *field = value;
    ShowCounter(bag.isSun, CounterText(value));
    SunNumUpdateAction.Fire();
}

int PlayerManager::StartSun(int levelSun, bool normalSunUp) {
    if (!normalSunUp) return levelSun;
    // The division is whole: 25 becomes 50, 50 becomes 75, and 120 becomes 120 + 2 x 25 = 170.
    return levelSun < 50 ? levelSun + 25 : levelSun + (levelSun / 50) * 25;
}

void PlayerManager::ResetSunNum() {
    // Dropped before the setters run, so listeners of the former level do not hear the new values.
    SunNumUpdateAction.Clear();
    LV* lv = LV::Instance();
    float x = static_cast<float>(StartSun(lv ? lv->LvNormalSunNum : 50, NormalSunUp));
    SunNum(x);
    MoonNum(x);
    SunNumTeam(x);
    MoonNumTeam(x);
}

eng::Signal<>::Id PlayerManager::AddSunNumUpdateActionListener(const eng::Object* owner,
                                                               std::function<void()> callback) {
    return SunNumUpdateAction.Add(owner, std::move(callback));
}

// --- money -------------------------------------------------------------------------------

void PlayerManager::Money(int value) {
    money = std::clamp(value, 0, kMaxMoney);
    GameHooks::Call(&GameHooks::showMoney, money);
}

void PlayerManager::ClearMoney() {
    auto coins = Coins;  // a pickup takes itself off the list as it goes
    Coins.clear();
    for (auto& ref : coins)
        if (eng::Behaviour* coin = ref.Get()) world().Destroy(coin->gameObject());
}
