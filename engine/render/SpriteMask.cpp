/*
 * Registers the mask with the world's RenderSystem by raw pointer while enabled; OnDisable must
 * withdraw it.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace eng {

void SpriteMask::OnEnable() { world().Service<RenderSystem>().AddMask(this); }

void SpriteMask::OnDisable() { world().Service<RenderSystem>().RemoveMask(this); }

}  // namespace eng
