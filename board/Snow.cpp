/*
 * Runs the snow on one cell as a level, a counter and two pictures. TimeChange moves the counter
 * and steps the level through SnowLvl, which opens or closes patch and drift through Show, and
 * Show leaves the alpha to a Fade routine. DirctClear goes round that path: it writes the level
 * itself and hides the pictures at once. CreateInit has to come first, since TimeChange does
 * nothing without a cell.
 */
#include "board/Snow.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/SkyManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"

namespace {
constexpr eng::Vec2 kUp{0.0f, 1.0f};
constexpr int kFreezeRoll = 40;  // a roll in 0..39 below 5 (below 6 at level 6) chills
constexpr int kFreezeBelow = 5;
constexpr int kHurtFrom = 6;       // a plant chilled above this suffers
constexpr int kSnowClearCode = 1;  // SynGrid code of a snow clear
}  // namespace

// A cell that is gone counts as cold.
bool Snow::Warm() const {
    const Grid* g = grid.Get();
    return g && g->HotNum > 1;
}

void Snow::SetAlpha(eng::SpriteRenderer* r, float a) {
    if (!r) return;
    eng::Color c = r->color();
    r->SetColor({c.r, c.g, c.b, a});
}

void Snow::SnowLvl(int v) {
    if (v < 0 || v > kMaxLvl) return;
    // Only a rise is refused on a warm cell; melting has to pass, as TimeChange lowers the level
    // through this same setter.
    if (v > snowLvl && Warm()) return;
    snowLvl = v;
    if (v == 0)
        Show(true, false);
    else if (!SnowOpen)
        Show(true, true);
    // Checked apart from the patch because one step can change both: going from 5 to 0 closes
    // patch and drift together.
    if (!LowSnowOpen && v >= kDriftFrom)
        Show(false, true);
    else if (LowSnowOpen && v < kDriftFrom)
        Show(false, false);
}

void Snow::Show(bool patch, bool on) {
    bool& open = patch ? SnowOpen : LowSnowOpen;
    eng::RoutineHandle& handle = patch ? BigSnowCoroutine : LowSnowCoroutine;
    open = on;
    // The old fade must end before a new one starts, or the two would pull the same alpha in
    // opposite directions.
    StopRoutine(handle);
    eng::Ref<eng::SpriteRenderer> r = patch ? BigSnow : LowSnow;
    if (!r) return;
    handle = StartRoutine(Fade(r, patch, on));
}

// Starts from the alpha the picture has now, so a fade reversed halfway turns round without a
// jump. A full patch fade takes about 10 waits at 0.1 a step, a drift fade about 50 at 0.02.
eng::Routine Snow::Fade(eng::Ref<eng::SpriteRenderer> ref, bool patch, bool on) {
    const float step = patch ? kPatchStep : kDriftStep;
    if (eng::SpriteRenderer* r = ref.Get(); r && on) r->SetEnabled(true);
    for (;;) {
        eng::SpriteRenderer* r = ref.Get();
        if (!r) break;
        float a = r->color().a;
        if (on ? a >= 1.0f : a <= 0.0f) {
            if (!on) r->SetEnabled(false);
            break;
        }
        co_await eng::Wait(kFadePeriod);
        // The picture may have gone during the wait, so the pointer from before it must not be
        // used again.
        r = ref.Get();
        if (!r) break;
        a = on ? std::min(1.0f, r->color().a + step) : std::max(0.0f, r->color().a - step);
        SetAlpha(r, a);
    }
    (patch ? BigSnowCoroutine : LowSnowCoroutine) = {};
}

void Snow::CreateInit(Grid* cell, bool fade) {
    grid = cell;
    snowLvl = 0;
    SnowOpen = LowSnowOpen = false;
    // Stopped before the alphas are set below, otherwise a fade left from earlier use would go on
    // changing them.
    StopRoutine(BigSnowCoroutine);
    StopRoutine(LowSnowCoroutine);
    if (eng::SpriteRenderer* low = LowSnow.Get()) {
        // In lane 2 the drift gets 595 and the patch 410, so the drift is drawn in front of the
        // patch.
        low->SetSortingOrder((cell ? cell->Point.y : 0) * 200 + kDriftOrder);
        SetAlpha(low, 0.0f);
        low->SetEnabled(false);
    }
    if (eng::SpriteRenderer* big = BigSnow.Get()) big->SetSortingOrder((cell ? cell->Point.y : 0) * 200 + 10);
    if (Warm()) {
        if (eng::SpriteRenderer* big = BigSnow.Get()) {
            SetAlpha(big, 0.0f);
            big->SetEnabled(false);
        }
        return;
    }
    nextLvlTime = kFirstRise;
    if (eng::SpriteRenderer* big = BigSnow.Get()) SetAlpha(big, fade ? 0.0f : 1.0f);
    SnowLvl(2);
    // SnowLvl has just started a fade-in; without fade the patch is already at full alpha, so the
    // routine is dropped and the picture switched on directly.
    if (!fade) {
        StopRoutine(BigSnowCoroutine);
        if (eng::SpriteRenderer* big = BigSnow.Get()) big->SetEnabled(true);
    }
}

void Snow::TimeChange() {
    Grid* g = grid.Get();
    if (!g) return;
    const SkyManager* sky = SkyManager::Instance();
    const int weather = sky ? sky->snowScale : 0;
    if (!Warm()) {
        if (snowLvl <= kMaxLvl - 1) {
            // With a snow scale of 2 the first rise comes after 30 ticks and each later one after
            // 70; at scale 0 the countdown stands still.
            nextLvlTime -= weather;
            if (nextLvlTime <= 0) {
                SnowLvl(snowLvl + 1);
                nextLvlTime = kNextRise;
            }
        }
    } else if (SnowOpen) {
        // The same counter now runs upwards: from 0 with HotNum 2 it gains 8 a tick and passes 140
        // on the 18th. Once the last level has melted it is set to 100, which serves as the
        // countdown to the next rise if the cell turns cold.
        nextLvlTime += 4 * g->HotNum;
        if (nextLvlTime >= kMeltAt) {
            SnowLvl(snowLvl - 1);
            nextLvlTime = snowLvl == 0 ? 100 : 0;
        }
    }
    if (snowLvl == 0 || Warm()) return;
    PlantBase* plant = g->CurrPlantBase();
    if (!plant) return;
    // Clients do not roll for the chill, but the hurt below is worked out on every peer from the
    // plant's frozenLevel.
    if (!Role::IsClient()) {
        const int roll = world().random().Range(0, kFreezeRoll);
        if (roll < (snowLvl == kMaxLvl ? kMaxLvl : kFreezeBelow)) plant->Frozen(kUp, false, 1);
    }
    // The chill may have ended the plant (a frozen evolution replaces it): ask the cell again.
    plant = g->CurrPlantBase();
    if (plant && plant->frozenLevel > kHurtFrom && plant->SnowHurt())
        plant->Hurt(static_cast<float>(snowLvl + 2), kUp, nullptr, false);
}

void Snow::ChangeColor(eng::Color c) {
    for (eng::SpriteRenderer* r : {BigSnow.Get(), LowSnow.Get()})
        if (r) r->SetColor({c.r, c.g, c.b, r->color().a});
}

void Snow::DirctClear(int lvl, bool synClient) {
    if (Role::IsClient() && !synClient) return;
    if (lvl < 0) {  // only from a damaged record: a clear never adds snow
        eng::Log::Warning("Snow: a clear of " + std::to_string(lvl) + " levels ignored");
        return;
    }
    // Clearing 2 from level 5 leaves 3, which closes the drift and keeps the patch; clearing 5 or
    // more leaves 0 and closes both.
    const int d = snowLvl - lvl;
    snowLvl = std::max(0, d);
    if (d <= 0) {
        StopRoutine(BigSnowCoroutine);
        SnowOpen = false;
        if (eng::SpriteRenderer* r = BigSnow.Get()) {
            SetAlpha(r, 0.0f);
            r->SetEnabled(false);
        }
    }
    if (LowSnowOpen && snowLvl < kDriftFrom) {
        StopRoutine(LowSnowCoroutine);
        LowSnowOpen = false;
        if (eng::SpriteRenderer* r = LowSnow.Get()) {
            SetAlpha(r, 0.0f);
            r->SetEnabled(false);
        }
    }
    nextLvlTime = kNextRise;
    // The record carries the number of levels cleared, not the level that remains. A clear that
    // itself came from such a record has synClient set and is not sent on.
    if (Role::IsServer() && !synClient)
        if (SocketServer* server = SocketServer::Instance()) {
            SynGrid syn;
            if (const Grid* g = grid.Get()) syn.GridPos = g->Position;
            syn.SynCode[0] = kSnowClearCode;
            syn.SynCode[1] = lvl;
            server->SendGridState(syn);
        }
}

void Snow::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Snow>("Snow")
        .Field("BigSnow", &Snow::BigSnow)
        .Field("LowSnow", &Snow::LowSnow);
}
