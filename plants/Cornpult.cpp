#include "plants/Cornpult.h"

#include "core/GameConf.h"
#include "core/GameManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "plants/BulletPult.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Cornpult)

void Cornpult::OnInitForAll() { LoadButter(false); }

void Cornpult::OnInitForPlace() {
    Pult::PlaySequence(*this, "idel");
    SetRate(1.0f);
}

void Cornpult::SetRate(float rate) {
    rate_ = rate;
    Pult::SetDirectRate(*this, rate);
}

void Cornpult::ResetAnimSpeedEvent() { Pult::SetDirectRate(*this, rate_); }

void Cornpult::LoadButter(bool loaded) {
    loaded_ = loaded;
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", loaded ? butter : eng::Sprite{});
}

void Cornpult::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        if (last && currGrid()) CheckAttack();
    } else if (seq == "shoot") {
        if (frame == kFireFrame) CreateBullet();
        if (last) {
            Pult::PlaySequence(*this, "idel");
            SetRate(1.0f);
        }
    }
}

void Cornpult::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    if (!Pult::HaveTarget(*this)) {
        Pult::PlaySequence(*this, "idel");
        SetRate(1.0f);
        LoadButter(false);
        return;
    }
    if (!Role::IsClient() && !loaded_ && world().random().Range(0, 5) == 4) LoadButter(true);
    if (Role::IsServer() && loaded_) SendKindRecord();
    Pult::PlaySequence(*this, "shoot");
    SetRate(kShootRate);
}

void Cornpult::CreateBullet() {
    if (!currGrid()) return;
    Pult::ThrowAudio(*this);
    const PultTarget target = Pult::ChooseTarget(*this);
    if (!target) return;
    const GameConf& conf = GameConf::Get();
    if (loaded_) {
        Pult::Launch(*this, target, conf.Butter, {-0.145f, 1.2f}, -63.0f, -63.0f, attackValue());
        LoadButter(false);
    } else {
        Pult::Launch(*this, target, conf.Kernal, {-0.22f, 1.1f}, 14.0f, 194.0f, kKernelDamage);
    }
}

void Cornpult::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    if (syn.SynCode[0] == 0) LoadButter(true);
}
