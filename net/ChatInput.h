#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "net/ChatText.h"

namespace eng {
class InputField;
}
class SocketClient;
class SocketServer;

// The chat line and the command console of every player, offline or online. A line typed into
// the chat box goes to every player behind the sender's name in angle brackets; a line that
// begins with "/" is a command. The log inside the box and the lines beside it show the chat,
// the LAN game's announcements, whispers and the commands' replies (AddMessage).
//
// What a guest writes reaches the others only through the host, which shows it under the name
// it admitted for that connection (see WireChat).
class ChatInput : public eng::Behaviour {
    ENG_SINGLETON(ChatInput)
public:
    static constexpr ChatColor kGrey{123, 123, 123, 255};
    static constexpr ChatColor kRed{255, 0, 0, 255};
    static constexpr ChatColor kYellow{255, 255, 0, 255};
    static constexpr int kHistory = 21;
    static constexpr const char* kBadCommand = "请输入正确的命令";

    // The chat input field (unset: the interface shell's).
    eng::Ref<eng::InputField> InputField;
    // The texts sent, oldest first: at most kHistory, never the same text twice in a row.
    std::vector<std::string> oldChat;
    // The first half of the two-step "/open": the profile that typed it (empty for none). It
    // ends with that profile (every profile load resets it).
    std::string OpenCmdFirst;

    int OldChatIndex() const { return oldChatIndex; }
    // Takes 0 .. history length - 1 only.
    void OldChatIndex(int value);

    void AddMessage(const std::string& content);
    void AddMessage(const std::string& content, ChatColor color);
    // Submits the input line (a command or a chat message), keeps it in the history and closes
    // the box.
    void SendContent();
    void SendMessageToAll(const std::string& content);
    // Empties the input; the history cursor goes just past the newest entry.
    void ClearInput();
    // The slash key opened the box: "/" goes into the input one physics step later.
    void SlashOpen();

    // --- the console -------------------------------------------------------------------------
    using Words = std::vector<std::string>;
    void Command(const std::string& text);
    // content in red; an empty content writes kBadCommand.
    void CommandError(const std::string& content = {});
    // The game rules back to their defaults (at every profile load); the half-typed "/open" ends.
    virtual void ResetAllCmd();

    void SunCommand(const Words& w);
    void TimeCommand(const Words& w);
    void CDCommand(const Words& w);
    void WeatherCommand(const Words& w);
    void FillCommand(const Words& w);
    void KillCommand(const Words& w);
    void GameruleCommand(const Words& w);
    void WinCommand(const Words& w);
    void CardCommand(const Words& w);
    void MoneyCommand(const Words& w);
    void UnLockCmd(const Words& w);
    void KickCommand(const Words& w);
    void MsgCommand(const Words& w);
    void OpenCommand();

    // The word list of a command line: the slash dropped, split at every single space.
    static Words Split(const std::string& text);
    // A decimal 32-bit integer with an optional sign and nothing else; none otherwise.
    static std::optional<int> ParseInt(const std::string& word);

protected:
    void Update() override;

private:
    eng::InputField* Field() const;
    // A gate that refuses: its red line is written and true returned.
    bool Refused(bool guestGate, bool switchGate, bool battleGate);
    void Reply(const std::string& text) { AddMessage(text, kGrey); }
    eng::Routine PutSlash();

    int oldChatIndex = 0;
    eng::RoutineHandle slash_;
};

// Connects the LAN ends to the chat: the host shows a guest's line only under the name of its
// connection, and both ends show what arrives in the log.
void WireChat(SocketServer* server, SocketClient* client);
