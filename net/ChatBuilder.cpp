/*
 * Builds the chat interface under the canvas: the lines shown outside the box, the box with its
 * log and input field, and the button that opens it. The box starts at scale 0 and the button
 * inactive, so both stay out of sight until other code shows them. The parts are handed over
 * through fields of the UIManager, which is used without a null check and must therefore exist
 * first.
 */
#include "net/ChatBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "hud/UIManager.h"
#include "hud/UiKit.h"
#include "net/ChatText.h"
#include "net/SocketServer.h"

namespace {
constexpr float kBoxW = 780.0f, kBoxH = 540.0f;
constexpr float kMargin = 30.0f;
// 780 - 2 * 30 = 720, shared by the outside lines, the log and the input field so that text wraps
// at the same width in all three.
constexpr float kLineW = kBoxW - 2 * kMargin;
}  // namespace

void BuildChatBox(eng::World& world, eng::GameObject* canvas, UIManager* ui) {
    // The lines outside the box, over the place the box takes when open.
    eng::GameObject* out = world.CreateObject("OutChatBox", canvas->transform());
    // The left edge is 20 + 30 = 50, the box's own offset plus its margin, so these lines stand
    // exactly over the log's.
    out->AddComponent<eng::RectTransform>()->Set({0, 0}, {0, 0}, {20 + kMargin, 120}, {kLineW, 400});
    out->AddComponent<OutChatTextGroup>()->lineWidth = kLineW;
    ui->OutChatBox = out;

    eng::Image* box = UiKit::MakeImage(world, canvas, "ChatBox", "art/ui/ChatBox.svg", {}, {kBoxW, kBoxH});
    box->rectTransform()->Set({0, 0}, {0, 0}, {20, 20}, {kBoxW, kBoxH});
    // The log's view: the log sits on its bottom edge and moves down 50 per scroll step.
    eng::GameObject* view = world.CreateObject("ChatView", box->transform());
    view->AddComponent<eng::RectTransform>()->Set({0, 0}, {0, 0}, {kMargin, 110},
                                                  {kLineW, ChatTextGroup::kViewHeight});
    eng::GameObject* log = world.CreateObject("ChatTextGroup", view->transform());
    log->AddComponent<eng::RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {kLineW, 0});
    log->AddComponent<ChatTextGroup>()->lineWidth = kLineW;
    ui->chatInput = UiKit::MakeInputField(world, box->gameObject(), "ChatInput", "输入聊天内容，回车发送",
                                          {0, 0}, {kLineW, 64}, SocketServer::kChatChars);
    // Replaces the position given to MakeInputField, placing the field 28 above the box's bottom
    // edge.
    ui->chatInput->gameObject()->GetComponent<eng::RectTransform>()->Set({0, 0}, {0, 0}, {kMargin, 28},
                                                                         {kLineW, 64});
    // Scaled to nothing instead of deactivated, so the box and its children remain active objects
    // while hidden.
    box->transform()->SetLocalScale({0, 0});
    ui->ChatBox = box->gameObject();

    // The button's callback can outlive the UIManager, so it holds a Ref and tests it before the
    // call.
    eng::Ref<UIManager> ref(ui);
    eng::Button* button = UiKit::MakeButton(world, canvas, "OpenChatButton", "art/ui/ChatButton.svg", "聊天",
                                            {}, {180, 90}, ui, [ref] {
                                                if (ref) ref->OpenChatBtn();
                                            });
    button->gameObject()->GetComponent<eng::RectTransform>()->Set({0, 0}, {0, 0}, {kBoxW + 40, 28},
                                                                  {180, 90});
    // The label stands right of the bubble painted at the plate's left.
    if (eng::GameObject* label = button->gameObject()->FindChild("Text"))
        label->GetComponent<eng::RectTransform>()->SetAnchoredPosition({24, 0});
    button->gameObject()->SetActive(false);
    ui->OpenChatButton = button->gameObject();
}
