/*
 * Builds chat lines as scene objects and stacks them from the bottom up, newest lowest, in two
 * places. Both groups create a line with ChatText::Make and then call GetContent, which fixes its
 * height; stacking relies on that height, so the content must be set before the layout runs. The
 * log keeps its own list of lines, caps it and hides whatever does not fit its view at the current
 * scroll position. The group outside the box keeps no list: it reads its lines from its child
 * objects and lets each one expire by a timed destroy.
 */
#include "net/ChatText.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/FontCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// The first n characters of UTF-8 text.
std::string Cut(const std::string& s, int n) {
    // Each round takes one lead byte and then its continuation bytes (10xxxxxx), so a character is
    // never split. For "中a" and n = 1, i goes to 1, then past two continuation bytes to 3, and the
    // result is "中".
    size_t i = 0;
    for (int k = 0; i < s.size() && k < n; ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}
// Lines are laid out from their bottom-left corner.
void Corner(eng::RectTransform* rt, eng::Vec2 at, eng::Vec2 size) { rt->Set({0, 0}, {0, 0}, at, size); }
}  // namespace

// --- one line ---------------------------------------------------------------------------------

eng::RectTransform* ChatText::rectTransform() const {
    return gameObject()->GetComponent<eng::RectTransform>();
}

ChatText* ChatText::Make(eng::World& world, eng::GameObject* parent, float width) {
    eng::GameObject* obj = world.CreateObject("ChatText", parent->transform());
    // A soft dark strip behind the letters keeps them readable over any yard.
    auto* back = obj->AddComponent<eng::Image>();
    back->SetSprite("art/ui/ChatLine.svg");
    back->SetRaycastTarget(false);
    Corner(back->rectTransform(), {0, 0}, {width, 50});
    eng::GameObject* label = world.CreateObject("Text", obj->transform());
    auto* text = label->AddComponent<eng::Text>();
    text->SetFontSize(kFontSize);
    text->SetColor(kDefault);
    text->SetAlignment(eng::TextAlign::Left);
    text->rectTransform()->Stretch();
    text->rectTransform()->SetSizeDelta({-24.0f, 0.0f});
    auto* line = obj->AddComponent<ChatText>();
    line->text = text;
    return line;
}

// Measures a single character at the text's own size, which gives GetContent a divisor that
// matches the font in use.
float ChatText::OneLineHeight(const eng::Text& like) {
    return eng::FontCache::Get().Layout("中", like.fontSize(), 0.0f, like.color()).size.y;
}

void ChatText::GetContent(const std::string& content, std::optional<ChatColor> color) {
    eng::Text* t = text.Get();
    if (!t) return;
    // However long a line came, what is shown stays a few lines long.
    t->SetText(eng::InputField::CharCount(content) > kMaxChars ? Cut(content, kMaxChars) + "…" : content);
    // Without a colour the line keeps the one it has, which is kDefault for a line fresh from
    // Make.
    if (color) t->SetColor(color->ToColor());
    eng::RectTransform* rt = rectTransform();
    // 50 for each line the text wraps to (the one-line height of the font as the unit).
    const float h = t->preferredHeight();
    const float unit = OneLineHeight(*t);
    // Rounding absorbs small differences between the measured heights: a ratio of 2.97 counts as 3
    // lines, so the line becomes 150 high. An empty text or a unit of zero still gives one line.
    const int lines = unit > 0.0f ? std::max(1, static_cast<int>(std::lround(h / unit))) : 1;
    rt->SetSizeDelta({rt->sizeDelta().x, kLineHeight * static_cast<float>(lines)});
    transform()->SetLocalScale({1.0f, 1.0f});
}

// --- the log in the box -----------------------------------------------------------------------

void ChatTextGroup::InputContent(const std::string& content, std::optional<ChatColor> color) {
    ChatText* line = ChatText::Make(world(), gameObject(), lineWidth);
    line->GetContent(content, color);
    chatTexts.push_back(line);
    // The object is destroyed along with its list entry; the 21st line pushes out the oldest and
    // the list stays at 20.
    if (static_cast<int>(chatTexts.size()) > kMaxLines) {
        if (ChatText* oldest = chatTexts.front().Get()) world().Destroy(oldest->gameObject());
        chatTexts.erase(chatTexts.begin());
    }
    Layout();
    const float height = Height();
    // Whole steps needed to reach the oldest line: 20 single lines are 1000 high, so (1000 - 400)
    // / 50 = 12.
    if (height > kViewHeight) scroll = (static_cast<int>(height) - static_cast<int>(kViewHeight)) / 50;
    // Applies the current position again, so a reader who has scrolled up is not thrown back to
    // the newest line.
    ScrollNum(scrollNum);
}

float ChatTextGroup::Height() const {
    float h = 0.0f;
    for (const auto& ref : chatTexts)
        if (ChatText* line = ref.Get()) h += line->rectTransform()->size().y;
    return h;
}

void ChatTextGroup::ScrollNum(int value) {
    // Out-of-range values are refused, so the wheel simply stops at both ends.
    if (value < 0 || value > scroll) return;
    scrollNum = value;
    eng::RectTransform* rt = gameObject()->GetComponent<eng::RectTransform>();
    if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, -kStep * static_cast<float>(scrollNum)});
}

void ChatTextGroup::Update() {
    if (scroll <= 0) return;
    eng::Input* in = eng::Input::Instance();
    if (!in) return;
    // Only the sign of the wheel counts, so a frame moves the log by one step at most.
    if (in->wheel() > 0.0f)
        ScrollNum(scrollNum + 1);
    else if (in->wheel() < 0.0f)
        ScrollNum(scrollNum - 1);
}

void ChatTextGroup::LateUpdate() { Layout(); }

// Newest line at the bottom; a line only shows while it lies wholly inside the view.
void ChatTextGroup::Layout() {
    eng::RectTransform* rt = gameObject()->GetComponent<eng::RectTransform>();
    const float height = Height();
    if (rt) rt->SetSizeDelta({lineWidth, height});
    // The scroll position is zero or negative; adding it to a line's place in the log gives its
    // place in the view.
    const float offset = rt ? rt->anchoredPosition().y : 0.0f;
    float y = 0.0f;
    for (auto it = chatTexts.rbegin(); it != chatTexts.rend(); ++it) {
        ChatText* line = it->Get();
        if (!line) continue;
        eng::RectTransform* lr = line->rectTransform();
        const float h = lr->size().y;
        Corner(lr, {0, y}, {lineWidth, h});
        const float bottom = y + offset;
        // At scroll step 1 the offset is -50: the newest line has its bottom at -50 and is hidden,
        // while the ninth single line from the bottom spans 350 to 400 and is shown. The half unit
        // tolerates rounding in the float sums.
        const bool inside = bottom >= -0.5f && bottom + h <= kViewHeight + 0.5f;
        line->gameObject()->SetActive(inside);
        // Hidden lines still take up their height, so the positions above them do not depend on
        // what is visible.
        y += h;
    }
}

// --- the lines outside the box ----------------------------------------------------------------

void OutChatTextGroup::InputContent(const std::string& content, std::optional<ChatColor> color) {
    ChatText* line = ChatText::Make(world(), gameObject(), lineWidth);
    line->GetContent(content, color);
    // Game time: while the game is paused the line stays.
    world().Destroy(line->gameObject(), kLife);
    // Stacks at once, so the new line has its place without waiting for the next LateUpdate.
    LateUpdate();
}

std::vector<ChatText*> OutChatTextGroup::Lines() const {
    std::vector<ChatText*> out;
    // A child already marked as destroyed is left out, so it takes no room in the stack.
    for (eng::Transform* child : transform()->children())
        if (ChatText* line = child->gameObject()->GetComponent<ChatText>();
            line && !child->gameObject()->isDestroyed())
            out.push_back(line);
    return out;
}

// Stacked upward from the bottom of the list, newest lowest.
void OutChatTextGroup::LateUpdate() {
    std::vector<ChatText*> lines = Lines();
    float y = 0.0f;
    // The walk starts at the newest line, so a new one lifts the older ones by its height. Since
    // every line lives equally long, the oldest, at the top, goes first and the rest need not
    // move.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        eng::RectTransform* lr = (*it)->rectTransform();
        const float h = lr->size().y;
        Corner(lr, {0, y}, {lineWidth, h});
        y += h;
    }
}
