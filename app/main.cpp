#include "engine/scene/World.h"

int main() {
    eng::World world;
    world.Step(0.01f);
    return 0;
}
