#pragma once
#include <string>

#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class PlantBase;
class ZombieBase;

// The almanac's entry viewer: a live model of the kind on a backdrop of its home yard, its
// name, cost, cool-down and description. The model is only for show: it joins no list of the
// managers, so it is never a target, never counted in a wave and never part of an all-dead check.
class AlmcPlantLoader : public eng::Behaviour {
    ENG_SINGLETON(AlmcPlantLoader)
public:
    // Where the model stands: 5.5 left of and 2 above the almanac's view centre.
    static constexpr eng::Vec2 kModelPos{-30.5f, -48.0f};

    eng::Ref<eng::SpriteRenderer> MapImg;
    eng::Ref<eng::TextMesh> NameText;
    eng::Ref<eng::TextMesh> MainText;
    eng::Ref<eng::TextMesh> ValueText;
    eng::Ref<eng::TextMesh> CdText;
    eng::Ref<PlantBase> DisplayPlant;
    eng::Ref<ZombieBase> DisplayZombie;
    ZombieType CurrZType = ZombieType::Nope;
    eng::Sprite PlantCard, ZombieCard;
    eng::Sprite NormalMap, NightMap, DayWaterMap, NightWaterMap, RoofMap, SwampMap;

    void LoadPlant(PlantType plantType, ZombieType zombieType, const std::string& sunNum, float cd);
    void LoadBackground(int index);
    void ClearPlantAndZombie();

protected:
    void Awake() override;

private:
    void SetFrame(const eng::Sprite& sprite);
    eng::Ref<eng::SpriteRenderer> frame_;
};
