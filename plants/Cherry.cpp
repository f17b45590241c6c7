#include "plants/Cherry.h"

#include "board/Snow.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Cherry)

// --- shared pieces of the blasts -------------------------------------------------------------

void Cherry::PlayAt(const AudioClipRef& clip, eng::Vec2 at) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEFAudio(clip, at.x, at.y);
}

eng::GameObject* Cherry::EffectAt(const TemplateRef& tmpl, eng::Vec2 at, float life) {
    eng::World* w = eng::World::Current();
    if (!w || !w->templates().Find(tmpl.name())) return nullptr;
    eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
    if (!obj) return nullptr;
    obj->transform()->SetPosition(at);
    if (life > 0.0f) w->Destroy(obj, life);
    return obj;
}

void Cherry::HurtTargets(const std::vector<ZombieBase*>& zombies, const std::vector<PlantBase*>& plants,
                         int damage, bool burn) {
    // Each blow may end a unit and the next query finds it gone: hold them by handle.
    std::vector<eng::Ref<ZombieBase>> zs(zombies.begin(), zombies.end());
    std::vector<eng::Ref<PlantBase>> ps(plants.begin(), plants.end());
    auto hitZombies = [&](int each) {
        for (auto& r : zs)
            if (ZombieBase* z = r.Get()) {
                if (burn) z->BurnEvent();
                z->BoomHurt(each, false);
            }
    };
    auto hitPlants = [&](int each) {
        for (auto& r : ps)
            if (PlantBase* p = r.Get(); p && !p->isDead()) {
                if (burn) p->BurnEvent();
                p->Hurt(static_cast<float>(each), {0.0f, 0.0f}, nullptr, false);
            }
    };
    const LV* lv = LV::Instance();
    if (lv && lv->CurrLVType == LVType::PvP) {
        hitPlants(Share(damage, static_cast<int>(ps.size())));
        hitZombies(Share(damage, static_cast<int>(zs.size())));
    } else {
        hitZombies(damage);
        hitPlants(damage);
    }
}

void Cherry::ClearCells(const std::vector<Grid*>& cells) {
    std::vector<eng::Ref<Grid>> held(cells.begin(), cells.end());
    for (auto& r : held) {
        Grid* g = r.Get();
        if (!g) continue;
        g->ClearLadder();
        if (Snow* s = g->snow.Get(); s && g->SnowLvl() > 0) s->DirctClear(6, false);
    }
}

void Cherry::Blast(const PlantBase& plant, float radius, int damage) {
    const eng::Vec2 at = plant.transform()->position();
    std::vector<ZombieBase*> zombies;
    if (const ZombieManager* zm = ZombieManager::Instance())
        zombies = zm->GetZombies(at, radius, plant.isHypno, false);
    std::vector<PlantBase*> plants;
    const MapManager* maps = MapManager::Instance();
    if (maps) plants = maps->GetAroundPlant(at, radius, !plant.isHypno);
    HurtTargets(zombies, plants, damage, false);
    if (maps && plant.currGrid()) ClearCells(maps->GetAroundGrid(plant.currGrid(), 1));
}

// --- the cherry bomb ---------------------------------------------------------------------------

void Cherry::OnInitForAll() {
    needFlatDead = false;
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", eye1);
}

void Cherry::GoAwakeSpecial() {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", eye1);
}

void Cherry::GoSleepSpecial() {
    if (eng::Renderer* r = REnderer.Get()) {
        r->SetTexture("_EyeTex", eng::Sprite{"", {0, 0}, {0.5f, 0.5f}});
        r->SetTexture("_SpecialTex", eye2);
    }
}

void Cherry::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        if (frame == 1 && currGrid() && !isSleeping) clip.SetSequence("attack");
        IdleBlink(clip);
    } else if (seq == "attack") {
        if (frame == 1) PlayAt(AudioConf::Get().reverse_explosion, transform()->position());
        if (frame == clip.frameCount() - 1) Dead({.synClient = true, .deadRattle = true});
    }
}

void Cherry::Boom() {
    const eng::Vec2 at = transform()->position();
    if (eng::GameObject* fx = EffectAt(GameConf::Get().CherryParticle, at, 1.5f))
        if (auto* g = fx->GetComponent<eng::SortingGroup>()) g->SetSortingOrder(GetBulletSortOrder(1));
    PlayAt(AudioConf::Get().CherryBoom, at);
    Blast(*this, kRadius, attackValue());
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(at);
}
