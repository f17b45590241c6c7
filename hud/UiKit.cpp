/*
 * Builds interface objects under a parent and returns the component a caller is likely to adjust
 * further. Everything rests on MakeImage and MakeText, which create an object, add its graphic and
 * place it about the parent's centre. MakeButton and MakeInputField put a control on an image's
 * object and hang text children below it. Those children are stretched after creation, so the size
 * passed to MakeText is only a starting layout for them.
 */
#include "hud/UiKit.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UiKit {

namespace {
void Place(eng::RectTransform* rt, eng::Vec2 centre, eng::Vec2 size) {
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
}
}  // namespace

// An SVG's y grows downwards, so the centre's y is subtracted from half the height. In a 400 by
// 300 panel, a rectangle at (100, 50) sized 100 by 40 has its centre at (150, 70), which gives
// (-45, 72).
eng::Vec2 SvgCentre(eng::Vec2 panelSvgSize, eng::Vec2 svgMin, eng::Vec2 svgSize) {
    eng::Vec2 c = svgMin + svgSize * 0.5f;
    return {(c.x - panelSvgSize.x * 0.5f) * 0.9f, (panelSvgSize.y * 0.5f - c.y) * 0.9f};
}

eng::Image* MakeImage(eng::World& world, eng::GameObject* parent, const std::string& name,
                      const std::string& sprite, eng::Vec2 centre, eng::Vec2 size, eng::Color color) {
    // A null parent creates the object without a parent transform.
    auto* obj = world.CreateObject(name, parent ? parent->transform() : nullptr);
    auto* img = obj->AddComponent<eng::Image>();
    if (!sprite.empty()) img->SetSprite(sprite);
    img->SetColor(color);
    Place(img->rectTransform(), centre, size);
    return img;
}

eng::Text* MakeText(eng::World& world, eng::GameObject* parent, const std::string& name,
                    const std::string& text, eng::Vec2 centre, eng::Vec2 size, int fontSize,
                    eng::Color color) {
    auto* obj = world.CreateObject(name, parent ? parent->transform() : nullptr);
    auto* t = obj->AddComponent<eng::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    Place(t->rectTransform(), centre, size);
    return t;
}

eng::Button* MakeButton(eng::World& world, eng::GameObject* parent, const std::string& name,
                        const std::string& sprite, const std::string& label, eng::Vec2 centre, eng::Vec2 size,
                        const eng::Object* owner, std::function<void()> onClick) {
    eng::Image* img = MakeImage(world, parent, name, sprite, centre, size);
    auto* button = img->gameObject()->AddComponent<eng::Button>();
    // With an empty callback the button is still built, just without a listener.
    if (onClick) button->onClick.Add(owner, std::move(onClick));
    // The font size is 0.45 of the height, truncated: a button 40 high gets 18.
    eng::Text* text =
        MakeText(world, img->gameObject(), "Text", label, {}, size, static_cast<int>(size.y * 0.45f));
    text->rectTransform()->Stretch();
    return button;
}

eng::InputField* MakeInputField(eng::World& world, eng::GameObject* parent, const std::string& name,
                                const std::string& placeholder, eng::Vec2 centre, eng::Vec2 size,
                                int characterLimit) {
    eng::Image* img = MakeImage(world, parent, name, "art/ui/InputField.svg", centre, size);
    auto* field = img->gameObject()->AddComponent<eng::InputField>();
    const int font = static_cast<int>(size.y * 0.5f);
    eng::Text* text = MakeText(world, img->gameObject(), "Text", "", {}, size, font);
    text->rectTransform()->Stretch();
    // Narrows the text by 24 pixels against the stretched field and leaves the height alone. The
    // placeholder gets the same inset and alignment, so typed text begins where the hint did.
    text->rectTransform()->SetSizeDelta({-24.0f, 0.0f});
    text->SetAlignment(eng::TextAlign::Left);
    eng::Text* hint = MakeText(world, img->gameObject(), "Placeholder", placeholder, {}, size, font,
                               {kInk.r, kInk.g, kInk.b, 0.45f});
    hint->rectTransform()->Stretch();
    hint->rectTransform()->SetSizeDelta({-24.0f, 0.0f});
    hint->SetAlignment(eng::TextAlign::Left);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint->gameObject());
    field->SetCharacterLimit(characterLimit);
    return field;
}

}  // namespace UiKit
