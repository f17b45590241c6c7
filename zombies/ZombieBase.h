#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/WorldService.h"
#include "engine/time/Routine.h"
#include "zombies/ZombiePart.h"
#include "zombies/ZombieStats.h"

namespace eng {
template <class T>
class BehaviourBinder;
class Animator;
class CapsuleCollider2D;
class ClipPlayer;
class GameObject;
class Renderer;
class SortingGroup;
class SpriteMask;
class SpriteRenderer;
class Transform;
}  // namespace eng
class MapBase;
class ZombieBase;
struct AudioClipRef;
class ZombieAnimEvent;
struct Grid;
struct SynItem;

// Values of the animator parameter "Change" (the animator files hold the same numbers): the base
// writes Idel, Walk, Attack and Dead; kinds add the second walk and eat, the walk in water, death
// variants in 30..39 and their special actions.
namespace ZombieChange {
inline constexpr int Idel = 0;  // leaves the walk, eat and death animations
inline constexpr int Walk = 11;
inline constexpr int SecondWalk = 12;
inline constexpr int InWater = 13;
inline constexpr int Attack = 21;
inline constexpr int SecondAttack = 22;
inline constexpr int Dead = 31;
inline constexpr int Special = 41;  // a kind's own action (the vault, the torn paper's tantrum)
inline constexpr int SecondSpecial = 42;
inline constexpr int DeadFirst = 30;  // a dead zombie only switches between 30..39
inline constexpr int DeadLast = 39;
}  // namespace ZombieChange

// What the base needs from the zombie registry and the level runtime, which are built beside it.
// The registry fills these slots when it wakes; an empty slot means there is none in this World
// and the base goes on without it (nothing is registered, no coin falls, nobody is invincible).
struct ZombieHooks : eng::WorldService {
    static ZombieHooks* Find();
    static ZombieHooks& Of(eng::World& world);

    // Takes the zombie off the live or hypnotised list (and runs the all-dead check).
    std::function<void(ZombieBase* zombie)> removeZombie;
    // Moves the zombie between the live list and the hypnotised list.
    std::function<void(ZombieBase* zombie)> zombieHypno;
    // The coin roll where a zombie died.
    std::function<void(float x, float y, bool alwaysDrop)> dropCoin;
    // The nearest zombie of the lane on one side of the point (see the registry).
    std::function<ZombieBase*(int line, eng::Vec2 point, bool getLeft, bool getHyp, bool needCapsule)>
        getZombieByLineMinDistance;
    // The zombies of the lane less than `dis` from the point in x, of the live (or, with getHyp,
    // the hypnotised) list, with their collider on when needCapsule.
    std::function<std::vector<ZombieBase*>(int line, eng::Vec2 point, float dis, bool getHyp,
                                           bool needCapsule)>
        getZombiesByLine;
    // The console's all-zombies-invincible rule.
    std::function<bool()> zombieInvincible;
    // The battle is lost at (x, y). Without a slot the level runtime's state becomes End.
    std::function<void(float x, float y)> gameOver;
};

// What a falling part effect (arm, head, equipment) is started with; its object already stands
// at the zombie's position.
struct ZombieDropInfo {
    int sortOrder = 0;
    eng::Ref<Grid> grid;
    // The pieces that fall: the forearm and hand for an arm, the head followed by the other head
    // pieces for a head, the one piece for equipment. They may be hidden on the zombie already:
    // read their pictures from `pictures`.
    std::vector<ZombiePart> parts;
    std::vector<eng::Sprite> pictures;  // the parts' pictures as they were drawn when they fell
    eng::Vec2 scale{1.0f, 1.0f};        // the zombie's overall scale
    bool isFacingLeft = true;
};

// Implemented by the behaviour of the pooled drop-effect templates (GameConf.ArmDropEF,
// HeadDropEF, EquipDropEF); the base takes a copy from the pool and starts it through this.
class ZombieDropEffect {
public:
    virtual ~ZombieDropEffect() = default;
    virtual void StartDrop(const ZombieDropInfo& info) = 0;
};

// The base of every zombie kind. A kind supplies its template, stats and hit-point stages through
// the abstract properties, and adds behaviour through the virtual hooks, which the base calls at
// fixed points (each says when and what the default does). Zombies are pooled: Init sets a copy
// up for each life, and every routine and delayed call of a life ends with its death and its
// return to the pool.
class ZombieBase : public eng::Behaviour {
public:
    ZombieBase();
    ~ZombieBase() override;

    // --- data (declaration order of the model) ----------------------------------------------
    int OnlineId = 0;
    std::string PlacePlayer;
    int onlineIdNum_ = 1;  // stored value of OnlineIdNum()
    ZombieState state = ZombieState::Idel;
    // From the template, for kinds that draw a part with a clip player or a single sprite.
    eng::Ref<eng::Renderer> REnderer;
    eng::Ref<eng::ClipPlayer> clipController;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    // Found on first set-up.
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::SortingGroup> Sorting;
    // Every renderer under "Animation" (sprites and the body's clip): tints and flashes.
    std::vector<eng::Ref<eng::Renderer>> sprites;
    eng::Ref<Grid> currGrid, nextGrid, lastGrid;
    bool inWater = false;
    bool going = false;  // a water entry, water exit or ladder climb is running
    eng::Ref<eng::CapsuleCollider2D> capsuleCollider2D;
    eng::Ref<Grid> AttackGrid;
    eng::Ref<ZombieBase> hypnoAttackTarget;
    eng::Vec2 MoveTarget{};
    bool isFacingLeft = true;
    bool returnFirstClick = false;
    eng::Vec2 attackDir_{-1.0f, 0.0f};  // stored value of AttackDir()
    eng::Ref<MapBase> currMap;
    bool IsOVer = false;
    bool isDropArm = false;
    bool isDropHead = false;
    eng::Vec2 SpawnPos{};
    float inWaterDepth_ = 0.5f;
    float inWaterDistance_ = 0.5f;
    float outWaterDistance_ = 0.65f;
    float nextGridAttackDis_ = 0.85f;
    bool canEatByChomper_ = true;
    bool canUseLadder_ = true;
    eng::RoutineHandle changeLineRoutine;
    bool needHypnoPurple = false;
    bool isHypno = false;
    int frozenLevel = 0;
    bool isFrozen = false;
    bool canFrozen = true;
    eng::RoutineHandle frozenRoutine;
    bool isIcetrap = false;
    bool canIce = true;
    eng::Ref<eng::SpriteRenderer> Icetrap;
    eng::RoutineHandle icetrapRoutine;
    bool isButter = false;
    ZombiePart butter;
    bool canButter = true;
    eng::RoutineHandle butterRoutine;
    bool isDizzy = false;
    int dizzyTime = 0;
    eng::Ref<eng::GameObject> DizzyObject;
    bool canDizzy = true;
    eng::RoutineHandle dizzyRoutine;
    eng::Ref<eng::SpriteRenderer> Shadow;
    eng::Ref<eng::SpriteMask> WaterMask;
    ZombiePart UpArmRenderer, MidArmRenderer, LowArmRenderer;
    std::vector<ZombiePart> legSprites;
    std::vector<ZombiePart> headSprites;
    eng::Sprite normalHead, yuckHead;
    ZombiePart HeadRenderer, JawRenderer;
    bool bodyPartsBound_ = false;
    bool anCanMove = false;
    bool dontChangeState = false;  // the state lock
    bool needInWater = true;
    bool needChangeLine = true;
    bool onlyBoomHurt = false;
    float speed = 0.0f;
    float speedRate = 1.0f;
    // Extra speed rate a kind adds (kept in ResetSpeedRate); cleared at each set-up.
    float AddSpeed = 0.0f;
    int hp = 0, doorHp = 0, MaxDoorHp = 0;
    ZombiePart EquipRenderer;
    int currHpState = 0;
    std::vector<int> HpState;
    std::vector<eng::Sprite> E1HpStateSprite;
    ZombiePart DoorRenderer;
    int currDoorHpState = 0;
    std::vector<int> DoorHpState;
    std::vector<eng::Sprite> DoorHpStateSprite;
    eng::RoutineHandle BrightRoutine, DoorBrightRoutine;
    eng::Vec2 animPos{};  // local position of "Animation" as the template has it
    // A garlic reaction ended while the zombie was held (butter, ice, dizziness): once it is
    // free again it still leaves the lock and changes lane.
    bool yuckPending = false;

    // --- virtual operations, in slot order ----------------------------------------------------
    // How many consecutive online ids the zombie takes. Default: the stored value, 1.
    virtual int OnlineIdNum() const { return onlineIdNum_; }
    // Direction of the zombie's bites. Default: the stored value, (-1, 0), x negated at each turn.
    virtual eng::Vec2 AttackDir() const { return attackDir_; }
    // How far a swimming zombie sits below its lane. Default 0.5.
    virtual float InWaterDepth() const { return inWaterDepth_; }
    // How near before a water cell's centre the zombie goes in. Default 0.5.
    virtual float InWaterDistance() const { return inWaterDistance_; }
    // How far past a cell's centre a swimming zombie climbs out. Default 0.65.
    virtual float OutWaterDistance() const { return outWaterDistance_; }
    // Reach to the plant of the cell ahead. Default 0.85.
    virtual float NextGridAttackDis() const { return nextGridAttackDis_; }
    // The chomper may swallow the zombie. Default true.
    virtual bool CanEatByChomper() const { return canEatByChomper_; }
    // The zombie climbs ladders. Default true.
    virtual bool CanUseLadder() const { return canUseLadder_; }
    // The pool template the zombie is taken from and returned to. Default: its row's.
    virtual const TemplateRef& Template() const;
    // Walking speed value at which the walk animation plays at rate 1. Default: its row's.
    virtual float AnToSpeed() const;
    // Walking speed value given at set-up. Default: its row's (the low end of a rolled range).
    virtual float DefSpeed() const;
    // Damage of one bite. Default: its row's.
    virtual float attackValue() const;
    // Full hit points. Default: its row's.
    virtual int MaxHP() const;
    // At every set-up, before Hp and DoorHp are filled: fill HpState/E1HpStateSprite (and set
    // EquipRenderer), DoorHpState/DoorHpStateSprite and MaxDoorHp; reset the kind's own state.
    virtual void InitZombieHpState() = 0;
    // End of InitForAlmanac. Default: nothing.
    virtual void AlmanacInitZombie() {}
    // End of CreateInit. Default: nothing.
    virtual void CreateInitZombie() {}
    // First set-up on the host or offline: roll the kind's random values. Default: nothing.
    virtual void NeedSynInit() {}
    // On the host right after the spawn record went out: send the rolled values. Default: nothing.
    virtual void ServerInitInfo() {}
    // Early in every death, with whether drops are allowed. Default: nothing.
    virtual void ZombieOnDead(bool dropItem) { (void)dropItem; }
    // Sets the animator for the current state (Idel: "idel1" at a random point; Walk 11;
    // Attack 21; Dead: shadow and collider off, 31).
    virtual void CheckState();
    // Each frame while walking and no routine is under way: looks for something to eat.
    virtual void EatStateCheck();
    // Each frame while eating: checks the meal is still there and in reach.
    virtual void EatCheck();
    // A hit: the kind's reduction, dizzy x1.5, invincible 0, then the shield from the front or
    // the body.
    virtual void Hurt(int attackValue, eng::Vec2 dirction, bool isHard, bool HitSound);
    // Death by a blast on land. Default: Dead with a coin roll after 1 s, body black.
    virtual void PlaceCharred();
    // A kind's own sync record (group 2). Default: nothing.
    virtual void OnlineSyn(const SynItem& syn) { (void)syn; }
    // The clips' fall sound. Default: Zombiefail1 or Zombiefail2.
    virtual void AnimFailSound();
    // A hit after the kind's own reduction. Default: unchanged.
    virtual int HandleHurt(int attackValue, eng::Vec2 dirction) {
        (void)dirction;
        return attackValue;
    }
    // The metal piece a magnet can pull off (taken when needClearEquip). Default: none.
    virtual ZombiePart GetEquipSprite(bool needClearEquip) {
        (void)needClearEquip;
        return {};
    }
    // After a fire blast thawed the zombie. Default: nothing.
    virtual void OnBurnEvent() {}
    // An equipment or shield stage changed; nextSprite is empty when the piece is gone.
    virtual void SpriteChangeEvent(const eng::Sprite& nextSprite) { (void)nextSprite; }
    // The zombie entered another cell; lastGrid is the new cell behind it.
    virtual void CurrGridChangeEvent(Grid* lastGrid) { (void)lastGrid; }
    // InWater was written.
    virtual void InWaterChangeEvent() {}
    // The registry raises the zombie out of a water cell.
    virtual void OutWaterEvent() {}
    // The zombie changed side.
    virtual void HypnoEvent() {}
    // A player clicked the zombie (offline, on the host: the local player; a guest's click: the
    // player bound to that guest's connection).
    virtual void ClickEvent(const std::string& clickPlayer) { (void)clickPlayer; }
    // After hit points were lost.
    virtual void HpReduceEvent(bool isHard, bool HitSound) {
        (void)isHard;
        (void)HitSound;
    }
    // After shield points were lost.
    virtual void DoorHpReduceEvent() {}
    // After the zombie turned to face the other way.
    virtual void ChangeFacingEvent() {}
    // First step of every frame, before anything else.
    virtual void UpdateThis() {}
    // The kind's own animation events.
    virtual void SpecialAnimEvent1() {}
    virtual void SpecialAnimEvent2() {}
    virtual void SpecialAnimEvent3() {}
    virtual void SpecialAnimEvent4() {}
    virtual void SpecialAnimEvent5() {}
    virtual void SpecialAnimEvent6() {}
    // Not part of any kind's play: empty in every class.
    virtual void SummonInit() {}

    // --- the kind's row of the zombie table ---------------------------------------------------
    // The row of this zombie's class and sub-kind (assets/config/zombies.json; the table's
    // defaults for a class the program does not list). Looked up again when the sub-kind changes.
    const ZombieStats& Stats() const;
    // The row's headgear stages into HpState, each drawn with looks[i] (none past the end of
    // looks), on `renderer`, which becomes EquipRenderer. With no stages in the row nothing is
    // worn: the stage lists stay empty and the renderer is hidden.
    void FillStages(const ZombiePart& renderer, const std::vector<eng::Sprite>& looks);
    // The row's door stages into DoorHpState (looks as above) and MaxDoorHp.
    void FillDoorStages(const std::vector<eng::Sprite>& looks);

    // --- set-up and display -------------------------------------------------------------------
    void Init(int lineNum, int orderNum, eng::Vec2 pos, bool IsFirst);
    void CreateInit(bool inGrid, Grid* grid, bool isRat, int Spcode);
    void UpdateForCreate(Grid* grid);
    void InitForAlmanac(eng::Vec2 pos);
    void StartIdel();

    // --- state ----------------------------------------------------------------------------------
    ZombieState State() const { return state; }
    void State(ZombieState s);
    void SetAnimatorChange(int Change);
    void ResetAnimationSpeed();

    // --- position and identity ------------------------------------------------------------------
    Grid* CurrGrid() const;
    void CurrGrid(Grid* grid);
    MapBase* CurrMap() const;
    void CurrMap(MapBase* map);
    int CurrLine() const;  // requires a cell (-1 without one)
    // Moves on whenever a zombie's cell is cleared or set to another lane (the manager's index of
    // zombies by lane is made again after), and whenever a zombie list changes.
    static std::uint64_t LaneStamp() { return laneStamp_.load(std::memory_order_relaxed); }
    static void LaneChanged() { laneStamp_.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<std::uint64_t> laneStamp_{0};
    bool IsFacingLeft() const { return isFacingLeft; }
    void IsFacingLeft(bool value);
    int SortOrder() const;
    void SortOrder(int order);  // the draw order, with the water mask and ice block following
    eng::Transform* AnimTranform() const;
    // Turns a drawing (`drawing`, or "Animation" when null) to face left or right, leaving the
    // way the zombie walks alone: the x scale positive facing left, the x offset on the side it
    // faces (the dancers' moonwalk and turns).
    void FaceDrawing(eng::Transform* drawing, bool isLeft);
    // Mirrors a drawing (as above): its x scale and x offset negated.
    void MirrorDrawing(eng::Transform* drawing);
    // The part of the body's clip in texture slot `slot` (empty while the body has no clip).
    ZombiePart BodySlot(const char* slot) const;
    // Binds, once per copy, the parts most walking bodies share: the butter blob (the body's
    // "Butter" child, if it has one), the head, the jaw, the eyes (in the clip slot eyeSlot; none
    // when null) and, with armPieces, the three arm pieces ("_Arm1Tex".."_Arm3Tex"; a body that
    // draws its arm as one texture repaints that slot itself). Every kind's first set-up calls it
    // before binding its own parts. Returns the body clip the first time, for those parts; null
    // once bound, or while the body has no clip yet.
    eng::ClipPlayer* BindBodyParts(const char* eyeSlot = "_EyeTex", bool armPieces = true);
    void AttackDir(eng::Vec2 v) { attackDir_ = v; }
    eng::Vec2 Position() const;

    // --- movement (ZombieMove.cpp) ------------------------------------------------------------
    void Move();
    void ResetMoveTarget();
    float Speed() const { return speed; }
    void Speed(float v);
    float SpeedRate() const { return speedRate; }
    void ResetSpeedRate();
    bool InWater() const { return inWater; }
    void InWater(bool v);
    void DirctInWater();
    void DirctOutWater();
    void MoveInWater();
    void MoveOutWater();
    void UpLadder();
    void ChangeLine();
    void MovetoLine(int line);  // starts the lane-change routine (handle in changeLineRoutine)
    void GoBack();

    // --- eating ---------------------------------------------------------------------------------
    void AnimAttack(bool isFlat) { Attack(isFlat); }
    void Attack(bool isFlat);

    // --- damage, equipment and death (ZombieDamage.cpp) -----------------------------------------
    int Hp() const { return hp; }
    void Hp(int value);
    int DoorHp() const { return doorHp; }
    void DoorHp(int value);
    void BoomHurt(int attackValue, bool HitSound);
    // How a zombie dies at once: with a coin roll (canDropItem), going after delay seconds of game
    // time, on a guest too (synClient: the host's death record, which carries the first two).
    struct DeadHow {
        bool canDropItem = false;
        float delay = 0.0f;
        bool synClient = false;
    };
    void DirectDead(const DeadHow& how);
    void Dead(bool canDropItem, float delay);
    void CleanerDead(bool synClient);
    void GameOverFakeDeath();
    void DropArm();
    void DropHead();
    void DropEquip(const ZombiePart& piece);
    void BrightnessEffect(float targetBright);
    void DoorBrightnessEffect(float targetBright);
    void SetAllColor(eng::Color color);
    void SetAllBrightness(float value, const eng::Renderer* noThis = nullptr);
    // The standard hit reaction of most kinds: below armThreshold the arm falls and the upper
    // arm shows lostArm; with HitSound one of the three splat clips.
    void StandardHitReaction(int armThreshold, const eng::Sprite& lostArm, bool HitSound);
    // The three arm pieces shown whole, the upper arm drawing `upperArm` (a set-up).
    void ShowWholeArm(const eng::Sprite& upperArm);
    // The forearm falls off (DropArm) and the upper arm shows `stump`.
    void LoseForearm(const eng::Sprite& stump);
    // One of the three splat clips for a kind's own hit reaction: splat2 or splat3 two times in
    // three, else splat1 (StandardHitReaction rolls its own way).
    void PlaySplat() const;
    // No headgear or door stages: the four stage lists empty and MaxDoorHp 0. A kind's
    // InitZombieHpState starts from it and fills in the stages it has.
    void ClearStages();
    // A fiery death for PlaceCharred: a charred corpse of `kind` (CharredZombie::kNormal ...)
    // where the zombie stands, `offset` as the corpse takes it, then the zombie goes at once.
    void PlaceCorpse(int kind, eng::Vec2 offset);

    // --- status effects (ZombieStatus.cpp) ------------------------------------------------------
    void Frozen(eng::Vec2 dirct, bool isAudio, int frozenLvl);
    int FrozenLevel() const { return frozenLevel; }
    void FrozenLevel(int value);
    void UnFrozenOne();
    void UnFrozen(int UnLvl);
    void Ice(bool isSyn);
    void UnIce();
    void Butter(bool isSyn);
    void UnButter();
    void Dizzy(int dizzyTime, bool isSyn);
    void UnDizzy();
    void Hypno(bool synClient);
    void RatThis(bool synClient);
    void PurpleZombie();
    // Turns the zombie to the other side: facing, side flag, HypnoEvent, the registry's lists.
    void hypZombie();
    void Yuck();
    void TeleportTo(eng::Vec2 pos, bool synClient);
    void StopAction();
    void BurnEvent();
    void DoFuncWait(std::function<void()> fun, float time);
    void ResetColor();
    // Ice-trapped, buttered or dizzy: the frame step does nothing and the animation stands.
    bool IsHeld() const { return isIcetrap || isButter || isDizzy; }

    // --- online sync (ZombieSync.cpp) -----------------------------------------------------------
    // A guest applies a zombie record of the host (groups 0, 1; group 2 goes to OnlineSyn).
    void OnlineSynZombie(const SynItem& syn);
    // The host applies a zombie record of a guest: only the click (group 3), as a click of
    // connPlayer, the player bound to the guest's connection; everything else is dropped.
    void HostApplyGuestSyn(const SynItem& syn, const std::string& connPlayer);

    // --- animation events and clicks (ZombieAnimEvent.cpp) --------------------------------------
    // A release of the primary button over the zombie, by the local player.
    void PointerRelease();

    // --- frame step ---------------------------------------------------------------------------------
    void Update() override;

    // --- templates ----------------------------------------------------------------------------------
    // Adds the base's template fields to a kind's class registration:
    //   ZombieBase::BaseFields(world.templates().RegisterBehaviour<Zombie>("Zombie")).Field(...);
    // The "Animation" child, its animator, sorting group and renderers, the collider, "icetrap"
    // and "Shadow" are found by name at the first set-up and need no field. The body pieces
    // (ZombiePart: a renderer and a texture slot) are set by the kind in code, since it knows its
    // clip's slots.
    template <class T>
    static eng::BehaviourBinder<T>& BaseFields(eng::BehaviourBinder<T>&& b) {
        return BaseFields(b);
    }
    template <class T>
    static eng::BehaviourBinder<T>& BaseFields(eng::BehaviourBinder<T>& b) {
        return b.Field("REnderer", &ZombieBase::REnderer)
            .Field("clipController", &ZombieBase::clipController)
            .Field("spriteRenderer", &ZombieBase::spriteRenderer)
            .Field("WaterMask", &ZombieBase::WaterMask)
            .Field("canFrozen", &ZombieBase::canFrozen)
            .Field("canIce", &ZombieBase::canIce)
            .Field("canButter", &ZombieBase::canButter)
            .Field("canDizzy", &ZombieBase::canDizzy)
            .Field("needInWater", &ZombieBase::needInWater)
            .Field("needChangeLine", &ZombieBase::needChangeLine);
    }

protected:
    void Awake() override;

    // Sends a zombie record (Type 2) with this zombie's id, when this peer hosts.
    void SendSyn(int group, int event, int value = 0, eng::Vec2 twofloat = {}) const;
    static bool IsServer();
    static bool IsClient();
    static bool GameIsStart();
    static bool HasSpState(int spState);
    bool Invincible() const;
    void PlayAudio(const AudioClipRef& clip) const;
    // The cell of lane `line` nearest in x, on the yard containing the zombie (or `map`).
    Grid* LaneGridAt(int line, MapBase* map = nullptr) const;

private:
    void FindParts();
    void HpStage(int value, const std::vector<int>& stages, const std::vector<eng::Sprite>& stageSprites,
                 int& current, const ZombiePart& renderer);
    void FullStage(const std::vector<int>& stages, const std::vector<eng::Sprite>& stageSprites,
                   const ZombiePart& renderer);
    void EndHeld();   // runs what was put off while the zombie was held
    void EndDizzy();  // stops a running dizzy countdown and ends the dizziness
    void YuckEnd();
    void FinishYuck();
    void ReturnToPool();
    void StartDropEffect(const TemplateRef& tmpl, ZombieDropInfo info);
    ZombieDropInfo DropInfo() const;
    void ClickCheck();

    eng::Routine MoveInWaterRoutine();
    eng::Routine MoveOutWaterRoutine();
    eng::Routine UpLadderRoutine(eng::Vec2 ladderTop);
    eng::Routine MovetoLineRoutine(int line);
    eng::Routine BrightRoutineBody(float target);
    eng::Routine DoorBrightRoutineBody(float target);
    eng::Routine ThawRoutine(float wait);
    eng::Routine WaitThen(float time, std::function<void()> fun);
    eng::Routine DizzyCountdown();
    eng::Routine DeadDelay(float delay);

    bool partsFound_ = false;
    // The cached row: which class entry, sub-kind and table load it was found for.
    mutable const ZombieStats* statsRow_ = nullptr;
    mutable const ZombieStatTable* statsTable_ = nullptr;
    mutable const void* statsEntry_ = nullptr;
    mutable bool statsEntryFound_ = false;
    mutable int statsSub_ = 0;
    mutable uint32_t statsGen_ = 0;
    eng::Ref<eng::GameObject> animationObj_;
    eng::Ref<ZombieAnimEvent> animEvent_;
    eng::RoutineHandle deadRoutine_;
    eng::RoutineHandle yuckRoutine_;
    bool inPool_ = false;
    bool diedThisLife_ = false;
};
