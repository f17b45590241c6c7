/*
 * Decides what an article costs, whether it is still on offer and what buying it changes. A
 * constant table gives price, item or plant, and description; the static functions combine it with
 * a profile, whose owned items and plants serve as the record of past purchases. Press only asks;
 * the yes runs Buy, which checks again, hands over, takes the money, redraws the tag through
 * InitGoods and saves. Pointer entry and exit are passed on to StoreScence for the shopkeeper's
 * bubble.
 */
#include "frontend/StoreGoods.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "frontend/StoreScence.h"
#include "hud/ConfirmPanel.h"
#include "hud/UIManager.h"

namespace {

// The item list may hold duplicates, and their number is the information: six StoreCardSlot
// entries mean six slots bought.
int Count(const UserSave& save, SpItem item) {
    return static_cast<int>(std::count(save.SpItems.begin(), save.SpItems.end(), item));
}

bool Unlocked(const UserSave& save, PlantType plant) {
    return std::find(save.UnlockedPlants.begin(), save.UnlockedPlants.end(), plant) !=
           save.UnlockedPlants.end();
}

// For a row with a plant the item is filler: IsSoldOut and GiveTo test plant first and return
// before reading item. Without that order, buying GatlingPea would count as a StoreCardSlot.
struct Row {
    GoodsType type;
    int price;  // the seed slot's comes from its own list
    SpItem item;
    PlantType plant;  // Nope for the items
    const char* info;
};

const Row kRows[] = {
    {GoodsType::CardSlot, 0, SpItem::StoreCardSlot, PlantType::Nope,
     "增加卡片槽数，让你\n每关可选更多的植物！"},
    {GoodsType::PoolCleaner, 1000, SpItem::PoolCleaner, PlantType::Nope,
     "这辆池塘清洁车,能用来\n提高池塘的防御等级！"},
    {GoodsType::Rack, 200, SpItem::Rack, PlantType::Nope,
     "这把干草叉能击倒最快碰\n到它的那只僵尸!一次性购买3把！"},
    {GoodsType::RoofCleaner, 3000, SpItem::RoofCleaner, PlantType::Nope,
     "这辆屋顶推车，能加强屋顶\n的防御等级！"},
    {GoodsType::GatlingPea, 5000, SpItem::StoreCardSlot, PlantType::GatlingPea,
     "让你的双发射手变成机枪\n射手！机枪射手一次能够\n射出6颗豌豆！"},
    {GoodsType::TwinSunflower, 5000, SpItem::StoreCardSlot, PlantType::TwinSunflower,
     "让你的向日葵变成双胞\n向日葵！双胞向日葵提供的\n阳光是向日葵的2倍！"},
    {GoodsType::GloomShroom, 7500, SpItem::StoreCardSlot, PlantType::GloomShroom,
     "让你的大喷菇变成忧郁菇！\n忧郁菇能在小范围内\n做迅速的攻击！"},
    {GoodsType::Cattail, 15000, SpItem::StoreCardSlot, PlantType::Cattail,
     "让你的莲叶变成猫尾草！\n猫尾草能够攻击任一路线上的\n僵尸，而且能打下气球僵尸！"},
    {GoodsType::SpikeRock, 7500, SpItem::StoreCardSlot, PlantType::SpikeRock,
     "让你的地刺变成钢地刺！\n钢地刺有着2倍的\n攻击力且非常耐用！"},
    {GoodsType::GoldMagnet, 7500, SpItem::StoreCardSlot, PlantType::GoldMagnet,
     "让你的磁力菇变成吸金磁！\n吸金磁可以全方位吸取\n更多金属防具并且\n可以收集金币和钻石！"},
    {GoodsType::WinterMelon, 15000, SpItem::StoreCardSlot, PlantType::Wintermelonpult,
     "让你的西瓜投手变成冰瓜投手！\n冰瓜投手有高攻击力的同时\n可以让被击中的僵尸慢下来！"},
    {GoodsType::CobCannon, 20000, SpItem::StoreCardSlot, PlantType::CobCannon,
     "让你的玉米投手变成玉米加农炮！\n点击一个玉米加农炮\n发动致命攻击！"},
    {GoodsType::Imitater, 30000, SpItem::StoreCardSlot, PlantType::Imitater,
     "变身茄子让你在游戏中\n同时拥有两个相同的植物！"},
    {GoodsType::FirstAidNut, 8000, SpItem::FirstAidNut, PlantType::Nope,
     "坚果愈合术可以让你受伤的\n坚果焕然一新，\n对其他防御植物一样有效！"},
    {GoodsType::SnowRepeater, 10000, SpItem::StoreCardSlot, PlantType::SnowRepeater,
     "让你的寒冰射手变成极冻射手！\n极冻射手拥有\n超强的僵尸控制能力！"},
    {GoodsType::Glowstarfruit, 15000, SpItem::StoreCardSlot, PlantType::Glowstarfruit,
     "让你的杨桃变成荧光杨桃！\n荧光杨桃拥有\n强大的控制与输出能力！"},
};

const Row& RowOf(GoodsType type) {
    for (const Row& r : kRows)
        if (r.type == type) return r;
    return kRows[0];
}

}  // namespace

UserSave* StoreGoods::PlayerSave() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave ? &*gm->LocalPlayerSave : nullptr;
}

// Card slots get dearer with the number owned: two bought gives index 2 and 20000. Six bought is
// clamped to index 5, so the price stays 160000 and the array is not overrun.
int StoreGoods::PriceOf(GoodsType type, const UserSave& save) {
    if (type != GoodsType::CardSlot) return RowOf(type).price;
    // Past the last purchase the tag keeps the last price.
    int bought = std::clamp(Count(save, SpItem::StoreCardSlot), 0, kMaxCardSlots - 1);
    return kCardSlotPrices[bought];
}

bool StoreGoods::IsSoldOut(GoodsType type, const UserSave& save) {
    const Row& r = RowOf(type);
    if (r.plant != PlantType::Nope) return Unlocked(save, r.plant);
    if (type == GoodsType::CardSlot) return Count(save, SpItem::StoreCardSlot) >= kMaxCardSlots;
    // The rakes stay sold out while one is left.
    return Count(save, r.item) > 0;
}

const char* StoreGoods::InfoOf(GoodsType type) { return RowOf(type).info; }

PlantType StoreGoods::PlantOf(GoodsType type) { return RowOf(type).plant; }

void StoreGoods::GiveTo(GoodsType type, UserSave& save) {
    const Row& r = RowOf(type);
    if (r.plant != PlantType::Nope) {
        GameManager* gm = GameManager::Instance();
        // Compared by address: only the loaded profile goes through GameManager. Any other save
        // gets the plant appended here, unless it has it already, and this branch does not store
        // that save.
        if (gm && gm->LocalPlayerSave && &*gm->LocalPlayerSave == &save)
            gm->AddNewPlant(r.plant);  // saves too
        else if (!Unlocked(save, r.plant))
            save.UnlockedPlants.push_back(r.plant);
        return;
    }
    int n = type == GoodsType::Rack ? kRacksPerPurchase : 1;
    for (int i = 0; i < n; ++i) save.SpItems.push_back(r.item);
}

void StoreGoods::Start() { FindParts(); }

// Fills only the references still empty, so parts the builder assigned are kept. InitGoods calls
// it too, as it can run before Start.
void StoreGoods::FindParts() {
    if (!REnderer) REnderer = gameObject()->GetComponent<eng::SpriteRenderer>();
    if (!SoldOutLabel)
        if (eng::GameObject* label = gameObject()->FindChild("Store_SoldOutLabel"))
            SoldOutLabel = label->GetComponent<eng::SpriteRenderer>();
    if (!PriceText)
        if (eng::GameObject* tag = gameObject()->FindChild("Store_PriceTag"))
            if (eng::GameObject* price = tag->FindChild("Price"))
                PriceText = price->GetComponent<eng::TextMesh>();
}

bool StoreGoods::SoldOut() const {
    UserSave* save = PlayerSave();
    return save && IsSoldOut(Type, *save);
}

void StoreGoods::InitGoods() {
    FindParts();
    TobbInfo = InfoOf(Type);
    UserSave* save = PlayerSave();
    // With no profile loaded the price comes from a default UserSave and the article shows as
    // available.
    Price = save ? PriceOf(Type, *save) : PriceOf(Type, UserSave{});
    bool soldOut = save && IsSoldOut(Type, *save);
    if (SoldOutLabel) {
        StoreScence* store = StoreScence::Instance();
        SoldOutLabel->SetSprite(soldOut && store ? store->SoldOut : eng::Sprite{});
    }
    if (PriceText) PriceText->SetText("$" + std::to_string(Price));
}

void StoreGoods::Highlight() {
    SetBrightness(kHoverBrightness);
    if (StoreScence* store = StoreScence::Instance()) store->TobbLoadInfo(TobbInfo);
}

void StoreGoods::Unhighlight() {
    SetBrightness(1.0f);
    if (StoreScence* store = StoreScence::Instance()) store->GoodsMouseExit();
}

void StoreGoods::Press() {
    // A sold-out article shows its label and takes no press, silently.
    if (SoldOut()) return;
    PlayTap();
    UIManager* ui = UIManager::Instance();
    ConfirmPanel* panel = ui ? ui->ConfirmPanel.Get() : nullptr;
    PlayerManager* pm = PlayerManager::Instance();
    if (!panel || !pm) return;
    if (pm->Money() < Price) {
        panel->InitEvent([] {}, "无法购买物品", "你的金钱不足以购买这件物品。", "", nullptr);
        return;
    }
    // The offer is copied because InitGoods can change Price while the question is open, and self
    // is a Ref so that a yes after the article is gone does nothing.
    const int offered = Price;
    eng::Ref<StoreGoods> self(this);
    panel->InitEvent(
        [self, offered] {
            if (StoreGoods* goods = self.Get()) goods->Buy(offered);
        },
        "确定购买物品", "你确定要花费$" + std::to_string(offered) + "购买这个物品吗？", "", nullptr);
}

// Guards against answering the same offer twice. After a first slot at 2500 the price is 5000, so
// the second call fails the price test; after the sixth the price is still 160000, and only
// IsSoldOut stops it. Fixed-price articles also rely on IsSoldOut.
void StoreGoods::Buy(int offeredPrice) {
    UserSave* save = PlayerSave();
    PlayerManager* pm = PlayerManager::Instance();
    // A second yes for the same offer finds the article bought (sold out or at its next price).
    if (!save || !pm || IsSoldOut(Type, *save) || PriceOf(Type, *save) != offeredPrice) return;
    if (pm->Money() < offeredPrice) return;
    GiveTo(Type, *save);
    pm->Money(pm->Money() - offeredPrice);
    // Has to follow GiveTo, since the next price and the label are worked out from what the
    // profile now owns.
    InitGoods();
    // Saving comes after both handover and payment; GiveTo saves nothing itself for plain items.
    if (GameManager* gm = GameManager::Instance()) gm->SaveUserInfo();
    eng::Log::Debug("store: bought " + std::to_string(static_cast<int>(Type)) + " for " +
                    std::to_string(offeredPrice) + ", money " + std::to_string(pm->Money()));
}
