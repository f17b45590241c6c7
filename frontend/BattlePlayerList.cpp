#include "frontend/BattlePlayerList.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/UiKit.h"
#include "net/NetRecords.h"

namespace {
constexpr eng::Vec2 kEntrySize{288.0f, 58.0f};
constexpr float kTop = -138.0f;  // below the clock
constexpr float kStep = 64.0f;
}  // namespace

const std::string& BattlePlayerList::PlayerShow::Name() const {
    static const std::string none;
    const eng::Text* t = nameText.Get();
    return t ? t->text() : none;
}

void BattlePlayerList::Use(PlayerShow& show, const std::string& name) {
    if (eng::Text* t = show.nameText.Get()) t->SetText(name);
    if (eng::GameObject* root = show.root.Get())
        root->transform()->SetLocalScale(name.empty() ? eng::Vec2{0.0f, 0.0f} : eng::Vec2{1.0f, 1.0f});
}

void BattlePlayerList::SetPrepare(PlayerShow& show, bool isPrepare) {
    const bool watching = IsSpectator && !show.Name().empty() && IsSpectator(show.Name());
    show.isPrepare = watching || isPrepare;
    if (eng::Image* mark = show.State.Get())
        mark->SetColor(watching ? kWatching : isPrepare ? kReady : kNotReady);
}

void BattlePlayerList::Layout() {
    // The host's entry first, then the guest entries in their layout order.
    float y = kTop;
    for (PlayerShow* show : [&] {
             std::vector<PlayerShow*> all{&HostShow};
             for (PlayerShow& g : guests) all.push_back(&g);
             return all;
         }()) {
        if (eng::GameObject* root = show->root.Get())
            if (auto* rt = root->GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition({-24.0f, y});
        y -= kStep;
    }
}

void BattlePlayerList::UpdatePlayerList(const PlayerInfo* host, const std::vector<PlayerInfo>* players) {
    Use(HostShow, host ? host->Name : std::string());
    if (host) SetPrepare(HostShow, true);  // the host starts the fight: always ready
    if (!players) {
        Layout();
        return;
    }
    auto listed = [&](const std::string& name) {
        return std::any_of(players->begin(), players->end(),
                           [&](const PlayerInfo& p) { return p.Name == name; });
    };
    // Entries of players who left are emptied and go to the end of the layout.
    std::stable_partition(guests.begin(), guests.end(),
                          [&](const PlayerShow& g) { return !g.Name().empty() && listed(g.Name()); });
    for (PlayerShow& g : guests)
        if (!g.Name().empty() && !listed(g.Name())) Use(g, "");
    for (const PlayerInfo& p : *players) {
        const bool shown = std::any_of(guests.begin(), guests.end(),
                                       [&](const PlayerShow& g) { return g.Name() == p.Name; });
        if (shown) continue;
        auto free =
            std::find_if(guests.begin(), guests.end(), [](const PlayerShow& g) { return g.Name().empty(); });
        if (free == guests.end()) break;  // no entry left: not shown
        Use(*free, p.Name);
        SetPrepare(*free, false);
    }
    Layout();
}

void BattlePlayerList::LoadAllSeedBank(const std::vector<std::string>&, const std::vector<int>&) {
    for (PlayerShow& g : guests) SetPrepare(g, false);
}

void BattlePlayerList::UpdateState(const std::string& player, bool isPrepare) {
    for (PlayerShow& g : guests)
        if (!g.Name().empty() && g.Name() == player) {
            SetPrepare(g, isPrepare);
            return;
        }
}

bool BattlePlayerList::CheckPrepare() const {
    for (const PlayerShow& g : guests)
        if (!g.Name().empty() && !g.isPrepare) return false;
    return true;
}

void BattlePlayerList::Update() {
    // Only an online battle shows the roster.
    GameManager* gm = GameManager::Instance();
    const float s = gm && gm->isOnline ? 1.0f : 0.0f;
    if (transform()->localScale().x != s) transform()->SetLocalScale({s, s});
}

BattlePlayerList* BuildBattlePlayerList(eng::World& world, eng::GameObject* battleUi) {
    eng::GameObject* root = world.CreateObject("BattlePlayerList", battleUi->transform());
    auto* rootRt = root->AddComponent<eng::RectTransform>();
    rootRt->Stretch();
    auto* list = root->AddComponent<BattlePlayerList>();
    auto make = [&](int i) {
        BattlePlayerList::PlayerShow show;
        eng::Image* plate =
            UiKit::MakeImage(world, root, i == 0 ? "HostShow" : "Player" + std::to_string(i + 1) + "Show",
                             "art/ui/RosterEntry.svg", {}, kEntrySize);
        plate->rectTransform()->Set({1.0f, 1.0f}, {1.0f, 1.0f},
                                    {-24.0f, kTop - kStep * static_cast<float>(i)}, kEntrySize);
        plate->SetRaycastTarget(false);
        show.root = plate->gameObject();
        show.State = UiKit::MakeImage(world, plate->gameObject(), "State", "art/ui/ReadyMark.svg",
                                      {-117.0f, 0.0f}, {30.0f, 30.0f});
        show.State->SetRaycastTarget(false);
        show.nameText =
            UiKit::MakeText(world, plate->gameObject(), "nameText", "", {26.0f, 1.0f}, {210.0f, 38.0f}, 26);
        show.nameText->SetRaycastTarget(false);
        plate->gameObject()->transform()->SetLocalScale({0.0f, 0.0f});
        return show;
    };
    list->HostShow = make(0);
    for (int i = 1; i < 4; ++i) list->guests.push_back(make(i));
    list->SetPrepare(list->HostShow, true);
    for (auto& g : list->guests) list->SetPrepare(g, false);
    root->transform()->SetLocalScale({0.0f, 0.0f});
    return list;
}
