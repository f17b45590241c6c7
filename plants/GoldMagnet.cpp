/*
 * Alternates between "idel" and "attract" according to what is in reach at the end of each clip
 * pass. In the pull clip, frame 65 calls in coins and copies metal pieces into Equips, and frame
 * 125 freezes the clip until ClearIron has let them go. CDover links the two frames: DoFly clears
 * it when there are pieces to hold, and ClearIron sets it again once the list is done. The flights
 * and the let-go run as routines beside the clip, so they reach the pieces through references that
 * may go empty.
 */
#include "plants/GoldMagnet.h"

#include "board/Allcoin.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/MagnetPiece.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(GoldMagnet)

void GoldMagnet::BindFields(eng::BehaviourBinder<GoldMagnet>& b) {
    b.Field("Magnetism", &GoldMagnet::Magnetism);
}

void GoldMagnet::OnInitForAll() {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", Magnetism);
    ClearHeld();
    CDover = false;  // the first pass through the hold frame runs an empty let-go
}

void GoldMagnet::GoAwakeSpecial() {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", Magnetism);
}

void GoldMagnet::GoSleepSpecial() {
    if (eng::Renderer* r = REnderer.Get())
        r->SetTexture("_SpecialTex", eng::Sprite{"", {0, 0}, {0.5f, 0.5f}});
}

void GoldMagnet::DeadEvent() {
    ClearHeld();
    CDover = true;
}

void GoldMagnet::ClearHeld() {
    for (auto& ref : Equips) MagnetPiece::Destroy(ref.Get());
    Equips.clear();
}

void GoldMagnet::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel" && frame == closeEyeFrame) StartCloseEyes();
    if (seq == "attract") {
        if (frame == kPullFrame) {
            GetCoin();
            GetIron();
        }
        // A pull that brought only coins leaves CDover true and plays straight through. While the
        // speed is 0 the clip cannot reach another pull frame, so Equips is not refilled during
        // the let-go.
        if (frame == kHoldFrame && !CDover) {
            BaseAnimSpeed(0.0f);
            StartRoutine(ClearIron());
        }
    }
    if (frame == clip.frameCount() - 1) {
        // The order matters: CheckCoin can switch to either clip, while CheckIron only ever
        // switches to "attract". Reversed, a yard with metal but no coins would fall back to
        // "idel".
        CheckCoin();
        CheckIron();
    }
}

void GoldMagnet::Attract(bool on) {
    eng::ClipPlayer* body = clipController.Get();
    const char* seq = on ? "attract" : "idel";
    // A clip that is already showing is left alone, so a repeated request does not restart it.
    if (body && body->sequenceName() != seq) body->SetSequence(seq);
}

// Distance only decides whether to pull; which coins are then called is decided by yard in
// GetCoin.
void GoldMagnet::CheckCoin() {
    if (!currGrid() || isSleeping) return;
    const PlayerManager* purse = PlayerManager::Instance();
    const eng::Vec2 pos = transform()->position();
    bool any = false;
    if (purse)
        for (const auto& ref : purse->Coins)
            if (const eng::Behaviour* c = ref.Get())
                any = any || (c->transform()->position() - pos).Length() < kCoinReach;
    Attract(any);
}

void GoldMagnet::CheckIron() {
    if (!currGrid() || isSleeping) return;
    const ZombieManager* zm = ZombieManager::Instance();
    if (!zm) return;
    for (ZombieBase* z : zm->GetAllZombies(transform()->position(), isHypno, false))
        if (z->GetEquipSprite(false)) {
            Attract(true);
            return;
        }
}

void GoldMagnet::GetCoin() {
    const eng::Vec2 pos = transform()->position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().magnetshroom, pos.x, pos.y);
    PlayerManager* purse = PlayerManager::Instance();
    const MapManager* maps = MapManager::Instance();
    if (!purse || !maps) return;
    const MapBase* yard = maps->GetCurrMap(pos);
    // A copy: a coin may leave the list while it is called in.
    const std::vector<eng::Ref<eng::Behaviour>> coins = purse->Coins;
    int called = 0;
    for (const auto& ref : coins) {
        if (called >= kMaxCoins) break;
        auto* coin = dynamic_cast<Allcoin*>(ref.Get());
        // Entries that are gone, are not an Allcoin or lie in another yard are passed over without
        // using up one of the five calls.
        if (!coin || !yard || maps->GetCurrMap(coin->transform()->position()) != yard) continue;
        coin->DoFlytoMagnet(pos);
        ++called;
    }
}

void GoldMagnet::GetIron() {
    const eng::Vec2 pos = transform()->position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().magnetshroom, pos.x, pos.y);
    if (const ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetAllZombies(pos, isHypno, false)) {
            // The limit counts everything held, and each zombie gives at most one piece per pull.
            if (Equips.size() >= kMaxPieces) break;
            const ZombiePart piece = z->GetEquipSprite(false);
            if (!piece) continue;
            // The copy is made before GetEquipSprite(true) is called on the zombie, while the
            // piece can still be read from it.
            if (eng::SpriteRenderer* held = MagnetPiece::Copy(piece, *z)) Equips.emplace_back(held);
            z->GetEquipSprite(true);
        }
    if (!Equips.empty()) DoFly();
}

void GoldMagnet::DoFly() {
    CDover = false;
    const eng::Vec2 pos = transform()->position();
    for (auto& ref : Equips)
        if (eng::SpriteRenderer* held = ref.Get()) {
            held->SetSortingOrder(kFlyingOrder);
            StartRoutine(Fly({pos.x + 0.3f, pos.y + 0.3f}, ref));
        }
}

// Moves one piece to the target in straight steps of 0.3. From 1.05 away the distance goes 0.75,
// 0.45, 0.15, and the fourth step lands exactly on the target instead of overshooting.
eng::Routine GoldMagnet::Fly(eng::Vec2 target, eng::Ref<eng::SpriteRenderer> piece) {
    for (;;) {
        eng::SpriteRenderer* held = piece.Get();
        if (!held) co_return;
        eng::Transform* t = held->transform();
        if ((target - t->position()).Length() <= 0.1f) {
            // On arrival the piece drops from the flying order to just above the plant.
            held->SetSortingOrder(SortingOrder() + 1);
            co_return;
        }
        co_await eng::FixedStep();
        // The piece may have been destroyed during the wait, by ClearHeld for example, so both it
        // and its transform are fetched again.
        if (!(held = piece.Get())) co_return;
        t = held->transform();
        const eng::Vec2 left = target - t->position();
        const float len = left.Length();
        t->SetPosition(len > kFlyStep ? t->position() + left * (kFlyStep / len) : target);
    }
}

eng::Routine GoldMagnet::ClearIron() {
    // Walks a copy, because Equips shrinks inside the loop. Each wait comes before its drop, so
    // three pieces go at 7, 14 and 21 s; an empty list ends at once and the clip runs on.
    const std::vector<eng::Ref<eng::SpriteRenderer>> held = Equips;
    for (const auto& ref : held) {
        co_await eng::Wait(kDropEvery);
        MagnetPiece::Destroy(ref.Get());
        // Also sweeps out references whose piece has gone by some other way.
        std::erase_if(Equips,
                      [&](const eng::Ref<eng::SpriteRenderer>& e) { return e.Get() == ref.Get() || !e; });
    }
    CDover = true;
    BaseAnimSpeed(1.0f);
}
