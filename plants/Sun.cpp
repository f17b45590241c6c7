/*
 * Runs a pickup from set-up through collection to its return to the pool. An Init call resets the
 * pooled object, places it, and either starts its motion and timeout or collects it at once;
 * Update then handles the fall and the pointer. Pointer, auto-collect and network record all end
 * in Collect, which tells the other machines, pays the purse and hands over to Fly or DestroySun.
 * The live_, isClicked and isTombAbsorb flags decide which of these paths may still act, and
 * SkyManager's clickedSunNum, shared by all pickups, thins out the sounds.
 */
#include "plants/Sun.h"

#include <algorithm>
#include <limits>

#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/base/MathUtil.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"

namespace {
// The jump-out moves in steps of this much game time.
constexpr float kJumpStep = 0.01f;
// The fade after a flight lowers the alpha by 0.1 every this much game time.
constexpr float kFadeStep = 0.02f;
// Fly counts as arrived within this distance, because SmoothDamp eases in and would take long to
// reach the exact point.
constexpr float kArrive = 0.1f;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kSunGlow{1.0f, 0.9f, 0.55f, 1.0f};
const eng::Color kMoonGlow{0.7f, 0.8f, 1.0f, 1.0f};

// A pickup made by a player of the other team in a player-versus-player battle.
bool OtherTeamsPickup(const std::string& owner) {
    // An ownerless pickup belongs to no team, so it never counts as the other team's.
    if (owner.empty() || !PlayerManager::IsPvP()) return false;
    PvPSelector* lobby = PvPSelector::Instance();
    // Without a lobby no team can be compared, and the pickup counts as the other team's.
    return !(lobby && lobby->IsSameTeam(PlayerManager::LocalName(), owner));
}
}  // namespace

// The floor of 0.6 keeps small pickups easy to hit: a value of 15 has scale 0.6 and would get
// 0.42, so it gets 0.6; a value of 50 gets 1.4.
float Sun::PickRadiusOf(float value) { return std::max(0.7f * ScaleOf(value), 0.6f); }

// Looks up only the parts not yet set. The later code tests each part before using it, so a
// template lacking one still works without that effect.
void Sun::Awake() {
    if (!clipController) clipController = eng::Ref<eng::ClipPlayer>(GetComponent<eng::ClipPlayer>());
    if (!REnderer) REnderer = eng::Ref<eng::Renderer>(clipController.Get());
    if (!sphereCollider)
        sphereCollider = eng::Ref<eng::CircleCollider2D>(GetComponent<eng::CircleCollider2D>());
    if (!light2d) light2d = eng::Ref<eng::Light2D>(GetComponent<eng::Light2D>());
}

// --- set-up --------------------------------------------------------------------------------

void Sun::BeginLife() {
    // A pooled object may still carry routines, a pending timeout or flags from its last use;
    // these must go before the new life starts its own.
    StopAllRoutines();
    CancelInvoke();
    FlyCoroutine = {};
    live_ = true;
    AbsorbNum = 0;
    isTombAbsorb = false;
    isClicked = false;
    // The last flight faded the material's alpha out, so a reused pickup would stay nearly
    // invisible without this reset.
    if (eng::Renderer* r = REnderer.Get()) r->SetMaterialColor("_Color", kWhite);
}

void Sun::SetLook(bool issun) {
    isSun = issun;
    if (eng::ClipPlayer* clip = clipController.Get()) clip->SetNewSprite(issun ? SunSprite : MoonSprite);
    if (eng::Light2D* light = light2d.Get()) light->SetColor(issun ? kSunGlow : kMoonGlow);
}

void Sun::SetPickRadius(float value) {
    // The collider scales with the object: its own radius is the world radius over the scale.
    if (eng::CircleCollider2D* col = sphereCollider.Get()) {
        // Value must be above 0, as the scale is the divisor. For 15 the world radius 0.6 over
        // scale 0.6 gives a collider radius of 1.0; for 25 it is 0.7.
        col->SetRadius(PickRadiusOf(value) / ScaleOf(value));
        col->SetEnabled(true);
    }
}

void Sun::InitForSky(float downY, eng::Vec2 SpawnPos, bool issun) {
    BeginLife();
    OwnerPlayer.clear();
    SetLook(issun);
    Sunnum = kSkyValue;
    SetPickRadius(Sunnum);
    transform()->SetLocalScale({1.0f, 1.0f});
    if (eng::Light2D* light = light2d.Get()) light->SetOuterRadius(LightRadiusOf(Sunnum));
    downTargetPosY = downY;
    transform()->SetPosition(SpawnPos);
    transform()->SetZ(0.0f);
    isFromSky = true;

    SkyManager* sky = SkyManager::Instance();
    // A guest sets the timeout even when its sky auto-collects, since only the host's record may
    // collect there. When collecting at once no timeout is needed: the flight ends the pickup.
    if (Role::IsClient() || !(sky && sky->SunAutoCollect))
        Invoke("TimeOutDestory", kSkyLifetime, [this] { TimeOutDestory(); });
    else
        CollectSun(false);
}

void Sun::InitForPlant(eng::Vec2 pos, float sum, bool issun, const std::string& Player) {
    BeginLife();
    OwnerPlayer = Player;
    SetLook(issun);
    Sunnum = sum;
    float s = ScaleOf(sum);
    transform()->SetLocalScale({s, s});
    if (eng::Light2D* light = light2d.Get()) light->SetOuterRadius(LightRadiusOf(sum));
    SetPickRadius(sum);
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
    isFromSky = false;
    // JumpOut reads the position and scale set above as its start point and final size, so it has
    // to start after them.
    StartRoutine(JumpOut());
    Invoke("TimeOutDestory", kPlantLifetime, [this] { TimeOutDestory(); });
}

eng::Routine Sun::JumpOut() {
    eng::Random& rng = world().random();
    bool right = rng.Range(0, 2) == 1;
    float r = rng.Range(0.2f, 0.8f);
    const float stepX = (right ? r : -r) * kJumpStep;
    const eng::Vec2 start = transform()->position();
    float v = 0.0f;
    const float size = transform()->localScale().y;
    transform()->SetLocalScale({0.1f, 0.1f});
    // With the collider off, PointerOver and CanGet both fail, so the pickup can't be taken before
    // it has its full size.
    if (eng::CircleCollider2D* col = sphereCollider.Get()) col->SetEnabled(false);

    // Each step of 0.01 s of game time grows the pickup and throws it up; a long frame runs the
    // steps it held, so the arc keeps its timing at any frame rate.
    float due = 0.0f;
    while (transform()->localScale().y < size) {
        due += co_await eng::Wait(kJumpStep);
        // The 0.999 factor lets a wait that falls short of a step by rounding still count as one.
        // The size is tested again here so that a long frame stops growing at the right step.
        for (; due >= kJumpStep * 0.999f && transform()->localScale().y < size; due -= kJumpStep) {
            eng::Vec2 sc = transform()->localScale();
            transform()->SetLocalScale({sc.x + 0.05f, sc.y + 0.05f});
            v += 0.1f;
            transform()->Translate({stepX, v * kJumpStep});
        }
    }
    // The steps of 0.05 may overshoot, so the exact size is put back.
    transform()->SetLocalScale({size, size});
    if (eng::CircleCollider2D* col = sphereCollider.Get()) col->SetEnabled(true);

    SkyManager* sky = SkyManager::Instance();
    if (!Role::IsClient() && sky && sky->SunAutoCollect) {
        // Collect stops all routines of this pickup, this one included, so nothing may follow but
        // the return.
        CollectSun(false);
        co_return;
    }

    // Arcs over and lands a little below where it came out.
    due = 0.0f;
    while (transform()->position().y >= start.y - 0.2f) {
        due += co_await eng::Wait(kJumpStep);
        for (; due >= kJumpStep * 0.999f && transform()->position().y >= start.y - 0.2f; due -= kJumpStep) {
            v -= 0.08f;
            transform()->Translate({stepX, v * kJumpStep});
        }
    }
}

// --- frame step ----------------------------------------------------------------------------

bool Sun::CanGet() const {
    const eng::CircleCollider2D* col = sphereCollider.Get();
    // A guest's pickup with a request pending has isClicked set and so already counts as taken.
    return live_ && !isClicked && col && col->enabled();
}

bool Sun::PointerOver() const {
    const eng::CircleCollider2D* col = sphereCollider.Get();
    if (!col || !col->enabled() || !eng::Camera::Main()) return false;
    eng::Input* input = eng::Input::Instance();
    // A lifted finger leaves no pointer behind.
    if (input->pointerIsTouch() && !input->GetButton(eng::PointerButton::Primary)) return false;
    if (!col->OverlapPoint(input->pointerWorldPosition())) return false;
    return !input->IsPointerOverUI();
}

void Sun::Update() {
    if (!live_) return;
    // A collected pickup must not fall, or this would fight the flight over the position.
    if (isFromSky && !isClicked) {
        eng::Vec2 p = transform()->position();
        if (p.y > downTargetPosY)
            transform()->SetPosition(
                {p.x, std::max(p.y - kFallSpeed * eng::Time::deltaTime(), downTargetPosY)});
    }
    // Nothing is picked up while the game stands paused, nor by a spectator's pointer.
    if (isClicked || eng::Time::timeScale() <= 0.0f || !PointerOver()) return;
    if (GameHooks::Ask(&GameHooks::localIsSpectator, false)) return;
    if (isTombAbsorb) {
        // Drawn in by the tomb: only the second release over it takes it.
        if (!eng::Input::Instance()->GetButtonUp(eng::PointerButton::Primary)) return;
        if (++AbsorbNum >= 2) CollectSun(false);
        return;
    }
    CollectSun(false);
}

// --- collection ----------------------------------------------------------------------------

void Sun::CollectSun(bool synClient) { Collect(synClient, OwnerPlayer); }

void Sun::CollectFor(const std::string& collector) {
    Collect(true, OwnerPlayer.empty() ? collector : OwnerPlayer);
}

// Payer is the purse credited, which CollectFor may set to the guest's. On a guest the first call
// only marks and asks; the host's record comes back with synClient true and passes the isClicked
// test to do the real work.
void Sun::Collect(bool synClient, const std::string& payer) {
    if (!live_) return;
    if (isClicked && !synClient) return;
    if (Role::IsClient() && !synClient) {
        // The host decides; the pickup stays until its record comes.
        isClicked = true;
        if (SocketClient* client = SocketClient::Instance())
            client->ClickedSun(ClickedSun{OnlineSunId, false, {}});
        return;
    }
    if (Role::IsServer()) {
        // The first collection wins on the host: when two requests arrive for one pickup, the
        // second neither pays nor sends a record.
        if (isClicked) return;
        if (SocketServer* server = SocketServer::Instance())
            server->ClickedSun(ClickedSun{OnlineSunId, false, {}});
    }
    // A repeated record for a pickup already on its way to the bank changes nothing.
    if (isClicked && IsRunning(FlyCoroutine)) return;

    SkyManager* sky = SkyManager::Instance();
    if (sky) sky->clickedSunNum += 1;
    isFromSky = false;
    // Ends a jump or a tomb flight under way; the action of a tomb flight cut short here never
    // runs.
    StopAllRoutines();
    FlyCoroutine = {};

    const eng::Vec2 here = transform()->position();
    // When the currency is not needed, or the other team owns the pickup, it fades where it lies;
    // the purse is paid either way.
    bool toBank = isSun ? SkyManager::NeedSummonSun() : SkyManager::NeedSummonMoon();
    if (OtherTeamsPickup(OwnerPlayer)) toBank = false;
    MapManager* maps = MapManager::Instance();
    CameraControl* cam = CameraControl::Instance();
    MapBase* shownYard = cam ? cam->CurrMap.Get() : nullptr;
    bool onShownYard = (maps ? maps->GetCurrMap(here) : nullptr) == shownYard;

    if (PlayerManager* purse = PlayerManager::Instance()) purse->AddSunNum(Sunnum, isSun, payer);
    int heard = sky ? sky->clickedSunNum : 0;
    // The first two pickups in flight always sound; from the third on, a draw of 0 keeps one
    // silent, so a mass collection doesn't stack every clip.
    if (heard < 3 || world().random().Range(0, 3) > 0) SunSound();
    isClicked = true;

    if (onShownYard)
        FlyAnimation(toBank ? BankPoint(isSun) : here, kBankFlightTime, {});
    else
        DestroySun();
}

void Sun::OnlineSyn(const ClickedSun& record) {
    if (record.FlyPos)
        TombFlyToPosDes(record.pos, {});
    else
        CollectSun(true);
}

void Sun::TombFlyToPosDes(eng::Vec2 pos, std::function<void()> action) {
    if (!live_ || isClicked || isTombAbsorb) return;
    // The host refuses a pickup lying on no yard; a guest skips the test and follows the host's
    // record.
    if (!Role::IsClient()) {
        MapManager* maps = MapManager::Instance();
        if (!maps || !maps->GetCurrMap(transform()->position())) return;
    }
    isTombAbsorb = true;
    isFromSky = false;  // the flight owns the position now
    FlyAnimation(pos, kTombFlightTime, std::move(action));
    if (Role::IsServer()) {
        if (SocketServer* server = SocketServer::Instance())
            server->ClickedSun(ClickedSun{OnlineSunId, true, pos});
    }
}

void Sun::FlyAnimation(eng::Vec2 pos, float time, std::function<void()> action) {
    StopAllRoutines();
    FlyCoroutine = StartRoutine(Fly(pos, time, std::move(action)));
}

// The time is SmoothDamp's smoothing time, not an exact duration, and velocity must outlive each
// step to keep the motion smooth. Starting within kArrive of pos, as for a fade in place, skips
// straight to the fade.
eng::Routine Sun::Fly(eng::Vec2 pos, float time, std::function<void()> action) {
    eng::Vec2 velocity{};
    while ((transform()->position() - pos).Length() >= kArrive) {
        float dt = co_await eng::FixedStep();
        transform()->SetPosition(eng::Mathf::SmoothDamp(transform()->position(), pos, velocity, time,
                                                        std::numeric_limits<float>::infinity(), dt));
    }
    if (SkyManager* sky = SkyManager::Instance()) sky->clickedSunNum = std::max(0, sky->clickedSunNum - 1);

    float alpha = 1.0f;
    while (alpha > 0.1f) {
        float passed = co_await eng::Wait(kFadeStep);
        // A long wait lowers the alpha in proportion: 0.06 s takes off 0.3 at once. A short one
        // still takes off 0.1, so the loop always ends.
        alpha -= 0.1f * std::max(1.0f, passed / kFadeStep);
        if (eng::Renderer* r = REnderer.Get())
            r->SetMaterialColor("_Color", {1, 1, 1, std::max(alpha, 0.0f)});
    }
    FlyCoroutine = {};
    isClicked = false;
    if (action) action();
    DestroySun();
}

void Sun::DestroySun() {
    if (!live_) return;
    // Cleared first, so a second call returns early and the object can't enter the pool twice.
    live_ = false;
    StopAllRoutines();
    CancelInvoke();
    FlyCoroutine = {};
    // The pickup leaves the sky's list before the pool can hand it out again.
    if (SkyManager* sky = SkyManager::Instance()) sky->RemoveSun(this);
    if (const eng::Template* tmpl = GameConf::Get().Sun.Resolve())
        PoolManager::Instance().PushObj(tmpl, gameObject());
    else
        world().Destroy(gameObject());
}

void Sun::SunSound() {
    AudioManager* am = AudioManager::Instance();
    if (!am) return;
    const AudioConf& clips = AudioConf::Get();
    const AudioClipRef& clip =
        isSun ? (world().random().Range(0, 2) == 0 ? clips.SunClickHigh : clips.SunClick) : clips.MoonClick;
    eng::Vec2 p = transform()->position();
    am->PlayEFAudio(clip, p.x, p.y);
}

void Sun::TimeOutDestory() {
    // A pickup bound for the tomb is left alone; its flight ends in DestroySun anyway.
    if (!live_ || isTombAbsorb) return;
    SkyManager* sky = SkyManager::Instance();
    if (!Role::IsClient() && sky && sky->SlowSunAutoCollect) {
        CollectSun(false);
        return;
    }
    // On a guest a request the host never answered does not keep the pickup for ever.
    if (!isClicked || (Role::IsClient() && !IsRunning(FlyCoroutine))) DestroySun();
}

eng::Vec2 Sun::BankPoint(bool issun) {
    GameHooks* hooks = GameHooks::Find();
    if (hooks && hooks->seedBankCounterPos)
        if (std::optional<eng::Vec2> p = hooks->seedBankCounterPos(issun)) return *p;
    // No bank on screen: the top-left corner of the design view.
    eng::Camera* cam = eng::Camera::Main();
    // With no camera the view is taken as 6 units half high around the origin, which puts the
    // point at y = 5.2.
    float halfH = cam ? cam->orthographicSize() : 6.0f;
    float halfW = halfH * eng::Camera::kDesignAspect;
    eng::Vec2 centre = cam ? cam->transform()->position() : eng::Vec2{};
    return centre + eng::Vec2{-halfW + 1.2f, halfH - 0.8f};
}

void Sun::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Sun>("Sun")
        .Field("SunSprite", &Sun::SunSprite)
        .Field("MoonSprite", &Sun::MoonSprite)
        .Field("Sunnum", &Sun::Sunnum);
}
