// A small engine program for the click-and-type check: a world collider, a UI button and an
// input field in a 1280x720 window. It prints where each sits (window pixels), then a line for
// each thing it sees: the collider clicked, the button clicked, the field's submitted text. It
// quits after the submit, or with code 1 after 30 seconds.
#include <cstdio>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

struct ClickReporter : eng::Behaviour {
    void OnPointerClick() override { Say("collider clicked"); }
};

// Prints the targets once the window's size is known (after the first frame).
struct Announcer : eng::Behaviour {
    eng::Ref<eng::GameObject> collider;
    eng::Ref<eng::RectTransform> button, field;
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        auto put = [](const char* name, eng::Vec2 p) {
            Say(std::string("target ") + name + " " + std::to_string(static_cast<int>(p.x)) + " " +
                std::to_string(static_cast<int>(p.y)));
        };
        put("collider", eng::Camera::Main()->WorldToScreen(collider->transform()->position()));
        put("button", button->ScreenPosition());
        put("field", field->ScreenPosition());
    }
};

}  // namespace

int main() {
    eng::Application app;
    eng::AppConfig config;
    config.title = "ClickAndType";
    if (!app.Init(config)) {
        std::fprintf(stderr, "ClickAndType: %s\n", app.error().c_str());
        return 1;
    }
    eng::World world;
    world.CreateObject("Camera")->AddComponent<eng::Camera>();

    auto* target = world.CreateObject("Target");
    target->transform()->SetPosition({-6, 0});
    target->AddComponent<eng::BoxCollider2D>()->SetSize({2, 2});
    target->AddComponent<ClickReporter>();

    auto* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();

    auto* buttonObj = world.CreateObject("Button", canvas->transform());
    auto* buttonImg = buttonObj->AddComponent<eng::Image>();
    buttonImg->SetColor({0.2f, 0.6f, 0.2f, 1});
    buttonImg->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {300, 250}, {360, 120});
    auto* button = buttonObj->AddComponent<eng::Button>();
    button->onClick.Add(button, [] { Say("button clicked"); });
    auto* label = world.CreateObject("Label", buttonObj->transform())->AddComponent<eng::Text>();
    label->rectTransform()->Stretch();
    label->SetText("确定");

    auto* fieldObj = world.CreateObject("Field", canvas->transform());
    auto* fieldImg = fieldObj->AddComponent<eng::Image>();
    fieldImg->SetColor({0.9f, 0.9f, 0.9f, 1});
    fieldImg->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {300, -150}, {700, 100});
    auto* field = fieldObj->AddComponent<eng::InputField>();
    auto* fieldText = world.CreateObject("Text", fieldObj->transform())->AddComponent<eng::Text>();
    fieldText->rectTransform()->Stretch();
    fieldText->SetColor(eng::Color::Black());
    field->SetTextComponent(fieldText);
    field->onSubmit.Add(field, [&app](const std::string& text) {
        Say("submitted: " + text);
        app.RequestQuit();
    });

    auto* announcer = world.CreateObject("Announcer")->AddComponent<Announcer>();
    announcer->collider = target;
    announcer->button = buttonImg->rectTransform();
    announcer->field = fieldImg->rectTransform();

    app.Run(world, 3000);
    return app.quitRequested() ? 0 : 1;
}
