/*
 * Switches the almanac between its index and the category pages by scaling page objects to full
 * size or to zero. InitAlmanac builds the card slots and ends on the index. The plant and zombie
 * pages share one grid: OpenPage sets the title and shows the page, then OpenCardPage fills the
 * slots from a chooser and loads the first slot's entry. BackMenu hides the pages again and clears
 * the viewer's model.
 */
#include "frontend/AlmanacScence.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "frontend/AlmanacCardSlot.h"
#include "frontend/AlmcPlantLoader.h"
#include "hud/SeedChooser.h"
#include "hud/UIPlantCardNC.h"
#include "hud/ZombieChooser.h"

namespace {

void Show(eng::GameObject* obj, eng::Vec2 scale = {1.0f, 1.0f}) {
    if (obj) obj->transform()->SetLocalScale(scale);
}

void Hide(eng::GameObject* obj) { Show(obj, {0.0f, 0.0f}); }

}  // namespace

// The fallback is static because a reference is returned; it must outlive the call.
const std::string& AlmanacScence::Title() const {
    static const std::string none;
    return TitleBarText1 ? TitleBarText1->text() : none;
}

void AlmanacScence::InitAlmanac() {
    // Slots are made only while the list is empty, so a later call just returns to the index.
    if (cardSlots.empty() && CardPage && MakeSlot) {
        Show(CardPage.Get());
        for (int i = 0; i < kRows; ++i)
            for (int j = 0; j < kColumns; ++j) {
                AlmanacCardSlot* slot = MakeSlot(CardPage->transform());
                if (!slot) continue;
                // Slots run row by row with y going down. With none skipped, index 10 is row 1,
                // column 2, at (2.4, -1.6).
                slot->transform()->SetLocalPosition({kSlotStepX * j, -kSlotStepY * i});
                cardSlots.emplace_back(slot);
            }
    }
    BackMenu();
}

void AlmanacScence::OpenPage(const char* title, eng::Color color, const eng::Sprite& bar,
                             eng::GameObject* group) {
    if (TitleBarREderer) TitleBarREderer->SetSprite(bar);
    if (TitleBarText1) {
        TitleBarText1->SetColor(color);
        TitleBarText1->SetText(title);
    }
    if (TitleBarText2) TitleBarText2->SetText(title);
    // Only the index is hidden here. Other category pages stay as they are, so a page is meant to
    // be opened from the index, after BackMenu has hidden them.
    Hide(MenuPage.Get());
    Show(group);
    Show(BackMenuBtn.Get(), {1.0f, 1.5f});
    eng::Log::Debug(std::string("almanac: page ") + title);
}

void AlmanacScence::FillGrid(const std::vector<UIPlantCardNC*>& cards) {
    // The loop runs over slots, not cards: with 48 slots and 10 cards, slots 10 to 47 are reset,
    // and cards beyond the last slot are not shown.
    for (size_t k = 0; k < cardSlots.size(); ++k) {
        AlmanacCardSlot* slot = cardSlots[k].Get();
        if (!slot) continue;
        if (k < cards.size() && cards[k])
            slot->UpdateInfo(*cards[k]);
        else
            slot->ResetInfo();
    }
}

void AlmanacScence::OpenCardPage(bool zombies) {
    // NextPage counts on from here, so each opening starts at the first page. Without a chooser
    // the list stays empty and the grid is blanked.
    PageNum = 0;
    std::vector<UIPlantCardNC*> cards;
    if (zombies) {
        if (ZombieChooser* c = ZombieChooser::Instance()) cards = c->GetCardInfos(0);
    } else if (SeedChooser* c = SeedChooser::Instance()) {
        cards = c->GetCardInfos(0);
    }
    FillGrid(cards);
    Show(CardPage.Get());
    // If the first slot is empty, LoadPlant returns at once and the viewer stays unchanged.
    if (!cardSlots.empty())
        if (AlmanacCardSlot* first = cardSlots[0].Get()) first->LoadThis();
}

void AlmanacScence::OpenPlantPage() {
    OpenPage(kPlantTitle, kGold, Bar3, PlantPage.Get());
    OpenCardPage(false);
}

void AlmanacScence::OpenZombiePage() {
    OpenPage(kZombieTitle, kGreen, Bar4, ZombiePage.Get());
    OpenCardPage(true);
}

void AlmanacScence::OpenMapPage() { OpenPage(kMapTitle, kGold, Bar3, MapPage.Get()); }
void AlmanacScence::OpenCmdPage() { OpenPage(kCmdTitle, kGold, Bar3, CmdPage.Get()); }
void AlmanacScence::OpenWeatherPage() { OpenPage(kWeatherTitle, kGold, Bar3, WeatherPage.Get()); }
void AlmanacScence::OpenOtherPage() { OpenPage(kOtherTitle, kGold, Bar3, OtherPage.Get()); }

void AlmanacScence::BackMenu() {
    if (TitleBarREderer) TitleBarREderer->SetSprite(Bar2);
    if (TitleBarText1) {
        TitleBarText1->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        TitleBarText1->SetText(kIndexTitle);
    }
    if (TitleBarText2) TitleBarText2->SetText(kIndexTitle);
    Show(MenuPage.Get());
    for (auto* g :
         {&BackMenuBtn, &PlantPage, &ZombiePage, &MapPage, &WeatherPage, &CmdPage, &OtherPage, &CardPage})
        Hide(g->Get());
    if (AlmcPlantLoader* loader = AlmcPlantLoader::Instance()) loader->ClearPlantAndZombie();
    eng::Log::Debug(std::string("almanac: page ") + kIndexTitle);
}

void AlmanacScence::NextPage() {
    SeedChooser* chooser = SeedChooser::Instance();
    if (!chooser) return;
    ++PageNum;
    // Wraps past the last page: with 3 pages, PageNum goes from 2 to 3, which is above 2, and
    // becomes 0. A page count of 0 also gives 0.
    if (PageNum > chooser->PageCount() - 1) PageNum = 0;
    FillGrid(chooser->GetCardInfos(PageNum));
}
