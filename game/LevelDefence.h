#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameTypes.h"

struct Grid;
class MapBase;
class PlantBase;
class ZombieBase;

// The few choices a player weighs differently from level to level. Each level and difficulty
// has its own (BasicDefence::PlanFor); levelsim's --plan overrides them by name, "key=value,...".
struct DefencePlan {
    int producers = 5;               // producers wanted before anything that can wait
    int producerColumns = 2;         // back columns for producers; the shooters start after them
    bool mineFirst = false;          // a mine for a lane without a shooter comes before those producers
    float mineDue = 0.0f;            // and so it does when this many seconds more leave it no time to arm
    bool shooterFirst = false;       // and so does a lane's first shooter once it is pressed
    float shooterDue = 0.0f;         // or once it is due within this many seconds
    bool countProducers = true;      // a lane's wish waits only if the sun comes after those producers
    bool kelpFirst = false;          // on a pool, tangle kelp among the first cards
    bool bombsFirst = false;         // the instant kills before the wall-nut and the spike weed
    bool cherry = true;              // a cherry bomb among the cards
    bool fume = true;                // at night fume-shrooms take the pea shooter's place
    bool morning = false;            // coffee beans for a night battle that lasts into the morning
    bool peas = true;                // and pea shooters for the morning, beside the fume-shrooms
    bool lights = true;              // planterns in the fog
    bool dayLights = false;          // and among the first cards where a wide fog lies by day
    bool busters = true;             // gravebusters on the gravestones
    bool ice = true;                 // an ice-shroom that stills a yard when several lanes fall
    bool umbrellas = true;           // umbrella leaves where bungees or catapults come
    bool cactusBack = false;         // a cactus for a balloon in the back-most free cell behind it
    bool splits = true;              // where diggers come, split peas as the lanes' first shooters
    bool chomp = false;              // where footballs come, a chomper swallows a heavy zombie whole
    float chompAbove = 1000.0f;      // hit points of a zombie worth a chomper
    std::vector<PlantType> cards;    // the bank's cards in this order, when set ("cards=A+B+...")
    bool jumpTarget = true;          // a cheap plant in front of the shooters for a running pole vaulter
    bool jumpAhead = false;          // and in a lane with no shooter yet, in front of its first one
    bool tallnuts = true;            // where vaulters or pogos come, tall-nuts for the wall-nuts
    float margin = 20.0f;            // seconds kept in hand before a lane's next shooter is due
    float plenty = 250.0f;           // sun in hand for a repeater in place of a pea shooter
    float spareForNuts = 150.0f;     // sun in hand for wall-nuts in front of a full lane
    float spareForShooter = 400.0f;  // and for a sixth shooter
    float cherrySpare = 12.0f;       // seconds before the shooters under which a cherry bomb goes
    float cherryMin = 250.0f;        // hit points it must save in a lane whose cleaner stands
    float heavyMine = 1000.0f;       // hit points of a zombie worth a mine while its lane holds
    float enoughSun = 600.0f;        // sun in hand above which no more producers are planted
    float nightCards = 250.0f;       // seconds before nightfall under which the night's cards are taken
    float richer = 400.0f;           // sun in hand above which instant kills go earlier
    float dawn = 90.0f;              // minutes before the day under which mushrooms are not planted
    bool peasEarly = false;          // a night battle into the morning takes its pea shooters early
    bool risers = true;              // lanes armed before a big wave for what their water and graves raise
    bool peasAtDawn = false;         // pea shooters and repeaters only once mushrooms are not planted
    bool seaEarly = false;           // at night on a pool the sea-shroom among the first cards
    bool recall = true;              // a zombie seen walking into the fog is reckoned with under it
    // At night, sun in hand from which the day shooters' cards (pea shooter, repeater) serve beside
    // the fume-shroom's, whose cool-down alone cannot turn a large purse into fire (0: the usual way).
    float richShooters = 0.0f;
    // A shooter's wish whose card is not in the bank or cools down takes another shooter card that
    // is ready (a day plant at night only with richShooters set and the purse at it): the morning
    // after a night of fume-shrooms gets the cactus's.
    bool anyShooter = false;
    // The store's upgrades, where the profile has bought them: twin sunflowers onto the
    // sunflowers, gatling peas onto the repeaters.
    bool twins = true;
    bool gatlings = true;
    // A snow pea among a lane's shooters once it has this many (-1: none): its peas slow every
    // zombie they hit, so the lane's whole fire has them longer.
    int snowAfter = -1;
    // Cob cannons, bought in the store: this many stand on pairs of free cells of the lanes
    // (0: none), each fired once charged at the point where its shell, landing seconds later,
    // takes the most zombie hit points: at least cobWorth, or less where a lane gives way there.
    int cobs = 0;
    int cobRank = 4;      // the wish for one more among the others (see Tick)
    int cobFrom = 0;      // the back-most column it takes
    float cobSun = 1e9f;  // sun in hand from which one more comes before anything else
    float cobWorth = 1800.0f;

    // Sets one choice by name; false when the name or the value is not one of them.
    bool Set(const std::string& key, const std::string& value);
    // "key=value,key=value"; false (and the plan as far as it got) at the first bad item.
    bool Parse(const std::string& text);
};

// The scripted defender of headless level runs, played as a careful player would: it chooses
// the cards the profile has by the level (as many as the bank has slots), then places plants
// only through the seed bank's placement rules as the sun and each card's cool-down allow.
//
// Every tick it reads each lane (its zombies with their hit points and pace, the fire of the
// shooters behind them, what blocks them) and asks whether the lane holds: whether the fire
// kills each zombie, with those in front of it, before it reaches the back of the lane. Lanes
// that will not hold get, most urgent first, a first shooter, an instant kill (a potato mine
// where it has time to arm, a tangle kelp in the water, a cherry bomb when there is no time),
// a wall-nut in front of the shooters and more shooters. Between those come the sun producers
// of the back columns; with the sun left over every lane is armed ahead of its zombies.
class BasicDefence {
public:
    BasicDefence(int levelId, bool hard, const DefencePlan& plan);
    static DefencePlan PlanFor(int levelId, bool hard);
    // How far the adventure has come when the level is played: the number of the level, or past
    // its chapter for the hard difficulty (played after the chapter's easy levels). The rewards
    // and the seed slots the defence has follow from it.
    static int Progress(int levelId, bool hard);
    // The store's items the profile owns by then (the pool and roof cleaners once the store is
    // open).
    static std::vector<SpItem> StoreItems(int levelId, bool hard);

    // The plants the profile has unlocked by then (the store's upgrades among them), and its seed
    // slots: those the notes gave (the profile's own count) and with the store's.
    static std::vector<PlantType> Owned(int levelId, bool hard);
    static int NoteSlots(int levelId, bool hard);
    static int Slots(int levelId, bool hard);

    // The cards it takes for the level loaded (chosen once, at the first call or tick).
    const std::vector<PlantType>& Cards();
    // Looks at the board and places at most one plant.
    void Tick();

    int placed = 0;
    // Sees each plant it placed (the window player starts the bank card's cool-down).
    std::function<void(PlantType)> onPlaced;
    std::function<void(const std::string&)> trace;
    double t0 = 0.0;  // the battle's start, for the trace's times

private:
    struct Foe {
        float x = 0.0f;
        float hp = 0.0f;
        float pace = 0.0f;     // units a second, measured
        bool crusher = false;  // drives over plants instead of stopping to eat (the ice resurfacer)
        bool flying = false;   // floats over the plants on a balloon: only high shots reach it
        bool edible = true;    // a chomper swallows it whole (not a giant)
        bool vaulter = false;  // a pole vaulter still running: it vaults the first plant it meets
        bool pogo = false;     // on a pogo stick: it leaps every plant in its way
        // A giant: it smashes the plants in its way instead of eating them (read on the first
        // world's yards to 1-35 and on the swamp's).
        bool smasher = false;
        // A stool held over its head (on the swamp): what falls on it, a squash, does a twentieth.
        bool stool = false;
        // A ghost: solid only where a cell is lit, so only there a mine or a squash takes it.
        bool ghost = false;
        float y = 0.0f;  // where it stands across the lanes (a swamp lane's steps move it)
    };
    struct Lane {
        MapBase* yard = nullptr;
        int index = 0;
        std::vector<Grid*> cells;  // by column
        std::vector<Foe> foes;     // nearest to the house first
        float threat = 0.0f;       // hit points of the zombies in the lane
        float fire = 0.0f;         // shots a second of the awake shooters behind the first zombie
        float highFire = 0.0f;     // of those, the shots that reach a zombie on a balloon
        int cacti = 0;             // awake cacti anywhere in the lane
        bool umbrella = false;     // an umbrella leaf shelters the lane's back cells
        bool snowy = false;        // a snow pea stands among its shooters
        // A zombie behind the plants walking back towards them (a digger that surfaced at the
        // house end): its x (1e9: none) and hit points.
        float rearX = 1e9f;
        float rearHp = 0.0f;
        int shooters = 0;         // awake shooters anywhere in the lane
        int producers = 0;        // awake sun producers
        int lastShooter = -1;     // column of the front shooter
        bool nutAhead = false;    // a wall-nut in front of the front shooter
        bool mineAhead = false;   // a potato mine or tangle kelp waiting for the first zombie
        bool spikeAhead = false;  // a spike weed in front of the first zombie
        bool plantAhead = false;  // any plant between the front shooter and the first zombie
        float deficit = 0.0f;     // hit points the lane cannot kill in time (0: it holds)
        float spare = 1e9f;       // seconds until the first zombie reaches the back of the lane
        float slack = 1e9f;       // seconds left before one more pea shooter comes too late
        std::vector<Grid*> asleep;
        bool mower = false;        // its lane cleaner stands ready
        float restDeficit = 0.0f;  // the deficit once the first zombie is gone
        bool mineWillDo = false;   // the next potato mine, placed once its card is ready, kills the first
    };
    struct Wish {
        PlantType kind;
        Grid* cell;
        int rank;        // lower first
        float urgency;   // within a rank, higher first
        PlantType then;  // a lily pad's: the plant that goes on it (Nope otherwise)
    };

    void ChooseCards();
    bool Have(PlantType kind) const;
    bool CardReady(PlantType kind) const;  // as far as the defence's own placements tell
    void ReadLane(Lane& lane, double now);
    // The x from which a zombie on the ground has got past the lane's plants (its first such
    // zombie's; 1e9: none, or not on the first world's yards to 1-35): a shooter there no longer
    // holds the lane (a vaulter's leap, a pogo's took it past).
    float PassedAt(const Lane& lane) const;
    void Assess(Lane& lane) const;
    void LaneWishes(const Lane& lane, std::vector<Wish>& out) const;
    // The column where a potato mine placed `wait` seconds from now is armed before the lane's
    // first zombie comes to it (-1: none).
    int MineColumn(const Lane& lane, float wait) const;
    // The time the lane's plants between the zombie and xTarget hold it (a tall-nut stops the
    // leap of a vaulter or a pogo, the other plants are leapt; a giant smashes them).
    float HoldBefore(const Lane& lane, const Foe& foe, float xTarget) const;
    float ArrivalAt(const Lane& lane, const Foe& foe, float x) const;
    // The x of the plant a running vaulter vaults before it comes to x (-1e9: none in its way, or
    // a tall-nut, which stops the vault).
    float VaultAt(const Lane& lane, const Foe& foe, float x) const;
    bool Place(PlantType kind, Grid* cell, int cost, float sun);
    // The moon bank's play (1-45, whose cards are the zombie chooser's, paid in moon;
    // game/LevelDefenceChapter.cpp): moon tombstones in the back columns for income, and zombies
    // of the player's side sent against the zombies nearest the house, its jack-in-the-box set
    // off among them.
    void MoonTick(const std::vector<Lane>& lanes);
    bool SendZombie(ZombieType kind, Grid* cell, int cost);
    // In the snow: digs the deepest snow under a plant, which chills and at last hurts it.
    void DigSnow(const std::vector<Lane>& lanes);

    // The first world's last chapter (game/LevelDefenceChapter.cpp). Whether the level is one of
    // it, and a lane's wishes for the chapter's plants where its plan rows take their cards
    // (called at the end of LaneWishes, with its first zombie on the ground, the column it stands
    // in and the wish maker, which tells whether it took the wish).
    using WantFn = std::function<bool(int rank, float urgency, PlantType kind, Grid* cell)>;
    bool Chapter() const;
    void ChapterWishes(const Lane& lane, const Foe* first, int front, const WantFn& want) const;
    // Bombs over a yard whose lanes give way: a doom-shroom at night, a cherry bomb, where they
    // take the most zombies (called in Tick beside the ice-shroom's wish).
    void ChapterBombs(const std::vector<Lane>& lanes, std::vector<Wish>& wishes) const;
    // Before a big wave: the hit points of the zombies the lane's gravestones and water will raise
    // then (0: no big wave next, or none rise in the lane), and the column in front of the
    // shooters where a wall-nut holds them (the first the water raises them in, or just in
    // front of the nearest gravestone).
    float RisersDue(const Lane& lane, int& nutColumn) const;
    // The lane armed for them: a buster on its graves, shooters behind them, a wall-nut in front.
    void BigWaveWishes(const Lane& lane, int front, const WantFn& want) const;
    // Cob cannons (game/LevelDefenceCob.cpp): the wish for one more on the back-most pair of free
    // cells of a lane, and the shots of those charged.
    void CobWishes(const std::vector<Lane>& lanes, std::vector<Wish>& wishes) const;
    void FireCobs(const std::vector<Lane>& lanes);
    // The chapter's plan rows (nullptr: the usual plan).
    static const char* ChapterPlan(int levelId, bool hard);

    // The swamp world (game/LevelDefenceSwamp.cpp): a lane's wishes for the swamp's instant kills
    // (the squash where a lane gives way, bombs stacked on a giant, the kill that wins the totem's
    // cycle in time), called after the chapter's.
    void SwampWishes(const Lane& lane, const Foe* first, int front, const WantFn& want) const;
    // A cherry bomb that makes, at once, the kills the totem's cycle still needs before its time
    // runs out, where the cycle's sun is worth more than the bomb (called beside the chapter's
    // bombs).
    void TotemBomb(const std::vector<Lane>& lanes, std::vector<Wish>& wishes) const;

    DefencePlan plan_;
    int level_ = 1;
    int slots_ = 6;
    bool night_ = false;
    bool shroomsWake_ = false;  // night, and the morning not near: a mushroom planted now is awake
    bool nightStart_ = false;   // the battle starts at night with the morning not near
    bool roof_ = false;         // a yard of roof tiles: plants go in flower pots
    bool fog_ = false;          // fog lies on a yard: zombies under it are not seen
    bool balloons_ = false;     // the level's pools hold balloon zombies
    bool diggers_ = false;      // and diggers
    bool snatchers_ = false;    // and bungees or catapults, which an umbrella leaf holds off
    bool allRoof_ = false;      // every yard is a roof: nothing shoots straight over its ridge
    bool swamp_ = false;        // a yard of the battle is a swamp
    // Leapers and giants read by kind (a vaulter, a pogo, a giant) and leapers met with tall-nuts
    // and baits: the first world to 1-35. The last chapter and the swamp, whose plays are tuned
    // by their own rows, still take any zombie faster than a walk for a vaulter.
    bool leapAware_ = true;
    bool chosen_ = false;
    float sun_ = 0.0f;
    int producers_ = 0;           // awake producers on every yard
    bool lastLineFalls_ = false;  // a lane without its cleaner will not hold
    float income_ = 1.0f;         // sun a second, from the sky and the producers
    // The purse as last seen and what was spent since, to measure the income.
    float lastSun_ = -1.0f;
    float spent_ = 0.0f;
    std::vector<std::pair<double, float>> earned_;  // (time, sun earned) of the last half minute
    std::vector<PlantType> owned_;                  // kinds the profile has by the level
    std::vector<PlantType> cards_;                  // the kinds chosen for the bank
    std::map<PlantType, double> readyAt_;
    bool moonBank_ = false;                       // the cards are zombie cards paid in moon
    std::map<ZombieType, double> zombieReadyAt_;  // the zombie cards' cool-downs
    // Each zombie's last position and time, to measure its pace.
    struct Track {
        float x = 0.0f;
        double t = 0.0;
        float pace = 0.25f;
        float hp = 0.0f;  // as last seen, and where
        int lane = -1;
        const MapBase* yard = nullptr;
    };
    std::map<const ZombieBase*, Track> tracks_;
    // Cob shells on their way: where each lands and when, so that two cannons do not spend
    // themselves on one group.
    struct Shell {
        float x = 0.0f;
        float y = 0.0f;
        double lands = 0.0;
    };
    std::vector<Shell> shells_;
    double cobLook_ = 0.0;  // when the charged cannons last looked for a target
};
