// Contact sheet of the swamp zombie's nine sub-kinds as the game builds them: each taken from the
// pool under its template, set up by its own code and worn down through its stages (straw hat,
// stool or pail and the plank door at full, second and third stage, then gone with the forearm
// lost below 180 hit points).
//   zombiesheet_swamp [out.png] [pixels-per-unit]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/SheetKitWear.h"
#include "zombies/SwampZombie.h"

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "zombies-swamp.png";
    int ppu = argc > 2 ? std::atoi(argv[2]) : 48;
    if (ppu <= 0) {
        std::fprintf(stderr, "usage: zombiesheet_swamp [out.png] [pixels-per-unit]\n");
        return 2;
    }
    using T = SwampZombieType;
    const std::vector<sheet::WearColumn<T>> kinds = {
        {"Normal", T::Normal, {{350, 0}, {310, 0}, {0, 0}, {170, 0}}},
        {"Stool", T::Stool, {{640, 0}, {500, 0}, {0, 0}, {170, 0}}},
        {"Bucket", T::Bucket, {{1370, 0}, {1100, 0}, {740, 0}, {170, 0}}},
        {"Door", T::Door, {{350, 600}, {350, 400}, {350, 200}, {170, 0}}},
        {"DoorAndStool", T::DoorAndStool, {{640, 1100}, {520, 760}, {400, 360}, {170, 0}}},
        {"DoorAndBucket", T::DoorAndBucket, {{1370, 1100}, {1000, 760}, {640, 360}, {170, 0}}},
        {"Flag", T::Flag, {{350, 0}, {310, 0}, {0, 0}, {170, 0}}},
        {"FlagStool", T::FlagStool, {{640, 0}, {520, 0}, {400, 0}, {170, 0}}},
        {"FlagBucket", T::FlagBucket, {{1370, 0}, {1000, 0}, {640, 0}, {170, 0}}},
    };
    return sheet::WriteWearSheet<SwampZombie>(out, ppu, &GameConf::SwampZombie, kinds, 4);
}
