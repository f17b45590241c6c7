/*
 * Turns lightning strikes into charges, a click into a payment and an animation frame into a
 * thrown ball. StruckThis raises EnergyNum and changes the look through ShowCharge. A click, local
 * through Update and TryClick or sent by a guest, sets Clicked and zeroes EnergyNum;
 * FrameChangeEvent later uses up Clicked and its "shoot" sequence calls CreateBall. Offline or on
 * the host these steps change the state directly, while a guest's plant follows the host's records
 * in OnlineSynPlant, with asked_ marking a request that has no answer yet.
 */
#include "plants/Clematis.h"

#include <algorithm>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MyTool.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Time.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "plants/EnergyBall.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Clematis)

void Clematis::BindFields(eng::BehaviourBinder<Clematis>& b) {
    b.Field("light2d", &Clematis::light2d)
        .Field("Particle", &Clematis::Particle)
        .Field("OneBlue1", &Clematis::OneBlue1)
        .Field("OneBlue2", &Clematis::OneBlue2)
        .Field("TwoBlue", &Clematis::TwoBlue)
        .Field("SunRender", &Clematis::SunRender)
        .Field("clickCollider", &Clematis::clickCollider);
}

// Look, light and sparks change together here, each skipped when its reference is empty. A null
// look puts an empty sprite in "_SpecialTex", which is how the plant returns to its uncharged
// picture.
void Clematis::ShowCharge(const eng::Sprite* look, bool glow) {
    if (eng::Renderer* body = REnderer.Get()) body->SetTexture("_SpecialTex", look ? *look : eng::Sprite{});
    if (eng::Light2D* l = light2d.Get()) l->SetOn(glow);
    if (eng::ParticleSystem* p = Particle.Get()) {
        if (glow)
            p->Play();
        else
            p->Stop();
    }
}

void Clematis::OnInitForAll() {
    ShowCharge(nullptr, false);
    if (eng::SpriteRenderer* sun = SunRender.Get()) sun->SetEnabled(false);
    Clicked = false;
    asked_ = false;
    EnergyNum = 0;
}

// EnergyNum is read before it is raised: the first strike finds 0 and leaves 1, the second finds 1
// and leaves 2, the third finds 2 and makes 3, which is above kFullCharge, so the plant dies.
void Clematis::StruckThis() {
    if (Role::IsClient()) return;
    if (EnergyNum == 0) {
        const int pick = world().random().Range(0, 2);
        ShowCharge(pick == 0 ? &OneBlue2 : &OneBlue1, true);
        // The random pick travels in the record, so guests show the same one of the two looks
        // instead of rolling their own.
        SendKindRecord(kFirstChargeCode, pick);
    } else if (EnergyNum == 1) {
        ShowCharge(&TwoBlue, true);
        SendKindRecord(kSecondChargeCode);
    }
    if (++EnergyNum > kFullCharge) Dead({.deadRattle = true});
}

void Clematis::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    // The base class sees every record first; only those with SynCode[0] equal to 0 go on to the
    // codes below.
    if (syn.SynCode[0] != 0) return;
    switch (syn.SynCode[1]) {
        case kClickCode:
            Clicked = true;
            EnergyNum = 0;
            asked_ = false;
            StartSunAnim();
            // A guest's click that the host took (AcceptGuestRecord): the host takes the owner's
            // sun, as for a click of its own, and tells every guest, the one that asked too.
            if (Role::IsServer()) {
                if (PlayerManager* purse = PlayerManager::Instance())
                    purse->AddSunNum(-static_cast<float>(kCost), true, PlacePlayer);
                SendKindRecord(kClickCode);
            }
            break;
        case kFirstChargeCode:
            asked_ = false;
            // Charge records set the count outright instead of adding to it, so receiving one
            // twice does no harm. RefuseGuestRecord relies on this when it sends the second charge
            // again to a guest that already holds 2.
            EnergyNum = 1;
            ShowCharge(syn.SynCode[2] == 0 ? &OneBlue2 : &OneBlue1, true);
            break;
        case kSecondChargeCode:
            asked_ = false;
            EnergyNum = 2;
            ShowCharge(&TwoBlue, true);
            break;
        default:
            break;
    }
}

bool Clematis::CanAct() const {
    const LVManager* lvm = LVManager::Instance();
    // A full count is not enough by itself: a click zeroes EnergyNum, yet two more strikes could
    // fill it again before the pending ball is thrown, hence the test of Clicked.
    return currGrid() && !isSleeping && !isDead() && EnergyNum == kFullCharge && !Clicked && lvm &&
           lvm->GameIsStart();
}

bool Clematis::AcceptGuestRecord(const SynItem& syn, const std::string& player) const {
    if (syn.SynCode[1] != kClickCode || !CanAct()) return false;
    if (PlayerManager::IsPvP()) {
        const PvPSelector* lobby = PvPSelector::Instance();
        // In a versus battle a missing lobby refuses the click, since the team of the player
        // cannot be checked.
        if (!lobby || !lobby->IsSameTeam(player, PlacePlayer)) return false;
    } else if (GameHooks* hooks = GameHooks::Find(); hooks && hooks->battleRoster) {
        // Outside a versus battle every player of the roster (spectators are not in it) may.
        const std::vector<std::string> roster = hooks->battleRoster();
        if (std::find(roster.begin(), roster.end(), player) == roster.end()) return false;
    }
    const PlayerManager* purse = PlayerManager::Instance();
    // The sun is looked up for PlacePlayer, the plant's owner, whichever allowed player clicked.
    return purse && purse->GetSunNum(true, PlacePlayer) >= kCost;
}

void Clematis::Update() {
    eng::Input* input = eng::Input::Instance();
    const eng::Collider2D* col = clickCollider.Get();
    // A time scale of 0 means the game stands still, and clicks are then ignored.
    if (!input || !col || !col->isActiveAndEnabled() || eng::Time::timeScale() <= 0.0f) return;
    if (!input->GetButtonDown(eng::PointerButton::Primary)) return;
    if (!col->OverlapPoint(input->pointerWorldPosition())) return;
    TryClick();
}

bool Clematis::TryClick() {
    if (MyTool::IsPointerOverUi()) return false;
    if (GameHooks::Ask(&GameHooks::localIsSpectator, false)) return false;
    if (PlayerManager::IsPvP()) {
        const PvPSelector* lobby = PvPSelector::Instance();
        if (lobby && !lobby->IsSameTeam(PlacePlayer)) return false;
    }
    // asked_ stops a guest from sending a second request while the first is unanswered; its
    // EnergyNum is still 2 during that wait.
    if (!currGrid() || EnergyNum != kFullCharge || asked_) return false;
    PlayerManager* purse = PlayerManager::Instance();
    if (!purse || purse->GetSunNum(true, PlacePlayer) < kCost) return false;
    const LVManager* lvm = LVManager::Instance();
    if (isSleeping || !lvm || !lvm->GameIsStart()) return false;
    if (Role::IsClient()) {
        // A guest only asks: the ball is thrown once the host's click record comes back.
        if (SocketClient* client = SocketClient::Instance()) {
            SynItem syn;
            syn.OnlineId = OnlineId;
            syn.Type = 1;
            // The second entry is kClickCode. Clicked and EnergyNum stay untouched here, so a
            // refused request leaves nothing to undo but asked_.
            syn.SynCode = {0, 0, 0, 0};
            client->SendSynBag(syn);
        }
        asked_ = true;
        return true;
    }
    Clicked = true;
    EnergyNum = 0;
    StartSunAnim();
    purse->AddSunNum(-static_cast<float>(kCost), true, PlacePlayer);
    SendKindRecord(kClickCode);
    return true;
}

// No answer goes out while a click is already pending, because that click's own record clears
// asked_ on the guests.
void Clematis::RefuseGuestRecord(const SynItem& syn, int conn) const {
    // The guest that asked waits for an answer: a charge the host still holds makes its click
    // count again.
    if (syn.SynCode[1] == kClickCode && EnergyNum == kFullCharge && !Clicked)
        SendKindRecordTo(conn, kSecondChargeCode);
}

void Clematis::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "shoot") {
        if (frame == kThrowFrame) CreateBall();
        if (frame == clip.frameCount() - 1) clip.SetSequence("idel");
    } else if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        // A paid click waits for one of two idle frames: clicked at frame 10, the plant starts to
        // shoot at 45; clicked after 45, it waits until frame 0 comes round.
        if (Clicked && (frame == 45 || frame == 0)) {
            Clicked = false;
            clip.SetSequence("shoot");
            // "shoot" is joined at frame 6 when it would begin at 0. Any new entry frame has to
            // stay below kThrowFrame, or no ball is thrown.
            if (clip.currentFrame() == 0) clip.SetCurrentFrame(6);
        }
    }
}

void Clematis::StartSunAnim() {
    // An earlier run is stopped first, as two routines would both move and fade the same sprite.
    StopRoutine(sunAnim_);
    sunAnim_ = StartRoutine(SunAnim());
}

eng::Routine Clematis::SunAnim() {
    eng::SpriteRenderer* sun = SunRender.Get();
    // Without the sprite the whole routine ends here, sound included.
    if (!sun) co_return;
    eng::Transform* t = sun->transform();
    t->SetLocalPosition({0.0f, 1.0f});
    float alpha = 1.0f;
    sun->SetMaterialColor("_Color", {1.0f, 1.0f, 1.0f, alpha});
    sun->SetColor({1.0f, 1.0f, 1.0f, alpha});
    sun->SetEnabled(true);
    // Alpha falls from 1.0 by 0.05 a step, so after about 19 steps of 0.02 s, roughly 0.4 s, the
    // sun has faded out and sunk by nearly one unit. The sound plays only then.
    while (alpha > 0.05f) {
        co_await eng::Wait(0.02f);
        alpha -= 0.05f;
        t->SetLocalPosition(t->localPosition() - eng::Vec2{0.0f, 0.05f});
        sun->SetMaterialColor("_Color", {1.0f, 1.0f, 1.0f, alpha});
        sun->SetColor({1.0f, 1.0f, 1.0f, alpha});
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        const eng::Vec2 at = transform()->position();
        audio->PlayEFAudio(AudioConf::Get().SunClick, at.x, at.y);
    }
    sun->SetEnabled(false);
}

void Clematis::CreateBall() {
    const Grid* grid = currGrid();
    if (!grid) return;
    // Any strike that came between the click and this frame is dropped with the reset, so the
    // plant starts again from no charge.
    EnergyNum = 0;
    ShowCharge(nullptr, false);
    const eng::Vec2 at = transform()->position();
    if (AudioManager* audio = AudioManager::Instance()) {
        const AudioConf& conf = AudioConf::Get();
        audio->PlayEFAudio(world().random().Range(0, 2) == 0 ? conf.Throw : conf.Throw2, at.x, at.y);
    }
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().EnergyBall);
    EnergyBall* ball = obj ? obj->GetComponent<EnergyBall>() : nullptr;
    if (!ball) return;
    // The ball is taken out of its parent so that it moves on its own in the world.
    ball->transform()->SetParent(nullptr, true);
    // The offset is mirrored with the facing: by default the ball starts 0.6 to the right of the
    // plant, or 0.6 to the left when it faces left.
    const eng::Vec2 offset = isFacingLeft ? MyTool::ReverseX(creatBulletOffsetPos) : creatBulletOffsetPos;
    ball->Init(kBallDamage, at + offset, grid->Point.y,
               isFacingLeft ? eng::Vec2{-1.0f, 0.0f} : eng::Vec2{1.0f, 0.0f}, GetBulletSortOrder(0), isHypno);
}
