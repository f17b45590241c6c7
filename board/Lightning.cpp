/*
 * Plays a lightning strike on one cell and applies its effect. Create builds the object once and
 * leaves it off; LightGrid aims it, starts the bolts and the clap, and launches the Strike
 * routine. After its waits Strike either passes the blow to a rod plant or calls Damage, then
 * clears the cell and switches the object off, ready for reuse. These steps share the struck cell
 * through grid_.
 */
#include "board/Lightning.h"

#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "plants/Clematis.h"
#include "plants/PlantBase.h"
#include "plants/Umbrellaleaf.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
bool IsRod(const PlantBase* p) {
    return p && (p->plantType() == PlantType::Clematis || p->plantType() == PlantType::Umbrellaleaf);
}
}  // namespace

Lightning* Lightning::Create(eng::World& world, eng::Transform* parent) {
    eng::GameObject* root = world.CreateObject("Lightning", parent);
    auto* self = root->AddComponent<Lightning>();

    // Each bolt flashes twice: one particle at 0 s and one at 0.12 s, both living 0.22 s, so the
    // last is gone at 0.34 s. Looping and play-on-enable are off so that switching the object on
    // shows nothing until LightGrid restarts the bolts.
    auto bolt = [&](const char* name, float length, float pivotY) {
        eng::GameObject* obj = world.CreateObject(name, root->transform());
        auto* ps = obj->AddComponent<eng::ParticleSystem>();
        eng::ParticleSettings& s = ps->settings;
        s.looping = false;
        s.playOnEnable = false;
        s.duration = 0.25f;
        s.emissionRate = 0.0f;
        s.bursts = {{0.0f, 1}, {0.12f, 1}};
        s.lifetimeMin = s.lifetimeMax = 0.22f;
        s.speedMin = s.speedMax = 0.0f;
        s.sizeMin = s.sizeMax = length;
        s.rotationMin = -4.0f;
        s.rotationMax = 4.0f;
        s.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
        s.endColor = {0.8f, 0.85f, 1.0f, 0.0f};
        s.sheet = {eng::Sprite{"art/effects/LightningBolt.svg", {0.14f, 1.0f}, {0.5f, pivotY}}};
        s.space = eng::SimulationSpace::World;
        ps->SetSortingLayer(eng::kLayerFront);
        return ps;
    };
    self->MainLightning = bolt("MainLightning", 11.0f, 0.0f);
    self->SubLightning = bolt("SubLightning", 6.0f, 1.0f);

    eng::GameObject* spot = world.CreateObject("MainSpotLight", root->transform());
    auto* spotLight = spot->AddComponent<eng::Light2D>();
    spotLight->SetKind(eng::Light2D::Kind::Point);
    spotLight->SetColor({0.85f, 0.9f, 1.0f, 1.0f});
    spotLight->SetIntensity(1.6f);
    spotLight->SetInnerRadius(2.0f);
    spotLight->SetOuterRadius(14.0f);
    self->MainSpotLight = spot;

    eng::GameObject* all = world.CreateObject("AllLight", root->transform());
    auto* allLight = all->AddComponent<eng::Light2D>();
    allLight->SetKind(eng::Light2D::Kind::Point);
    allLight->SetColor({0.7f, 0.75f, 1.0f, 1.0f});
    allLight->SetIntensity(0.6f);
    allLight->SetInnerRadius(4.0f);
    allLight->SetOuterRadius(24.0f);
    self->AllLight = all;

    root->SetActive(false);
    return self;
}

// The root moves first, then the children that need a place of their own. A null grid leaves a
// running strike as it was.
void Lightning::LightGrid(Grid* grid, PlantBase* plant) {
    if (!grid) return;
    grid_ = grid;
    eng::Vec2 at = grid->Position;
    transform()->SetPosition(at);
    if (eng::GameObject* spot = MainSpotLight.Get())
        spot->transform()->SetPosition({at.x, at.y + kSpotHeight});
    if (eng::ParticleSystem* ps = MainLightning.Get()) ps->Restart();
    if (eng::ParticleSystem* ps = SubLightning.Get()) ps->Restart();
    // Off here so that Strike's switch-on 0.3 s later shows as a second flash.
    if (eng::GameObject* all = AllLight.Get()) all->SetActive(false);

    if (AudioManager* am = AudioManager::Instance()) {
        const AudioConf& clips = AudioConf::Get();
        // Range leaves out its upper bound, so r is 0, 1 or 2, one value for each clap.
        int r = world().random().Range(0, 3);
        const AudioClipRef& clap = r == 0 ? clips.Thunder : r == 1 ? clips.Thunder1 : clips.Thunder2;
        am->PlayEFAudio(clap, at.x, at.y, true);
    }

    // The upper part stands on the yard's top edge above the cell.
    MapManager* maps = MapManager::Instance();
    if (MapBase* map = maps ? maps->GetCurrMap(at) : nullptr) {
        if (eng::ParticleSystem* sub = SubLightning.Get())
            sub->transform()->SetPosition({at.x, map->Position().y + map->MapHalfLengthWidth().y});
    }
    // The bolt falls from above the cell down to it.
    if (eng::ParticleSystem* main = MainLightning.Get()) main->transform()->SetPosition(at);

    // An earlier strike may still be waiting and would clear grid_ and switch the object off
    // during this one. Struck again after 0.5 s, for example, its end would cut the new strike
    // short 0.2 s in.
    StopRoutine(strike_);
    strike_ = StartRoutine(Strike(eng::Ref<PlantBase>(plant)));
}

// The rod may be the cell's main plant or the one that plant carries. A retired cell gives false.
bool Lightning::GuestRodTakes() const {
    Grid* grid = grid_.Get();
    if (!Role::IsClient() || !grid) return false;
    PlantBase* main = grid->CurrPlantBase();
    return IsRod(main) || (main && IsRod(main->CarryPlant.Get()));
}

eng::Routine Lightning::Strike(eng::Ref<PlantBase> plant) {
    co_await eng::Wait(0.3f);
    if (eng::GameObject* all = AllLight.Get()) all->SetActive(true);
    co_await eng::Wait(0.3f);

    bool rodGiven = static_cast<bool>(plant);
    // On a client a rod found in the cell is enough to skip Damage, even when no plant was passed.
    if (GuestRodTakes() || rodGiven) {
        if (PlantBase* rod = plant.Get()) {
            if (auto* c = dynamic_cast<Clematis*>(rod))
                c->StruckThis();
            else if (auto* u = dynamic_cast<Umbrellaleaf*>(rod))
                u->StruckThis();
        }
    } else {
        Damage();
    }

    co_await eng::Wait(0.1f);
    grid_ = nullptr;
    gameObject()->SetActive(false);
}

// Does nothing once the cell is retired. Without a zombie manager the plants are still hurt, but
// the zombies and the sound are left out.
void Lightning::Damage() {
    MapManager* maps = MapManager::Instance();
    Grid* grid = grid_.Get();
    if (!maps || !grid) return;
    const eng::Vec2 at = grid->Position;
    for (Grid* g : maps->GetAroundGrid(grid, 1))
        if (PlantBase* p = g ? g->CurrPlantBase() : nullptr)
            p->Hurt(kPlantDamage, {0.0f, 0.0f}, nullptr, false);

    ZombieManager* zm = ZombieManager::Instance();
    if (!zm) return;
    // Set by either pass, so one sizzle plays however many zombies were hit; hurt plants alone
    // give none.
    bool hit = false;
    for (bool hyp : {true, false}) {
        std::vector<eng::Ref<ZombieBase>> targets;
        for (ZombieBase* z : zm->GetZombies(at, kZombieReach, hyp, false)) targets.emplace_back(z);
        for (auto& ref : targets)  // a blow may take a zombie off the lists
            if (ZombieBase* z = ref.Get()) {
                z->BoomHurt(kZombieDamage, false);
                hit = true;
            }
    }
    if (hit)
        if (AudioManager* am = AudioManager::Instance()) {
            const AudioConf& clips = AudioConf::Get();
            am->PlayEFAudio(world().random().Range(0, 2) == 0 ? clips.zizzle2 : clips.zizzle1, at.x, at.y);
        }
}
