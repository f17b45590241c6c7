/*
 * Assembles the dialogs that the screens share and ties them to one UIManager. The manager is
 * created first because the builders store their panels in it; the dim background follows, then
 * the panels and the battle shell, all on the same canvas. Parts are placed by their corner and
 * size within the panel's drawing, which UiKit turns into positions and sizes. The confirmation
 * panel starts hidden by scale, the message box by being inactive.
 */
#include "hud/DialogBuilder.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/ConfirmPanel.h"
#include "hud/LogPanel.h"
#include "hud/ShellBuilder.h"
#include "hud/UIManager.h"
#include "hud/UiKit.h"

using eng::Vec2;

namespace {

void BuildConfirmPanel(eng::World& world, eng::GameObject* canvas, UIManager* ui) {
    // The size of the drawing that part positions refer to; the panel itself is shown at 0.9 of
    // it, 630 by 396.
    const Vec2 svg{700, 440};
    eng::Image* face =
        UiKit::MakeImage(world, canvas, "ConfirmPanel", "art/ui/ConfirmPanel.svg", {}, svg * 0.9f);
    eng::GameObject* obj = face->gameObject();
    auto* panel = obj->AddComponent<ConfirmPanel>();
    panel->TitleText = UiKit::MakeText(world, obj, "Title", "", UiKit::SvgCentre(svg, {160, 8}, {369, 48}),
                                       UiKit::SvgSize({360, 48}), 30);
    panel->ContentText =
        UiKit::MakeText(world, obj, "Content", "", UiKit::SvgCentre(svg, {70, 110}, {560, 70}),
                        UiKit::SvgSize({540, 70}), 30);
    panel->WarnText = UiKit::MakeText(world, obj, "Warn", "", UiKit::SvgCentre(svg, {70, 180}, {560, 50}),
                                      UiKit::SvgSize({540, 50}), 24, UiKit::kWarn);
    // The click handlers hold a Ref and test it on each click, since the panel may be gone by
    // then.
    eng::Ref<ConfirmPanel> ref(panel);
    UiKit::MakeButton(world, obj, "YesButton", "art/ui/ButtonGreen.svg", "确定",
                      UiKit::SvgCentre(svg, {90, 310}, {220, 80}), UiKit::SvgSize({220, 80}), ref.Get(),
                      [ref] {
                          if (ref) ref->Yes();
                      });
    UiKit::MakeButton(world, obj, "NoButton", "art/ui/ButtonRed.svg", "取消",
                      UiKit::SvgCentre(svg, {390, 310}, {220, 80}), UiKit::SvgSize({220, 80}), ref.Get(),
                      [ref] {
                          if (ref) ref->No();
                      });
    // Scale 0 is what ConfirmPanel::IsShown reads as closed, so Yes and No do nothing until
    // InitEvent sets it to 1.
    obj->transform()->SetLocalScale({0, 0});
    ui->ConfirmPanel = panel;
}

void BuildLogPanel(eng::World& world, eng::GameObject* canvas, UIManager* ui) {
    const Vec2 svg{600, 400};
    eng::Image* face = UiKit::MakeImage(world, canvas, "LogPanel", "art/ui/PanelPlain.svg", {}, svg * 0.9f);
    eng::GameObject* obj = face->gameObject();
    auto* panel = obj->AddComponent<LogPanel>();
    panel->LogText = UiKit::MakeText(world, obj, "LogText", "", UiKit::SvgCentre(svg, {50, 40}, {500, 220}),
                                     UiKit::SvgSize({500, 220}), 30);
    eng::Ref<LogPanel> ref(panel);
    eng::Button* button = UiKit::MakeButton(world, obj, "ConfirmButton", "art/ui/Button.svg", "确定",
                                            UiKit::SvgCentre(svg, {190, 280}, {220, 80}),
                                            UiKit::SvgSize({220, 80}), ref.Get(), [ref] {
                                                if (ref) ref->Confirm();
                                            });
    panel->ConfirmButton = button->gameObject();
    // Relies on MakeButton naming the label's object "Text"; a new name there must be carried over
    // to this lookup.
    panel->ButtonText = button->gameObject()->FindChild("Text")->GetComponent<eng::Text>();
    obj->SetActive(false);
    ui->LogPanel = panel;
}

}  // namespace

UIManager* BuildSharedDialogs(eng::World& world, eng::GameObject* canvas) {
    // On a second call the canvas argument is ignored, and the dialogs stay under the canvas they
    // were first built on.
    if (UIManager* existing = UIManager::Instance()) return existing;
    auto* ui = world.CreateObject("UIManager")->AddComponent<UIManager>();

    // Wider and taller than any window shape, so nothing behind the focused panel takes a click.
    eng::Image* dim = UiKit::MakeImage(world, canvas, "ModalBackground", "art/ui/ModalDim.svg", {}, {});
    dim->rectTransform()->Stretch();
    // After Stretch the size follows the canvas and the delta comes on top of it, 1200 in width
    // and 600 in height.
    dim->rectTransform()->SetSizeDelta({1200.0f, 600.0f});
    dim->gameObject()->transform()->SetAsFirstSibling();
    // Kept inactive while no dialog is open, or it would swallow the clicks meant for the screen.
    dim->gameObject()->SetActive(false);
    ui->ModalBackground = dim->gameObject();

    // Panels made later start in front of earlier ones; ConfirmPanel does not depend on this
    // order, as InitEvent moves it to the front.
    BuildConfirmPanel(world, canvas, ui);
    BuildLogPanel(world, canvas, ui);
    BuildBattleShell(world, canvas, ui);
    return ui;
}
