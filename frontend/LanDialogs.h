#pragma once
#include <optional>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class GameObject;
class InputField;
}  // namespace eng

// The two LAN dialogs of the start scene, opened by its host and join slabs: the host dialog
// (the local address and the port on which the game is opened) and the join dialog (the host's
// address, a colon and the port), with the "connecting" message between a join and its answer.
// Both are modal panels of the interface shell, activated to open and deactivated to close.
class LanDialogs : public eng::Behaviour {
    ENG_SINGLETON(LanDialogs)
public:
    // What the host dialog's fields show after each close.
    static constexpr const char* kDefaultIp = "127.0.0.1";
    static constexpr const char* kDefaultPort = "45678";
    static constexpr const char* kBadPort = "请输入正确的端口";
    static constexpr const char* kBadAddress = "请输入正确的地址";
    static constexpr const char* kConnecting = "连接中...";
    // The listener could not be opened there (an address not of this machine, a port in use).
    static constexpr const char* kCannotOpen = "无法在该地址和端口上开启游戏。";

    eng::Ref<eng::GameObject> HostGame;
    eng::Ref<eng::InputField> IpInput, PortInput;
    eng::Ref<eng::GameObject> JoinGame;
    eng::Ref<eng::InputField> JoinIpInput;

    // The host and join slabs.
    void OpenHostGame();
    void OpenJoinGame();
    // The host dialog's confirm: opens the game on the typed address and port, or reports
    // "请输入正确的端口" (an address that is no numeric literal, a port that is no number or
    // lies outside 1025..65535) over the dialog, which keeps what was typed.
    void ConfirmOpenServer();
    // Click, the fields back to 127.0.0.1 and 45678, dialog hidden, modal focus ended.
    void CloseHostGame();
    // The join dialog's confirm: "连接中..." without a button while the guest connects, or
    // "请输入正确的地址" for a text without a port after its first colon.
    void ConfirmJoinGame();
    // The guest's first roster: the message box and the join dialog close.
    void ConnectSuccess();
    void CloseJoinGame();

    // The checks of the two dialogs, for both and for tests. A port is read as a 32-bit integer
    // (an optional sign, digits, surrounding blanks); none for anything else.
    static std::optional<long> ParseInt32(const std::string& text);
    struct HostInput {
        std::string ip;
        int port = 0;
    };
    static std::optional<HostInput> CheckHostInput(const std::string& ip, const std::string& port);
    struct JoinInput {
        std::string host;  // a machine name or an address literal, before the first colon
        long port = 0;     // the text between the first and the second colon; its range is not checked
    };
    static std::optional<JoinInput> CheckJoinInput(const std::string& text);

    void Update() override;

private:
    void Focus(eng::GameObject* panel, eng::InputField* field);
    bool hostFocused_ = false, joinFocused_ = false;
};

// Builds both dialogs (inactive) under the interface canvas, with the LanDialogs that owns them.
LanDialogs* BuildLanDialogs(eng::World& world, eng::GameObject* canvas);
