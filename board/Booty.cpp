/*
 * Runs a dropped reward from set-up to the win: InitThis picks what it shows, CollectBooty pays
 * out, saves and starts the flight, and animator events start the pulse and the win. The isClicked
 * flag links the steps, blocking a second press and keeping the pulse alive. On a host the
 * collection is also sent to the guests, where the record's handler calls CollectBooty directly
 * because OnPointerDown refuses guests.
 */
#include "board/Booty.h"

#include <string>

#include "board/MapBase.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/NormalSprite.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"

namespace {
// Each step moves 0.1 units, so the flight runs at about 5 units a second.
constexpr float kFlyStep = 0.02f;
constexpr float kFlashStep = 0.04f;
constexpr float kParticleLife = 1.0f;  // the burst is over by then

eng::Vec2 CameraPos() {
    if (CameraControl* cam = CameraControl::Instance()) return cam->transform()->position();
    return {0.0f, 0.0f};
}

void PlayEverywhere(const AudioClipRef& clip, eng::Vec2 at) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEFAudio(clip, at.x, at.y, true);
}

// Hides a renderer by its object's scale, as the template's layout expects.
void Hide(eng::Renderer* r) {
    // CollectBooty later reads the card's scale to tell whether the card is on show, so hiding it
    // another way would break that test.
    if (r) r->transform()->SetLocalScale({0.0f, 0.0f});
}
}  // namespace

void Booty::Awake() { BindParts(); }

// Runs from Awake and again from InitThis. Parts already set are kept, and eventsBound_ stops the
// animation events from being registered twice.
void Booty::BindParts() {
    // Templates name the parts; a Booty added by hand finds them by the usual child names.
    eng::GameObject* obj = gameObject();
    if (!MoneyREderer)
        if (eng::GameObject* c = obj->FindChild("Money"))
            MoneyREderer = c->GetComponent<eng::SpriteRenderer>();
    if (!CardREderer)
        if (eng::GameObject* c = obj->FindChild("Card")) CardREderer = c->GetComponent<eng::SpriteRenderer>();
    if (!SunNumText)
        if (eng::GameObject* c = obj->FindChild("Card/SunNum")) SunNumText = c->GetComponent<eng::TextMesh>();
    if (eng::Animator* anim = obj->GetComponentInChildren<eng::Animator>(true); anim && !eventsBound_) {
        eventsBound_ = true;
        anim->RegisterEvent(this, "FillScreen", [this] { FillScreen(); });
        anim->RegisterEvent(this, "FlyGold", [this] { FlyGold(); });
        anim->RegisterEvent(this, "flash", [this] {
            // A pulse still running is stopped first, so two never paint the same renderers.
            StopRoutine(flash_);
            flash_ = StartRoutine(flash());
        });
    }
}

// Without a level or a record the answer is false, so the reward counts as a later pass and shows
// the money bag.
bool Booty::FirstPassNow() {
    LV* lv = LV::Instance();
    return lv && lv->CurrLvInfo && lv->CurrLvInfo->PassNum == 0 && lv->CurrLvInfo->HardPNum == 0;
}

// There are three looks: a first pass with a plant shows the card, a first pass without one shows
// the level's picture, and the rest show the bag. The part not shown is shrunk to nothing and is
// not scaled back here, so this expects a fresh copy.
void Booty::InitThis() {
    BindParts();
    isClicked = false;
    IsFirstPass = FirstPassNow();
    LV* lv = LV::Instance();
    const PlantType plant = lv ? lv->BootyPlant : PlantType::Nope;
    eng::SpriteRenderer* money = MoneyREderer.Get();
    eng::SpriteRenderer* card = CardREderer.Get();
    if (IsFirstPass && plant != PlantType::Nope) {
        Hide(money);
        // Stays empty when no hook supplies a face; the card then keeps its template picture and
        // the cost text is blank.
        std::optional<std::pair<eng::Sprite, int>> face;
        if (GameHooks* hooks = GameHooks::Find(); hooks && hooks->plantCardFace)
            face = hooks->plantCardFace(plant);
        if (card && face) card->SetSprite(face->first);
        if (eng::TextMesh* text = SunNumText.Get())
            text->SetText(face ? std::to_string(face->second) : std::string());
    } else {
        Hide(card);
        if (money) {
            NormalSprite* ns = NormalSprite::Instance();
            eng::Sprite bag = ns ? ns->MoneyBag : eng::Sprite{};
            money->SetSprite(IsFirstPass && lv ? lv->BootySprite : bag);
        }
    }
}

void Booty::OnPointerDown() {
    if (isClicked || Role::IsClient()) return;
    CollectBooty();
}

// Does not test isClicked itself: the press and the host's record both check it before calling.
void Booty::CollectBooty() {
    isClicked = true;
    eng::Vec2 cam = CameraPos();
    MapManager* maps = MapManager::Instance();
    CameraControl* camera = CameraControl::Instance();
    // A reward lying in a yard other than the camera's jumps to the camera first. DoFly then
    // starts on its target and ends without a step.
    if (maps && camera && maps->GetCurrMap(transform()->position()) != camera->CurrMap.Get())
        transform()->SetPosition(cam);
    transform()->SetZ(0.0f);
    StopRoutine(fly_);
    fly_ = StartRoutine(DoFly(cam));

    if (eng::GameObject* particle = PoolManager::Instance().GetObj(GameConf::Get().BootyParticle)) {
        particle->transform()->SetPosition(transform()->position());
        // The Ref reads empty if the burst is destroyed before the second is up, and then nothing
        // goes back to the pool.
        eng::Ref<eng::GameObject> burst(particle);
        Invoke("ParkParticle", kParticleLife, [burst] {
            if (eng::GameObject* p = burst.Get())
                PoolManager::Instance().PushObj(GameConf::Get().BootyParticle, p);
        });
    }

    LV* lv = LV::Instance();
    if (lv && lv->BootyEvent) lv->BootyEvent();
    // Taken after the possible jump to the camera, so the sounds play where the reward now is.
    const eng::Vec2 at = transform()->position();
    if (IsFirstPass) {
        if (lv && lv->FirstBootyEvent) lv->FirstBootyEvent();
    } else {
        PlayEverywhere(AudioConf::Get().ClickCoin, at);
        GameHooks::Call(&GameHooks::showCoinbank);
        // Without a level the easy sum is paid.
        if (PlayerManager* pm = PlayerManager::Instance())
            pm->Money(pm->Money() + (lv && !lv->IsEasy ? kHardMoney : kEasyMoney));
        if (lv)
            lv->LoadText("你获得了一些钱!", "金币袋", "袋中的钱币已存入你的手中");
        else
            GameHooks::Call(&GameHooks::awardText, "你获得了一些钱!", "金币袋", "袋中的钱币已存入你的手中");
    }

    GameManager* gm = GameManager::Instance();
    // The id holds the world in its ten-thousands and the level in its last three digits. In a
    // world of 10 levels, 20009 gives world 2 and level 9, so 20010 is stored; 20010 itself stores
    // nothing, because 10 is not below 10.
    if (lv && gm && gm->LocalPlayerSave && lv->CurrLvId > 10000) {
        // The count of the world the level belongs to, which is the one whose progress is saved.
        if (lv->CurrLvId % 1000 < gm->LevelCountOf(lv->CurrLvId / 10000))
            gm->LocalPlayerSave->LastAdventureId = lv->CurrLvId + 1;
    }
    // This runs on later passes too, and BootyPlant may be PlantType::Nope.
    if (gm && lv) gm->AddNewPlant(lv->BootyPlant);

    // A scale above 0 means InitThis left the card visible.
    if (eng::SpriteRenderer* card = CardREderer.Get(); card && card->transform()->localScale().x > 0.0f)
        PlayEverywhere(AudioConf::Get().GetPlant, at);
    if (eng::Animator* anim = gameObject()->GetComponentInChildren<eng::Animator>()) anim->Play("BootyShine");
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBgAudio();
    PlayEverywhere(AudioConf::Get().GameWin, at);

    if (gm) {
        // Saving comes after the money, the next level and the plant are set, so all three are in
        // what is written.
        gm->SaveUserInfo();
        gm->SaveLvInfo(true);
    }
    if (!Role::IsClient())
        if (SkyManager* sky = SkyManager::Instance()) sky->CollectAllSun();
    if (Role::IsServer())
        if (SocketServer* server = SocketServer::Instance()) {
            // With isSpawn false the guest's handler collects its own reward instead of dropping a
            // new one.
            SynBooty syn;
            syn.isSpawn = false;
            syn.pos = at;
            server->SendSynBooty(syn);
        }
}

// The direction is fixed at the start, so the path is a straight line that ends within 0.5 units
// of the target. From 5 units away that is about 45 steps, or 0.9 s, and the scale grows to about
// 1.45.
eng::Routine Booty::DoFly(eng::Vec2 target) {
    float a = 1.0f;
    eng::Vec2 to = target - transform()->position();
    eng::Vec2 dir = to.Length() < 0.00001f ? eng::Vec2{0.0f, 0.0f} : to.Normalized();
    float carry = 0.0f;
    while (eng::Vec2::Distance(transform()->position(), target) > 0.5f) {
        // Waited time is saved up and spent in whole steps, which keeps the speed independent of
        // the frame rate: a wait of 0.05 s gives two steps and leaves 0.01 s for the next. The
        // small tolerance keeps rounding from losing a step.
        carry += co_await eng::Wait(kFlyStep);
        for (; carry >= kFlyStep - 1e-6f && eng::Vec2::Distance(transform()->position(), target) > 0.5f;
             carry -= kFlyStep) {
            transform()->Translate(dir * 0.1f);
            a += 0.01f;
            transform()->SetLocalScale({a, a});
        }
        if (dir.x == 0.0f && dir.y == 0.0f) break;
    }
}

void Booty::FillScreen() {
    // Without the effect panel the win comes at once.
    if (!GameHooks::Call(&GameHooks::winFlash, this))
        if (LVManager* lvm = LVManager::Instance()) lvm->GameWin(this);
}

void Booty::StartShow() {
    if (eng::Animator* anim = gameObject()->GetComponentInChildren<eng::Animator>())
        anim->Play("BootyNormal");
}

eng::Routine Booty::flash() {
    float a = 1.0f;
    auto paint = [this](float v) {
        for (eng::Renderer* r : {static_cast<eng::Renderer*>(MoneyREderer.Get()),
                                 static_cast<eng::Renderer*>(CardREderer.Get())})
            if (r) r->SetColor({v, v, v, 1.0f});
    };
    while (isClicked) {
        while (isClicked && a > 0.5f) {
            a -= 0.05f;
            paint(a);
            co_await eng::Wait(kFlashStep);
        }
        while (isClicked && a < 0.95f) {
            a += 0.05f;
            paint(a);
            co_await eng::Wait(kFlashStep);
        }
    }
    // Restores full brightness wherever in the pulse the loop stopped.
    paint(1.0f);
}

void Booty::DestroyThis() {
    // The link is dropped only if it still points here, so a newer reward stays known.
    if (LVManager* lvm = LVManager::Instance(); lvm && lvm->OnlyBooty.Get() == this) lvm->OnlyBooty.Reset();
    world().Destroy(gameObject());
}

void Booty::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Booty>("Booty")
        .Field("MoneyREderer", &Booty::MoneyREderer)
        .Field("CardREderer", &Booty::CardREderer)
        .Field("SunNumText", &Booty::SunNumText);
}
