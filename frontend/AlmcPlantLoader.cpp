/*
 * Shows one almanac entry as a model, a backdrop, a card frame and texts. LoadPlant destroys the
 * model on show, takes a new one from the plant or zombie manager, applies the common look and
 * then adjusts it from the entry table and for a few special kinds. When both kinds are set, the
 * plant wins. The display references and CurrZType record what is on show, so asking for the same
 * kind again returns early.
 */
#include "frontend/AlmcPlantLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "frontend/AlmanacEntries.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

void AlmcPlantLoader::Awake() { frame_ = gameObject()->GetComponent<eng::SpriteRenderer>(); }

void AlmcPlantLoader::SetFrame(const eng::Sprite& sprite) {
    if (eng::SpriteRenderer* sr = frame_.Get()) sr->SetSprite(sprite);
}

// The index is an entry's backdrop number, so the table's order must match the entries. Indices 4
// and 5 reuse the pictures of 2 and 3, placed 3.4 higher.
void AlmcPlantLoader::LoadBackground(int index) {
    struct Backdrop {
        const eng::Sprite* sprite;
        eng::Vec2 pos;
    };
    const Backdrop table[] = {
        {&NormalMap, {0.38f, 0.1f}},      {&NightMap, {0.38f, 0.1f}},    {&DayWaterMap, {0.29f, -0.1f}},
        {&NightWaterMap, {0.29f, -0.1f}}, {&DayWaterMap, {0.29f, 3.3f}}, {&NightWaterMap, {0.29f, 3.3f}},
        {&RoofMap, {-1.66f, -0.3f}},      {&SwampMap, {3.2f, 3.3f}},
    };
    // An index outside the table leaves the current backdrop in place.
    if (index < 0 || index >= static_cast<int>(std::size(table)) || !MapImg) return;
    MapImg->SetSprite(*table[index].sprite);
    MapImg->transform()->SetLocalPosition(table[index].pos);
}

void AlmcPlantLoader::ClearPlantAndZombie() {
    // Destroyed, not pooled: a model never goes back to the battle's pool.
    if (PlantBase* p = DisplayPlant.Get()) world().Destroy(p->gameObject());
    if (ZombieBase* z = DisplayZombie.Get()) world().Destroy(z->gameObject());
    // With the references cleared, the next LoadPlant builds a model even for the kind shown last.
    DisplayPlant = nullptr;
    DisplayZombie = nullptr;
}

void AlmcPlantLoader::LoadPlant(PlantType plantType, ZombieType zombieType, const std::string& sunNum,
                                float cd) {
    // An empty request keeps the current model and texts.
    if (plantType == PlantType::Nope && zombieType == ZombieType::Nope) return;
    if (PlantBase* p = DisplayPlant.Get()) {
        // A zombie request has plantType Nope, which differs from the shown plant's kind, so the
        // plant is destroyed below before the zombie is made.
        if (p->plantType() == plantType) return;
        world().Destroy(p->gameObject());
        DisplayPlant = nullptr;
    }
    if (ZombieBase* z = DisplayZombie.Get()) {
        // CurrZType keeps its old value after a plant is loaded, so it is compared only while a
        // zombie model exists.
        if (plantType == PlantType::Nope && zombieType == CurrZType) return;
        world().Destroy(z->gameObject());
        DisplayZombie = nullptr;
    }
    // The model becomes a sibling of the viewer, not its child.
    eng::Transform* parent = transform()->parent();
    if (plantType != PlantType::Nope) {
        PlantManager* pm = PlantManager::Instance();
        PlantBase* plant = pm ? pm->GetNewPlant(plantType) : nullptr;
        if (plant) {
            plant->transform()->SetParent(parent, true);
            plant->InitForAlmanac(kModelPos);
            DisplayPlant = plant;
        }
    } else {
        CurrZType = zombieType;
        ZombieManager* zm = ZombieManager::Instance();
        // Taken off the manager's lists, so it is no live zombie.
        ZombieBase* zombie = zm ? zm->GetNewZombie(zombieType, true) : nullptr;
        if (zombie) {
            zombie->transform()->SetParent(parent, true);
            zombie->InitForAlmanac(kModelPos);
            DisplayZombie = zombie;
        }
    }
    // Back to the default first, since an entry with backdrop 0 does not set one and would
    // otherwise keep the previous kind's.
    LoadBackground(0);
    SetFrame(plantType != PlantType::Nope ? PlantCard : ZombieCard);
    if (ValueText) ValueText->SetText(AlmanacEntries::CostLine(sunNum));
    if (CdText) CdText->SetText(AlmanacEntries::CdLine(cd));

    const AlmanacEntry* entry = plantType != PlantType::Nope ? AlmanacEntries::OfPlant(plantType)
                                                             : AlmanacEntries::OfZombie(zombieType);
    if (!entry) return;
    if (entry->backdrop != 0) LoadBackground(entry->backdrop);
    if (NameText) NameText->SetText(entry->name);
    // Exceptions to the common look come after it so that they override it: Imitater shows no cost
    // or cool-down, MoonTombStone gets the zombie frame, and CobCannon and BungiZombie are shifted
    // from where InitForAlmanac put them.
    if (plantType == PlantType::Imitater) {
        if (ValueText) ValueText->SetText("");
        if (CdText) CdText->SetText("");
    } else if (plantType == PlantType::MoonTombStone) {
        SetFrame(ZombieCard);
    } else if (plantType == PlantType::CobCannon) {
        if (PlantBase* p = DisplayPlant.Get())
            p->transform()->SetPosition(p->transform()->position() + eng::Vec2{-0.69f, 0.0f});
    } else if (zombieType == ZombieType::BungiZombie && plantType == PlantType::Nope) {
        if (ZombieBase* z = DisplayZombie.Get())
            z->transform()->SetPosition(z->transform()->position() + eng::Vec2{0.0f, 0.3f});
    }
    if (MainText) MainText->SetText(entry->description);
    eng::Log::Debug("almanac: entry " + entry->name);
}
