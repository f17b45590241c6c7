/*
 * Ties a star to the pattern it was made in, so that a probe's report raises the right flag on the
 * plant. Init copies the plant's mark, and Report hands it back through CheckZombieResult.
 */
#include "plants/GreenStar.h"

#include "core/GameConf.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "plants/Glowstarfruit.h"
#include "zombies/ZombieBase.h"

void GreenStar::Init(int attack, eng::Vec2 pos, int currLine, eng::Vec2 dirc, PlantBase* starfruit,
                     bool check, bool isHyp) {
    Star::Init(attack, pos, currLine, dirc, starfruit, check, isHyp);
    // Copied now because CreateStar flips TurnedChange as soon as the volley is made.
    if (auto* glow = dynamic_cast<Glowstarfruit*>(starfruit)) isTurned = glow->TurnedChange;
}

const TemplateRef& GreenStar::PoolKey() const { return GameConf::Get().GreenStar; }

void GreenStar::Report() {
    // The cast gives null when the plant is gone, and the report is then dropped.
    if (auto* glow = dynamic_cast<Glowstarfruit*>(Starfruit.Get())) glow->CheckZombieResult(isTurned);
}

void GreenStar::AfterZombieHurt(ZombieBase* zombie) {
    eng::Random& rng = world().random();
    // The upper bound is excluded: 0 to 6 come up, so 6 is one chance in seven.
    if (rng.Range(0, 7) != 6) return;
    zombie->Dizzy(rng.Range(1, 3), false);
}

void GreenStar::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<GreenStar>("GreenStar")
        .Field("light2", &GreenStar::light2)
        .Field("sprite", &GreenStar::sprite);
}
