/*
 * Switches the camera between up to three yards, by two buttons or the keys 2 and 3. MapIds holds
 * the yard numbers in an order that carries the state: entry 0 is the yard shown, entries 1 and 2
 * are the yards behind the two buttons. A switch swaps entry 0 with the button's entry, redraws
 * that button and tells the other players. LoadInit has to run once the yards exist, because until
 * it fills MapIds the buttons and keys do nothing.
 */
#include "hud/GoOtherMap.h"

#include <algorithm>
#include <utility>

#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/MapManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/UIManager.h"
#include "hud/UiKit.h"
#include "net/NetRecords.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"

const std::vector<eng::Ref<MapBase>>& GoOtherMap::mapList() const {
    // Gives the function something lasting to return by reference when there is no MapManager.
    static const std::vector<eng::Ref<MapBase>> none;
    MapManager* maps = MapManager::Instance();
    return maps ? maps->mapList : none;
}

int GoOtherMap::YardCount() const { return static_cast<int>(mapList().size()); }

void GoOtherMap::ShowSprite(eng::Image* button, int yard) const {
    if (!button || yard < 0 || yard >= YardCount()) return;
    MapBase* map = mapList()[yard].Get();
    // A yard without its own button picture keeps the plain one.
    if (map && !map->GotoSprite.path.empty()) button->SetSprite(map->GotoSprite);
}

void GoOtherMap::LoadInit() {
    const int n = YardCount();
    MapIds.clear();
    for (int i = 0; i < n; ++i) MapIds.push_back(i);
    if (eng::Image* b1 = GotoMap1.Get()) {
        // With two yards only the first button appears; with one yard neither does.
        b1->gameObject()->SetActive(n > 1);
        if (n > 1) ShowSprite(b1, 1);
    }
    if (eng::Image* b2 = GotoMap2.Get()) {
        b2->gameObject()->SetActive(n > 2);
        if (n > 2) ShowSprite(b2, 2);
    }
}

// Sorting brings back 0, 1, 2 and the pictures follow. The camera does not move, so entry 0 may
// differ from the yard on screen until SwitchTo runs.
void GoOtherMap::ResetAll() {
    std::sort(MapIds.begin(), MapIds.end());
    const int n = YardCount();
    if (n > 1) ShowSprite(GotoMap1.Get(), 1);
    if (n > 2) ShowSprite(GotoMap2.Get(), 2);
}

bool GoOtherMap::SwitchTo(int slot) {
    if (static_cast<int>(MapIds.size()) <= slot) return false;
    CameraControl* camera = CameraControl::Instance();
    // The camera goes first: if it refuses, the order, the pictures and the other players are left
    // alone.
    if (!camera || !camera->GoOtherYard(MapIds[slot])) return false;
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeMapReset();
    // From 0, 1, 2 slot 1 gives 1, 0, 2: yard 1 is shown and the first button now leads back to
    // yard 0.
    std::swap(MapIds[0], MapIds[slot]);
    ShowSprite(slot == 1 ? GotoMap1.Get() : GotoMap2.Get(), MapIds[slot]);
    TellOthers();
    return true;
}

void GoOtherMap::GoOtherYard() {
    if (YardCount() < 2 || MapIds.size() < 2) return;
    // Keeps the order at most one swap away from sorted. With yard 2 shown it is 2, 1, 0; sorting
    // and then swapping slot 1 gives 1, 0, 2. Without the sort it would be 1, 2, 0, and the first
    // button would lead to yard 2 instead of back to yard 0.
    if (MapIds[0] == 2) ResetAll();
    SwitchTo(1);
}

void GoOtherMap::GoOtherYard2() {
    if (YardCount() < 3 || MapIds.size() < 3) return;
    // The mirror case: 1, 0, 2 is sorted and becomes 2, 1, 0.
    if (MapIds[0] == 1) ResetAll();
    SwitchTo(2);
}

void GoOtherMap::TellOthers() const {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->isOnline || MapIds.empty()) return;
    // MapIds dates from LoadInit, so its number is checked against the present yard count before
    // it is used as an index.
    MapBase* shown = MapIds[0] < YardCount() ? mapList()[MapIds[0]].Get() : nullptr;
    if (!shown) return;
    PlayerMap record;
    record.Pos = shown->transform()->position();
    // The local roster is updated directly, before the record goes out. The yard is identified by
    // its world position, not by its number.
    GameHooks::Call(&GameHooks::rosterMapSprite,
                    gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string(), record.Pos);
    if (gm->isClient()) {
        if (SocketClient* client = SocketClient::Instance()) client->ChangeMap(record);
    } else if (gm->isServer()) {
        if (gm->LocalPlayerSave) record.PlayerName = gm->LocalPlayerSave->playerName;
        if (SocketServer* server = SocketServer::Instance()) server->ChangeMap(record);
    }
}

void GoOtherMap::Start() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // UIManager keeps the handler, possibly longer than this object lives, so it holds a Ref and
    // checks it at each key press instead of capturing this.
    eng::Ref<GoOtherMap> self(this);
    ui->YardKey = [self](int key) {
        GoOtherMap* sw = self.Get();
        if (!sw) return;
        if (key == 2) sw->GoOtherYard();
        if (key == 3) sw->GoOtherYard2();
    };
}

GoOtherMap* GoOtherMap::Build(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* obj = world.CreateObject("GoOtherMap", parent ? parent->transform() : nullptr);
    obj->AddComponent<eng::RectTransform>()->Set({1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 60.0f},
                                                 {150.0f, 300.0f});
    auto* self = obj->AddComponent<GoOtherMap>();
    eng::Ref<GoOtherMap> ref(self);
    const eng::Vec2 size{130, 117};
    // Both buttons share this helper and differ in name, height and the method they call. At 64
    // and -64 their centres lie 128 apart, which leaves a gap of 11 between pictures 117 high.
    auto button = [&](const char* name, float y, void (GoOtherMap::*go)()) {
        eng::Button* b = UiKit::MakeButton(world, obj, name, "art/hud/GoOtherMap.svg", "", {0.0f, y}, size,
                                           self, [ref, go] {
                                               if (GoOtherMap* m = ref.Get()) (m->*go)();
                                           });
        // Stays hidden until LoadInit knows how many yards there are.
        b->gameObject()->SetActive(false);
        return b->gameObject()->GetComponent<eng::Image>();
    };
    self->GotoMap1 = button("GotoMap1", 64.0f, &GoOtherMap::GoOtherYard);
    self->GotoMap2 = button("GotoMap2", -64.0f, &GoOtherMap::GoOtherYard2);
    return self;
}
