/*
 * Builds the profile screens in code: a chooser, a new-player dialog and an edit dialog under a UI
 * canvas, and a wooden sign that stands in the world. BuildProfileUi sets up the shared dialogs
 * and the row class first, then builds the panels, hands the two dialogs to the chooser and closes
 * all three. A dialog's component is added before its buttons, because the button callbacks hold
 * an eng::Ref to it and test it on every press. Most positions are rectangles in the units of the
 * panel's SVG picture, converted by SvgCentre and SvgSize.
 */
#include "frontend/ProfileScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/AddUser.h"
#include "frontend/ChangeUser.h"
#include "frontend/ChooseSave.h"
#include "frontend/EditUser.h"
#include "frontend/ProfileFiles.h"
#include "frontend/SaveOption.h"
#include "hud/DialogBuilder.h"
#include "hud/UiKit.h"
#include "hud/UiSound.h"

using eng::Vec2;
using UiKit::SvgCentre;
using UiKit::SvgSize;

namespace {

// Dialog buttons sound the dialog click, then act.
std::function<void()> Clicked(std::function<void()> fn) {
    // The function is moved into the returned closure, so it outlives the builder that created it.
    // The sound starts before the action, so the click is played even when the action closes the
    // dialog.
    return [fn = std::move(fn)] {
        PlayUiClip("GraveButton");
        fn();
    };
}

// Fills a panel that already exists: the component must be attached by now, since its object
// becomes the parent of everything made here. The svg size has to match the one BuildProfileUi
// gives the panel picture, or the children are laid out for a panel of another size.
void BuildChooser(eng::World& world, eng::GameObject* canvas, ChooseSave* chooser) {
    const Vec2 svg{820, 720};
    eng::GameObject* obj = chooser->gameObject();
    eng::Ref<ChooseSave> ref(chooser);
    UiKit::MakeText(world, obj, "Title", "选择玩家", SvgCentre(svg, {203, 8}, {404, 48}), SvgSize({404, 48}),
                    32);
    eng::Image* box = UiKit::MakeImage(world, obj, "Content", "", SvgCentre(svg, {70, 100}, {660, 440}),
                                       SvgSize({660, 440}), eng::Color::Clear());
    // The box is fully transparent and only marks the list area, so it must not catch pointer hits
    // itself.
    box->SetRaycastTarget(false);
    chooser->Content = box->gameObject();
    const Vec2 button = SvgSize({160, 76});
    // The four buttons are 160 wide and start 180 apart, at x 60, 240, 420 and 600, which leaves
    // gaps of 20. The last ends at 760, so the 820 wide panel keeps 60 free on either side.
    UiKit::MakeButton(world, obj, "AddButton", "art/ui/Button.svg", "新建",
                      SvgCentre(svg, {60, 580}, {160, 76}), button, ref.Get(), Clicked([ref] {
                          if (ref) ref->ShowAddUser();
                      }));
    UiKit::MakeButton(world, obj, "EditButton", "art/ui/Button.svg", "编辑",
                      SvgCentre(svg, {240, 580}, {160, 76}), button, ref.Get(), Clicked([ref] {
                          if (ref) ref->ShowEditUser();
                      }));
    UiKit::MakeButton(world, obj, "ConfirmButton", "art/ui/ButtonGreen.svg", "确定",
                      SvgCentre(svg, {420, 580}, {160, 76}), button, ref.Get(), Clicked([ref] {
                          if (ref) ref->Confirm();
                      }));
    UiKit::MakeButton(world, obj, "CancelButton", "art/ui/ButtonRed.svg", "取消",
                      SvgCentre(svg, {600, 580}, {160, 76}), button, ref.Get(), Clicked([ref] {
                          if (ref) ref->Cancel();
                      }));
    // The scroll buttons stand just right of the list box, which ends at 70 + 660 = 730. They are
    // not wrapped in Clicked, so no dialog click is played here. The argument gives the direction,
    // -1 for up and 1 for down.
    UiKit::MakeButton(world, obj, "ScrollUp", "art/ui/ScrollUp.svg", "", SvgCentre(svg, {740, 110}, {60, 60}),
                      SvgSize({60, 60}), ref.Get(), [ref] {
                          if (ref) ref->Scroll(-1);
                      });
    UiKit::MakeButton(world, obj, "ScrollDown", "art/ui/ScrollDown.svg", "",
                      SvgCentre(svg, {740, 470}, {60, 60}), SvgSize({60, 60}), ref.Get(), [ref] {
                          if (ref) ref->Scroll(1);
                      });
    (void)canvas;
}

// The refusal line under a name input, hidden until a typed name is refused.
void AddErrorLine(eng::World& world, NameDialog* dialog, Vec2 centre, Vec2 size) {
    eng::Text* error = UiKit::MakeText(world, dialog->gameObject(), "Errortext", dialog->Lines.listed, centre,
                                       size, 28, UiKit::kWarn);
    // The dialog gets both the object, whose scale hides the line, and the text component, through
    // which the wording can be replaced.
    dialog->Errortext = error->gameObject();
    dialog->ErrortextLabel = error;
    // Hidden by scale 0 and not by SetActive, so the object stays active and a new scale is enough
    // to show it.
    error->gameObject()->transform()->SetLocalScale({0, 0});
}

// Returns the dialog still active; BuildProfileUi deactivates it later. In the 700 by 420 panel
// the input ends at y 220, the refusal line fills 228 to 292 and the buttons start at 300, so a
// taller line would run into them.
AddUser* BuildAddUser(eng::World& world, eng::GameObject* canvas) {
    const Vec2 svg{700, 420};
    eng::Image* face =
        UiKit::MakeImage(world, canvas, "AddUser", "art/ui/AddUserPanel.svg", {}, SvgSize(svg));
    eng::GameObject* obj = face->gameObject();
    auto* dialog = obj->AddComponent<AddUser>();
    eng::Ref<AddUser> ref(dialog);
    UiKit::MakeText(world, obj, "Title", "新建玩家", SvgCentre(svg, {160, 8}, {369, 48}), SvgSize({369, 48}),
                    32);
    UiKit::MakeText(world, obj, "Label", "请输入你的名字：", SvgCentre(svg, {80, 70}, {540, 57}),
                    SvgSize({540, 57}), 28);
    // Both name dialogs take the limit from ProfileFiles, so creating and renaming share one
    // value.
    dialog->BindField(UiKit::MakeInputField(world, obj, "InputField", "名字",
                                            SvgCentre(svg, {80, 150}, {540, 70}), SvgSize({540, 70}),
                                            ProfileFiles::kNameLimit));
    AddErrorLine(world, dialog, SvgCentre(svg, {80, 228}, {540, 64}), SvgSize({540, 64}));
    UiKit::MakeButton(world, obj, "ConfirmButton", "art/ui/ButtonGreen.svg", "确定",
                      SvgCentre(svg, {90, 300}, {220, 80}), SvgSize({220, 80}), ref.Get(), [ref] {
                          if (ref) ref->Confirm();
                      });
    // Cancel sounds for itself: the buzzer while cancelling is refused.
    UiKit::MakeButton(world, obj, "CancelButton", "art/ui/ButtonRed.svg", "取消",
                      SvgCentre(svg, {390, 300}, {220, 80}), SvgSize({220, 80}), ref.Get(), [ref] {
                          if (!ref) return;
                          // CanCancel is read before Cancel runs, so the click matches the state
                          // at the moment of the press. Wrapping this callback in Clicked would
                          // sound the click together with the buzzer.
                          if (ref->CanCancel) PlayUiClip("GraveButton");
                          ref->Cancel();
                      });
    return dialog;
}

// Follows the same pattern as BuildAddUser on a panel 40 units taller. The three buttons are 170
// wide and start 195 apart, from x 70 to 630, which leaves 70 free on either side.
EditUser* BuildEditUser(eng::World& world, eng::GameObject* canvas) {
    const Vec2 svg{700, 460};
    eng::Image* face =
        UiKit::MakeImage(world, canvas, "EditUser", "art/ui/EditUserPanel.svg", {}, SvgSize(svg));
    eng::GameObject* obj = face->gameObject();
    auto* dialog = obj->AddComponent<EditUser>();
    eng::Ref<EditUser> ref(dialog);
    UiKit::MakeText(world, obj, "Title", "编辑玩家", SvgCentre(svg, {160, 8}, {369, 48}), SvgSize({369, 48}),
                    32);
    UiKit::MakeText(world, obj, "Label", "输入新的名字：", SvgCentre(svg, {80, 70}, {540, 64}),
                    SvgSize({540, 64}), 28);
    dialog->BindField(UiKit::MakeInputField(world, obj, "InputField", "名字",
                                            SvgCentre(svg, {80, 140}, {540, 70}), SvgSize({540, 70}),
                                            ProfileFiles::kNameLimit));
    AddErrorLine(world, dialog, SvgCentre(svg, {80, 218}, {540, 64}), SvgSize({540, 64}));
    const Vec2 button = SvgSize({170, 80});
    UiKit::MakeButton(world, obj, "RenameButton", "art/ui/ButtonGreen.svg", "重命名",
                      SvgCentre(svg, {70, 320}, {170, 80}), button, ref.Get(), Clicked([ref] {
                          if (ref) ref->EditConfirm();
                      }));
    UiKit::MakeButton(world, obj, "DeleteButton", "art/ui/ButtonRed.svg", "删除",
                      SvgCentre(svg, {265, 320}, {170, 80}), button, ref.Get(), Clicked([ref] {
                          if (ref) ref->OpenDelete();
                      }));
    UiKit::MakeButton(world, obj, "CancelButton", "art/ui/Button.svg", "取消",
                      SvgCentre(svg, {460, 320}, {170, 80}), button, ref.Get(), Clicked([ref] {
                          if (ref) ref->EditCancel();
                      }));

    // The dialog's own delete confirmation, kept hidden: deleting asks on the shared panel.
    eng::Image* confirm =
        UiKit::MakeImage(world, obj, "ConfirmDelete", "art/ui/PanelPlain.svg", {}, SvgSize({600, 400}));
    UiKit::MakeText(world, confirm->gameObject(), "Text", "确定删除该玩家？", {0, 60}, {500, 60}, 30);
    // These positions do not go through SvgCentre: x -110 and 110 place the two buttons evenly
    // about the panel's middle.
    UiKit::MakeButton(world, confirm->gameObject(), "YesButton", "art/ui/ButtonRed.svg", "删除", {-110, -100},
                      SvgSize({220, 80}), ref.Get(), Clicked([ref] {
                          if (ref) ref->DeleteConfirm();
                      }));
    UiKit::MakeButton(world, confirm->gameObject(), "NoButton", "art/ui/Button.svg", "取消", {110, -100},
                      SvgSize({220, 80}), ref.Get(), Clicked([ref] {
                          if (ref) ref->DeleteCancel();
                      }));
    confirm->gameObject()->transform()->SetLocalScale({0, 0});
    dialog->ConfirmDelete = confirm->gameObject();
    return dialog;
}

}  // namespace

void RegisterProfileClasses(eng::World& world) {
    // The strings are the names template files use for the class and its fields, so renaming a
    // member here does not require new files, but changing a string does.
    world.templates()
        .RegisterBehaviour<SaveOption>("SaveOption")
        .Field("SaveNameText", &SaveOption::SaveNameText)
        .Field("BackGround", &SaveOption::BackGround);
}

ChooseSave* BuildProfileUi(eng::World& world, eng::GameObject* canvas) {
    BuildSharedDialogs(world, canvas);
    // Registration has to come before the template lookup below, so that the row template can name
    // SaveOption.
    RegisterProfileClasses(world);

    const Vec2 svg{820, 720};
    eng::Image* face =
        UiKit::MakeImage(world, canvas, "ChooseSave", "art/ui/ChooseSavePanel.svg", {}, SvgSize(svg));
    auto* chooser = face->gameObject()->AddComponent<ChooseSave>();
    // Without a "SaveOption" template the chooser simply keeps the value it was constructed with.
    if (const eng::Template* row = world.templates().Find("SaveOption")) chooser->SaveOption = *row;
    BuildChooser(world, canvas, chooser);
    AddUser* add = BuildAddUser(world, canvas);
    EditUser* edit = BuildEditUser(world, canvas);
    chooser->AddUser = add;
    chooser->EditUser = edit;

    // Closed from the start, so start-up may open the new-profile dialog before the first frame.
    add->gameObject()->SetActive(false);
    edit->gameObject()->SetActive(false);
    // The chooser is hidden by scale alone and stays active, unlike the two dialogs.
    chooser->transform()->SetLocalScale({0, 0});
    return chooser;
}

// The position is the point the sign hangs from, so the picture and the collider both lie below
// it.
ChangeUser* BuildChangeUserSign(eng::World& world, eng::Vec2 position) {
    eng::GameObject* obj = world.CreateObject("ChangeUser");
    obj->transform()->SetPosition(position);
    auto* clip = obj->AddComponent<eng::ClipPlayer>();
    clip->SetClip("WoodSign");
    clip->SetSortingOrder(20);
    auto* animator = obj->AddComponent<eng::Animator>();
    animator->SetController("WoodSign");
    animator->SetPlayer(clip);
    auto* collider = obj->AddComponent<eng::BoxCollider2D>();
    // The box spans y -2.74 to -0.74 from the hang point (-1.74 plus or minus 1.0), so pointer
    // hits start some way below that point.
    collider->SetOffset({-0.04f, -1.74f});
    collider->SetSize({4.32f, 2.0f});

    eng::GameObject* textObj = world.CreateObject("NameText", obj->transform());
    auto* text = textObj->AddComponent<eng::TextMesh>();
    text->SetFontSize(40);
    text->SetBoxSize({3.4f, 1.0f});
    text->SetColor(UiKit::kInk);
    // One above the sign's own order of 20, so the name is drawn over the wood.
    text->SetSortingOrder(21);

    auto* sign = obj->AddComponent<ChangeUser>();
    // The pivot (0.5, 1.0) is the middle of the top edge, so this picture hangs from the object's
    // position.
    sign->EnterGreen = eng::Sprite{"art/startscene/WoodSignGreen.svg", {4.6f, 3.0f}, {0.5f, 1.0f}};
    sign->clipController = clip;
    sign->animator = animator;
    sign->NameText = text;
    sign->Collider = collider;
    // The offset belongs to the ChangeUser component, so the text can be placed only after that
    // component has been added.
    textObj->transform()->SetLocalPosition(sign->NameOffset);
    return sign;
}
