#pragma once

// The template names of the game's object table, in their fixed order.
// clang-format off
#define LAWN_GAMECONF_TEMPLATES(X) \
    X(FrontYard) X(BackYard) X(Roof) X(FrontSwamp) X(BackSwamp) X(PvPYard) \
    X(Sun) X(SunFlower) X(PeaShooter) X(WallNut) X(Cherry) X(Repeater) \
    X(Tallnut) X(Lilypad) X(Spike) X(Torchwood) X(Jalapeno) X(Chomper) \
    X(SnowPea) X(PotatoMine) X(Squash) X(Tanglekelp) X(ThreePeater) X(PuffShroom) \
    X(SunShroom) X(FumeShroom) X(Gravebuster) X(HypnoShroom) X(ScaredyShroom) X(IceShroom) \
    X(DoomShroom) X(Blover) X(Cactus) X(SeaShroom) X(Pot) X(Plantern) \
    X(GatlingPea) X(TwinSunflower) X(SpikeRock) X(Marigold) X(SplitPea) X(Cabbagepult) \
    X(Cornpult) X(Melonpult) X(Wintermelonpult) X(GloomShroom) X(Magnetshroom) X(Starfruit) \
    X(GoldMagnet) X(Coffeebean) X(Umbrellaleaf) X(Garlic) X(Pumpkin) X(Cattail) \
    X(CobCannon) X(Mint) X(Heronsbill) X(SnowRepeater) X(Hepatica) X(Imitater) \
    X(Clematis) X(Glowstarfruit) X(MoonTombStone) X(Pea) X(FirePea1) X(FrozenPea1) \
    X(Thron) X(Star) X(GreenStar) X(BigGreenStar) X(JalapenoBoom) X(Tanglekelpgrab) \
    X(ShroomPuff) X(Cabbage) X(Melon) X(Wintermelon) X(Kernal) X(Butter) \
    X(CattailBullet) X(CannonCob) X(EnergyBall) X(Zombie) X(Polevaulter) X(Zombie_Football) \
    X(Zombie_BlackFootball) X(PaperZombie) X(SnorkleZombie) X(DolphinriderZombie) X(GlissorZombie) X(BobsledZombie) \
    X(JackboxZombie) X(VortelZombie) X(DancerZombie) X(LadderZombie) X(DiggerZombie) X(BalloonZombie) \
    X(CatapultZombie) X(Yeti) X(BungiZombie) X(PogoZombie) X(Gargantuar) X(ImpZombie) \
    X(BossZombie) X(SwampZombie) X(GhostZombie) X(Crocodile) X(SwampGargantuar) X(PvPTarget) \
    X(Basketball) X(EquipDropEF) X(ArmDropEF) X(HeadDropEF) X(Diamond) X(Goldcoin) \
    X(Silvercoin) X(Moneybag) X(AlmanacCardSlot) X(CardSlot) X(UICardSlot) X(CardSlotAnimation) \
    X(LVFlag) X(LawnMover) X(PoolCleaner) X(RoofCleaner) X(CharredZombie) X(EFObj) \
    X(Iceroad) X(Sled) X(BungeeTarget) X(GraveStone) X(Crater) X(WaterFlower) \
    X(Rain_splash) X(Rain_circle) X(Puddle) X(Ladder) X(PortalController) X(SquarePortal) \
    X(CirclePortal) X(RhombusPortal) X(Snow) X(ZombieOutGround) X(Dizzy) X(PeaParticle) \
    X(SnowpeaParticle) X(PuffParticle) X(StarParticle) X(MelonParticle) X(WintermelonParticle) X(ShroomFumeParticle) \
    X(NutParticle) X(CherryParticle) X(PotatoParticle) X(PopcornParticle) X(CircleFumeParticle) X(IceParticle) \
    X(SmallDirtParticle) X(SmallWaterParticle) X(ImitaterParticle) X(FrozenEvolutionParticle) X(SquashParticle) X(CarParticle) \
    X(CloudParticle) X(JackboxCloudParticle) X(ZombieHeadParticle) X(BootyParticle)
// clang-format on

constexpr int kGameConfTemplateCount = 166;
