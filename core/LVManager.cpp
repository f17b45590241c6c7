/*
 * Drives a battle from loading the level to victory, defeat, restart or the return to the menu.
 * StartGame prepares the level and the seed picking; StartRunLv and the camera and banner
 * callbacks then lead to the Fighting state, which schedules the first wave. NextWave spends each
 * yard's weight on zombies, then arms a listener and a timer, and whichever comes first moves on
 * to the next wave. A host or single player runs this wave chain, while guests follow the host's
 * messages. ResetScence has to run between battles, because StartGame itself resets only part of
 * the shared counters and flags.
 */
#include "core/LVManager.h"

#include <algorithm>

#include "board/Booty.h"
#include "board/GobalLight.h"
#include "board/MapBase.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "plants/CobCannonTarget.h"
#include "plants/PlantManager.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
// Needs a current world, since the pointer is used unchecked.
eng::Random& Rng() { return eng::World::Current()->random(); }

// Without a level object the answer is false, so callers take the ordinary path with zombies and
// waves.
bool IsPvP() {
    LV* lv = LV::Instance();
    return lv && lv->CurrLVType == LVType::PvP;
}

void PlayAll(const AudioClipRef& clip) {
    if (AudioManager* am = AudioManager::Instance()) am->PlayEFAudio(clip, 0.0f, 0.0f, true);
}

// A scene without a sky counts as day, which decides the music chosen.
bool IsDayNow() {
    SkyManager* sky = SkyManager::Instance();
    return sky ? sky->GetIsDay() : true;
}

bool LevelIsEasy() { return GameHooks::Ask(&GameHooks::levelSelectorIsEasy, true); }

// The order matters: slot counts are matched to these names by index. Without a roster hook the
// battle has one player, the local one.
std::vector<std::string> Roster() {
    GameHooks* h = GameHooks::Find();
    if (h && h->battleRoster) return h->battleRoster();
    return {PlayerManager::LocalName()};
}

bool LocalIsSpectator() { return GameHooks::Ask(&GameHooks::localIsSpectator, false); }

// The camera goes to the yard where the battle was lost (none containing the point: it stays).
void ShowLostYard(MapManager& maps, eng::Vec2 overPos) {
    // GetCurrMap gives a pointer but GoOtherYard wants an index, so the yard list is searched for
    // the same pointer.
    MapBase* lost = maps.GetCurrMap(overPos);
    for (int i = 0; lost && i < maps.MapCount(); ++i)
        if (maps.GetMap(i) == lost)
            if (CameraControl* cam = CameraControl::Instance()) cam->GoOtherYard(i);
}

// The callable runs only on a host with a live server. Elsewhere it is not invoked at all, so
// callers can build their message inside it without checking the role first.
void SendToGuests(const auto& send) {
    if (!Role::IsServer()) return;
    if (SocketServer* server = SocketServer::Instance()) send(*server);
}
}  // namespace

void LVManager::Awake() {}

bool LVManager::InGame() const {
    MapManager* mm = MapManager::Instance();
    return mm && mm->HaveMaps();
}

// Setting the state also does its work: Fighting schedules the first wave, and Start wipes the
// flags of the last battle. End has no branch here, which is why GameWin can write the field
// directly.
void LVManager::CurrLVState(LVState value) {
    currLVState = value;
    if (value == LVState::Fighting) {
        startRunLV();
    } else if (value == LVState::Start) {
        // These flags are latches. Until they are cleared here, SpawnBooty refuses a second reward
        // and GameOver ignores a second defeat.
        LvSpawnisOver = false;
        BootyIsAppeared = false;
        lost_ = false;
        bootyPos.reset();
        // A reward never collected goes with the battle; a won one was handed on before.
        if (Booty* left = OnlyBooty.Get()) left->DestroyThis();
        OnlyBooty.Reset();
    }
}

// Setting the wave number also starts that wave. The first yard's weight list alone decides how
// many waves there are: with 10 entries, 0 to 9 start a wave, and 10 marks spawning as over and
// tells the guests so with wave type 3.
void LVManager::CurrLVWave(int value) {
    currLVWave = value;
    LV* lv = LV::Instance();
    int waves = lv && !lv->Weights.empty() ? static_cast<int>(lv->Weights[0].size()) : 0;
    if (value < waves) {
        // The old routine is stopped first, so two waves never spawn side by side through this
        // handle.
        StopRoutine(waveRoutine_);
        waveRoutine_ = StartRoutine(NextWave());
    } else {
        LvSpawnisOver = true;
        SendToGuests([](SocketServer& s) { s.BigWaveComing(WaveComing{3, 0.0f}); });
    }
}

// --- slot counts -------------------------------------------------------------------------

int LVManager::ProfileSlots() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->LocalPlayerSave) return 0;
    const UserSave& save = *gm->LocalPlayerSave;
    // The save's base number grows by one for each StoreCardSlot item, duplicates included: a base
    // of 6 with two such items gives 8. Without a save the result is 0.
    int n = save.CardSlotNum;
    for (SpItem item : save.SpItems)
        if (item == SpItem::StoreCardSlot) ++n;
    return n;
}

// Splits the slots by rounding up, and the first player also gets the remainder of that rounded
// division. For 10 slots and 4 players, 13 / 4 gives 3 each and 13 % 4 gives 1 more, so the result
// is 4, 3, 3, 3. No players gives an empty list, which the caller must handle.
std::vector<int> LVManager::ShareSlots(int total, int players, int guests) {
    if (players <= 0) return {};
    int e = (total + players - 1) / players;
    int d = (total + players - 1) % players;
    // Nobody gets fewer than 2 slots. What the guests gain by this is taken from the first
    // player's extra, but not below zero: 4 slots, 4 players and 3 guests give e = 1 and d = 3,
    // then d = 3 - 3 * 1 = 0, so everyone has 2.
    if (e <= 1) {
        d = std::max(0, d - guests * (2 - e));
        e = 2;
    }
    std::vector<int> counts(static_cast<size_t>(players), e);
    counts[0] = e + d;
    return counts;
}

// Each team shares the same number of cards on its own, and every member gets the quotient plus
// the whole remainder: 10 cards for a team of 3 give 3 + 1 = 4 each. The result follows roster
// order, with 0 for a name on neither team. A name on both lists counts as red.
std::vector<int> LVManager::SharePvPSlots(int cards, const std::vector<std::string>& roster,
                                          const std::vector<std::string>& red,
                                          const std::vector<std::string>& blue) {
    auto on = [](const std::vector<std::string>& list, const std::string& n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    auto share = [cards](size_t members) {
        int m = static_cast<int>(members);
        // The test on m avoids a division by zero for an empty team.
        return m > 0 ? cards / m + cards % m : 0;
    };
    std::vector<int> counts;
    for (const std::string& name : roster) {
        if (on(red, name))
            counts.push_back(share(red.size()));
        else if (on(blue, name))
            counts.push_back(share(blue.size()));
        else
            counts.push_back(0);
    }
    return counts;
}

// --- start -------------------------------------------------------------------------------

void LVManager::StartGame(const LoadLVBag* loadBag, int LVId) {
    // The two roles take different paths below, and a single player is neither. A guest can start
    // only from the host's bag, so without one it leaves before anything has changed.
    const bool guest = Role::IsClient();
    const bool host = Role::IsServer();
    if (guest && !loadBag) return;
    LV* lv = LV::Instance();
    if (!lv) {
        eng::Log::Warning("no level definition in the scene: the battle does not start");
        return;
    }
    GameHooks::Call(&GameHooks::closeMenusForBattle);
    BattleSceneChange(true);

    int seed = Rng().Range(1000000, 9999999);
    // Must come before the level is loaded and the battle prepared, because it drops the
    // uncollected reward and clears the flags of the previous battle.
    CurrLVState(LVState::Start);
    bool isEasy = LevelIsEasy();
    int cardNum = -1;  // -1: leave the bank's count as it is

    // A guest takes seed, difficulty and level number from the bag, overriding the values worked
    // out locally above. If its name is not in the host's list, cardNum stays -1 and the seed bank
    // keeps its count.
    if (guest) {
        seed = loadBag->LvSeed;
        isEasy = loadBag->isEasy;
        lv->LoadLV(loadBag->LvNum, loadBag->isEasy, false);
        if (LocalIsSpectator()) {
            cardNum = 0;
        } else {
            const std::string me = PlayerManager::LocalName();
            const auto& names = loadBag->NameList;
            auto it = std::find(names.begin(), names.end(), me);
            size_t at = static_cast<size_t>(it - names.begin());
            // The host's lists come from the wire: a name past the end of the counts is ignored.
            if (it != names.end() && at < loadBag->CardNumList.size()) cardNum = loadBag->CardNumList[at];
        }
        GameHooks::Call(&GameHooks::loadAllSeedBank, loadBag->NameList, loadBag->CardNumList);
        GameHooks::Call(&GameHooks::flagMeterSetLvlName, lv->LvName, loadBag->isEasy);
    }

    std::vector<std::string> roster;
    std::vector<int> counts;
    if (host) {
        roster = Roster();
        // The host loads the level before sharing slots, since CurrLVType picks the way of sharing
        // and CardNum may fix the total.
        lv->LoadLV(LVId, isEasy, true);
        if (lv->CurrLVType == LVType::PvP) {
            PvPSelector* lobby = PvPSelector::Instance();
            counts = lobby ? SharePvPSlots(lobby->CardNum, roster, lobby->RedTeamNames, lobby->BlueTeamNames)
                           : std::vector<int>(roster.size(), 0);
            const std::string me = PlayerManager::LocalName();
            auto it = std::find(roster.begin(), roster.end(), me);
            cardNum = it == roster.end() ? 0 : counts[static_cast<size_t>(it - roster.begin())];
        } else {
            // A negative CardNum means the level sets no limit, so the player's own profile
            // decides. Zero is a real limit and is kept.
            int total = lv->CardNum >= 0 ? lv->CardNum : ProfileSlots();
            counts =
                ShareSlots(total, static_cast<int>(roster.size()), GameHooks::Ask(&GameHooks::guestCount, 0));
            // Outside PvP the host's own share is taken from the front, so the roster has to list
            // the host first. The PvP branch looks the name up instead.
            cardNum = counts.empty() ? 0 : counts[0];
        }
        // Only the host's own bank is emptied here. The counts sent to the guests are left as they
        // were shared.
        if (LocalIsSpectator()) cardNum = 0;
        LoadLVBag bag;
        bag.LoadType = 0;
        bag.LvNum = LVId;
        bag.LvSeed = seed;
        bag.CardNumList = counts;
        bag.NameList = roster;
        bag.isEasy = isEasy;
        SendToGuests([&](SocketServer& s) { s.LoadLv(bag); });
    }
    if (!guest) {
        lv->LoadLV(LVId, isEasy, false);
        if (!host) cardNum = lv->CardNum >= 0 ? lv->CardNum : ProfileSlots();
    }
    if (host) GameHooks::Call(&GameHooks::loadAllSeedBank, roster, counts);
    if (cardNum >= 0) GameHooks::Call(&GameHooks::seedBankCardNum, cardNum);

    GameHooks::Call(&GameHooks::openBattleUI);
    // Needs the loaded level, and must run before the flag meter is created, which takes AllWeight
    // as its total.
    SumWeight();
    GameHooks::Call(&GameHooks::flagMeterCreateFlag, AllWeight);
    if (GobalLight* light = GobalLight::Instance()) light->InitIntensity();
    if (PlayerManager* pm = PlayerManager::Instance()) pm->ResetSunNum();
    GameHooks::Call(&GameHooks::goOtherMapLoadInit);

    CameraControl* cam = CameraControl::Instance();
    // PvP has no zombie preview and no camera ride, so a one second wait stands in for the ride.
    // Its handle goes into timed_ so that a reset can cancel it.
    if (IsPvP()) {
        if (cam) cam->SetPosition(0.0f, 0.0f);
        timed_.push_back(WaitTimeDo([this] { LVStartCameraAction(); }, 1.0f));
    } else {
        // Host and guests seed the shared generator with the same number right before the preview,
        // so draws made from it start from the same state on each machine.
        Rng().InitState(static_cast<uint32_t>(seed));
        if (ZombieManager* zm = ZombieManager::Instance()) zm->ShowZombie();
        if (cam)
            cam->MoveForLVStart([this] { LVStartCameraAction(); });
        else
            LVStartCameraAction();
    }

    auto pickMusic = [] {
        AudioManager* am = AudioManager::Instance();
        if (!am) return;
        am->StopBgAudio();
        am->PlayBgAudio(IsDayNow() ? AudioConf::Get().SeedPickTune : AudioConf::Get().NightSeedPickTune);
    };
    if (guest)
        timed_.push_back(WaitTimeDo(pickMusic, 0.2f));
    else
        pickMusic();

    if (!guest) GameHooks::Call(&GameHooks::flagMeterSetLvlName, lv->LvName, isEasy);
    GameHooks::Call(&GameHooks::seedBankSpawnCardSlot, lv->SeedBankRat);
}

// Runs when the camera has reached the preview, or after the PvP wait, and opens the picking of
// seeds. The battle then waits until StartRunLv is called.
void LVManager::LVStartCameraAction() {
    LV* lv = LV::Instance();
    GameHooks::Call(&GameHooks::seedBankStartMove, lv ? lv->CurrSeedBankType : SeedBankType::SunBank);
    GameHooks::Call(&GameHooks::seedChooserReset);
    GameHooks::Call(&GameHooks::seedChooserStartMove);
    GameHooks::Call(&GameHooks::zombieChooserReset);
    GameHooks::Call(&GameHooks::zombieChooserStartMove);
}

// Ends the picking: the seed bank is locked until LVStartEFOver unlocks it, so no card is clicked
// during the camera ride and the banner. Not to be confused with startRunLV, which differs only in
// case and schedules the first wave.
void LVManager::StartRunLv() {
    GameHooks::Call(&GameHooks::seedBankIsCanClick, false);
    CameraControl* cam = CameraControl::Instance();
    if (IsPvP())
        timed_.push_back(WaitTimeDo([this] { LVStartCameraBackAction(); }, 1.0f));
    else if (cam)
        cam->MoveBackForLVStart([this] { LVStartCameraBackAction(); });
    else
        LVStartCameraBackAction();
}

void LVManager::LVStartCameraBackAction() {
    // Without a banner in the scene the fight begins at once.
    if (!GameHooks::Call(&GameHooks::showLVStartEF)) LVStartEFOver();
    // Removes the zombies that ShowZombie set out for the preview. Even when the fight has just
    // begun above, the first wave is still waiting in its delay routine, so this does not take its
    // zombies.
    if (!IsPvP())
        if (ZombieManager* zm = ZombieManager::Instance()) zm->ClearAllZombie();
}

// The real start of the fight, reached from the banner or directly when there is none. The level's
// own StartAction runs before the registered listeners, and both run after the state has become
// Fighting.
void LVManager::LVStartEFOver() {
    GameHooks::Call(&GameHooks::seedBankIsCanClick, true);
    CurrLVState(LVState::Fighting);
    if (SkyManager* sky = SkyManager::Instance()) sky->StartTime();
    LV* lv = LV::Instance();
    if (AudioManager* am = AudioManager::Instance(); am && lv)
        am->PlayBgAudio(IsDayNow() ? lv->DayBgm() : lv->NightBgm());
    if (lv && lv->StartAction) lv->StartAction();
    LvStartAction.Fire();
}

void LVManager::startRunLV() {
    // Guests get their zombies through the host and PvP has no waves, so neither schedules one.
    if (Role::IsClient() || IsPvP()) return;
    LV* lv = LV::Instance();
    float lo = lv ? lv->SetupTime.x : 10.0f;
    float hi = lv ? lv->SetupTime.y : 12.0f;
    // The bounds are sorted first, so a level may give SetupTime in either order. Without a level
    // the wait is 10 to 12 seconds.
    float wait = Rng().Range(std::min(lo, hi), std::max(lo, hi));
    StopRoutine(startDelay_);
    startDelay_ = WaitTimeDo(
        [this] {
            PlayAll(AudioConf::Get().Awooga);
            StopRoutine(waveRoutine_);
            waveRoutine_ = StartRoutine(NextWave());
        },
        wait);
}

// ResetScence clears the list, so a listener has to register again for each battle.
void LVManager::AddLVStartActionListenr(eng::Object* owner, Action callback) {
    LvStartAction.Add(owner, std::move(callback));
}

// The callback is taken by value so that it lives in the coroutine's frame. A reference would
// dangle once WaitTimeDo had returned.
eng::Routine LVManager::DelayThen(Action callback, float seconds) {
    co_await eng::Wait(seconds);
    if (callback) callback();
}

eng::RoutineHandle LVManager::WaitTimeDo(Action callback, float seconds) {
    return StartRoutine(DelayThen(std::move(callback), seconds));
}

// --- waves -------------------------------------------------------------------------------

bool LVManager::IsBigWave(int wave) const {
    LV* lv = LV::Instance();
    if (!lv) return false;
    // BIGwaveNum is a cursor to the next big wave that has not been shown, so only that one is
    // recognised. With big waves at 9 and 19 and the cursor at 0, wave 19 is not big yet.
    // BigWaveNum must therefore be in rising order.
    return BIGwaveNum < static_cast<int>(lv->BigWaveNum.size()) &&
           wave == lv->BigWaveNum[static_cast<size_t>(BIGwaveNum)];
}

// The level pointer is used unchecked on the right because IsBigWave is already false without a
// level.
bool LVManager::IsFinalWave(int wave) const {
    LV* lv = LV::Instance();
    return IsBigWave(wave) && BIGwaveNum + 1 == static_cast<int>(lv->BigWaveNum.size());
}

// Seconds until the next wave comes by itself: one and a half times the weight, kept within 55 to
// 80. A weight of 40 gives 60, 20 gives 30 and is raised to 55, and 60 gives 90 and is cut to 80.
int LVManager::NextWaveTime(int totalWeight) { return std::clamp(totalWeight + totalWeight / 2, 55, 80); }

// Draws at random up to kMaxKindDraws times, then falls back to the first fitting kind in pool
// order. With a budget of 3, kinds of weight 1 and 3 can be drawn while 4 cannot. Nope means that
// nothing fits and the caller has to give up on the yard.
ZombieType LVManager::DrawKind(const std::vector<ZombieType>& pool, int budget,
                               const std::vector<ZombieType>& leftOut) {
    // Only a kind of weight 1..budget can be spent: a kind of no weight (-1) would never end
    // the wave, and a pool without a fitting kind would draw for ever.
    auto fits = [&](ZombieType t) {
        const int w = ZombieManager::GetZombieWeight(t);
        return w >= 1 && w <= budget && std::find(leftOut.begin(), leftOut.end(), t) == leftOut.end();
    };
    if (std::none_of(pool.begin(), pool.end(), fits)) return ZombieType::Nope;
    for (int tries = 0; tries < kMaxKindDraws; ++tries) {
        ZombieType t = Rng().PickOne(pool);
        if (fits(t)) return t;
    }
    // Unlucky draws: take the first kind that fits, so the pass still spends.
    for (ZombieType t : pool)
        if (fits(t)) return t;
    return ZombieType::Nope;
}

namespace {
std::string KindList(const std::vector<ZombieType>& kinds) {
    std::string out;
    for (ZombieType k : kinds) out += (out.empty() ? "" : ", ") + std::string(ZombieTypeName(k));
    return out;
}
}  // namespace

// Makes one zombie for the yard and pays for it, redrawing after each failure. It returns false
// when the yard's budget was dropped or the wave reached its failure limit. The failure count is
// shared by all yards, while the list of failed kinds belongs to one yard.
bool LVManager::SpendOne(int yard, WaveSpend& spend) {
    LV* lv = LV::Instance();
    MapManager* maps = MapManager::Instance();
    ZombieManager* zm = ZombieManager::Instance();
    MapBase* map = maps ? maps->GetMap(yard) : nullptr;
    // A reference into the shared wave record, so the changes below are what NextWave sums up to
    // find its end.
    int& budget = spend.budgets[static_cast<size_t>(yard)];
    std::vector<ZombieType>& failed = spend.failedKinds[static_cast<size_t>(yard)];
    static const std::vector<ZombieType> kNoPool;
    const std::vector<ZombieType>& pool = yard < static_cast<int>(lv->ZombieTypes.size())
                                              ? lv->ZombieTypes[static_cast<size_t>(yard)]
                                              : kNoPool;
    const std::string where = "wave " + std::to_string(currLVWave) + ", yard " + std::to_string(yard);
    while (spend.failures < maxWaveFailures) {
        const ZombieType kind = DrawKind(pool, budget, failed);
        if (kind == ZombieType::Nope || !map || !zm) {
            if (failed.empty())
                eng::Log::Warning(where + ": no zombie kind of the pool fits the remaining weight " +
                                  std::to_string(budget) + "; the yard's wave ends with what it spent");
            else
                eng::Log::Warning(where + ": weight " + std::to_string(budget) +
                                  " dropped: no kind of the pool that fits could be made (" +
                                  KindList(failed) + " failed); the yard's wave ends with what it spent");
            // Zero is what ends this yard's part. A rest that cannot be spent would otherwise keep
            // NextWave looping for ever.
            budget = 0;
            return false;
        }
        const int w = ZombieManager::GetZombieWeight(kind);
        // The size before the spawn shows whether a zombie was really added, because a special
        // entry may spend the weight without making one. The wave hook is called only for a real
        // addition.
        const size_t before = zm->zombies.size();
        eng::Vec2 pos = map->Position();
        int code = -1;
        if (map->SpSpawnZombie(pos, code)) {
            // The yard's own entry: code 1 rises from the ground, code 0 takes the yard's spot,
            // any other code spawns nothing. The weight is spent whatever came of it.
            if (code == 1)
                zm->OutGround(kind, pos, std::string(), true, false, false, false);
            else if (code == 0)
                zm->MapSPZombie(kind, pos, map);
            else
                eng::Log::Debug(where + ": special spawn code " + std::to_string(code) + " spawns no " +
                                ZombieTypeName(kind));
        } else if (!zm->UpdateZombie(kind, map->Position(), -1)) {
            // Another draw for the same yard; the kind is not drawn here again this wave.
            ++spend.failures;
            failed.push_back(kind);
            eng::Log::Warning(where + ": " + ZombieTypeName(kind) +
                              " could not be made; it is not drawn again in this wave");
            continue;
        }
        if (zm->zombies.size() > before) {
            ZombieBase* z = zm->zombies.back().Get();
            if (onWaveSpawn) onWaveSpawn(currLVWave, yard, z ? z->CurrLine() : -1, kind);
        }
        // Every path that leaves the branches above has spent the weight. CurrWeight keeps growing
        // across waves until ResetScence, so the action thresholds below count from the start of
        // the battle.
        budget -= w;
        CurrWeight += w;
        // The threshold must be exceeded, not just met: with 10 as the limit, a total of 10 does
        // nothing and 11 triggers. At most one action is taken per zombie, and the index moves on
        // even if its action is empty.
        if (CurrActionNum < static_cast<int>(lv->WeightForAction.size()) &&
            lv->WeightForAction[static_cast<size_t>(CurrActionNum)] < CurrWeight) {
            int at = CurrActionNum++;
            if (at < static_cast<int>(lv->WeightAction.size()) && lv->WeightAction[static_cast<size_t>(at)])
                lv->WeightAction[static_cast<size_t>(at)]();
        }
        GameHooks::Call(&GameHooks::flagMeterUpdateHead, w);
        return true;
    }
    return false;
}

// Called once the shared failure limit is reached. Setting all budgets to zero lets NextWave's
// loop finish normally and still arm the end of the wave.
void LVManager::DropWaveBudgets(WaveSpend& spend) {
    std::string dropped;
    for (size_t y = 0; y < spend.budgets.size(); ++y) {
        if (spend.budgets[y] > 0)
            dropped += (dropped.empty() ? "" : ", ") + std::string("yard ") + std::to_string(y) + " weight " +
                       std::to_string(spend.budgets[y]);
        spend.budgets[y] = 0;
    }
    eng::Log::Warning("wave " + std::to_string(currLVWave) + ": " + std::to_string(spend.failures) +
                      " spawns failed; the wave ends and drops what is left (" +
                      (dropped.empty() ? std::string("nothing") : dropped) + ")");
}

// One wave as a coroutine: collect the budgets, announce, play the big wave's opening if there is
// one, spend, then arm the step to the next wave. The wave number is copied at the start, so what
// follows the waits does not depend on the field.
eng::Routine LVManager::NextWave() {
    LV* lv = LV::Instance();
    MapManager* maps = MapManager::Instance();
    if (!lv || !maps) co_return;
    isBigWave = false;
    const int wave = currLVWave;
    const int yards = maps->MapCount();
    WaveSpend spend;
    spend.budgets.assign(static_cast<size_t>(yards), 0);
    spend.failedKinds.resize(static_cast<size_t>(yards));
    std::vector<int>& budgets = spend.budgets;
    int W = 0;
    for (int i = 0; i < yards; ++i) {
        const auto* list =
            i < static_cast<int>(lv->Weights.size()) ? &lv->Weights[static_cast<size_t>(i)] : nullptr;
        // A yard with a short or absent list has no budget in this wave, and negative weights
        // count as 0 so that they cannot cancel another yard's budget in the sum.
        int b = list && wave < static_cast<int>(list->size()) ? (*list)[static_cast<size_t>(wave)] : 0;
        budgets[static_cast<size_t>(i)] = std::max(0, b);
        W += budgets[static_cast<size_t>(i)];
    }
    // Both answers depend on BIGwaveNum, so they have to be taken before it is raised below.
    const bool big = IsBigWave(wave);
    const bool final = IsFinalWave(wave);
    if (onWaveStart) onWaveStart(wave, big);
    SendToGuests([&](SocketServer& s) { s.BigWaveComing(WaveComing{big ? (final ? 2 : 1) : 0, 4.0f}); });

    if (big) {
        GameHooks::Call(final ? &GameHooks::showFinalWaveEF : &GameHooks::showBigWaveEF);
        isBigWave = true;
        // The same 4 seconds were sent to the guests, whose ClientBigWave raises the flag after
        // that delay, in step with the host.
        co_await eng::Wait(4.0f);
        PlayAll(AudioConf::Get().Awooga);
        GameHooks::Call(&GameHooks::flagMeterFlagRise, BIGwaveNum);
        ++BIGwaveNum;
        ZombieManager* zm = ZombieManager::Instance();
        for (int i = 0; i < maps->MapCount() && zm; ++i) {
            MapBase* map = maps->GetMap(i);
            if (!map) continue;
            // These fixed zombies come in every yard on top of the budget: their weight is neither
            // taken from it nor added to CurrWeight.
            for (ZombieType kind : lv->BigWaveFixedZombie) {
                const size_t before = zm->zombies.size();
                if (!zm->UpdateZombie(kind, map->Position(), -1)) continue;  // a failed one is skipped
                ZombieBase* z = zm->zombies.size() > before ? zm->zombies.back().Get() : nullptr;
                if (onWaveSpawn) onWaveSpawn(wave, i, z ? z->CurrLine() : -1, kind);
            }
        }
        if (lv->BigWaveAction) lv->BigWaveAction();
        maps->AllGraveOutZombie();
        maps->AllMapWaterOutZombie();
    }

    // Passes over the yards, one zombie each, until every budget is spent; after each pass,
    // the last one too, a pause of 1..3 s (0..1 s in a big wave). A wave with nothing to spend
    // ends at once.
    for (;;) {
        int left = 0;
        for (int b : budgets) left += b;
        if (left <= 0) break;
        for (int i = 0; i < static_cast<int>(budgets.size()); ++i) {
            if (budgets[static_cast<size_t>(i)] > 0) SpendOne(i, spend);
            if (spend.failures >= maxWaveFailures) {
                DropWaveBudgets(spend);
                break;
            }
        }
        // The maps may have gone while the wave was spawning; without them the remaining budgets
        // could not be spent.
        if (!maps->HaveMaps()) break;
        co_await eng::Wait(isBigWave ? Rng().Range(0.0f, 1.0f) : Rng().Range(1.0f, 3.0f));
    }
    // W is the weight planned at the start, so the timer does not shorten when part of the budget
    // was dropped.
    ArmWaveEnd(W);
}

// Two ways lead to the next wave: the death of all zombies, or the timer. Disarming first keeps a
// single listener and a single timer alive.
void LVManager::ArmWaveEnd(int totalWeight) {
    DisarmWaveEnd();
    if (ZombieManager* zm = ZombieManager::Instance())
        allDeadId_ = zm->AddAllZombieDeadAction(this, [this] { OnAllZombieDeadAction(); });
    AutoNextWaveCoroutine = StartRoutine(AutoNextWave(static_cast<float>(NextWaveTime(totalWeight))));
}

void LVManager::DisarmWaveEnd() {
    // An id of 0 means no listener is registered, so calling this twice does no harm.
    if (allDeadId_) {
        if (ZombieManager* zm = ZombieManager::Instance()) zm->RemoveAllZombieDeadAction(allDeadId_);
        allDeadId_ = 0;
    }
    StopRoutine(AutoNextWaveCoroutine);
}

// Runs the wave of the current number, without raising it as OnAllZombieDeadAction does.
void LVManager::AutoStartNextWave() {
    StopRoutine(waveRoutine_);
    waveRoutine_ = StartRoutine(NextWave());
}

eng::Routine LVManager::AutoNextWave(float time) {
    co_await eng::Wait(time);
    // The handle is emptied first because the call below disarms the wave end, which would
    // otherwise stop this very routine before it reached the reward check.
    AutoNextWaveCoroutine = {};
    OnAllZombieDeadAction();
    // The last wave ended by its timer with no zombie standing (it spawned none that lived): no
    // death will come to drop the reward, so it drops now, mid-yard.
    ZombieManager* zm = ZombieManager::Instance();
    MapManager* maps = MapManager::Instance();
    // LvSpawnisOver has to be read after the call above, since that call is what sets it when the
    // last wave has passed.
    if (LvSpawnisOver && zm && maps && maps->HaveMaps()) {
        // Entries of zombies already gone are removed first, as they would make the list look
        // occupied.
        eng::PruneDead(zm->zombies);
        if (zm->zombies.empty())
            if (MapBase* yard = maps->GetMap(0)) SpawnBooty(yard->Position());
    }
}

void LVManager::OnAllZombieDeadAction() {
    // Disarm first: the next wave arms its own listener and timer.
    DisarmWaveEnd();
    CurrLVWave(currLVWave + 1);
}

// Adds up the weights of all yards for the ordinary waves and skips the big ones. With yards {5,
// 8, 20} and {3, 4, 10} and a big wave at 2, the sum is 5 + 3 + 8 + 4 = 20. The second index moves
// only on a match, so BigWaveNum must be in rising order.
void LVManager::SumWeight() {
    AllWeight = 0;
    LV* lv = LV::Instance();
    if (!lv || lv->Weights.empty()) return;
    size_t k = 0;
    for (size_t j = 0; j < lv->Weights[0].size(); ++j) {
        if (k < lv->BigWaveNum.size() && static_cast<int>(j) == lv->BigWaveNum[k]) {
            ++k;
            continue;
        }
        for (const auto& yard : lv->Weights)
            if (j < yard.size()) AllWeight += yard[j];
    }
}

// Guests do not run NextWave for this, so they move their own BIGwaveNum here to raise the right
// flag next time.
eng::Routine LVManager::ClientBigWave(float wait) {
    co_await eng::Wait(wait);
    PlayAll(AudioConf::Get().Awooga);
    GameHooks::Call(&GameHooks::flagMeterFlagRise, BIGwaveNum);
    ++BIGwaveNum;
}

// Handles what NextWave and CurrLVWave send: 0 is an ordinary wave, 1 a big one, 2 the final one,
// and 3 the end of spawning. Other values are ignored.
void LVManager::ClientShowBigWave(const WaveComing& bigWave) {
    switch (bigWave.WaveType) {
        case 0:
            isBigWave = false;
            break;
        case 1:
        case 2:
            isBigWave = true;
            GameHooks::Call(bigWave.WaveType == 1 ? &GameHooks::showBigWaveEF : &GameHooks::showFinalWaveEF);
            timed_.push_back(StartRoutine(ClientBigWave(std::max(0.0f, bigWave.WaitTime))));
            break;
        case 3:
            LvSpawnisOver = true;
            break;
        default:
            break;
    }
}

// --- the end -----------------------------------------------------------------------------

void LVManager::SpawnBooty(eng::Vec2 pos) {
    // One reward per battle. The flag is set even if no object can be made, so later calls do not
    // try again.
    if (BootyIsAppeared) return;
    BootyIsAppeared = true;
    bootyPos = pos;
    if (eng::GameObject* obj = GameConf::Get().Moneybag.Instantiate()) {
        obj->transform()->SetPosition(pos);
        Booty* booty = obj->GetComponent<Booty>();
        if (booty) booty->InitThis();
        // A reward on a yard lies on a cell: one dropped off the cell's centre moves onto it.
        if (MapManager* maps = MapManager::Instance())
            if (Grid* cell = maps->GetGridByWorldPos(pos);
                cell && eng::Vec2::Distance(cell->Position, pos) > 0.8f)
                obj->transform()->SetPosition(cell->Position);
        OnlyBooty = booty;
    } else {
        eng::Log::Warning("the level's reward has no template: the battle ends without one");
    }
    // The guests receive the position as it was given, before any move to the centre of a cell.
    SendToGuests([&](SocketServer& s) { s.SendSynBooty(SynBooty{true, pos}); });
}

void LVManager::GameWin(Booty* booty) {
    currLVState = LVState::End;
    if (IsPvP()) {
        QuitBattleGame();
        return;
    }
    // Must come before ResetScence: that sets the Start state, which destroys whatever OnlyBooty
    // still holds, and the award screen below still needs this reward.
    OnlyBooty.Reset();
    ResetScence();
    GameHooks::Call(&GameHooks::closeUI);
    if (!GameHooks::Call(&GameHooks::awardJumpTo, booty, [this] { ContinueAfterWin(); })) ContinueAfterWin();
}

// Guests stop here and wait for the host to load the next level or quit.
void LVManager::ContinueAfterWin() {
    if (Role::IsClient()) return;
    LV* lv = LV::Instance();
    if (!lv) return;
    // The level count of the level's own world's stone (not of the stone selected, which a
    // host's or a restart's choice may have moved): after the world's last level the game goes
    // home rather than on to an id past the world's end. Without the map nothing follows.
    int levelCount = 0;
    // The id holds the world above the last four digits and the level in the last three: 20010 is
    // level 10 of world 2. If that world has 10 levels, 10 >= 10 sends the player home.
    const int world = lv->CurrLvId / 10000;
    if (auto stones =
            GameHooks::Ask(&GameHooks::worldStones, std::optional<std::vector<GameHooks::WorldStone>>()))
        for (const auto& s : *stones)
            if (s.world == world) levelCount = s.levelCount;
    if (lv->CurrLvId % 1000 >= levelCount) {
        QuitBattleGame();
        return;
    }
    GameHooks::Call(&GameHooks::loadLastAdventure);
    // The id is read after the hook has run, so a change made there decides which level starts.
    StartGame(nullptr, lv->CurrLvId);
}

void LVManager::GameOver(eng::Vec2 overPos) {
    // Several zombies may get through in the same moment; lost_ lets only the first one end the
    // battle, until the Start state clears it.
    if (LvDontFail || lost_) return;
    lost_ = true;
    SendToGuests([&](SocketServer& s) { s.GameOver(::GameOver{overPos, false}); });
    // Stops waves, timers and delayed callbacks before anything is paused, so no new wave starts
    // behind the defeat screen.
    StopAllTimed();
    if (MapManager* maps = MapManager::Instance()) {
        ShowLostYard(*maps, overPos);
        maps->GameOverPause();
    }
    GameHooks::Call(&GameHooks::shovelCancel);
    if (SkyManager* sky = SkyManager::Instance()) sky->ResetAll();
    if (PlantManager* pm = PlantManager::Instance()) pm->GameOverPause();
    if (ZombieManager* zm = ZombieManager::Instance()) zm->GameOverPause();
    if (AudioManager* am = AudioManager::Instance()) am->StopBgAudio();
    GameHooks::Call(&GameHooks::seedBankAllCancelPlace);
    PlayAll(AudioConf::Get().GameOver);
    PlayAll(AudioConf::Get().EatPlant1);
    // Without a defeat panel nothing would call OverPanelEvent later, so the dialog is opened
    // directly.
    if (!GameHooks::Call(&GameHooks::overPanelOver)) OverPanelEvent();
}

// The PvP ending: the same shutdown as above, but the sound depends on the local player's team and
// a player on neither team hears none. The dialog leads back to the menu rather than to a restart.
void LVManager::GameOver(eng::Vec2 overPos, bool isRedFail) {
    if (LvDontFail || lost_) return;
    lost_ = true;
    SendToGuests([&](SocketServer& s) { s.GameOver(::GameOver{overPos, isRedFail}); });
    StopAllTimed();
    if (MapManager* maps = MapManager::Instance()) {
        ShowLostYard(*maps, overPos);
        maps->GameOverPause();
    }
    GameHooks::Call(&GameHooks::shovelCancel);
    if (SkyManager* sky = SkyManager::Instance()) sky->ResetAll();
    if (PlantManager* pm = PlantManager::Instance()) pm->GameOverPause();
    if (ZombieManager* zm = ZombieManager::Instance()) zm->GameOverPause();
    if (AudioManager* am = AudioManager::Instance()) am->StopBgAudio();
    GameHooks::Call(&GameHooks::seedBankAllCancelPlace);
    if (PlayerManager::LocalIsRedTeam())
        PlayAll(isRedFail ? AudioConf::Get().GameOver : AudioConf::Get().GameWin);
    else if (PlayerManager::LocalIsBlueTeam())
        PlayAll(isRedFail ? AudioConf::Get().GameWin : AudioConf::Get().GameOver);
    // True for a single player as well as for a host. The button's callback checks the role again
    // at the moment it is pressed.
    const bool host = !Role::IsClient();
    GameHooks::Call(&GameHooks::displayLog, std::string(isRedFail ? "蓝方获得胜利！" : "红方获得胜利！"),
                    std::string("返回主界面"), std::function<void()>([this] {
                        if (!Role::IsClient()) QuitBattleGame();
                    }),
                    host);
}

// Only the host or a single player may choose the restart; guests follow the message sent by
// ReStartGame.
void LVManager::OverPanelEvent() {
    if (Role::IsClient()) return;
    GameHooks::Call(&GameHooks::displayLog, std::string("游戏结束。"), std::string("重新开始"),
                    std::function<void()>([this] {
                        if (!Role::IsClient()) ReStartGame();
                    }),
                    true);
}

// LoadType 1 tells the guests of the restart. StartGame then sends its own bag with type 0 for the
// new battle, and QuitBattleGame uses type 2.
void LVManager::ReStartGame() {
    SendToGuests([](SocketServer& s) {
        LoadLVBag bag;
        bag.LoadType = 1;
        s.LoadLv(bag);
    });
    ResetScence();
    GameHooks::Call(&GameHooks::closeUI);
    // A guest only clears its scene here, then waits for the host's bag to call StartGame.
    if (Role::IsClient()) return;
    if (!GameHooks::Call(&GameHooks::levelSelectorStartGame))
        if (LV* lv = LV::Instance()) StartGame(nullptr, lv->CurrLvId);
}

// The battle is cleared before the menu is brought back, and the guests are told first, while the
// server can still be reached through SendToGuests.
void LVManager::QuitBattleGame() {
    SendToGuests([](SocketServer& s) {
        LoadLVBag bag;
        bag.LoadType = 2;
        s.LoadLv(bag);
    });
    ResetScence();
    BattleSceneChange(false);
    GameHooks::Call(&GameHooks::loadLastAdventure);
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->ResetPvPInfo();
    GameHooks::Call(&GameHooks::closeUI);
    if (AudioManager* am = AudioManager::Instance()) am->PlayBgAudio(AudioConf::Get().Nor);
    if (CameraControl* cam = CameraControl::Instance()) cam->SetPosition(0.0f, -30.0f);
    GameHooks::Call(&GameHooks::loadStartScene, true);
}

void LVManager::BattleSceneChange(bool entering) {
    // A restart does not pass through the menu, so StartGame asks for true again and nothing is
    // released between the two battles.
    if (inBattleScene_ == entering) return;
    inBattleScene_ = entering;
    // The menu's pictures, or the battle's, are not drawn again soon: the drawing lets them go
    // (and the heap what the battle's objects left) once the next scene has settled, instead of
    // holding them for its usual idle time. Coming back finds them in the art's disk cache. The
    // long sounds of the scene left go too, and the entered scene's are made again aside.
    if (eng::World* world = eng::World::Current()) {
        world->Service<eng::RenderSystem>().SceneChanged();
        if (auto* audio = world->FindService<eng::AudioSystem>()) audio->SceneChanged();
    }
}

// Brings every part back to its state before a battle. It runs on a win, a restart and a return to
// the menu, and the order of several steps below matters.
void LVManager::ResetScence() {
    // AllWeight is worked out again by SumWeight, while the wave, flag and action counters have to
    // start from 0 for the next battle.
    PassTime = AllWeight = currLVWave = BIGwaveNum = CurrWeight = CurrActionNum = 0;
    isBigWave = false;
    LvStartAction.Clear();
    CurrLVState(LVState::Start);
    if (GobalLight* light = GobalLight::Instance()) light->ResetAll();
    if (AudioManager* am = AudioManager::Instance()) am->ChangeMapReset();
    if (PlayerManager* pm = PlayerManager::Instance()) pm->ClearMoney();
    GameHooks::Call(&GameHooks::shovelCancel);
    GameHooks::Call(&GameHooks::seedBankIsCanClick, true);
    GameHooks::Call(&GameHooks::stopLVStartEF);
    CobCannonTarget::StopAny();
    if (PlantManager* pm = PlantManager::Instance()) pm->ClearAllPlant(true);
    GameHooks::Call(&GameHooks::overPanelHide);
    // The listener has to go before the zombies do, so that emptying the yard cannot be taken for
    // a beaten wave and start the next one.
    DisarmWaveEnd();
    if (ZombieManager* zm = ZombieManager::Instance()) zm->ClearAllZombie();
    if (SkyManager* sky = SkyManager::Instance()) sky->ResetAll();
    if (MapManager* maps = MapManager::Instance()) maps->ResetScence();
    PoolManager::Instance().ClearPool();
    GameHooks::Call(&GameHooks::closeLog);
    GameHooks::Call(&GameHooks::seedBankStartMoveBack, false);
    GameHooks::Call(&GameHooks::seedChooserReset);
    GameHooks::Call(&GameHooks::zombieChooserReset);
    GameHooks::Call(&GameHooks::hideBattleUI);
    eng::Transform* t = transform();
    // Goes from the last child to the first, so the indices still to be visited stay valid if a
    // child leaves the list when destroyed.
    for (int i = t->childCount() - 1; i >= 0; --i)
        if (eng::Transform* child = t->GetChild(i)) eng::World::Current()->Destroy(child->gameObject());
    StopAllTimed();
}

// Covers every routine whose handle is kept here. Finished delays also stay in timed_ until this
// clears it, so the list holds old handles as well as running ones.
void LVManager::StopAllTimed() {
    DisarmWaveEnd();
    StopRoutine(waveRoutine_);
    StopRoutine(startDelay_);
    for (auto& h : timed_) StopRoutine(h);
    timed_.clear();
}

void LVManager::SetPause(bool pause) {
    // In a LAN game the host's clock drives every peer: it never stops.
    if (Role::IsClient() || Role::IsServer()) return;
    eng::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}
