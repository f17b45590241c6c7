/*
 * Covers cells with a rain puddle that fades in, hurts the plants on it and fades out, and plays
 * the pooled ripples and splashes of raindrops. The puddle's life is a chain of routines:
 * CreateInit starts FadeIn, FadeIn starts HurtPlants when it is done, and StartDisappear stops
 * both before starting FadeOut. fade_ holds whichever fade is running, and GridList names the
 * cells whose isHavePuddle mark has to be cleared at the end.
 */
#include "board/Puddle.h"

#include "board/MapBase.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"

namespace {
// Alpha gained or lost per step and the seconds between steps: about 50 steps of 0.05 s in, about
// 20 steps of 0.1 s out.
constexpr float kFadeInStep = 0.02f;
constexpr float kFadeInPeriod = 0.05f;
constexpr float kFadeOutStep = 0.05f;
constexpr float kFadeOutPeriod = 0.1f;
constexpr int kPuddleItemType = 3;
}  // namespace

void Puddle::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Puddle>("Puddle")
        .Field("Puddle2", &Puddle::Puddle2)
        .Field("Puddle3", &Puddle::Puddle3);
    RainDropEffect::RegisterClass(world);
}

void Puddle::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<eng::SpriteRenderer>();
}

// The alpha is kept in color even without a renderer, so a later SetColor can carry on with it.
void Puddle::ApplyAlpha(float a) {
    color.a = a;
    if (eng::SpriteRenderer* r = spriteRenderer.Get()) r->SetColor(color);
}

// The alpha passed in is dropped: at a fade of 0.4, an opaque new tint still shows at 0.4.
void Puddle::SetColor(eng::Color c) {
    color = {c.r, c.g, c.b, color.a};
    ApplyAlpha(color.a);
}

void Puddle::CreateInit(std::vector<Grid*> covered, eng::Vec2 pos, int id) {
    OnlineId = id;
    transform()->SetPosition(pos);
    MapManager* maps = MapManager::Instance();
    MapBase* yard = maps ? maps->GetCurrMap(pos) : nullptr;
    eng::Color tint = yard ? yard->puddleColor : eng::Color{1, 1, 1, 1};
    color = {tint.r, tint.g, tint.b, 0.0f};
    ApplyAlpha(0.0f);

    GridList.clear();
    // Null cells are left out of GridList, so the picture below is chosen by the number of cells
    // really covered.
    for (Grid* g : covered) {
        if (!g) continue;
        g->isHavePuddle = true;
        GridList.emplace_back(g);
    }
    // One cell, or a size whose picture has no path, keeps the sprite already on the renderer.
    if (eng::SpriteRenderer* r = spriteRenderer.Get()) {
        if (GridList.size() == 3 && !Puddle3.path.empty())
            r->SetSprite(Puddle3);
        else if (GridList.size() == 2 && !Puddle2.path.empty())
            r->SetSprite(Puddle2);
    }
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeIn());
}

eng::Routine Puddle::FadeIn() {
    float a = 0.0f;
    while (a < 1.0f) {
        co_await eng::Wait(kFadeInPeriod);
        a += kFadeInStep;
        ApplyAlpha(std::min(a, 1.0f));
    }
    // Started only after the loop, so a puddle stopped during its fade-in has not hurt anything.
    HurtCoroutine = StartRoutine(HurtPlants());
}

bool Puddle::Soaks(const PlantBase* p) {
    if (!p) return false;
    if (p->CanCarryOtherPlant() || p->CanPlaceOnWater() || p->IsZombiePlant()) return false;
    PlantType t = p->plantType();
    return t != PlantType::CobCannon && t != PlantType::MoonTombStone;
}

eng::Routine Puddle::HurtPlants() {
    for (;;) {
        // The first blow falls one period after the fade-in ends. The cells are read anew each
        // round, so a plant set down later is hit from the next round on.
        co_await eng::Wait(kHurtPeriod);
        std::vector<eng::Ref<PlantBase>> soaked;  // a blow may end a plant and change its cell
        for (auto& ref : GridList)
            if (Grid* g = ref.Get())
                if (PlantBase* p = g->CurrPlantBase(); Soaks(p)) soaked.emplace_back(p);
        for (auto& ref : soaked)
            if (PlantBase* p = ref.Get()) p->Hurt(kHurt, {0.0f, 0.0f}, nullptr, false);
    }
}

void Puddle::StartDisappear() {
    // A second call would send another record and restart the fade-out.
    if (disappearing) return;
    disappearing = true;
    // Also sweeps out entries whose puddle no longer exists.
    if (MapManager* maps = MapManager::Instance())
        std::erase_if(maps->puddles, [this](const eng::Ref<Puddle>& r) { return !r || r.Get() == this; });
    if (Role::IsServer())
        if (SocketServer* server = SocketServer::Instance()) {
            SynItem item;
            item.OnlineId = OnlineId;
            item.Type = kPuddleItemType;
            server->SendSynBag(item);
        }
    StopRoutine(HurtCoroutine);
    // This may still be the fade-in, which would work against the fade-out and then start the
    // damage.
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeOut());
}

eng::Routine Puddle::FadeOut() {
    float a = 1.0f;
    ApplyAlpha(a);
    while (a > 0.0f) {
        co_await eng::Wait(kFadeOutPeriod);
        a -= kFadeOutStep;
        ApplyAlpha(std::max(a, 0.0f));
    }
    // Comes before the destruction, because the marks live on the cells and do not vanish with the
    // puddle.
    FreeCells();
    world().Destroy(gameObject());
}

void Puddle::FreeCells() {
    for (auto& ref : GridList)
        if (Grid* g = ref.Get()) g->isHavePuddle = false;
    GridList.clear();
}

// Unlike StartDisappear, this sends no record and leaves the board's list of puddles as it is.
void Puddle::Destroy() {
    StopAllRoutines();
    HurtCoroutine = {};
    fade_ = {};
    FreeCells();
    world().Destroy(gameObject());
}

// --- raindrop ripples and splashes ------------------------------------------------------------

void RainDropEffect::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<RainCircle>("RainCircle")
        .Field("Duration", &RainCircle::Duration)
        .Field("GrowTo", &RainCircle::GrowTo);
    world.templates()
        .RegisterBehaviour<RainSplash>("RainSplash")
        .Field("Duration", &RainSplash::Duration)
        .Field("GrowTo", &RainSplash::GrowTo);
}

void RainDropEffect::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<eng::SpriteRenderer>();
}

void RainDropEffect::Update() {
    age_ += eng::Time::deltaTime();
    // A duration of zero or less counts as finished at once. Otherwise growth and fade are linear:
    // halfway, with GrowTo 1.6, the scale is 1.3 and the alpha 0.5.
    float t = Duration > 0.0f ? std::min(age_ / Duration, 1.0f) : 1.0f;
    float s = 1.0f + (GrowTo - 1.0f) * t;
    transform()->SetLocalScale({s, s});
    if (eng::SpriteRenderer* r = spriteRenderer.Get()) {
        eng::Color c = r->color();
        r->SetColor({c.r, c.g, c.b, 1.0f - t});
    }
    if (t < 1.0f) return;
    // Played once: rewound and handed back to the pool under its template.
    Rewind();
    PoolManager::Instance().PushObj(Template(), gameObject());
}

// The template is the key under which PushObj files the object, so ripples and splashes return to
// separate pools.
const TemplateRef& RainCircle::Template() const { return GameConf::Get().Rain_circle; }
const TemplateRef& RainSplash::Template() const { return GameConf::Get().Rain_splash; }
