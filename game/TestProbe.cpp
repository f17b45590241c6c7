/*
 * Watches the running game and writes debug lines for scripts that play it through its window:
 * what is on screen, where it can be clicked, and what the battle has come to. A set of small
 * checks runs after each frame's updates; each remembers what it last logged, so a line appears on
 * a change and not at every frame. Positions are in window pixels, and several checks wait until
 * the camera and the object rest, since a position taken in motion would be out of date when used.
 * The probe reads the game's state and does not alter it.
 */
#include "game/TestProbe.h"

#include <cstdio>
#include <cstdlib>

#include "board/Booty.h"
#include "board/MapBase.h"
#include "core/CameraControl.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frontend/LanDialogs.h"
#include "frontend/StartSceneAreas.h"
#include "game/PvPProbe.h"
#include "hud/AwardScence.h"
#include "hud/ConfirmPanel.h"
#include "hud/LogPanel.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"
#include "hud/SeedCChangePage.h"
#include "hud/SeedChooser.h"
#include "hud/SetPanel.h"
#include "hud/StartButton.h"
#include "hud/UIManager.h"
#include "hud/UIPlantCardAnimation.h"
#include "hud/UIPlantCardNC.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "plants/Sun.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
// Rounds to whole pixels by adding a half and cutting: 99.5 gives 100 and 99.4 gives 99.
std::string Px(eng::Vec2 screen) {
    char text[48];
    std::snprintf(text, sizeof text, "%d %d", static_cast<int>(screen.x + 0.5f),
                  static_cast<int>(screen.y + 0.5f));
    return text;
}
// A world point in window pixels.
std::string WorldPx(eng::Vec2 world) {
    // "0 0" stands for a position that can't be worked out without a main camera; a reader can't
    // tell it from the window's corner.
    eng::Camera* cam = eng::Camera::Main();
    return cam ? Px(cam->WorldToScreen(world)) : "0 0";
}
// A point of the interface in window pixels.
std::string UiPx(const eng::GameObject* ui) {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return "0 0";
    // Interface objects are placed on the canvas, not in the yard, so they go through the canvas's
    // reference size and not through the camera's view as WorldPx does.
    return Px(eng::Canvas::ReferenceToScreen(UIPlantCardAnimation::CanvasPointOf(ui), cam->screenSize()));
}
// Without a camera control nothing can pan, so that counts as still.
bool CameraStill() {
    CameraControl* cam = CameraControl::Instance();
    return !cam || !cam->isMoving();
}
}  // namespace

// An unset variable and an empty one both mean no probe; any other value turns on both probes.
void TestProbe::AttachIfAsked(eng::World& world) {
    const char* asked = std::getenv("LAWN_TEST_LOG");
    if (!asked || !*asked) return;
    world.CreateObject("TestProbe")->AddComponent<TestProbe>();
    world.CreateObject("PvPProbe")->AddComponent<PvPProbe>();
}

// The frame number goes up first, because Suns and Reward measure in it how long a thing has
// rested. The order of the calls is also the order of the lines logged within one frame.
void TestProbe::LateUpdate() {
    ++frame_;
    Chooser();
    Bank();
    Fight();
    Suns();
    Reward();
    Purse();
    Message();
    Confirm();
    SetPanelShown();
    Zombies();
    Lan();
}

// The LAN dialogs' fields and buttons while a dialog is in front, a message box without a button
// (the connecting box), the pause panel's buttons, and the LAN state: "online host|guest|off"
// with the roster ("roster host NAME guests A,B").
void TestProbe::Lan() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    auto dialog = [&](eng::GameObject* panel, bool& logged, const char* name,
                      std::initializer_list<const char*> parts) {
        // A dialog counts as open only while it has the focus. One covered by another panel counts
        // as closed, and its positions are logged again when it comes back to the front.
        const bool open = panel && ui->IsFocused(panel);
        if (open && !logged)
            for (const char* part : parts)
                if (eng::GameObject* child = panel->FindChild(part))
                    eng::Log::Debug(std::string("probe: dialog ") + name + " " + part + " at " + UiPx(child));
        logged = open;
    };
    if (LanDialogs* lan = LanDialogs::Instance()) {
        dialog(lan->HostGame.Get(), hostDialogLogged_, "HostGame",
               {"IpInput", "PortInput", "ConfirmButton", "CloseButton"});
        dialog(lan->JoinGame.Get(), joinDialogLogged_, "JoinGame",
               {"JoinIpInput", "ConfirmButton", "CloseButton"});
    }
    if (SetPanel* pause = ui->SetPanel.Get()) {
        const bool open = pause->isOpen;
        // The positions are logged on the frame the panel opens. Buttons scaled to nothing are
        // left out, so a line names only the ones shown.
        if (open && !pauseLogged_)
            for (const char* part : {"ClientQuit", "BackMenu", "Restart"})
                if (eng::GameObject* child = pause->gameObject()->FindChild(part);
                    child && child->transform()->lossyScale().x > 0.0f)
                    eng::Log::Debug(std::string("probe: pause ") + part + " at " + UiPx(child));
        pauseLogged_ = open;
    }
    LogPanel* box = ui->LogPanel.Get();
    eng::GameObject* button = box ? box->ConfirmButton.Get() : nullptr;
    // The counterpart of the check in Message: a box with a usable button is logged there, one
    // without it here, so a box that is showing falls to one of the two.
    const bool bare =
        box && box->gameObject()->activeInHierarchy() && !(button && button->activeInHierarchy());
    if (bare && !boxLogged_)
        eng::Log::Debug("probe: message " + (box->LogText ? box->LogText->text() : "") + " without a button");
    boxLogged_ = bare;

    std::string state = "off";
    std::string roster;
    // The server is asked first, so a game that both hosts and has a client online is reported as
    // host. With host A and guests B and C the line reads "online host roster host A guests B,C".
    if (SocketServer* s = SocketServer::Instance(); s && s->isServerOpen) {
        state = "host";
        roster = s->roster.host.Name + " guests ";
        for (size_t i = 0; i < s->roster.guests.size(); ++i)
            roster += (i ? "," : "") + s->roster.guests[i].info.Name;
    } else if (SocketClient* c = SocketClient::Instance(); c && c->online()) {
        state = "guest";
        roster = c->hostRoster().HostPlayer.Name + " guests ";
        for (size_t i = 0; i < c->hostRoster().players.size(); ++i)
            roster += (i ? "," : "") + c->hostRoster().players[i].Name;
    }
    const std::string line = state == "off" ? "online off" : "online " + state + " roster host " + roster;
    if (line != lanLogged_) eng::Log::Debug("probe: " + line);
    lanLogged_ = line;
}

// Each zombie of the fight once it walks in a lane (again when it changes lane) and once it
// dies or leaves: "zombie <id> lane <n> at x y", "zombie <id> gone". The preview's zombies
// before the fight are not logged.
void TestProbe::Zombies() {
    // Outside a fight the list stays empty, so the zombies logged before are all reported gone
    // when the fight ends.
    ZombieManager* zm = ZombieManager::Instance();
    LVManager* lvm = LVManager::Instance();
    std::map<uint64_t, int> now;
    if (zm && lvm && lvm->GameIsStart()) {
        for (const auto& ref : zm->zombies) {
            ZombieBase* z = ref.Get();
            // A dying zombie may still be in the manager's list; leaving it out reports it gone at
            // its death and not when its object is removed.
            if (!z || z->State() == ZombieState::Dead) continue;
            const int lane = z->CurrLine();
            // A negative lane means that the zombie is in none. One already logged that loses its
            // lane is reported gone.
            if (lane < 0) continue;
            // The slot fills the upper 32 bits and the generation the lower ones: slot 3 with
            // generation 2 gives 12884901890. A newcomer in a used slot that has another
            // generation is thus not taken for the old zombie.
            const uint64_t key = (static_cast<uint64_t>(z->Slot()) << 32) | z->Generation();
            now[key] = lane;
            auto seen = zombiesLogged_.find(key);
            if (seen == zombiesLogged_.end() || seen->second != lane)
                eng::Log::Debug("probe: zombie " + std::to_string(key) + " lane " + std::to_string(lane) +
                                " at " + WorldPx(z->transform()->position()));
        }
    }
    // Has to run before the new list replaces the old one, as it looks for ids that only the old
    // one holds.
    for (const auto& [key, lane] : zombiesLogged_)
        if (!now.count(key)) eng::Log::Debug("probe: zombie " + std::to_string(key) + " gone");
    zombiesLogged_ = std::move(now);
}

void TestProbe::Message() {
    UIManager* ui = UIManager::Instance();
    LogPanel* log = ui ? ui->LogPanel.Get() : nullptr;
    eng::GameObject* button = log ? log->ConfirmButton.Get() : nullptr;
    // The button must be active as well as the panel, since the line tells a script where to
    // click. The line comes once per showing: a text that changes while the box stays up is not
    // logged again.
    const bool shown = log && log->gameObject()->activeInHierarchy() && button && button->activeInHierarchy();
    if (shown && !messageLogged_) {
        const std::string text = log->LogText ? log->LogText->text() : "";
        const std::string caption = log->ButtonText ? log->ButtonText->text() : "";
        eng::Log::Debug("probe: message " + text + " button " + caption + " at " + UiPx(button));
    }
    messageLogged_ = shown;
}

// The confirmation panel once it shows: its title and where its two buttons are.
void TestProbe::Confirm() {
    UIManager* ui = UIManager::Instance();
    ConfirmPanel* panel = ui ? ui->ConfirmPanel.Get() : nullptr;
    const bool shown = panel && panel->IsShown();
    if (shown && !confirmLogged_) {
        const std::string title = panel->TitleText ? panel->TitleText->text() : "";
        eng::GameObject* yes = panel->gameObject()->FindChild("YesButton");
        eng::GameObject* no = panel->gameObject()->FindChild("NoButton");
        // A button that can't be found still gets its line, with "0 0" as its place, so the pair
        // of lines is always complete.
        eng::Log::Debug("probe: confirm " + title + " yes at " + (yes ? UiPx(yes) : "0 0"));
        eng::Log::Debug("probe: confirm " + title + " no at " + (no ? UiPx(no) : "0 0"));
    }
    confirmLogged_ = shown;
}

// The settings panel half a second after it opened (it has come to rest): where its button back
// to the main menu is.
void TestProbe::SetPanelShown() {
    UIManager* ui = UIManager::Instance();
    ::SetPanel* set = ui ? ui->SetPanel.Get() : nullptr;
    // Counts the frames the panel has been open and starts again from 0 when it closes.
    setPanelFrames_ = set && set->isOpen ? setPanelFrames_ + 1 : 0;
    // The test is for exactly 50, so the line comes once per opening while the count runs on. Past
    // this test the panel can't be null, because without one the count is 0.
    if (setPanelFrames_ != 50) return;
    eng::GameObject* back = set->BackMenu.Get();
    if (back && back->activeInHierarchy()) eng::Log::Debug("probe: set panel back to menu at " + UiPx(back));
}

void TestProbe::Purse() {
    PlayerManager* purse = PlayerManager::Instance();
    LVManager* lvm = LVManager::Instance();
    if (!purse || !lvm || !lvm->InGame()) return;
    // The fraction is cut off before comparing, so a change of less than a whole sun that leaves
    // the number the same logs nothing.
    const int sun = static_cast<int>(purse->GetSunNum(true));
    if (sun != sunLogged_) eng::Log::Debug("probe: purse " + std::to_string(sun));
    sunLogged_ = sun;
    PlantManager* plants = PlantManager::Instance();
    if (!plants) return;
    // Keeps the text along with the id, because a plant that has gone can no longer be asked for
    // its name and cell.
    std::map<uint64_t, std::string> now;
    for (const auto& ref : plants->plants) {
        PlantBase* p = ref.Get();
        // A plant without a cell is treated as not planted; if it was logged before, it is now
        // reported gone.
        if (!p || !p->currGrid()) continue;
        const uint64_t key = (static_cast<uint64_t>(p->Slot()) << 32) | p->Generation();
        const std::string what = std::string(PlantTypeName(p->plantType())) + " at column " +
                                 std::to_string(p->currGrid()->Point.x) + " lane " +
                                 std::to_string(p->currGrid()->Point.y);
        now[key] = what;
        // Only a new id is logged. A plant whose cell changes gets no new line, but the stored
        // text follows it, so its "gone" line names the last cell.
        if (!plantsLogged_.count(key)) eng::Log::Debug("probe: plant " + what);
    }
    for (const auto& [key, what] : plantsLogged_)
        if (!now.count(key)) eng::Log::Debug("probe: gone " + what);
    plantsLogged_ = std::move(now);
}

void TestProbe::Chooser() {
    SeedChooser* chooser = SeedChooser::Instance();
    LVManager* lvm = LVManager::Instance();
    // Cards are worth logging only when a click would find them: the level is waiting for its
    // start, the chooser has a size, and neither it nor the camera is moving.
    const bool waiting = chooser && lvm && lvm->CurrLVState() == LVState::Start && lvm->InGame() &&
                         chooser->transform()->localScale().x > 0.0f && !chooser->IsMoving() && CameraStill();
    // Forgets what was logged, so the cards are listed afresh the next time the chooser comes to
    // rest, even on the same page.
    if (!waiting) {
        chooserLogged_ = false;
        chooserPage_ = -1;
        return;
    }
    // Logged again when the page turns: "chooser page N", then the page's cards.
    if (chooserLogged_ && chooserPage_ == chooser->CurrPage()) return;
    chooserLogged_ = true;
    chooserPage_ = chooser->CurrPage();
    eng::Log::Debug("probe: chooser page " + std::to_string(chooserPage_));
    // Only the button that turns forward is logged; the one that turns back is passed over.
    for (SeedCChangePage* turn : chooser->gameObject()->GetComponentsInChildren<SeedCChangePage>())
        if (turn->isNextPage) eng::Log::Debug("probe: chooser next page at " + UiPx(turn->gameObject()));
    // Locked cards and cards without a plant are skipped, so each card line names one that can be
    // chosen.
    for (UIPlantCardNC* card : chooser->GetCardInfos(chooser->CurrPage()))
        if (card->IsUnLock() && card->CardPlantType != PlantType::Nope)
            eng::Log::Debug(std::string("probe: chooser card ") + PlantTypeName(card->CardPlantType) +
                            " at " + UiPx(card->gameObject()));
    if (StartButton* start = chooser->startButton.Get())
        eng::Log::Debug("probe: chooser start at " + UiPx(start->gameObject()));
}

void TestProbe::Bank() {
    SeedBank* bank = SeedBank::Instance();
    if (!bank) return;
    // The number of slots is logged apart from the cards, since it can change while the chosen
    // cards stay the same.
    if (bank->SlotCount() != slotsLogged_) {
        slotsLogged_ = bank->SlotCount();
        eng::Log::Debug("probe: seed bank slots " + std::to_string(slotsLogged_));
    }
    // Built anew each frame from the slots that hold a chosen card, in slot order. Removing the
    // last card gives an empty line, which is logged as "[]".
    std::string line;
    for (int i = 0; i < bank->SlotCount(); ++i)
        if (PlantCard* card = bank->Slot(i); card && card->isChoosed)
            line += std::string(line.empty() ? "" : ",") + PlantTypeName(card->CardPlantType);
    if (line == bankLogged_) return;
    bankLogged_ = line;
    eng::Log::Debug("probe: seed bank [" + line + "]");
}

void TestProbe::Fight() {
    LVManager* lvm = LVManager::Instance();
    const bool fighting = lvm && lvm->GameIsStart();
    // Until the camera rests fightLogged_ stays false, so the test is made again each frame and
    // the positions are logged once they are final.
    if (fighting && !fightLogged_ && CameraStill()) {
        fightLogged_ = true;
        eng::Log::Debug("probe: fight starts");
        if (SeedBank* bank = SeedBank::Instance())
            for (int i = 0; i < bank->SlotCount(); ++i)
                if (PlantCard* card = bank->Slot(i))
                    eng::Log::Debug("probe: slot " + std::to_string(i + 1) + " " +
                                    PlantTypeName(card->CardPlantType) + " at " + UiPx(card->gameObject()));
        // Only the cells of yard 0 are listed, even when the level has more yards.
        if (MapManager* maps = MapManager::Instance(); maps && maps->MapCount() > 0)
            if (MapBase* yard = maps->GetMap(0))
                for (Grid* g : yard->GridList())
                    eng::Log::Debug("probe: cell " + std::to_string(g->Point.x) + " " +
                                    std::to_string(g->Point.y) + " at " + WorldPx(g->Position));
    }
    // Makes the next fight log its start and its positions again.
    if (!fighting) fightLogged_ = false;
    eng::Camera* cam = eng::Camera::Main();
    // The award screen is known by where the camera is, within half a unit of its place, and not
    // by a panel being open.
    const bool award =
        cam && eng::Vec2::Distance(cam->transform()->position(), AwardScence::kPosition) < 0.5f;
    if (award && !awardLogged_) eng::Log::Debug("probe: award screen");
    awardLogged_ = award;
    // The start scene: the camera come to rest at the main menu, no battle loaded.
    const bool home = cam && !(lvm && lvm->InGame()) && CameraStill() &&
                      eng::Vec2::Distance(cam->transform()->position(), StartSceneAreas::kMenu) < 0.5f;
    // Comes again each time the menu is reached, because leaving it or loading a battle clears
    // homeLogged_.
    if (home && !homeLogged_) eng::Log::Debug("probe: start scene");
    homeLogged_ = home;
}

// A sun is logged once it has rested where it lies for a few frames and can be picked up.
void TestProbe::Suns() {
    SkyManager* sky = SkyManager::Instance();
    // Skipped while the camera pans, since a resting sun would still move across the window.
    if (!sky || !CameraStill()) return;
    for (const auto& ref : sky->sunList) {
        Sun* sun = ref.Get();
        if (!sun || !sun->CanGet()) continue;
        const uint64_t key = (static_cast<uint64_t>(sun->Slot()) << 32) | sun->Generation();
        const eng::Vec2 at = sun->transform()->position();
        Seen& seen = suns_[key];
        // A sun that moved more than a hundredth of a unit starts its wait anew. The distance is
        // taken from the last stored place, so a slow drift adds up and is noticed too.
        if (eng::Vec2::Distance(seen.at, at) > 0.01f) {
            seen.at = at;
            seen.frame = frame_;
            continue;
        }
        // A sun that came to rest in frame 100 is logged in frame 103 at the earliest, and once
        // only while its entry is kept.
        if (!seen.logged && frame_ - seen.frame >= 3) {
            seen.logged = true;
            eng::Log::Debug("probe: sun at " + WorldPx(at));
        }
    }
    // Entries of collected suns are not removed one by one, so the table is emptied when it passes
    // 512. A sun still lying there then counts as new and can be logged a second time.
    if (suns_.size() > 512) suns_.clear();
}

void TestProbe::Reward() {
    LVManager* lvm = LVManager::Instance();
    Booty* booty = lvm ? lvm->OnlyBooty.Get() : nullptr;
    // With no reward on the yard the flag is cleared, so the next level's reward is logged again.
    if (!booty) {
        rewardLogged_ = false;
        return;
    }
    const eng::Vec2 at = booty->transform()->position();
    // A camera in motion restarts the wait as well, so the three frames of rest hold for the
    // reward and the view together.
    if (eng::Vec2::Distance(reward_.at, at) > 0.01f || !CameraStill()) {
        reward_.at = at;
        reward_.frame = frame_;
        return;
    }
    // Logged once per reward: if it moves afterwards, for instance when picked up, no second line
    // follows.
    if (rewardLogged_ || frame_ - reward_.frame < 3) return;
    rewardLogged_ = true;
    eng::Log::Debug("probe: reward at " + WorldPx(at));
}
