#pragma once
#include <functional>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/render/Color.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Object;
class InputField;
class Text;
class World;
}  // namespace eng

// Builders of the interface kit (assets/art/ui): panels, labels, buttons and input fields laid
// out in reference pixels around their parent's centre. Panel art is drawn at 90 pixels a world
// unit, so an SVG's 100 user units are 90 pixels.
namespace UiKit {

// Dark brown of interface text on parchment.
constexpr eng::Color kInk{0.29f, 0.16f, 0.07f, 1.0f};
constexpr eng::Color kWarn{0.78f, 0.12f, 0.08f, 1.0f};

// Centre (relative to the panel's centre, y up) of a rectangle given in a panel SVG's user units.
eng::Vec2 SvgCentre(eng::Vec2 panelSvgSize, eng::Vec2 svgMin, eng::Vec2 svgSize);
inline eng::Vec2 SvgSize(eng::Vec2 svgSize) { return svgSize * 0.9f; }

// An image with a sprite (or, with an empty path, a solid rectangle of colour).
eng::Image* MakeImage(eng::World& world, eng::GameObject* parent, const std::string& name,
                      const std::string& sprite, eng::Vec2 centre, eng::Vec2 size,
                      eng::Color color = eng::Color::White());
eng::Text* MakeText(eng::World& world, eng::GameObject* parent, const std::string& name,
                    const std::string& text, eng::Vec2 centre, eng::Vec2 size, int fontSize,
                    eng::Color color = kInk);
// A button with a centred label (the label object is named "Text"). The click listener belongs
// to owner (the object it acts on): it ends when the owner is destroyed or pooled.
eng::Button* MakeButton(eng::World& world, eng::GameObject* parent, const std::string& name,
                        const std::string& sprite, const std::string& label, eng::Vec2 centre, eng::Vec2 size,
                        const eng::Object* owner, std::function<void()> onClick);
// The sunken input strip with its text and a grey placeholder.
eng::InputField* MakeInputField(eng::World& world, eng::GameObject* parent, const std::string& name,
                                const std::string& placeholder, eng::Vec2 centre, eng::Vec2 size,
                                int characterLimit);

}  // namespace UiKit
