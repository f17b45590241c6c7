// Status effects of the zombie base: chill, ice block, butter, dizziness, change of side, garlic,
// portals, hold and fire.
#include <algorithm>

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "zombies/ZombieBase.h"

namespace {
// FrozenLevel clamps to this, which also keeps ThawSeconds positive: level 10 gives 0.5 s, while a
// level of 12 would give -0.3 s.
constexpr int kMaxFrozenLevel = 10;
constexpr int kIceLevel = 9;  // a chill reaching this level may lock the zombie in ice
constexpr float kIceSeconds = 4.0f;
constexpr float kButterSeconds = 4.0f;
constexpr float kYuckSeconds = 0.4f;

// Seconds one thaw step lasts at a level: 0.5 s at 10 up to 4.1 s at 1.
float ThawSeconds(int level) { return 4.5f - 0.4f * static_cast<float>(level); }
}  // namespace

// Both parameters are taken by value, so the coroutine frame owns the callable and it outlives the
// caller's temporary during the wait.
eng::Routine ZombieBase::WaitThen(float time, std::function<void()> fun) {
    co_await eng::Wait(time);
    fun();
}

void ZombieBase::DoFuncWait(std::function<void()> fun, float time) {
    // On an inactive object the call is dropped: fun never runs, not even later.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(WaitThen(time, std::move(fun)));
}

// --- chill ------------------------------------------------------------------------------------

void ZombieBase::Frozen(eng::Vec2 dirct, bool isAudio, int frozenLvl) {
    // Adds frozenLvl to the current level, and may then lock the zombie in ice. A guest leaves
    // here and gets its chill through the sync record instead.
    if (IsClient() || state == ZombieState::Dead || !canFrozen) return;
    // A door stops a chill that meets the zombie's front: facing left, that is one moving right (x
    // > 0). One from behind, or with x of 0, passes.
    if (doorHp > 0 && (isFacingLeft ? dirct.x > 0.0f : dirct.x < 0.0f)) return;
    // Must run before FrozenLevel, which sets isFrozen; that way the sound plays only when an
    // unchilled zombie is first hit.
    if (isAudio && !isFrozen) PlayAudio(AudioConf::Get().Frozen);
    FrozenLevel(frozenLevel + frozenLvl);
    if (frozenLevel >= kIceLevel) {
        int r = world().random().Range(0, 10);
        // A stronger chill locks more easily: with frozenLvl 1 the roll must be above 8, with 3
        // above 6.
        if (r > 9 - frozenLvl) Ice(false);
    }
    // Sends the resulting level, not the amount added, so applying it twice changes nothing. If
    // Ice ran just above, this is already 10.
    SendSyn(0, 0, frozenLevel);
}

// Every change of chill here goes through this setter, which keeps level, flag, thaw timer, speed
// and colour in step. Each call restarts the thaw wait, and each thaw step calls it again one
// level lower: from level 3 the waits are 3.3, 3.7 and 4.1 s, then the chill is gone.
void ZombieBase::FrozenLevel(int value) {
    frozenLevel = std::clamp(value, 0, kMaxFrozenLevel);
    isFrozen = frozenLevel > 0;
    StopRoutine(frozenRoutine);
    if (isFrozen && gameObject()->activeInHierarchy())
        frozenRoutine = StartRoutine(ThawRoutine(ThawSeconds(frozenLevel)));
    ResetSpeedRate();
    ResetColor();
}

eng::Routine ZombieBase::ThawRoutine(float wait) {
    co_await eng::Wait(wait);
    // Cleared first, because UnFrozenOne leads to FrozenLevel, which stops whatever frozenRoutine
    // holds; that would be this very routine.
    frozenRoutine = {};
    UnFrozenOne();
}

void ZombieBase::UnFrozenOne() { UnFrozen(1); }

void ZombieBase::UnFrozen(int UnLvl) {
    // Returning here also starts no new thaw timer; UnIce restarts the thaw when it lowers the
    // level.
    if (isIcetrap) return;  // the block holds the level; it thaws once the block ends
    FrozenLevel(frozenLevel - UnLvl);
}

// Chill wins over the purple tint, which comes back once the level is 0. At level 10 the colour is
// 0.45, 0.5, 0.95. Alpha is read from the first sprite that exists, so a partly faded zombie keeps
// its fade.
void ZombieBase::ResetColor() {
    float alpha = 1.0f;
    for (auto& s : sprites)
        if (s) {
            alpha = s->color().a;
            break;
        }
    eng::Color c{1.0f, 1.0f, 1.0f, alpha};
    if (frozenLevel > 0) {
        float L = static_cast<float>(frozenLevel);
        c = {1.0f - 0.055f * L, 1.0f - 0.05f * L, 1.0f - 0.005f * L, alpha};
    } else if (needHypnoPurple) {
        c = {0.88f, 0.39f, 1.0f, alpha};
    }
    SetAllColor(c);
}

// --- ice block, butter, dizziness ---------------------------------------------------------------

void ZombieBase::Ice(bool isSyn) {
    // isSyn marks a call made from a sync record: it gets past the guest check and is not sent on
    // again.
    if ((IsClient() && !isSyn) || state == ZombieState::Dead || !canIce) return;
    if (!gameObject()->activeInHierarchy()) return;
    isIcetrap = true;
    ResetAnimationSpeed();
    // A second block replaces the running timer, so the hold lasts 4 s from the latest call and
    // does not add up.
    StopRoutine(icetrapRoutine);
    icetrapRoutine = StartRoutine(WaitThen(kIceSeconds, [this] { UnIce(); }));
    // This starts a 0.5 s thaw step, but isIcetrap is already set, so UnFrozen leaves the level at
    // 10.
    FrozenLevel(kMaxFrozenLevel);
    // In water the zombie is held all the same, only without the visible block.
    if (!inWater && Icetrap) Icetrap->SetEnabled(true);
    if (!isSyn) SendSyn(0, 1);
}

// Sends no record, as each side runs its own block timer. The flag is cleared before the speed is
// reset and before EndHeld asks whether anything still holds the zombie.
void ZombieBase::UnIce() {
    isIcetrap = false;
    StopRoutine(icetrapRoutine);
    ResetAnimationSpeed();
    ResetColor();
    if (Icetrap) Icetrap->SetEnabled(false);
    // Restarts the thaw that stood still under the block: level 10 becomes 9, with 0.9 s to the
    // next step.
    FrozenLevel(frozenLevel - 1);
    EndHeld();
}

void ZombieBase::Butter(bool isSyn) {
    if ((IsClient() && !isSyn) || !gameObject()->activeInHierarchy() || !canButter) return;
    isButter = true;
    ResetAnimationSpeed();
    // More butter restarts the 4 s and does not extend them.
    StopRoutine(butterRoutine);
    butterRoutine = StartRoutine(WaitThen(kButterSeconds, [this] { UnButter(); }));
    butter.Show(true);
    if (!isSyn) SendSyn(0, 2);
}

void ZombieBase::UnButter() {
    isButter = false;
    StopRoutine(butterRoutine);
    ResetAnimationSpeed();
    butter.Show(false);
    EndHeld();
}

// Unlike ice and butter, dizziness adds up: 2 more seconds with 2 left make 4. The head is
// required because the ring is placed by it.
void ZombieBase::Dizzy(int seconds, bool isSyn) {
    if ((IsClient() && !isSyn) || state == ZombieState::Dead || !HeadRenderer || !canDizzy) return;
    if (!gameObject()->activeInHierarchy()) return;
    PlayAudio(AudioConf::Get().dizzy);
    isDizzy = true;
    dizzyTime += seconds;
    ResetAnimationSpeed();
    // The ring of stars: made once per copy, it stays a child of the zombie.
    if (!DizzyObject) {
        if (eng::GameObject* ring = GameConf::Get().Dizzy.Instantiate()) {
            ring->transform()->SetParent(transform(), false);
            DizzyObject = ring;
        }
    }
    if (eng::GameObject* ring = DizzyObject.Get()) {
        ring->SetActive(true);
        ring->transform()->SetPosition(HeadRenderer.Position() + eng::Vec2{0.0f, 0.2f});
        for (eng::Renderer* r : ring->GetComponentsInChildren<eng::Renderer>(true))
            r->SetSortingOrder(SortOrder() + 1);
    }
    // The countdown restarts with the new total, so a second already partly waited is waited again
    // in full.
    StopRoutine(dizzyRoutine);
    dizzyRoutine = StartRoutine(DizzyCountdown());
    // Sends the seconds added, not the total; the receiver adds them to its own dizzyTime.
    if (!isSyn) SendSyn(0, 6, seconds);
}

// Counts in whole seconds, so dizzyTime always holds what is left and Dizzy can add to it midway.
eng::Routine ZombieBase::DizzyCountdown() {
    while (dizzyTime > 0) {
        co_await eng::Wait(1.0f);
        dizzyTime -= 1;
    }
    dizzyTime = 0;
    dizzyRoutine = {};
    UnDizzy();
}

// Ends dizziness early. UnDizzy alone would leave the countdown running, to call it again later.
void ZombieBase::EndDizzy() {
    StopRoutine(dizzyRoutine);
    dizzyTime = 0;
    UnDizzy();
}

void ZombieBase::UnDizzy() {
    isDizzy = false;
    ResetAnimationSpeed();
    if (eng::GameObject* ring = DizzyObject.Get()) ring->SetActive(false);
    EndHeld();
}

// --- change of side ---------------------------------------------------------------------------

void ZombieBase::hypZombie() {
    IsFacingLeft(!isFacingLeft);
    isHypno = !isHypno;
    HypnoEvent();
    if (ZombieHooks* h = ZombieHooks::Find(); h && h->zombieHypno) h->zombieHypno(this);
    // A target picked while on the old side must not be kept.
    hypnoAttackTarget = nullptr;
}

void ZombieBase::Hypno(bool synClient) {
    if (IsClient() && !synClient) return;
    needHypnoPurple = true;
    ResetColor();
    hypZombie();
    if (!synClient) SendSyn(0, 4, 1);
}

void ZombieBase::RatThis(bool synClient) {
    if (IsClient() && !synClient) return;
    needHypnoPurple = false;
    ResetColor();
    hypZombie();
    if (!synClient) SendSyn(0, 4, 0);
}

// Changes only the tint: the side stays as it is and nothing is sent.
void ZombieBase::PurpleZombie() {
    needHypnoPurple = true;
    ResetColor();
}

// --- garlic -----------------------------------------------------------------------------------

void ZombieBase::Yuck() {
    if (state == ZombieState::Dead || !gameObject()->activeInHierarchy()) return;
    dontChangeState = true;
    if (animator) animator->SetSpeed(0.0f);
    if (!yuckHead.empty()) {
        HeadRenderer.SetPicture(yuckHead);
        JawRenderer.Show(false);
    }
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.yuck1 : a.yuck2);
    StopRoutine(yuckRoutine_);
    yuckRoutine_ = StartRoutine(WaitThen(kYuckSeconds, [this] { YuckEnd(); }));
}

void ZombieBase::YuckEnd() {
    yuckRoutine_ = {};
    if (!yuckHead.empty()) {
        HeadRenderer.SetPicture(normalHead);
        JawRenderer.Show(true);
    }
    // Held by butter, ice or dizziness: the reaction finishes once the zombie is free again,
    // so the lock never outlives the hold.
    if (IsHeld()) {
        yuckPending = true;
        return;
    }
    FinishYuck();
}

void ZombieBase::FinishYuck() {
    // Cleared first, so a hold ending later does not finish the same reaction again.
    yuckPending = false;
    if (hp <= 0) State(ZombieState::Dead);
    dontChangeState = false;
    ResetAnimationSpeed();
    if (state == ZombieState::Dead) return;
    ChangeLine();
}

// Called last by UnIce, UnButter and UnDizzy. With both butter and ice on, the first to end still
// finds the zombie held and does nothing; the second finishes the reaction.
void ZombieBase::EndHeld() {
    if (yuckPending && !IsHeld()) FinishYuck();
}

// --- portals, hold, fire ----------------------------------------------------------------------

void ZombieBase::TeleportTo(eng::Vec2 pos, bool synClient) {
    if (IsClient() && !synClient) return;
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
    if (MapManager* mm = MapManager::Instance()) {
        if (MapBase* map = mm->GetCurrMap(pos)) CurrMap(map);
        CurrGrid(mm->GetGridByWorldPos(pos));
    }
    if (CurrGrid()) SortOrder(SortOrder() % 100 + CurrLine() * 200 + 100);
    if (!synClient) SendSyn(0, 5, 0, pos);
}

void ZombieBase::StopAction() {
    if (animator) animator->SetSpeed(0.0f);
    anCanMove = false;
}

void ZombieBase::BurnEvent() {
    // The block goes first, since UnIce sets the level to 9 and starts a thaw; FrozenLevel(0) then
    // clears both.
    if (isIcetrap) UnIce();
    FrozenLevel(0);
    OnBurnEvent();
}
