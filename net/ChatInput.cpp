/*
 * Turns the input line into a command or a chat line and shows chat in both text groups. While the
 * box is open, Update polls the keys: submit runs SendContent, which records the text, dispatches
 * it on its first character and closes the box, while the arrows move a cursor through the
 * history. A chat line is shown locally first and then handed to the LAN end this player runs;
 * WireChat brings arriving lines back through AddMessage.
 */
#include "net/ChatInput.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "hud/UIManager.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"

eng::InputField* ChatInput::Field() const {
    if (eng::InputField* f = InputField.Get()) return f;
    UIManager* ui = UIManager::Instance();
    return ui ? ui->chatInput.Get() : nullptr;
}

// An index outside the history is ignored, so an arrow pressed at either end leaves the cursor
// where it was.
void ChatInput::OldChatIndex(int value) {
    if (value < 0 || value >= static_cast<int>(oldChat.size())) return;
    oldChatIndex = value;
}

void ChatInput::AddMessage(const std::string& content) {
    eng::Log::Debug("chat: " + content);
    if (ChatTextGroup* log = ChatTextGroup::Instance()) log->InputContent(content);
    if (OutChatTextGroup* out = OutChatTextGroup::Instance()) out->InputContent(content);
}

void ChatInput::AddMessage(const std::string& content, ChatColor color) {
    eng::Log::Debug("chat: " + content);
    if (ChatTextGroup* log = ChatTextGroup::Instance()) log->InputContent(content, color);
    if (OutChatTextGroup* out = OutChatTextGroup::Instance()) out->InputContent(content, color);
}

void ChatInput::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->IsChatBoxOpen()) return;
    eng::Input* in = eng::Input::Instance();
    if (!in) return;
    if (in->GetSubmitDown()) {
        SendContent();
        return;  // the box is closed now
    }
    // With three entries and the cursor at 3 after ClearInput, Up gives 2 and recalls the newest
    // text. Down would give 4, which is refused; the cursor stays at 3, the range check below
    // fails and the typed text is kept.
    if (in->GetKeyDown(SDLK_UP))
        OldChatIndex(oldChatIndex - 1);
    else if (in->GetKeyDown(SDLK_DOWN))
        OldChatIndex(oldChatIndex + 1);
    else
        return;
    eng::InputField* field = Field();
    if (!field) return;
    if (oldChatIndex >= 0 && oldChatIndex < static_cast<int>(oldChat.size()))
        field->SetText(oldChat[oldChatIndex]);
    field->MoveTextEnd();
}

void ChatInput::SendContent() {
    eng::InputField* field = Field();
    const std::string text = field ? field->text() : std::string();
    if (!text.empty()) {
        // Kept before the line runs: a command may load a scene or close the game. The oldest
        // entry makes room only for a new one (a repeated text costs the history nothing).
        if (oldChat.empty() || oldChat.back() != text) {
            if (static_cast<int>(oldChat.size()) >= kHistory) oldChat.erase(oldChat.begin());
            oldChat.push_back(text);
        }
        // The text is known not to be empty here, so reading its first character is valid.
        if (text[0] == '/')
            Command(text);
        else
            SendMessageToAll(text);
    }
    if (UIManager* ui = UIManager::Instance())
        ui->SetIsChatBoxOpen(false);
    else
        ClearInput();
}

void ChatInput::SendMessageToAll(const std::string& content) {
    const std::string line = "<" + PlayerManager::LocalName() + ">" + content;
    AddMessage(line);
    GameManager* gm = GameManager::Instance();
    // Offline the line has already been shown above, so nothing is left to do.
    if (!gm || !gm->isOnline) return;
    if (gm->isServer()) {
        if (SocketServer* server = SocketServer::Instance()) server->SendChatMsg(line);
    } else if (SocketClient* client = SocketClient::Instance()) {
        client->SendChatMsg(line);
    }
}

void ChatInput::ClearInput() {
    if (eng::InputField* field = Field()) field->SetText("");
    // Written directly because OldChatIndex(int) refuses the position one past the newest entry.
    oldChatIndex = static_cast<int>(oldChat.size());
}

void ChatInput::SlashOpen() {
    // Stopping the earlier routine keeps at most one slash pending.
    StopRoutine(slash_);
    slash_ = StartRoutine(PutSlash());
}

eng::Routine ChatInput::PutSlash() {
    co_await eng::FixedStep();
    if (eng::InputField* field = Field()) {
        field->SetText("/");
        field->MoveTextEnd();
    }
}

// --- the LAN ends -----------------------------------------------------------------------------

void WireChat(SocketServer* server, SocketClient* client) {
    // The chat is looked up for each line rather than captured, so a line that arrives while no
    // ChatInput exists is dropped.
    auto show = [](const std::string& line, bool system) {
        ChatInput* chat = ChatInput::Instance();
        if (!chat) return;
        if (system)
            chat->AddMessage(line, ChatInput::kYellow);
        else
            chat->AddMessage(line);
    };
    auto whisper = [](const std::string& line) {
        if (ChatInput* chat = ChatInput::Instance()) chat->AddMessage(line, ChatInput::kGrey);
    };
    if (server) {
        server->ChatLine = show;
        server->WhisperLine = whisper;
    }
    if (client) {
        client->ChatLine = show;
        client->WhisperLine = whisper;
    }
}
