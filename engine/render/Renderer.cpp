/*
 * Gives drawing components their common part: registration with the World's RenderSystem while
 * enabled, named material and texture values, and the shared fields of a draw item. Subclasses
 * start from BaseItem in CollectDraws and add what is their own.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

void Renderer::OnEnable() { world().Service<RenderSystem>().Add(this); }

void Renderer::OnDisable() { world().Service<RenderSystem>().Remove(this); }

void Renderer::SetFloat(const std::string& name, float value) { material_.SetFloat(name, value); }

float Renderer::GetFloat(const std::string& name) const { return material_.GetFloat(name); }

void Renderer::SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }

// Integers pass through the float setter and getter; the cast back drops any fraction toward zero.
int Renderer::GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }

void Renderer::SetMaterialColor(const std::string& name, Color c) { material_.SetColor(name, c); }

// Names other than "_Color" yield a default Color.
Color Renderer::GetMaterialColor(const std::string& name) const {
    return name == "_Color" ? material_.color : Color{};
}

void Renderer::SetTexture(const std::string& name, const Sprite& sprite) {
    if (sprite.empty())
        textures_.erase(name);
    else
        textures_[name] = sprite;
}

// Points into the map; clearing that name with an empty sprite invalidates it.
const Sprite* Renderer::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

DrawItem Renderer::BaseItem(int layer, int order) const {
    DrawItem item;
    item.color = color_;
    item.material = material_;
    item.sortingLayer = layer;
    item.sortingOrder = order;
    item.serial = gameObject()->serial();
    item.maskInteraction = maskInteraction_;
    item.matrix = transform()->localToWorld();
    item.source = this;
    return item;
}

}  // namespace eng
