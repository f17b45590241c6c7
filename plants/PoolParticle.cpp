/*
 * Ties each particle object's life to its particle system. On every use Listen subscribes to the
 * system's stop event, which calls OnPsStopped; Release then puts an object back under the
 * template named by its PoolKey. The rest of the code pairs the classes with their pool keys and
 * registers them with their template fields.
 */
#include "plants/PoolParticle.h"

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/DropParticle.h"
#include "plants/PotatoParticle.h"

void PoolParticle::FindPs() {
    // A Ps set by the template is kept; otherwise the system is looked for on this object.
    if (!Ps) Ps = gameObject()->GetComponent<eng::ParticleSystem>();
}

void PoolParticle::Start() {
    // OnEnable may have come too early to find the system, so the first use subscribes again here.
    Listen();  // the template's fields are set by now
    OnFirstFrame();
}

void PoolParticle::OnEnable() { Listen(); }

void PoolParticle::Listen() {
    // Listeners end with each pool return, so every use subscribes again.
    FindPs();
    eng::ParticleSystem* ps = Ps.Get();
    if (!ps || !ReportsStop()) return;
    // On the first use both OnEnable and Start come through here. Dropping the earlier listener
    // keeps a single one, so one stop does not run OnPsStopped twice.
    if (listening_) ps->onStopped.Remove(stopListener_);
    stopListener_ = ps->onStopped.Add(this, [this] { OnPsStopped(); });
    listening_ = true;
}

void PoolParticle::Release() {
    const TemplateRef* key = PoolKey();
    // Without a key or a resolved template there is no pool to return to, so the object is
    // destroyed.
    if (key && key->Resolve())
        PoolManager::Instance().PushObj(*key, gameObject());
    else
        world().Destroy(gameObject());
}

void SplatParticle::ShowRandomSplat() {
    eng::SpriteRenderer* r = splat.Get();
    // With no renderer or no pictures to pick from, the current sprite stays.
    if (!r || splats.empty()) return;
    r->SetSprite(world().random().PickOne(splats));
}

// Each key must name the template its objects were taken from, or Release files them in another
// kind's pool. Class and key names differ in places: ShrromCircleParticle goes with
// CircleFumeParticle.
const TemplateRef* PeaParticle::PoolKey() const { return &GameConf::Get().PeaParticle; }
const TemplateRef* SnowpeaParticle::PoolKey() const { return &GameConf::Get().SnowpeaParticle; }
const TemplateRef* StarParticle::PoolKey() const { return &GameConf::Get().StarParticle; }
const TemplateRef* MelonParticle::PoolKey() const { return &GameConf::Get().MelonParticle; }
const TemplateRef* WintermelonParticle::PoolKey() const { return &GameConf::Get().WintermelonParticle; }
const TemplateRef* PuffPaticle::PoolKey() const { return &GameConf::Get().PuffParticle; }
const TemplateRef* FumeParticle::PoolKey() const { return &GameConf::Get().ShroomFumeParticle; }
const TemplateRef* NutParticle::PoolKey() const { return &GameConf::Get().NutParticle; }
const TemplateRef* PopcornParticle::PoolKey() const { return &GameConf::Get().PopcornParticle; }
const TemplateRef* ShrromCircleParticle::PoolKey() const { return &GameConf::Get().CircleFumeParticle; }

void ShrromCircleParticle::OnPsStopped() {
    // Here the particle system sits below the pooled object, so the parent is pushed; pushing the
    // child alone would leave its root behind on the scene. An object without a parent is pushed
    // itself.
    eng::Transform* parent = transform()->parent();
    eng::GameObject* root = parent ? parent->gameObject() : gameObject();
    PoolManager::Instance().PushObj(*PoolKey(), root);
}

namespace {
// For the classes that show a random splat picture: binds the renderer and the picture list that
// ShowRandomSplat uses, besides the particle system.
template <class T>
void BindSplat(eng::World& world, const char* name) {
    world.templates()
        .RegisterBehaviour<T>(name)
        .Field("Ps", &PoolParticle::Ps)
        .Field("splat", &SplatParticle::splat)
        .Field("splats", &SplatParticle::splats);
}
template <class T>
void BindPlain(eng::World& world, const char* name) {
    world.templates().RegisterBehaviour<T>(name).Field("Ps", &PoolParticle::Ps);
}
}  // namespace

void PoolParticle::RegisterClasses(eng::World& world) {
    BindSplat<PeaParticle>(world, "PeaParticle");
    BindSplat<SnowpeaParticle>(world, "SnowpeaParticle");
    BindSplat<StarParticle>(world, "StarParticle");
    BindPlain<MelonParticle>(world, "MelonParticle");
    BindPlain<WintermelonParticle>(world, "WintermelonParticle");
    BindPlain<PuffPaticle>(world, "PuffPaticle");
    BindPlain<FumeParticle>(world, "FumeParticle");
    BindPlain<NutParticle>(world, "NutParticle");
    BindPlain<ShrromCircleParticle>(world, "ShrromCircleParticle");
    BindPlain<PopcornParticle>(world, "PopcornParticle");
    // These classes register themselves; calling them here lets one call per World cover them too.
    PotatoParticle::RegisterClass(world);
    DropParticle::RegisterClasses(world);
}
