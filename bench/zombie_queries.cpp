// The registry's lane queries as a battle asks them in one frame: 135 shooters each looking for
// the nearest zombie ahead in its lane among 150 zombies spread over three yards.
#include <benchmark/benchmark.h>

#include "zombies/RegistryFixture.h"

namespace {

void BM_ShootersFindTheirTargets(benchmark::State& state) {
    test::RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard(3);
    for (int i = 0; i < 150; ++i)
        f.Place(f.Cell(i % 9, (i / 9) % 5, i % 3), ZombieType::NormalZombie, 0.1f * (i % 7));
    std::vector<Grid*> shooters;
    for (int i = 0; i < 135; ++i) shooters.push_back(f.Cell(i % 3, (i / 3) % 5, (i / 15) % 3));
    for (auto _ : state) {
        int found = 0;
        for (Grid* g : shooters)
            if (f.zm->GetZombieByLineMinDistance(g->Point.y, g->Position, false, false, true)) ++found;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ShootersFindTheirTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
