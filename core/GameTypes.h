#pragma once
#include <string>

// Enumerations shared by the whole game. Values are stored in save files and LAN records as
// integers, so they never change.

// clang-format off
#define LAWN_PLANT_TYPES(X)                                                                           \
    X(Nope, 0) X(SunFlower, 1) X(PeaShooter, 2) X(WallNut, 3) X(Cherry, 4) X(Tallnut, 5) X(Lilypad, 6)  \
    X(Spike, 7) X(Repeater, 8) X(Torchwood, 9) X(Jalapeno, 10) X(SnowPea, 11) X(PotatoMine, 12)        \
    X(Squash, 13) X(Chomper, 14) X(Tanglekelp, 15) X(ThreePeater, 16) X(PuffShroom, 17)                \
    X(SunShroom, 18) X(FumeShroom, 19) X(Gravebuster, 20) X(HypnoShroom, 21) X(ScaredyShroom, 22)      \
    X(IceShroom, 23) X(DoomShroom, 24) X(Blover, 25) X(SeaShroom, 26) X(Pot, 27) X(Plantern, 28)        \
    X(GatlingPea, 29) X(TwinSunflower, 30) X(SpikeRock, 31) X(Marigold, 32) X(SplitPea, 33)            \
    X(Cabbagepult, 34) X(Cornpult, 35) X(Melonpult, 36) X(Wintermelonpult, 37) X(GloomShroom, 38)      \
    X(Magnetshroom, 39) X(GoldMagnet, 40) X(Coffeebean, 41) X(Pumpkin, 42) X(Cactus, 43)               \
    X(Starfruit, 44) X(Umbrellaleaf, 45) X(Garlic, 46) X(Cattail, 47) X(CobCannon, 48) X(Mint, 49)     \
    X(Heronsbill, 50) X(SnowRepeater, 51) X(Hepatica, 52) X(Imitater, 53) X(MoonTombStone, 54)         \
    X(Clematis, 55) X(Glowstarfruit, 56)

#define LAWN_ZOMBIE_TYPES(X)                                                                          \
    X(Nope, 0) X(NormalZombie, 1) X(ConeZombie, 2) X(BucketZombie, 3) X(DoorZombie, 4)                 \
    X(DoorAndCone, 5) X(DoorAndBucket, 6) X(Polevaulter, 7) X(PaperZombie, 8) X(FootballZombie, 9)     \
    X(BlackFootball, 10) X(Glissombie, 11) X(JackboxZombie, 12) X(BalloonZombie, 13)                   \
    X(DiggerZombie, 14) X(PogoZombie, 15) X(BungiZombie, 16) X(CatapultZombie, 17) X(Gargantuar, 18)   \
    X(GargantuarHelmet, 19) X(GargantuarRedeye, 20) X(GargantuarHelmetRedeye, 21)                      \
    X(GargantuarInjured, 22) X(ImpZpmbie, 23) X(LadderZombie, 24) X(Yeti, 25) X(SwampNormal, 26)       \
    X(StoolZombie, 27) X(SwampBucket, 28) X(SwampDoor, 29) X(SwampDoorAndStool, 30)                    \
    X(SwampDoorAndBucket, 31) X(Ghost, 32) X(PvPTarget, 33) X(FlagZombie, 34) X(FlagConeZombie, 35)    \
    X(FlagBucketZombie, 36) X(FlagSwampZombie, 37) X(FlagStoolZombie, 38)                              \
    X(FlagBucketSwampZombie, 39) X(Crocodile, 40) X(SwampGargantuar, 41) X(SwampGargantuarNoCro, 42)   \
    X(SwampGargantuarBlueEye, 43) X(SwampGargantuarBlueEyeNoCro, 44) X(VortelZombie, 45)               \
    X(DancerZombie, 46) X(DiscoZombie, 47) X(BackupZombie, 48)
// clang-format on

#define LAWN_ENUM_VALUE(name, value) name = value,

enum class PlantType : int { LAWN_PLANT_TYPES(LAWN_ENUM_VALUE) };
enum class ZombieType : int { LAWN_ZOMBIE_TYPES(LAWN_ENUM_VALUE) };

// Team side of a board cell.
enum class GridType : int { Normal = 0, RedTeam = 1, BlueTeam = 2, AllTeam = 3 };
enum class LVType : int { Normal = 0, PvP = 1 };
enum class LVState : int { Start = 0, Fighting = 1, End = 2 };
enum class SeedBankType : int { SunBank = 0, MoonBank = 1, SunAndMoonBank = 2 };
enum class CardState : int { CanPlace = 0, NotCD = 1, NotSun = 2, NotAll = 3 };
enum class PvPMode : int { PlantVsPlant = 0, PlantVsZomibe = 1, ZombieVsZombie = 2, PlZomVsPlZom = 3 };
// Store items a profile owns.
enum class SpItem : int { StoreCardSlot = 0, PoolCleaner = 1, Rack = 2, RoofCleaner = 3, FirstAidNut = 4 };
enum class ZombieState : int { Idel = 0, Walk = 1, Attack = 2, Dead = 3 };

// A placement's cost (NeedSun, NeedMoon) when it is not a price.
namespace NeedSunCode {
inline constexpr int CardCost = -1;  // the card table's cost of the kind
inline constexpr int Free = -2;      // no cost and no upgrade surcharge
}  // namespace NeedSunCode
// A plant placement's SPcode, as the plant-spawn record carries it.
namespace PlaceCode {
inline constexpr int Ordinary = 0;
inline constexpr int Imitated = 1;      // the plant an Imitater turned into: drawn black and white
inline constexpr int ImitaterCard = 2;  // from an Imitater card: an Imitater copying the plant stands there
inline constexpr int Quiet = 3;         // no place sound or dust
}  // namespace PlaceCode

constexpr int kPlantTypeCount = 56;
constexpr int kZombieTypeCount = 48;

// Enumeration names as the code spells them ("" for a value outside the enumeration).
const char* PlantTypeName(PlantType t);
const char* ZombieTypeName(ZombieType t);
// Inverse of PlantTypeName; Nope when unknown.
PlantType PlantTypeFromName(const std::string& name);
