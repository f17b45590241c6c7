#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "plants/PlantStats.h"

namespace eng {
class ClipPlayer;
class GameObject;
class Renderer;
class SpriteRenderer;
}  // namespace eng
class ZombieBase;
struct Grid;
struct SynItem;

// The base of every plant kind (one class per PlantType 1..56). A plant is a pooled scene object
// built from its kind's template: children "Animation" (the body's clip player), "Shadow",
// "icetrap" (the ice block) and "ZZZ" (the sleep marker). It serves as a placement preview, as a
// plant standing on a cell, or as an almanac display. Plants have no frame step: they act on
// their body clip's frame events, on routines and delayed calls, and on calls from others.
//
// Stats: the read-only properties below return the kind's row of the stat table
// (PlantStatTable, assets/config/plants.json); a kind whose value changes with its state
// overrides the property. The hooks (OnInitForPlace ... ChangeFacingEvent) do nothing in the
// base; a kind overrides only those it needs.
//
// Online: the host decides deaths, sleep, chill, ice and turning, and repeats each on the
// guests by a SynItem record (Type 1). On a guest those operations do nothing unless called
// with synClient (or isSyn) true, which is how the host's record replays them.
class PlantBase : public eng::Behaviour {
public:
    // --- data, in declared order ---------------------------------------------------------
    int32_t OnlineId = 0;                      // shared with the LAN peers; given by the host at placement
    std::string PlacePlayer;                   // the owner; empty on a plant fresh from the pool
    eng::Ref<eng::ClipPlayer> clipController;  // the clip player of "Animation"
    eng::Ref<eng::SpriteRenderer> Shadow;
    eng::Ref<eng::GameObject> ZZZ;  // shown while asleep
    // currGrid: see the property below.
    eng::Ref<eng::Renderer> REnderer;  // the body's renderer (the clip player itself)
    eng::Sprite eye1;                  // half-closed eyes, through "_EyeTex" (template field)
    eng::Sprite eye2;                  // closed eyes, also the sleeping look
    // Optional second animated part with its own clip player (template field); it follows the
    // body's colour, brightness, grey shading and speed.
    eng::Ref<eng::ClipPlayer> ExtraREnderer;
    int closeEyeFrame = -1;  // frame of "idel" at which a blink is tried
    int idelFrameCount = 0;
    bool isClosingEye = false;
    float speedRate = 1.0f;  // speed factor from the chill level
    bool isSleeping = false;
    float hp = 0.0f;                     // current health (property Hp)
    bool isFlash = false;                // the base-plant pulse runs
    eng::Ref<PlantBase> CarryPlant;      // on a carrier: the plant standing on it
    eng::Ref<PlantBase> ProtectPlant;    // the protect plant around this one (or on this carrier)
    bool needFlatDead = true;            // a flat death shows the squashed body
    eng::RoutineHandle FlashCoroutine;   // the base-plant pulse
    eng::RoutineHandle BrightCoroutine;  // the hit flash
    bool isFacingLeft = false;
    bool needHypnoPurple = false;  // tinted purple while it plays for the other side
    bool isHypno = false;          // plays for the other side
    int frozenLevel = 0;           // chill level 0..10
    bool isFrozen = false;
    bool canFrozen = true;
    eng::RoutineHandle frozenCoroutine;  // the thaw timer
    float baseAnimSpeed = 1.0f;          // the kind's own animation speed (attack pace)
    bool isIcetrap = false;              // locked in an ice block
    bool canIce = true;
    eng::Ref<eng::SpriteRenderer> Icetrap;  // the renderer of "icetrap"
    eng::RoutineHandle icetrapCoroutine;    // the ice timer

    PlantBase();
    ~PlantBase() override;

    // --- virtual operations, in slot order ----------------------------------------------
    // Stat properties: the stat table's row of the kind unless a kind overrides them.
    virtual int attackValue() const;  // damage of the kind's own attack
    virtual bool isShroom() const;    // a mushroom: falls asleep when placed by day
    // Placement is decided by SpecialPlantCheck alone, and the seed bank does not stack it.
    virtual bool isHaveSpecialCheck() const;
    virtual bool isProtectPlant() const;        // wraps around the plant of a cell
    virtual PlantType BasePlant() const;        // an upgrade's base kind; Nope otherwise
    virtual int BasePlantSunNum() const;        // an upgrade's extra sun without its base; -1 otherwise
    virtual PlantType plantType() const = 0;    // the kind
    virtual eng::Vec2 offSet() const;           // offset from its cell's centre
    virtual bool ZombieCanEat() const;          // zombies stop at it and eat it
    virtual bool CanPlaceOnWaterCarry() const;  // may stand on a carrier on water
    virtual bool CanPlaceOnGrass() const;
    virtual bool CanPlaceOnWater() const;
    virtual bool CanPlaceOnHardGround() const;  // the roof, frozen water
    virtual bool CanCarryed() const;            // may stand on a carrier
    virtual bool CanCarryOtherPlant() const;    // is a carrier
    virtual bool CanProtect() const;            // a protect plant may go around it
    virtual eng::Vec2 CarryOffset() const;      // how far a carrier lifts the plant it holds
    virtual bool IsZombiePlant() const;         // of the zombie side, paid in moon
    virtual bool SnowHurt() const;              // snow on its cell hurts it above chill level 6
    virtual PlantType FrozenEvolution() const;  // what it may turn into when chilled to 7..9
    virtual bool IsLowPlant() const;            // a straight shot of the other side passes over it
    virtual float MaxHp() const;
    virtual bool HaveShadow() const;

    // Applies a plant record of the host (on a guest). The base applies the base codes
    // (SynCode[0] = 1); a kind with its own codes (SynCode[0] = 0) overrides it and calls the
    // base first.
    virtual void OnlineSynPlant(const SynItem& syn);
    // Grey shading: "_OpenGray" 1 or 0 on the body and the extra renderer.
    virtual void OpenBlackAndWhite(bool isOpen);
    // The damage actually taken from `hurt`: hurt x (1, +1 asleep, +1 in ice) in the base.
    virtual float HandleHurt(float hurt, bool isFlat);
    // A bite: one of EatPlant1..3 at the plant.
    virtual void HurtAudio();
    // After a burn has thawed the plant (BurnEvent). Base: nothing.
    virtual void OnBurnEvent() {}
    // Every frame change of the body's clip. Base: nothing.
    virtual void FrameChangeEvent(eng::ClipPlayer& clip) { (void)clip; }
    // End of placement (InitForPlace), on every peer. Base: nothing.
    virtual void OnInitForPlace() {}
    // End of the preview set-up (InitForCreate), and at placement on a guest. Base: nothing.
    virtual void OnInitForCreate() {}
    // End of the almanac set-up. Base: nothing.
    virtual void OnInitForAlmanac() {}
    // End of every set-up (InitForAll). Base: nothing.
    virtual void OnInitForAll() {}
    // After the plant is locked in ice. Base: nothing.
    virtual void OnIceEvent() {}
    // After every damage step of Hurt (zombie: the attacker or null). Base: nothing.
    virtual void HpUpdateEvents(ZombieBase* zombie, bool isFlat) {
        (void)zombie;
        (void)isFlat;
    }
    // At death, after the plant left its cell's stack. Base: nothing.
    virtual void DeadEvent() {}
    // At a death with deathrattle, after DeadEvent (explosives act here). Base: nothing.
    virtual void DeadrattleEvent() {}
    // After waking (GoAwake). Base: nothing.
    virtual void GoAwakeSpecial() {}
    // After falling asleep (GoSleep); kinds that never sleep wake themselves here. Base: nothing.
    virtual void GoSleepSpecial() {}
    // When the battle is lost (GameOverFakeDeath). Base: nothing.
    virtual void GameOverSpecial() {}
    // After every change of the animation speed (ResetAnimationSpeed). Base: nothing.
    virtual void ResetAnimSpeedEvent() {}
    // Last step of a placement by the seed bank. Base: nothing.
    virtual void PlaceOverEvent() {}
    // The kind's own placement test when isHaveSpecialCheck holds. Base: true.
    virtual bool SpecialPlantCheck(Grid* grid, int NeedSun, const std::string& Player);
    // After every colour change of the body (SetColor). Base: nothing.
    virtual void OwnerSetColor(eng::Color color) { (void)color; }
    // After the plant turned around (IsFacingLeft). Base: nothing.
    virtual void ChangeFacingEvent() {}

    // On the host: may the guest playing as `player` cause this kind's own record `syn`
    // (SynCode[0] = 0, e.g. a click on a plant that is fired by hand)? Base: no. Base records
    // (SynCode[0] = 1) are never taken from a guest.
    virtual bool AcceptGuestRecord(const SynItem& syn, const std::string& player) const;
    // On the host, after refusing a guest's own record of this kind: an answer to that guest
    // alone (connection `conn`), so a plant waiting on its request may be clicked again. Base:
    // nothing.
    virtual void RefuseGuestRecord(const SynItem& syn, int conn) const {
        (void)syn;
        (void)conn;
    }

    // --- accessors --------------------------------------------------------------------------
    PlantType GetPlantType() const { return plantType(); }
    // The kind's row of the stat table (found once per object).
    const PlantStats& Stats() const;
    Grid* currGrid() const;
    void currGrid(Grid* grid);
    float Hp() const { return hp; }
    // Setting a value at or below the current health starts the hit flash.
    void Hp(float value);
    int FrozenLevel() const { return frozenLevel; }
    // Clamped to 0..10; restarts the thaw timer and re-applies speed and colour.
    void FrozenLevel(int value);
    // The body clip's sorting order.
    int SortingOrder() const;
    float BaseAnimSpeed() const { return baseAnimSpeed; }
    void BaseAnimSpeed(float value);
    float SpeedRate() const { return speedRate; }
    // 0 is ignored.
    void SpeedRate(float value);
    bool IsFacingLeft() const { return isFacingLeft; }
    // A change mirrors the plant and calls ChangeFacingEvent.
    void IsFacingLeft(bool value);
    void GoBack() { IsFacingLeft(!isFacingLeft); }
    // Sorting order for a projectile fired `line` lanes away from the plant's own lane.
    int GetBulletSortOrder(int line) const;
    // Awake, not in ice, and the level's reward has not appeared: producers may produce.
    bool NormalProduceCondition() const;
    // Body play rate baseAnimSpeed x speedRate (0 in ice), the extra renderer's speedRate.
    void ResetAnimationSpeed();

    // --- life cycle -------------------------------------------------------------------------
    // The common set-up every use starts with.
    void InitForAll();
    // A still preview: standing in `grid` (inGrid) or following the pointer.
    void InitForCreate(bool inGrid, Grid* grid, bool isBlcWhi);
    void UpdateForCreate(Grid* grid);
    void InitForAlmanac(eng::Vec2 pos);
    // Placement on `grid` with the draw-order number orderNum (14..50); PlaceEff: sound and dust.
    void InitForPlace(Grid* grid, int orderNum, bool PlaceEff);
    // Body order = orderNum + lane x 200, the extra renderer one less, the ice block one more.
    void CheckOrder(int orderNum);
    void GoSleep(bool synClient);
    void GoAwake(bool synClient);
    // A blink, tried by the kinds' frame handlers at closeEyeFrame.
    void StartCloseEyes();
    // Waits `time` seconds of game time, then calls `fun` (if any).
    eng::RoutineHandle DoFuncWait(std::function<void()> fun, float time);
    // How a plant dies: flattened (no death effect), after waitTime seconds of game time, on a
    // guest too (synClient: the host's death record), with its deathrattle.
    struct DeadHow {
        bool isFlat = false;
        float waitTime = 0.0f;
        bool synClient = false;
        bool deadRattle = false;
    };
    void Dead(const DeadHow& how);
    // Freezes the plant where it stands for the lost battle.
    void GameOverFakeDeath();
    // True from a Dead that went ahead until the object is reused.
    bool isDead() const { return dead_; }

    // --- damage, status ---------------------------------------------------------------------
    // Damage to the stack whose main plant this is; see the routing in the .cpp.
    void Hurt(float hurtValue, eng::Vec2 dirction, ZombieBase* zombie, bool isFlat);
    // Chills the stack by frozenLvl levels (host or offline).
    void Frozen(eng::Vec2 dirction, bool isAudio, int frozenLvl);
    void UnFrozen(int UnLvl);
    void UnFrozenOne() { UnFrozen(1); }
    void Ice(bool isSyn);
    void UnIce();
    void ClearIce();
    // Fire thaws the plant at once.
    void BurnEvent();
    void Hypno(bool synClient);
    void RatThis(bool synClient);
    void hypPlant(bool synClient);
    void ResetColor();
    void SetColor(eng::Color color);
    void StartFlash();
    void StopFlash();
    eng::RoutineHandle BrightnessEffect(float targetBright, std::function<void()> fun);
    eng::RoutineHandle BrightnessEffect2(float wantBright, std::function<void()> fun);
    eng::RoutineHandle ColorEffect(float wantTime, eng::Color targetColor, float delayTime,
                                   std::function<void()> fun);

protected:
    // The blink of the idle loop: a kind's FrameChangeEvent calls it on every frame.
    void IdleBlink(const eng::ClipPlayer& clip);
    // The roll of a blink (StartCloseEyes): picks the next closeEyeFrame and, when a blink is
    // due and none runs, marks it running and returns true; the caller starts its blink routine.
    // A kind with a blink of its own (another face layer) rolls through it too.
    bool BlinkRoll();
    // On the host: tells the guests of this plant's own record (SynCode[0] = 0, the rest as
    // given), which the kind's OnlineSynPlant replays there.
    void SendKindRecord(int code1 = 0, int code2 = 0, int code3 = 0) const;
    // The same to one guest's connection alone.
    void SendKindRecordTo(int conn, int code1 = 0, int code2 = 0, int code3 = 0) const;

    void Awake() override;
    void OnDisable() override;

private:
    // Finds the named children the first time the object is set up.
    void FindParts();
    // Sends a base record (SynCode[0] = 1) to the guests when this peer hosts.
    void SendBaseRecord(int subCode, int arg, float wait = 0.0f) const;
    void Remove();
    void SetBrightness(float b);
    void ClearEyeTex();
    void SetEyeTex(const eng::Sprite& eye);
    eng::Routine BrightRoutine(float target, std::function<void()> fun);
    eng::Routine Bright2Routine(float want, std::function<void()> fun);
    eng::Routine ColorRoutine(float wantTime, eng::Color target, float delayTime, std::function<void()> fun);
    eng::Routine FlashRoutine();
    eng::Routine WaitRoutine(std::function<void()> fun, float time);
    eng::Routine BlinkRoutine();
    eng::Routine RemoveAfter(float wait, uint32_t life);

    eng::Ref<Grid> currGrid_;
    mutable const PlantStats* stats_ = nullptr;
    uint32_t frameListener_ = 0;
    bool partsFound_ = false;
    bool dead_ = false;
    bool removed_ = false;
};
