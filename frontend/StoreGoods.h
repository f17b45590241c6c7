#pragma once
#include <string>

#include "core/GameTypes.h"
#include "core/SaveRecords.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "frontend/MenuButton.h"

// What the store sells.
enum class GoodsType : int {
    CardSlot = 0,
    PoolCleaner = 1,
    Rack = 2,
    RoofCleaner = 3,
    GatlingPea = 4,
    TwinSunflower = 5,
    GloomShroom = 6,
    Cattail = 7,
    SpikeRock = 8,
    GoldMagnet = 9,
    WinterMelon = 10,
    CobCannon = 11,
    Imitater = 12,
    FirstAidNut = 13,
    SnowRepeater = 14,
    Glowstarfruit = 15,
};

// One article of the store: its price tag and sold-out label follow the current profile, the
// pointer over it makes the shopkeeper describe it, and a press asks to buy it.
class StoreGoods : public MenuButton {
public:
    // Seed-slot prices by the number of slots bought so far; the sixth is the last on offer.
    static constexpr int kCardSlotPrices[] = {2500, 5000, 20000, 60000, 100000, 160000};
    static constexpr int kMaxCardSlots = 6;
    static constexpr int kRacksPerPurchase = 3;

    GoodsType Type = GoodsType::CardSlot;
    // Shows StoreScence.SoldOut when sold out, nothing otherwise (child "Store_SoldOutLabel").
    eng::Ref<eng::SpriteRenderer> SoldOutLabel;
    // "$" and the price (child "Price" of the child "Store_PriceTag").
    eng::Ref<eng::TextMesh> PriceText;
    std::string TobbInfo;
    int Price = 0;

    // The current profile, or null while none is loaded.
    static UserSave* PlayerSave();

    // --- the goods table, for any profile ---
    static int PriceOf(GoodsType type, const UserSave& save);
    static bool IsSoldOut(GoodsType type, const UserSave& save);
    static const char* InfoOf(GoodsType type);
    // The plant an upgrade article unlocks; Nope for the items.
    static PlantType PlantOf(GoodsType type);
    // Hands the article to the profile: store items appended, plants unlocked (and saved).
    static void GiveTo(GoodsType type, UserSave& save);

    // Price, description, sold-out label and tag from the table and the current profile.
    void InitGoods();
    bool SoldOut() const;
    // Yes of the purchase question: pays and hands over once, and only while the purse still
    // holds the price it was offered at and the article is still on offer.
    void Buy(int offeredPrice);

protected:
    void Start() override;
    void Highlight() override;
    void Unhighlight() override;
    void Press() override;
    const AudioClipRef* HoverClip() const override { return nullptr; }

private:
    void FindParts();
};
