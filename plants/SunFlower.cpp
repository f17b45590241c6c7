/*
 * Chains a repeating timer, a glow and the making of a sun: CreateSun tests whether to produce,
 * Glow plays the effect, and its callback makes the pickup. A guest enters the chain at Glow
 * through OnlineSynPlant.
 */
#include "plants/SunFlower.h"

#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/SkyManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(SunFlower)

bool SunFlower::ShadeRoll(int shadowNum, eng::Random& rng) {
    if (shadowNum <= 2) return true;  // r > n - 3 holds for every r
    // The odds are 2 in n: for n = 5, r must be 3 or 4.
    return rng.Range(0, shadowNum) > shadowNum - 3;
}

void SunFlower::OnInitForPlace() {
    if (Role::IsClient()) return;
    InvokeRepeating("CreateSun", FirstCall(), createSunTime, [this] { CreateSun(); });
}

void SunFlower::CreateSun() {
    if (!NormalProduceCondition()) return;
    const SkyManager* sky = SkyManager::Instance();
    // With no sky manager the cell counts as 1, which passes the roll.
    const int n = sky ? sky->GetShadowNum(currGrid()) : 1;
    if (!ShadeRoll(n, world().random())) return;
    Glow([this] { InstantiateSun(); });
}

void SunFlower::InstantiateSun() {
    // Light is read when the glow ends, not when it starts; light 7 gives 35.
    if (const Grid* g = currGrid()) MakeSun(SunValue(g->LightNum));
}

void SunFlower::MakeSun(float value) {
    if (!currGrid()) return;
    if (SkyManager* sky = SkyManager::Instance())
        sky->CreatePlantSun(transform()->position(), value, true, PlacePlayer);
}

void SunFlower::Glow(std::function<void()> made) {
    SendKindRecord();
    BrightnessEffect2(lightTime, std::move(made));
}

void SunFlower::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    if (syn.SynCode[0] == 0) Glow([this] { InstantiateSun(); });
}

void SunFlower::FrameChangeEvent(eng::ClipPlayer& clip) { IdleBlink(clip); }
