#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

class Booty;
struct LoadLVBag;
struct WaveComing;

// Runs a level from the moment it is chosen until it is won, lost or left: the start sequence
// (slots, preview, camera pan, banner), the wave routine, the reward, the win and the loss, and
// the battle reset that returns the scene to how it was before the battle. Waves are decided on
// the host or offline; a guest follows the host's records.
class LVManager : public eng::Behaviour {
    ENG_SINGLETON(LVManager)
public:
    using Action = std::function<void()>;

    // --- fields, in declared order -------------------------------------------------------
    LVState currLVState = LVState::Start;
    // Every wave of the level has been spawned: the marigolds stop, and the last zombie to die
    // drops the reward.
    bool LvSpawnisOver = false;
    // The level's reward has appeared: producers stop.
    bool BootyIsAppeared = false;
    // The reward object of this battle, or none.
    eng::Ref<Booty> OnlyBooty;
    // Total weight of all yards over the waves that are not big waves.
    int AllWeight = 0;
    int currLVWave = 0;
    // Big waves reached so far; indexes LV.BigWaveNum and the wave meter's flags.
    int BIGwaveNum = 0;
    // Weight of the wave zombies spawned so far in this battle.
    int CurrWeight = 0;
    // Index of the next weight hook (LV.WeightAction).
    int CurrActionNum = 0;
    // The level-start listeners.
    eng::Signal<> LvStartAction;
    eng::RoutineHandle AutoNextWaveCoroutine;
    // A big wave is in progress: shorter gaps between spawns, the meter's head stands.
    bool isBigWave = false;
    // The console's no-loss rule: a loss is ignored while it is set.
    bool LvDontFail = false;
    // Seconds of game clock in this battle, counted by the sky's clock routine.
    int PassTime = 0;
    // Where the level's reward was dropped in this battle, once it was.
    std::optional<eng::Vec2> bootyPos;

    // Watchers of the wave routine (the level simulator, tests): a wave begins; a wave zombie
    // was spawned on a yard and lane (-1 when not known).
    std::function<void(int wave, bool big)> onWaveStart;
    std::function<void(int wave, int yard, int lane, ZombieType kind)> onWaveSpawn;

    // --- the wave spender's guards ---------------------------------------------------------
    // Draws of a kind for one yard before the first kind that fits is taken.
    static constexpr int kMaxKindDraws = 64;
    // Failed spawns of one wave, over all its yards and passes, after which the wave drops what
    // is left of every budget (logged) and ends. A kind that failed on a yard is not drawn there
    // again in that wave, so a wave fails at most once per kind and yard; this is the backstop.
    int maxWaveFailures = 32;

    // --- state -----------------------------------------------------------------------------
    LVState CurrLVState() const { return currLVState; }
    // Stores the state: Fighting schedules the first wave; Start clears the reward flags and
    // destroys a reward left from before.
    void CurrLVState(LVState value);
    int CurrLVWave() const { return currLVWave; }
    // Stores the wave: starts it when the level has one of that index, else marks the spawning
    // over and tells the guests.
    void CurrLVWave(int value);
    // Yards exist (MapManager.mapList is not empty).
    bool InGame() const;
    // The battle is Fighting.
    bool GameIsStart() const { return currLVState == LVState::Fighting; }
    // The battle was lost and waits for a restart or a return to the start scene.
    bool IsLost() const { return lost_; }

    // --- start -----------------------------------------------------------------------------
    // Starts a level; a guest starts one only from the host's bag (LVId is then ignored).
    void StartGame(const LoadLVBag* loadBag, int LVId);
    // The camera reached the preview: the bank and the choosers slide in.
    void LVStartCameraAction();
    // Card choosing ended.
    void StartRunLv();
    // The camera is back: the level-start banner plays.
    void LVStartCameraBackAction();
    // The banner ended: the fight begins.
    void LVStartEFOver();
    // Schedules the first wave after the level's random set-up time (host or offline, not PvP).
    void startRunLV();
    void AddLVStartActionListenr(eng::Object* owner, Action callback);
    // Waits that many seconds of game time, then runs the callback (if any).
    eng::RoutineHandle WaitTimeDo(Action callback, float seconds);

    // --- waves -----------------------------------------------------------------------------
    // Runs the wave currLVWave.
    eng::Routine NextWave();
    void AutoStartNextWave();
    eng::Routine AutoNextWave(float time);
    // The wave is over (all zombies dead, or the timer ran out): on to the next wave.
    void OnAllZombieDeadAction();
    void SumWeight();
    // A guest's handling of the host's wave record.
    void ClientShowBigWave(const WaveComing& bigWave);
    // The wave timer: W + W/2 seconds, kept within 55..80.
    static int NextWaveTime(int totalWeight);
    // Wave w is a big wave (and the final one) for the given big-wave count.
    bool IsBigWave(int wave) const;
    bool IsFinalWave(int wave) const;
    // Draws a kind from the pool whose weight fits the budget and that is not among `left out`,
    // or Nope when none can: the draw takes the first such kind after kMaxKindDraws tries, and a
    // pool without any gives up at once.
    static ZombieType DrawKind(const std::vector<ZombieType>& pool, int budget,
                               const std::vector<ZombieType>& leftOut = {});

    // --- the end ---------------------------------------------------------------------------
    // Creates the level's reward once per battle.
    void SpawnBooty(eng::Vec2 pos);
    // The reward was collected and the screen has flashed white.
    void GameWin(Booty* booty);
    // A loss at overPos.
    void GameOver(eng::Vec2 overPos);
    // The player-versus-player verdict.
    void GameOver(eng::Vec2 overPos, bool isRedFail);
    // The game-over panel's animation ended.
    void OverPanelEvent();
    void ReStartGame();
    void QuitBattleGame();
    // Returns the scene to its state before a battle.
    void ResetScence();

    // Pauses the game clock (time scale 0) offline; in a LAN game time runs on.
    void SetPause(bool pause);

    // --- slot counts -----------------------------------------------------------------------
    // Slots of each player of a level played together, the host first.
    static std::vector<int> ShareSlots(int total, int players, int guests);
    // Slots of each player of a player-versus-player battle, in roster order.
    static std::vector<int> SharePvPSlots(int cards, const std::vector<std::string>& roster,
                                          const std::vector<std::string>& red,
                                          const std::vector<std::string>& blue);
    // The profile's own slots: CardSlotNum plus one per store slot item.
    static int ProfileSlots();

protected:
    void Awake() override;

private:
    // Every timed routine of this manager (waves, timers, start delays).
    void StopAllTimed();
    void ArmWaveEnd(int totalWeight);
    void DisarmWaveEnd();
    // What one wave's spending keeps between its passes.
    struct WaveSpend {
        std::vector<int> budgets;                          // per yard: the weight left
        std::vector<std::vector<ZombieType>> failedKinds;  // per yard: kinds that could not be made
        int failures = 0;                                  // failed spawns of the wave so far
    };
    // Spends one zombie of the pool of yard i; false when the yard has nothing it can spend.
    bool SpendOne(int yard, WaveSpend& spend);
    // The wave gives up the weight it has left, saying so in the log.
    void DropWaveBudgets(WaveSpend& spend);
    eng::Routine DelayThen(Action callback, float seconds);
    eng::Routine ClientBigWave(float wait);
    void ContinueAfterWin();

    // The screen shows a battle (from its start to the return to the menu; a restart or the next
    // level after a win stays in it). Entering and leaving tell the drawing to let go of what
    // the scene left behind.
    bool inBattleScene_ = false;
    void BattleSceneChange(bool entering);
    // The battle is lost and frozen until a reset: a second loss (another zombie over an end
    // line, or the host's record after our own) changes nothing.
    bool lost_ = false;
    eng::RoutineHandle waveRoutine_;
    eng::RoutineHandle startDelay_;
    eng::Signal<>::Id allDeadId_ = 0;
    std::vector<eng::RoutineHandle> timed_;
};
