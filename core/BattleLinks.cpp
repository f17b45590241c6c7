/*
 * Fetches the links from the current World's services, so a World must be current.
 */
#include "core/BattleLinks.h"

#include "engine/scene/World.h"

BattleLinks& BattleLinks::Get() { return eng::World::Current()->Service<BattleLinks>(); }
