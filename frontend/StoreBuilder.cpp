/*
 * Builds the store's part of the start scene in code and hands the finished pieces to StoreScence,
 * which runs them later. BuildStoreArea places the backdrop, the van with its pages of goods, the
 * shopkeeper and the controls; MakeGoods builds a single article with its price tag and sold-out
 * label. StoreScence is added before the goods because InitGoods asks it for the SoldOut picture.
 * The pages and the speech bubble are left at zero scale, which is how the store hides things,
 * until opening or talk scales them up.
 */
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "frontend/AreaKit.h"
#include "frontend/CrazyTobb.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/StoreAlmanacBuilder.h"
#include "frontend/StoreButton.h"
#include "frontend/StoreGoods.h"
#include "frontend/StoreScence.h"
#include "frontend/StoreVan.h"

using namespace AreaKit;
using eng::Vec2;

namespace {

// Drawing order from back to front. The shutter at 40 lies over the goods and their labels (30 to
// 33), so the hatch can cover a whole page; the bubble, the money panel and the buttons start at
// 50, above the van.
enum Order : int {
    kBody = 20,
    kTobb = 25,
    kGoods = 30,
    kTag = 31,
    kTagText = 32,
    kSoldOut = 33,
    kShutter = 40,
    kTop = 50
};

const eng::Color kDarkText{0.28f, 0.16f, 0.06f, 1.0f};
const eng::Color kLightText{1.0f, 0.95f, 0.8f, 1.0f};

// Pages of goods in the van, in order; a StoreLvl 1 profile sees only the first.
const std::vector<std::vector<GoodsType>> kPages = {
    {GoodsType::CardSlot, GoodsType::PoolCleaner, GoodsType::Rack, GoodsType::RoofCleaner,
     GoodsType::FirstAidNut, GoodsType::GatlingPea},
    {GoodsType::TwinSunflower, GoodsType::GloomShroom, GoodsType::Cattail, GoodsType::SpikeRock,
     GoodsType::GoldMagnet},
    {GoodsType::WinterMelon, GoodsType::CobCannon, GoodsType::Imitater, GoodsType::SnowRepeater,
     GoodsType::Glowstarfruit},
};

// Plants need no case of their own: the default builds the card's path from the plant's name. An
// article without a plant must have a case, since PlantOf gives Nope for it and the path would be
// built from that.
eng::Sprite GoodsPicture(GoodsType type) {
    switch (type) {
        case GoodsType::CardSlot:
            return Pic("art/store/GoodsCardSlot.svg", {1.7f, 1.7f});
        case GoodsType::PoolCleaner:
            return Pic("art/yard/PoolCleaner.svg", {1.8f, 1.3f});
        case GoodsType::Rack:
            return Pic("art/store/GoodsRake.svg", {1.7f, 1.7f});
        case GoodsType::RoofCleaner:
            return Pic("art/yard/RoofCleaner.svg", {1.8f, 1.3f});
        case GoodsType::FirstAidNut:
            return Pic("art/store/GoodsFirstAid.svg", {1.7f, 1.7f});
        default:
            return Pic(
                std::string("art/hud/chooser/cards/") + PlantTypeName(StoreGoods::PlantOf(type)) + ".svg",
                {1.25f, 1.7f});
    }
}

void MakeGoods(eng::World& world, eng::Transform* page, GoodsType type, Vec2 at) {
    // The object name carries the enum's number, so RoofCleaner becomes Goods3.
    auto* goods = Button<StoreGoods>(world, "Goods" + std::to_string(static_cast<int>(type)), page,
                                     page->position() + at, GoodsPicture(type), kGoods);
    goods->Type = type;
    eng::GameObject* tag =
        Place(world, "Store_PriceTag", goods->transform(), page->position() + at + Vec2{0, -1.05f});
    Picture(tag, Pic("art/store/PriceTag.svg", {1.5f, 0.6f}), kTag);
    eng::TextMesh* price = Words(world, tag, "$0", {0.1f, 0.0f}, {1.2f, 0.5f}, 30, kDarkText, kTagText);
    // StoreGoods::FindParts looks the text up by this name under Store_PriceTag.
    price->gameObject()->SetName("Price");
    eng::GameObject* label = Place(world, "Store_SoldOutLabel", goods->transform(), page->position() + at);
    goods->SoldOutLabel = Picture(label, {}, kSoldOut);
    goods->PriceText = price;
    // Runs last: it needs Type to find the table row, and it fills the label and price text
    // assigned above, replacing the $0.
    goods->InitGoods();
}

}  // namespace

eng::Transform* BuildStoreArea(eng::World& world, eng::Transform* root) {
    const Vec2 c = StartSceneAreas::kStore;
    eng::GameObject* area = Place(world, "StoreArea", root, c);
    eng::Transform* t = area->transform();
    Picture(Place(world, "Backdrop", t, c), Pic("art/store/StoreBackdrop.svg", {28.8f, 16.8f}), 0,
            eng::kLayerBackground);
    auto* store = area->AddComponent<StoreScence>();
    store->SoldOut = Pic("art/store/SoldOut.svg", {1.8f, 0.8f});

    // The van: body, pages of goods in its cargo, the shutter over them; it rolls in on opening.
    const Vec2 vanAt{c.x + 1.2f, c.y - 5.5f};
    eng::GameObject* van = Place(world, "StoreCar", t, vanAt);
    Picture(Place(world, "Body", van->transform(), vanAt),
            Pic("art/store/StoreCarBody.svg", {13.0f, 7.0f}, {0.5f, 0.0f}), kBody);
    const Vec2 cargo = vanAt + Vec2{2.1f, 3.9f};
    for (size_t p = 0; p < kPages.size(); ++p) {
        eng::GameObject* page = Place(world, "Page" + std::to_string(p), van->transform(), cargo);
        const auto& goods = kPages[p];
        for (size_t k = 0; k < goods.size(); ++k) {
            // Three columns 2.4 apart, in two rows. For k = 4 the column is 4 % 3 = 1, giving x =
            // -2.4 + 2.4 = 0 and y = -1.1, the middle of the lower row. A seventh article would
            // land exactly on the fourth, so a page holds six at most.
            Vec2 at{-2.4f + 2.4f * static_cast<float>(k % 3), k < 3 ? 1.05f : -1.1f};
            MakeGoods(world, page->transform(), goods[k], at);
        }
        page->transform()->SetLocalScale({0.0f, 0.0f});
        store->ItemPages.emplace_back(page->transform());
    }
    eng::GameObject* shutter = Place(world, "Shutter", van->transform(), vanAt + Vec2{2.1f, 6.1f});
    auto* clip = shutter->AddComponent<eng::ClipPlayer>();
    clip->SetClip("StoreCar");
    clip->SetSortingOrder(kShutter);
    auto* carAnimator = shutter->AddComponent<eng::Animator>();
    carAnimator->SetController("StoreCar");
    // A single animator serves two purposes: StoreScence starts CarStart and CarReOpen on it, and
    // StoreVan reads the same clip to move the whole van.
    store->CarAnimator = carAnimator;
    auto* drive = van->AddComponent<StoreVan>();
    drive->animator = carAnimator;
    // StoreVan adds the clip's drive offset to this point, so an offset of zero puts the van back
    // where it was placed.
    drive->rest = vanAt;

    // The shopkeeper beside the van, his bubble above.
    eng::GameObject* tobbObj = Place(world, "CrazyTobb", t, {c.x - 7.2f, c.y - 5.7f});
    tobbObj->transform()->SetLocalScale({0.78f, 0.78f});
    auto* tobbClip = tobbObj->AddComponent<eng::ClipPlayer>();
    tobbClip->SetClip("CrazyTobb");
    tobbClip->SetSortingOrder(kTobb);
    auto* tobbAnimator = tobbObj->AddComponent<eng::Animator>();
    tobbAnimator->SetController("CrazyTobb");
    auto* tobb = tobbObj->AddComponent<CrazyTobb>();
    tobb->animator = tobbAnimator;

    eng::GameObject* bubble = Place(world, "TobbBubble", t, {c.x - 4.6f, c.y + 0.9f});
    Picture(bubble, Pic("art/store/TobbBubble.svg", {2.6f, 1.5f}), kTop);
    store->TobbText = Words(world, bubble, "", {0.0f, 0.1f}, {2.3f, 1.0f}, 24, kDarkText, kTop + 1);
    bubble->transform()->SetLocalScale({0.0f, 0.0f});
    store->TobbBubble = bubble->transform();

    // Money, the way back and the page buttons.
    eng::GameObject* money = Place(world, "MoneyPanel", t, {c.x + 8.0f, c.y + 5.0f});
    Picture(money, Pic("art/store/MoneyPanel.svg", {3.4f, 0.9f}), kTop);
    store->MoneyText = Words(world, money, "0", {0.45f, 0.0f}, {2.3f, 0.6f}, 44, kLightText, kTop + 1);
    Words(world, area, "商店", {0.0f, 5.0f}, {6.0f, 1.4f}, 96, kLightText, kTop);

    auto* back = Button<StoreButton>(world, "StoreBack", t, {c.x - 9.3f, c.y + 5.0f},
                                     Pic("art/store/StoreBack.svg", {1.6f, 1.1f}), kTop);
    back->BtnType = 1;
    auto* prev = Button<StoreButton>(world, "StorePrev", t, {c.x - 0.4f, c.y + 2.2f},
                                     Pic("art/store/StorePrev.svg", {1.3f, 0.9f}), kTop);
    prev->BtnType = 2;
    auto* next = Button<StoreButton>(world, "StoreNext", t, {c.x + 5.0f, c.y + 2.2f},
                                     Pic("art/store/StoreNext.svg", {1.3f, 0.9f}), kTop);
    next->BtnType = 3;
    // StoreScence switches these colliders off during a page turn and scales their transforms to
    // zero when the profile's StoreLvl is not 2.
    store->PrevBtn = prev->gameObject()->GetComponent<eng::BoxCollider2D>();
    store->NextBtn = next->gameObject()->GetComponent<eng::BoxCollider2D>();
    return t;
}
