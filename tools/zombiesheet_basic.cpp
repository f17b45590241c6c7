// Contact sheet of the basic zombie's nine sub-kinds as the game builds them: each taken from the
// pool under its template, set up by its own code and worn down through its stages (headgear and
// door at full, second and third stage, then gone with the forearm lost below 180 hit points).
//   zombiesheet_basic [out.png] [pixels-per-unit]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/SheetKitWear.h"
#include "zombies/Zombie.h"

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "zombies-basic.png";
    int ppu = argc > 2 ? std::atoi(argv[2]) : 48;
    if (ppu <= 0) {
        std::fprintf(stderr, "usage: zombiesheet_basic [out.png] [pixels-per-unit]\n");
        return 2;
    }
    using T = NormalZombieType;
    const std::vector<sheet::WearColumn<T>> kinds = {
        {"Normal", T::Normal, {{270, 0}, {0, 0}, {0, 0}, {170, 0}}},
        {"Cone", T::Cone, {{640, 0}, {520, 0}, {400, 0}, {170, 0}}},
        {"Bucket", T::Bucket, {{1370, 0}, {1000, 0}, {640, 0}, {170, 0}}},
        {"Door", T::Door, {{270, 1100}, {270, 760}, {270, 360}, {170, 0}}},
        {"DoorAndCone", T::DoorAndCone, {{640, 1100}, {520, 760}, {400, 360}, {170, 0}}},
        {"DoorAndBucket", T::DoorAndBucket, {{1370, 1100}, {1000, 760}, {640, 360}, {170, 0}}},
        {"Flag", T::Flag, {{270, 0}, {0, 0}, {0, 0}, {170, 0}}},
        {"FlagCone", T::FlagCone, {{640, 0}, {520, 0}, {400, 0}, {170, 0}}},
        {"FlagBucket", T::FlagBucket, {{1370, 0}, {1000, 0}, {640, 0}, {170, 0}}},
    };
    return sheet::WriteWearSheet<Zombie>(out, ppu, &GameConf::Zombie, kinds, 4);
}
