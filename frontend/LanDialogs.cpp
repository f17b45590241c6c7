/*
 * Builds the two LAN dialogs, checks what is typed in them and hands the result to SocketServer or
 * SocketClient. BuildLanDialogs creates one LanDialogs and two hidden panels; the Open methods
 * show a panel, and its buttons and input fields lead back to the Confirm and Close methods. A
 * confirm parses the text first, and a refusal goes through Report, which lays a message over the
 * dialog without touching the typed text. Hosting gets its answer at once, while joining leaves
 * the message up until ConnectSuccess or the end of the attempt. Update watches the focus held by
 * UIManager and returns the keys to a dialog that comes back in front.
 */
#include "frontend/LanDialogs.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/TcpTransport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "hud/LogPanel.h"
#include "hud/UIManager.h"
#include "hud/UiKit.h"
#include "hud/UiSound.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"

using eng::Vec2;
using UiKit::SvgCentre;
using UiKit::SvgSize;

namespace {

void Click() { PlayUiClip("GraveButton"); }

// Null when there is no UIManager or its LogPanel is not set, so callers test the result before
// use.
LogPanel* Box() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->LogPanel.Get() : nullptr;
}

// A message over the dialog; its button brings the dialog to the front again.
void Report(const std::string& text, eng::GameObject* dialog) {
    LogPanel* box = Box();
    if (!box) return;
    // The callback runs long after this call returns, so it keeps a Ref and tests it on the press
    // instead of holding the bare pointer.
    eng::Ref<eng::GameObject> again(dialog);
    box->DisplayLog(text, [again] {
        if (UIManager* ui = UIManager::Instance(); ui && again) ui->OpenAndFocusUI(again.Get());
    });
}

// Yields one piece more than there are separators, empty ones included: "a:" gives "a" and "", and
// an empty text gives a single empty piece. The list starts with one empty piece, so back() is
// valid from the first character.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> pieces{{}};
    for (char c : text) {
        if (c == sep)
            pieces.emplace_back();
        else
            pieces.back().push_back(c);
    }
    return pieces;
}

}  // namespace

// --- the checks ------------------------------------------------------------------------------

std::optional<long> LanDialogs::ParseInt32(const std::string& text) {
    // a and b close in on the text between the outer blanks: " 45 " ends with a = 1 and b = 3. A
    // blank inside, as in "4 5", stays and fails the digit test. The casts to unsigned char matter
    // because the character tests are undefined for negative char values.
    size_t a = 0, b = text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
    if (a == b) return std::nullopt;
    size_t i = a;
    if (text[i] == '+' || text[i] == '-') ++i;
    // A sign with no digit after it is no number.
    if (i == b) return std::nullopt;
    long long value = 0;
    for (size_t k = i; k < b; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
        value = value * 10 + (text[k] - '0');
        // Testing after each digit keeps value small enough that the next multiplication by ten
        // cannot overflow, however long the text is. The bound is one above INT_MAX so that the
        // digits of "-2147483648" get through to be negated into INT_MIN; without the minus sign
        // the same digits are refused by the range test after the loop.
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (text[a] == '-') value = -value;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<long>(value);
}

std::optional<LanDialogs::HostInput> LanDialogs::CheckHostInput(const std::string& ip,
                                                                const std::string& port) {
    // An address literal only: the host opens on an address of its own, never a looked-up name.
    if (!eng::TcpTransport::IsAddressLiteral(ip)) return std::nullopt;
    const std::optional<long> p = ParseInt32(port);
    // 1024 is refused and 1025 accepted. The upper bound also guarantees that the port survives
    // the cast to 16 bits in ConfirmOpenServer.
    if (!p || *p < 1025 || *p > 65535) return std::nullopt;
    return HostInput{ip, static_cast<int>(*p)};
}

std::optional<LanDialogs::JoinInput> LanDialogs::CheckJoinInput(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, ':');
    // One piece means there was no colon. "pc:45678" gives "pc" and 45678; "pc:" has an empty
    // second piece, which ParseInt32 refuses; in "pc:1:2" the part after the second colon is
    // ignored.
    if (pieces.size() < 2) return std::nullopt;
    const std::optional<long> port = ParseInt32(pieces[1]);
    if (!port) return std::nullopt;
    return JoinInput{pieces[0], *port};
}

// --- opening and closing ---------------------------------------------------------------------

void LanDialogs::Focus(eng::GameObject* panel, eng::InputField* field) {
    if (!panel) return;
    // As last sibling the panel comes after the others under the canvas. Without a UIManager it is
    // merely activated, with no modal focus.
    panel->transform()->SetAsLastSibling();
    if (UIManager* ui = UIManager::Instance())
        ui->OpenAndFocusUI(panel);
    else
        panel->SetActive(true);
    // The field takes the keys last, once its panel has been opened.
    if (field) field->ActivateInputField();
}

void LanDialogs::OpenHostGame() { Focus(HostGame.Get(), IpInput.Get()); }
void LanDialogs::OpenJoinGame() { Focus(JoinGame.Get(), JoinIpInput.Get()); }

void LanDialogs::ConfirmOpenServer() {
    Click();
    const std::optional<HostInput> in = CheckHostInput(IpInput ? IpInput->text() : std::string(),
                                                       PortInput ? PortInput->text() : std::string());
    // One message answers both a bad address and a bad port, since CheckHostInput does not say
    // which of them failed.
    if (!in) {
        Report(kBadPort, HostGame.Get());
        return;
    }
    SocketServer* server = SocketServer::Instance();
    if (!server) return;
    // A guest cannot host, nor can a host open twice.
    if (SocketClient* client = SocketClient::Instance(); client && (client->online() || client->connecting()))
        return;
    // On success the result holds the port, which the log line below prints; on failure it holds
    // the reason, which goes to the log while the player sees the fixed kCannotOpen text.
    auto opened = server->StartServer(in->ip, static_cast<uint16_t>(in->port));
    if (!opened) {
        // Nothing changed: the dialog stays, with what was typed, under the reason.
        eng::Log::Debug("lan: the host did not open: " + opened.error());
        Report(kCannotOpen, HostGame.Get());
        return;
    }
    eng::Log::Debug("lan: hosting on " + in->ip + ":" + std::to_string(*opened));
    CloseHostGame();
}

void LanDialogs::CloseHostGame() {
    Click();
    // The defaults are restored here, on closing, so the next opening starts from them. A
    // successful confirm ends here as well, whereas a failed one returns earlier and keeps the
    // text.
    if (IpInput) IpInput->SetText(kDefaultIp);
    if (PortInput) PortInput->SetText(kDefaultPort);
    if (IpInput) IpInput->DeactivateInputField();
    if (PortInput) PortInput->DeactivateInputField();
    if (HostGame) HostGame->SetActive(false);
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI();
}

void LanDialogs::ConfirmJoinGame() {
    Click();
    const std::optional<JoinInput> in = CheckJoinInput(JoinIpInput ? JoinIpInput->text() : std::string());
    if (!in) {
        Report(kBadAddress, JoinGame.Get());
        return;
    }
    // The message goes up before JoinGame is called, so the box is already in place when the
    // attempt is answered. The changes to its button follow Report because they adjust the message
    // just shown.
    Report(kConnecting, JoinGame.Get());
    if (LogPanel* box = Box()) {
        if (box->ButtonText) box->ButtonText->SetText("取消");
        box->CancelConfirm();
    }
    if (JoinIpInput) JoinIpInput->DeactivateInputField();
    // The name is looked up on the link's own thread; the frame never waits for it. A name that
    // finds no address, or a port no endpoint takes, ends with the join's time-out, which
    // confirms this box and so brings the dialog back.
    eng::Log::Debug("lan: joining " + in->host + ":" + std::to_string(in->port));
    if (SocketClient* client = SocketClient::Instance()) client->JoinGame(in->host, in->port);
}

void LanDialogs::ConnectSuccess() {
    // The box is hidden directly and not through its button, whose callback from Report would
    // bring the join dialog back to the front.
    if (LogPanel* box = Box()) box->gameObject()->SetActive(false);
    CloseJoinGame();
}

void LanDialogs::CloseJoinGame() {
    Click();
    if (JoinIpInput) JoinIpInput->DeactivateInputField();
    if (JoinGame) JoinGame->SetActive(false);
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI();
}

void LanDialogs::Update() {
    // A dialog back in front (its message answered) gives its first field the keys again.
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const bool host = HostGame && ui->IsFocused(HostGame.Get());
    const bool join = JoinGame && ui->IsFocused(JoinGame.Get());
    // Acts only in the frame where the focus arrives: hostFocused_ still holds the last frame's
    // state. Activating the field every frame would pull the keys back from a player who moved to
    // the port. If the port field already has the keys at that moment, it keeps them.
    if (host && !hostFocused_ && IpInput && !(PortInput && PortInput->isFocused()))
        IpInput->ActivateInputField();
    if (join && !joinFocused_ && JoinIpInput) JoinIpInput->ActivateInputField();
    // Stored after both tests, so that losing the focus to a message and regaining it counts as a
    // new arrival.
    hostFocused_ = host;
    joinFocused_ = join;
}

// --- building --------------------------------------------------------------------------------

namespace {

// Wraps a member function as a button callback that looks the dialogs up at press time and does
// nothing if they are gone.
std::function<void()> Call(eng::Ref<LanDialogs> ref, void (LanDialogs::*fn)()) {
    return [ref, fn] {
        if (LanDialogs* d = ref.Get()) (d->*fn)();
    };
}

eng::GameObject* BuildHost(eng::World& world, eng::GameObject* canvas, LanDialogs* dialogs) {
    // Size of the panel picture; the positions and sizes below are in its units and converted by
    // SvgCentre and SvgSize, so they must change together with the picture.
    const Vec2 svg{700, 460};
    eng::Image* face =
        UiKit::MakeImage(world, canvas, "HostGame", "art/ui/HostGamePanel.svg", {}, SvgSize(svg));
    eng::GameObject* obj = face->gameObject();
    eng::Ref<LanDialogs> ref(dialogs);
    UiKit::MakeText(world, obj, "Title", "创建房间", SvgCentre(svg, {160, 8}, {369, 48}), SvgSize({369, 48}),
                    32);
    UiKit::MakeText(world, obj, "IpLabel", "本机地址", SvgCentre(svg, {112, 112}, {134, 70}),
                    SvgSize({134, 70}), 26);
    UiKit::MakeText(world, obj, "PortLabel", "端口", SvgCentre(svg, {112, 208}, {134, 70}),
                    SvgSize({134, 70}), 26);
    dialogs->IpInput = UiKit::MakeInputField(world, obj, "IpInput", "地址",
                                             SvgCentre(svg, {250, 112}, {380, 70}), SvgSize({380, 70}), 45);
    dialogs->PortInput = UiKit::MakeInputField(world, obj, "PortInput", "端口",
                                               SvgCentre(svg, {250, 208}, {380, 70}), SvgSize({380, 70}), 11);
    // Filled here too, because CloseHostGame sets the defaults only once the dialog has been
    // closed.
    dialogs->IpInput->SetText(LanDialogs::kDefaultIp);
    dialogs->PortInput->SetText(LanDialogs::kDefaultPort);
    for (eng::InputField* field : {dialogs->IpInput.Get(), dialogs->PortInput.Get()})
        field->onSubmit.Add(dialogs, [ref](const std::string&) {
            // Submitting either field acts like the confirm button, but only while the panel is
            // visible, so a late submit from a hidden dialog cannot open a server.
            if (LanDialogs* d = ref.Get(); d && d->HostGame && d->HostGame->activeInHierarchy())
                d->ConfirmOpenServer();
        });
    UiKit::MakeButton(world, obj, "ConfirmButton", "art/ui/ButtonGreen.svg", "确定",
                      SvgCentre(svg, {90, 330}, {220, 80}), SvgSize({220, 80}), dialogs,
                      Call(ref, &LanDialogs::ConfirmOpenServer));
    UiKit::MakeButton(world, obj, "CloseButton", "art/ui/ButtonRed.svg", "关闭",
                      SvgCentre(svg, {390, 330}, {220, 80}), SvgSize({220, 80}), dialogs,
                      Call(ref, &LanDialogs::CloseHostGame));
    return obj;
}

eng::GameObject* BuildJoin(eng::World& world, eng::GameObject* canvas, LanDialogs* dialogs) {
    const Vec2 svg{700, 420};
    eng::Image* face =
        UiKit::MakeImage(world, canvas, "JoinGame", "art/ui/JoinGamePanel.svg", {}, SvgSize(svg));
    eng::GameObject* obj = face->gameObject();
    eng::Ref<LanDialogs> ref(dialogs);
    UiKit::MakeText(world, obj, "Title", "加入房间", SvgCentre(svg, {160, 8}, {369, 48}), SvgSize({369, 48}),
                    32);
    UiKit::MakeText(world, obj, "Label", "房主的地址和端口：", SvgCentre(svg, {80, 70}, {500, 57}),
                    SvgSize({500, 57}), 28);
    dialogs->JoinIpInput = UiKit::MakeInputField(
        world, obj, "JoinIpInput", "地址:端口", SvgCentre(svg, {80, 140}, {540, 70}), SvgSize({540, 70}), 64);
    dialogs->JoinIpInput->onSubmit.Add(dialogs, [ref](const std::string&) {
        // Same guard as in the host dialog: a submit counts only while the join panel is showing.
        if (LanDialogs* d = ref.Get(); d && d->JoinGame && d->JoinGame->activeInHierarchy())
            d->ConfirmJoinGame();
    });
    UiKit::MakeText(world, obj, "Hint", "例如 192.168.1.5:45678", SvgCentre(svg, {80, 222}, {540, 50}),
                    SvgSize({540, 50}), 22, {UiKit::kInk.r, UiKit::kInk.g, UiKit::kInk.b, 0.7f});
    UiKit::MakeButton(world, obj, "ConfirmButton", "art/ui/ButtonGreen.svg", "确定",
                      SvgCentre(svg, {90, 300}, {220, 80}), SvgSize({220, 80}), dialogs,
                      Call(ref, &LanDialogs::ConfirmJoinGame));
    UiKit::MakeButton(world, obj, "CloseButton", "art/ui/ButtonRed.svg", "关闭",
                      SvgCentre(svg, {390, 300}, {220, 80}), SvgSize({220, 80}), dialogs,
                      Call(ref, &LanDialogs::CloseJoinGame));
    return obj;
}

}  // namespace

LanDialogs* BuildLanDialogs(eng::World& world, eng::GameObject* canvas) {
    // A repeated call returns the existing dialogs and builds no second pair of panels.
    if (LanDialogs* existing = LanDialogs::Instance()) return existing;
    // The component lives on its own object, apart from the panels, so hiding a panel does not
    // deactivate it and Update can still notice the focus leaving.
    auto* dialogs = world.CreateObject("LanDialogs")->AddComponent<LanDialogs>();
    dialogs->HostGame = BuildHost(world, canvas, dialogs);
    dialogs->JoinGame = BuildJoin(world, canvas, dialogs);
    dialogs->HostGame->SetActive(false);
    dialogs->JoinGame->SetActive(false);
    return dialogs;
}
