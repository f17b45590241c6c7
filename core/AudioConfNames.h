#pragma once

// The sound and music clip names of the game's clip table, in their fixed order.
// clang-format off
#define LAWN_AUDIOCONF_CLIPS(X) \
    X(ButtonClick) X(Pause) X(ReadySetPlant) X(Noooon) X(Shovel) X(GetPlant) \
    X(SunClick) X(SunClickHigh) X(MoonClick) X(EvilLaugh) X(Plant1) X(Plant2) \
    X(PlantWater) X(splat1) X(splat2) X(splat3) X(FirePea) X(FrozenPea) \
    X(Frozen) X(BigChomp) X(gravestone_chomp) X(CherryBoom) X(Jalapenoboom) X(reverse_explosion) \
    X(PotatoMineboom) X(Squashemm1) X(Squashemm2) X(DirtRise) X(Throw) X(Throw2) \
    X(Doomm) X(Puff) X(Fume) X(Ignite) X(Ignite2) X(blover) \
    X(plantern) X(floop) X(plantgrow) X(mindControlled) X(melonimpact) X(melonimpact2) \
    X(kernalpult1) X(kernalpult2) X(butter) X(magnetshroom) X(wakeup) X(coblaunch) \
    X(shoop) X(zizzle1) X(zizzle2) X(EatPlant1) X(EatPlant2) X(EatPlant3) \
    X(EatPlantClear1) X(EatPlantClear2) X(ZombieYell) X(Zombiefail1) X(Zombiefail2) X(ZombieEnteringWater) \
    X(glissor) X(gargantuar_thump) X(gargantuardeath) X(lowgroan1) X(lowgroan2) X(imp1) \
    X(imp2) X(paper_rarrgh1) X(paper_rarrgh2) X(paper_rip) X(danceMusic) X(bungee_scream1) \
    X(bungee_scream2) X(bungee_scream3) X(grassstep) X(jack_surprise1) X(jack_surprise2) X(jackinthebox) \
    X(placeLadder) X(dolphin_appear) X(dolphin_jump) X(balloon_pop) X(ballooninflate) X(basketball) \
    X(explosion) X(digger) X(gulp) X(Polevault) X(pogo_jump) X(yuck1) \
    X(yuck2) X(Bonk) X(Awooga) X(DropHead) X(DropWater) X(ShieldHit1) \
    X(ShieldHit2) X(PlasticHit1) X(PlasticHit2) X(woodHit1) X(woodHit2) X(crocodileYell1) \
    X(crocodileYell2) X(crocodileBite) X(dizzy) X(Rain1) X(Rain2) X(Rain3) \
    X(SmallWind) X(BigWind) X(Thunder) X(Thunder1) X(Thunder2) X(Thunder3) \
    X(Thunder4) X(Chime) X(ClickDiamond) X(gravestone_rumble) X(ClickCoin) X(DropCoin) \
    X(GraveButton) X(Buzzer) X(Lawnmower) X(Poolcleaner) X(Tap) X(Tap2) \
    X(Bleep) X(woodSignRoll_in) X(HugeWave) X(FinalWave) X(GameWin) X(LightFill) \
    X(GameOver) X(Portal) X(Hatchback_open) X(Hatchback_close) X(shoveling_snow1) X(shoveling_snow2) \
    X(LawnDayTune) X(LawnNightTune) X(PoolDayTune) X(FogNightTune) X(RoofDayTune) X(SwampDay) \
    X(SwampNight) X(SeedPickTune) X(NightSeedPickTune) X(Nor) X(BattleTuneA) X(BattleTuneB) \
    X(FinaleTune) X(CalmTune) X(BattleTuneC) X(CrazyTobbLong1) X(CrazyTobbLong2) X(CrazyTobbLong3) \
    X(CrazyTobbShort1) X(CrazyTobbShort2) X(CrazyTobbShort3) \
    X(TombAbsorb)
// clang-format on

constexpr int kAudioConfClipCount = 160;
