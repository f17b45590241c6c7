/*
 * Keeps a flag that decides what the next throw is: OnCheck may set it, CreateBullet picks the
 * projectile by it and clears it, and LoadButter keeps the basket's picture in step with it.
 */
#include "plants/Cornpult.h"

#include "core/GameConf.h"
#include "core/GameManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Cornpult)

void Cornpult::OnInitForAll() { LoadButter(false); }

void Cornpult::LoadButter(bool loaded) {
    loaded_ = loaded;
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", loaded ? butter : eng::Sprite{});
}

void Cornpult::OnCheck(bool haveTarget) {
    if (!haveTarget) {
        LoadButter(false);
        return;
    }
    // A roll of 4 out of 0 to 4 loads the butter. A loaded plant skips the roll, so butter never
    // stacks.
    if (!Role::IsClient() && !loaded_ && world().random().Range(0, 5) == 4) LoadButter(true);
    if (Role::IsServer() && loaded_) SendKindRecord();
}

void Cornpult::CreateBullet() {
    const PultTarget target = Aim();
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
    // A guest does not roll in OnCheck, so the host's record is what loads its butter.
    if (syn.SynCode[0] == 0) LoadButter(true);
}
