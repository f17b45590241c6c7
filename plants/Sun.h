#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}
struct ClickedSun;

// The pickup of both currencies (template "Sun"): a sun or a moon that falls from the sky over a
// yard or jumps out of a producer plant. The pointer resting on it collects it: it flies to the
// seed bank's counter of its currency and pays its value into its owner's purse. Nobody's pickup
// vanishes after a while. The sky manager makes every pickup, lists the live ones and numbers
// them for LAN play; the pickup runs its own motion, collection, flight and timeout.
//
// On a guest a pickup only comes from the host's SunSpawn and is collected by the host's
// ClickedSun; the guest's own collection is a request to the host.
class Sun : public eng::Behaviour {
public:
    // --- fields (template: the two looks; the parts are found on the template's root) ------
    int OnlineSunId = 0;
    // The owner of the plant that made it; "" for a sky pickup.
    std::string OwnerPlayer;
    float downTargetPosY = 0.0f;
    bool isFromSky = false;
    float Sunnum = 25.0f;
    eng::Ref<eng::Renderer> REnderer;
    eng::Ref<eng::CircleCollider2D> sphereCollider;
    bool isClicked = false;
    bool isTombAbsorb = false;
    int AbsorbNum = 0;
    bool isSun = true;
    eng::Ref<eng::ClipPlayer> clipController;
    eng::Sprite SunSprite;
    eng::Sprite MoonSprite;
    eng::Ref<eng::Light2D> light2d;
    eng::RoutineHandle FlyCoroutine;

    static constexpr float kSkyValue = 25.0f;
    static constexpr float kSkyLifetime = 20.0f;
    static constexpr float kPlantLifetime = 14.0f;
    static constexpr float kFallSpeed = 1.0f;
    static constexpr float kBankFlightTime = 0.4f;
    static constexpr float kTombFlightTime = 0.5f;

    // Size, glow and pick area follow the value: 25 is the plain size.
    static float ScaleOf(float value) { return value / 25.0f; }
    static float LightRadiusOf(float value) { return 1.6f * ScaleOf(value); }
    // The pick area's radius in world units.
    static float PickRadiusOf(float value);

    // --- set-up ---------------------------------------------------------------------------
    // A sky pickup worth 25 falling from SpawnPos to the height downTargetPosY. Collected at once
    // when the sky collects by itself (host or offline); else it vanishes after 20 s.
    void InitForSky(float downTargetPosY, eng::Vec2 SpawnPos, bool issun);
    // A pickup worth `sum` jumping out at `pos`, owned by Player; it vanishes after 14 s.
    void InitForPlant(eng::Vec2 pos, float sum, bool issun, const std::string& Player);

    // --- state ----------------------------------------------------------------------------
    // Not collected and the pick area on (it is off while the pickup jumps out).
    bool CanGet() const;
    bool IsClicked() const { return isClicked; }
    void IsClicked(bool v) { isClicked = v; }

    // --- operations -----------------------------------------------------------------------
    // Collects the pickup: on a guest (without synClient) asks the host; otherwise flies it to
    // the bank (or fades it where it lies, or drops it at once off the shown yard) and pays its
    // owner's purse.
    void CollectSun(bool synClient);
    // The host's collection of a guest's request: as CollectSun(true), a pickup without an owner
    // paying the purse of `collector` (the guest the connection belongs to).
    void CollectFor(const std::string& collector);
    // Applies a ClickedSun: a tomb flight, or a collection.
    void OnlineSyn(const ClickedSun& record);
    // The tomb draws the pickup in to pos and runs action when it arrives.
    void TombFlyToPosDes(eng::Vec2 pos, std::function<void()> action);
    // Stops every routine of the pickup and flies it to pos in `time`, then fades it, runs
    // action and puts it back in the pool.
    void FlyAnimation(eng::Vec2 pos, float time, std::function<void()> action);
    // Stops its routines and delayed calls, leaves the sky's list and goes back to the pool.
    void DestroySun();
    void SunSound();
    // The pickup's time ran out (a delayed call by this name).
    void TimeOutDestory();

    // Where a collected pickup of that currency flies: the seed bank's counter when the HUD
    // says where it is, else the top-left corner of the camera's design view.
    static eng::Vec2 BankPoint(bool isSun);

    // Lets template files name Sun and set its fields.
    static void RegisterClass(eng::World& world);

protected:
    void Awake() override;
    void Update() override;

private:
    void Collect(bool synClient, const std::string& payer);
    // The pointer rests on the pick area (and not on the interface).
    bool PointerOver() const;
    void SetLook(bool issun);
    void SetPickRadius(float value);
    void BeginLife();
    eng::Routine JumpOut();
    eng::Routine Fly(eng::Vec2 pos, float time, std::function<void()> action);

    bool live_ = false;  // between a set-up and the pool
};
