#pragma once
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

// The store's and the almanac's areas of the start scene, each rooted at its camera position.
eng::Transform* BuildStoreArea(eng::World& world, eng::Transform* root);
eng::Transform* BuildAlmanacArea(eng::World& world, eng::Transform* root);
