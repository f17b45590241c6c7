#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

// A colour of a chat line as four bytes (red, green, blue, alpha).
struct ChatColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    eng::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// One line of the chat: its text, its colour and a height that follows the text's wrapping.
class ChatText : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text;
    eng::RectTransform* rectTransform() const;
    // Sets the text (and the colour when one is given); keeps the width and makes the line 50
    // high for each line the text wraps to.
    void GetContent(const std::string& content, std::optional<ChatColor> color = std::nullopt);
    // A line of the template: a left-aligned text of the chat's font across `width`.
    static ChatText* Make(eng::World& world, eng::GameObject* parent, float width);
    static constexpr int kFontSize = 34;
    static constexpr float kLineHeight = 50.0f;
    // The most characters a line shows (a longer text is cut, with an ellipsis).
    static constexpr int kMaxChars = 200;
    // The height one line of text takes in that text's font.
    static float OneLineHeight(const eng::Text& like);
    static constexpr eng::Color kDefault{1.0f, 1.0f, 1.0f, 1.0f};
};

// The log inside the chat box: the last kMaxLines lines, oldest on top, scrolled by the wheel in
// steps of 50 once it is higher than its 400-high view.
class ChatTextGroup : public eng::Behaviour {
    ENG_SINGLETON(ChatTextGroup)
public:
    static constexpr int kMaxLines = 20;
    static constexpr float kViewHeight = 400.0f;
    static constexpr float kStep = 50.0f;

    std::vector<eng::Ref<ChatText>> chatTexts;
    int scroll = 0;  // scroll steps available
    float lineWidth = 700.0f;

    void InputContent(const std::string& content, std::optional<ChatColor> color = std::nullopt);
    int ScrollNum() const { return scrollNum; }
    // Takes 0..scroll only; places the log 50 lower per step, uncovering older lines.
    void ScrollNum(int value);
    // Height of all lines.
    float Height() const;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Layout();
    int scrollNum = 0;
};

// The lines shown beside the closed chat box; each goes 5 seconds of game time after it came.
class OutChatTextGroup : public eng::Behaviour {
    ENG_SINGLETON(OutChatTextGroup)
public:
    static constexpr float kLife = 5.0f;
    float lineWidth = 700.0f;
    void InputContent(const std::string& content, std::optional<ChatColor> color = std::nullopt);
    // The lines alive now, oldest first.
    std::vector<ChatText*> Lines() const;

protected:
    void LateUpdate() override;

private:
    eng::Routine Expire(eng::Ref<ChatText> line);
};
