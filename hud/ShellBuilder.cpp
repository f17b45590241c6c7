/*
 * Builds the battle interface as object trees in code and stores in each behaviour's public fields
 * the parts it works with later. BuildBattleShell is the entry; it makes the battle root first
 * because the banner and the game-over sign hang under it, then adds the canvas-wide panels and
 * finally the award screen, which stands in the world and not on the canvas. Small helpers make
 * the repeated pieces: shadowed words, check boxes and sliders. The settings controls call back
 * into SetPanel through callables that hold an eng::Ref to it. What must not show yet is left
 * inactive, scaled to zero or fully transparent, and the owning behaviours or UIManager reach it
 * through the stored fields.
 */
#include "hud/ShellBuilder.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/AwardScence.h"
#include "hud/EffectPanel.h"
#include "hud/LVStartEF.h"
#include "hud/OverPanel.h"
#include "hud/SetPanel.h"
#include "hud/UIManager.h"
#include "hud/UiKit.h"
#include "net/ChatBuilder.h"

using eng::Vec2;
using UiKit::SvgCentre;
using UiKit::SvgSize;

namespace {

constexpr eng::Color kBannerRed{0.86f, 0.13f, 0.08f, 1.0f};
// Also the dark layer under the close caption of the settings panel and under the award title, so
// a change here shows in all of them.
constexpr eng::Color kBannerShadow{0.22f, 0.05f, 0.02f, 1.0f};
constexpr eng::Color kParchment{0.98f, 0.93f, 0.78f, 1.0f};

// A node without a picture, stretched over its parent, so that children anchored at the centre are
// placed from the middle of the whole area. The parent must exist; it is used unchecked.
eng::GameObject* MakeEmpty(eng::World& world, eng::GameObject* parent, const std::string& name) {
    eng::GameObject* obj = world.CreateObject(name, parent->transform());
    obj->AddComponent<eng::RectTransform>()->Stretch();
    return obj;
}

// Painted banner lettering: a dark cast shadow under the coloured letters.
eng::GameObject* MakeWord(eng::World& world, eng::GameObject* parent, const std::string& name,
                          const std::string& text, Vec2 centre, int size, eng::Color color) {
    eng::GameObject* obj = world.CreateObject(name, parent->transform());
    // The box height follows the letter size: 150 gives 210. Both layers use this same box, so
    // they differ only by the shadow's offset.
    obj->AddComponent<eng::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, centre, {1600, size * 1.4f});
    const Vec2 box{1600, size * 1.4f};
    // The shadow's offset grows with the letters: at size 150 d is 9 and the shadow sits at (9,
    // -10.8).
    const float d = size * 0.06f;
    // Made before the coloured word, because later siblings are drawn over earlier ones.
    UiKit::MakeText(world, obj, "Shadow", text, {d, -d * 1.2f}, box, size, kBannerShadow);
    UiKit::MakeText(world, obj, "Word", text, {}, box, size, color);
    return obj;
}

// The start words and the two wave signs all hang under one LVEF object, and LVStartEF receives
// each as a separate object to show on its own. The wave texts are children of their banner
// picture, so they appear and move with it.
void BuildBanner(eng::World& world, eng::GameObject* battle, UIManager* ui) {
    eng::GameObject* obj = MakeEmpty(world, battle, "LVEF");
    auto* ef = obj->AddComponent<LVStartEF>();
    ef->ReadyWord = MakeWord(world, obj, "Ready", "准备…", {0, 40}, 150, kBannerRed);
    ef->SetWord = MakeWord(world, obj, "Set", "就位…", {0, 40}, 150, kBannerRed);
    ef->PlantWord = MakeWord(world, obj, "Plant", "种植物！", {0, 40}, 190, kBannerRed);
    eng::Image* big = UiKit::MakeImage(world, obj, "BigWave", "art/ui/WaveBanner.svg", {0, 60}, {1500, 300});
    MakeWord(world, big->gameObject(), "Text", "一大波僵尸正在接近！", {0, 8}, 96, kBannerRed);
    ef->BigWaveSign = big->gameObject();
    eng::Image* last =
        UiKit::MakeImage(world, obj, "LastWave", "art/ui/WaveBanner.svg", {0, 60}, {1100, 300});
    MakeWord(world, last->gameObject(), "Text", "最后一波！", {0, 8}, 130, kBannerRed);
    ef->LastWaveSign = last->gameObject();
    // Runs after all the words and pictures are made, since it only reaches graphics that exist by
    // now. With raycasts off, the lettering across the middle of the screen does not take presses
    // meant for the yard.
    for (eng::Graphic* g : obj->GetComponentsInChildren<eng::Graphic>(true)) g->SetRaycastTarget(false);
    obj->SetActive(false);
    ui->LVStartEF = ef;
}

// The game-over view: a dimmer that keeps its raycasts and, made after it, the sign that lies on
// top.
void BuildOverPanel(eng::World& world, eng::GameObject* battle, UIManager* ui) {
    eng::GameObject* obj = MakeEmpty(world, battle, "OverPanel");
    auto* over = obj->AddComponent<OverPanel>();
    // The frozen yard darkens behind the sign and takes no clicks.
    eng::Image* dim = UiKit::MakeImage(world, obj, "Dim", "art/ui/ModalDim.svg", {}, {});
    dim->rectTransform()->Stretch();
    // On a stretched rect the size delta comes on top of the parent's size, so the dimmer reaches
    // 600 past the left and right edges and 300 past the top and bottom.
    dim->rectTransform()->SetSizeDelta({1200.0f, 600.0f});
    // Places inside the sign are written in the picture's own 900 by 560 coordinates, as a top
    // left corner and a size. The title starts at 100 and is 700 wide, so its middle is at 450,
    // half of 900, and it is centred.
    const Vec2 svg{900, 560};
    eng::Image* sign =
        UiKit::MakeImage(world, obj, "Picture", "art/ui/OverPanel.svg", {0, OverPanel::kSignY}, SvgSize(svg));
    MakeWord(world, sign->gameObject(), "Title", "防线失守！", SvgCentre(svg, {100, 190}, {700, 150}), 120,
             kBannerRed);
    UiKit::MakeText(world, sign->gameObject(), "Sub", "僵尸冲进了你的家门",
                    SvgCentre(svg, {150, 350}, {600, 70}), SvgSize({600, 70}), 46, UiKit::kInk);
    // Only the sign is handed over; the dimmer is its sibling and does not follow what is done to
    // Picture.
    over->Picture = sign->gameObject();
    obj->SetActive(false);
    ui->OverPanel = over;
}

// A check box with its label, returned as the box image so that the panel can swap the sprite
// between the two states. It starts unticked whatever the saved setting is; the real state has to
// be put in later by the panel. The at corner is in the coordinates of a picture of size svg.
eng::Image* MakeCheck(eng::World& world, eng::GameObject* parent, const std::string& name,
                      const std::string& label, Vec2 svg, Vec2 at, const eng::Object* owner,
                      std::function<void()> onClick) {
    eng::Image* box = UiKit::MakeImage(world, parent, name, "art/ui/CheckBoxOff.svg",
                                       SvgCentre(svg, at, {56, 56}), SvgSize({56, 56}));
    box->gameObject()->AddComponent<eng::Button>()->onClick.Add(owner, std::move(onClick));
    // The label starts 20 past the box's right edge (76 - 56). It is 64 tall against the box's 56,
    // so raising it by 4 puts both middles at at.y + 28.
    UiKit::MakeText(world, parent, name + "Label", label, SvgCentre(svg, {at.x + 76, at.y - 4}, {360, 64}),
                    SvgSize({360, 64}), 36, UiKit::kInk)
        ->SetAlignment(eng::TextAlign::Left);
    return box;
}

// Builds track, fill and knob and ties them to one Slider on the track object. The fill and knob
// must exist before the slider is given their rects.
eng::Slider* MakeSlider(eng::World& world, eng::GameObject* parent, const std::string& name, Vec2 svg,
                        Vec2 at, const eng::Object* owner, std::function<void()> onChange) {
    const Vec2 track{400, 44};
    eng::Image* img = UiKit::MakeImage(world, parent, name, "art/ui/SliderTrack.svg",
                                       SvgCentre(svg, at, track), SvgSize(track));
    auto* slider = img->gameObject()->AddComponent<eng::Slider>();
    eng::Image* fill = UiKit::MakeImage(world, img->gameObject(), "Fill", "art/ui/SliderFill.svg", {}, {});
    fill->rectTransform()->Stretch();
    // Fill and knob let presses through, so that they land on the track, which carries the Slider.
    fill->SetRaycastTarget(false);
    eng::Image* knob =
        UiKit::MakeImage(world, img->gameObject(), "Handle", "art/ui/SliderKnob.svg", {}, {60, 60});
    // The knob's centre starts on the left end of the track. At 60 tall it stands out 8 above and
    // below the 44 high track.
    knob->rectTransform()->Set({0.0f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    knob->SetRaycastTarget(false);
    slider->SetFillRect(fill->rectTransform());
    slider->SetHandleRect(knob->rectTransform());
    // The new value is dropped because the panel's handler takes no argument.
    slider->onValueChanged.Add(owner, [fn = std::move(onChange)](float) { fn(); });
    // An empty fill would otherwise draw its picture at the picture's own size.
    eng::Ref<eng::Image> fillRef(fill);
    // Tied to the fill and holding a Ref, so a change that arrives after the fill is gone does
    // nothing.
    slider->onValueChanged.Add(fill, [fillRef](float v) {
        if (fillRef) fillRef->SetEnabled(v > 0.01f);
    });
    // The handler above only runs on a change, so the starting value needs the same test once
    // here. A value of 0.005 hides the fill, 0.02 shows it.
    fill->SetEnabled(slider->value() > 0.01f);
    return slider;
}

// The page of five options, a child of the settings panel, so closing the panel by scale hides the
// page too.
void BuildMoreOptions(eng::World& world, SetPanel* set) {
    const Vec2 svg{720, 640};
    eng::Image* page = UiKit::MakeImage(world, set->gameObject(), "MoreOptionPage", "art/ui/PanelPlain.svg",
                                        {0, 10}, SvgSize(svg));
    eng::GameObject* obj = page->gameObject();
    eng::Ref<SetPanel> ref(set);
    UiKit::MakeText(world, obj, "Title", "更多选项", SvgCentre(svg, {160, 40}, {400, 60}), SvgSize({400, 60}),
                    44);
    // Turns a SetPanel member function into a plain callable for a button. It captures the Ref by
    // value, so it outlives this function, and a press after the panel is destroyed is ignored.
    auto call = [ref](void (SetPanel::*fn)()) {
        return [ref, fn] {
            if (ref) (ref.Get()->*fn)();
        };
    };
    // One column, one row every 80 from 130 to 450, in the index order of the options list:
    // lightning 0, cool-down 1, start sun 2, sun gains 3, slow sun 4.
    const float x = 130;
    set->LightningBt = MakeCheck(world, obj, "LightningBt", "雷雨时不再变暗", svg, {x, 130}, set,
                                 call(&SetPanel::LightningBtn));
    set->CdDownBt =
        MakeCheck(world, obj, "CdDownBt", "卡片冷却加快", svg, {x, 210}, set, call(&SetPanel::CDDownBtn));
    set->NormalSunBt = MakeCheck(world, obj, "NormalSunBt", "初始阳光增加", svg, {x, 290}, set,
                                 call(&SetPanel::NormalSunBtn));
    set->SunUpBt =
        MakeCheck(world, obj, "SunUpBt", "阳光收益翻倍", svg, {x, 370}, set, call(&SetPanel::SunUpBtn));
    set->SlowSunBt = MakeCheck(world, obj, "SlowSunBt", "过期阳光自动收集", svg, {x, 450}, set,
                               call(&SetPanel::SlowSunBtn));
    UiKit::MakeButton(world, obj, "Close", "art/ui/ButtonGreen.svg", "返回",
                      SvgCentre(svg, {240, 540}, {240, 80}), SvgSize({240, 80}), set,
                      call(&SetPanel::CloseMoreOption));
    // Hidden by scale, so the object stays active; OpenMoreOption has to bring the scale back.
    obj->transform()->SetLocalScale({0, 0});
    set->MoreOptionPage = obj;
}

// Gives the settings panel its view. A SetPanel already in the World is kept with its object,
// which is renamed and moved under the canvas, so references to it stay valid. Meant to run once
// for a panel, since nothing here looks for an earlier view.
void BuildSetPanel(eng::World& world, eng::GameObject* canvas, UIManager* ui) {
    SetPanel* set = SetPanel::Instance();
    eng::GameObject* obj = set ? set->gameObject() : world.CreateObject("SetPanel");
    obj->SetName("SetPanel");
    obj->transform()->SetParent(canvas->transform(), false);
    if (!set) set = obj->AddComponent<SetPanel>();
    const Vec2 svg{760, 920};
    auto* face = obj->AddComponent<eng::Image>();
    face->SetSprite("art/ui/SetPanel.svg");
    face->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, SvgSize(svg));
    eng::Ref<SetPanel> ref(set);
    auto call = [ref](void (SetPanel::*fn)()) {
        return [ref, fn] {
            if (ref) (ref.Get()->*fn)();
        };
    };
    UiKit::MakeText(world, obj, "Title", "设置", SvgCentre(svg, {210, 30}, {340, 78}), SvgSize({340, 78}), 56,
                    kParchment);
    UiKit::MakeText(world, obj, "MusicLabel", "音乐", SvgCentre(svg, {90, 170}, {160, 60}),
                    SvgSize({160, 60}), 40);
    set->MusicSlider =
        MakeSlider(world, obj, "MusicSlider", svg, {270, 178}, set, call(&SetPanel::VolumeChange));
    UiKit::MakeText(world, obj, "SoundLabel", "音效", SvgCentre(svg, {90, 260}, {160, 60}),
                    SvgSize({160, 60}), 40);
    set->SoundSlider =
        MakeSlider(world, obj, "SoundSlider", svg, {270, 268}, set, call(&SetPanel::VolumeChange));
    set->FullScreen =
        MakeCheck(world, obj, "FullScreen", "全屏", svg, {150, 360}, set, call(&SetPanel::FullScreenButton));
    set->T1080P =
        MakeCheck(world, obj, "T1080P", "1080P", svg, {430, 360}, set, call(&SetPanel::T1080PButton));
    const Vec2 wide{380, 86};
    set->MoreOption = UiKit::MakeButton(world, obj, "MoreOption", "art/ui/Button.svg", "更多选项",
                                        SvgCentre(svg, {190, 460}, wide), SvgSize(wide), set,
                                        call(&SetPanel::OpenMoreOption))
                          ->gameObject();
    // Takes the same rectangle as MoreOption, so only one of the two may be shown at a time:
    // MoreOption in the menu, Restart in a battle.
    set->Restart =
        UiKit::MakeButton(world, obj, "Restart", "art/ui/Button.svg", "重新开始",
                          SvgCentre(svg, {190, 460}, wide), SvgSize(wide), set, call(&SetPanel::RestartScene))
            ->gameObject();
    set->BackMenu = UiKit::MakeButton(world, obj, "BackMenu", "art/ui/Button.svg", "返回主菜单",
                                      SvgCentre(svg, {190, 570}, wide), SvgSize(wide), set,
                                      call(&SetPanel::BackMainScene))
                        ->gameObject();
    // Takes the same rectangle as BackMenu and is made after it, so it would cover that button if
    // both were shown.
    set->ClientQuit =
        UiKit::MakeButton(world, obj, "ClientQuit", "art/ui/ButtonRed.svg", "退出游戏",
                          SvgCentre(svg, {190, 570}, wide), SvgSize(wide), set, call(&SetPanel::DoClientQuit))
            ->gameObject();
    // The big close button: its caption painted in two layers.
    const Vec2 big{460, 120};
    // The button's own caption is left empty; the two texts below stand in for it.
    eng::Button* close =
        UiKit::MakeButton(world, obj, "Continue", "art/ui/ButtonGreen.svg", "",
                          SvgCentre(svg, {150, 740}, big), SvgSize(big), set, call(&SetPanel::CloseSetPanel));
    eng::GameObject* closeObj = close->gameObject();
    // ContinueText2 is the shadow and ContinueText the letters over it. Both must get the same
    // string whenever the caption changes.
    set->ContinueText2 = UiKit::MakeText(world, closeObj, "Shadow", SetPanel::kMenuCaption, {3, -4},
                                         SvgSize(big), 52, kBannerShadow);
    set->ContinueText =
        UiKit::MakeText(world, closeObj, "Caption", SetPanel::kMenuCaption, {}, SvgSize(big), 52, kParchment);
    // Called after the panel's own controls are made, so the page is a later sibling and covers
    // them when opened.
    BuildMoreOptions(world, set);
    // The battle buttons start hidden while MoreOption keeps its full scale, so the panel as built
    // is in its menu form.
    for (eng::GameObject* b : {set->Restart.Get(), set->BackMenu.Get(), set->ClientQuit.Get()})
        b->transform()->SetLocalScale({0, 0});
    obj->transform()->SetLocalScale({0, 0});
    ui->SetPanel = set;
}

// The full-screen effect layer. Unlike the settings and award builders, this one leaves an
// existing EffectPanel exactly as it is.
void BuildEffectPanel(eng::World& world, eng::GameObject* canvas) {
    if (EffectPanel::Instance()) return;
    // White with alpha 0: nothing shows until the colour is changed. With raycasts off below, the
    // layer can cover the whole screen without taking clicks.
    eng::Image* img = UiKit::MakeImage(world, canvas, "EffectPanel", "", {}, {}, {1, 1, 1, 0});
    img->rectTransform()->Stretch();
    img->rectTransform()->SetSizeDelta({1200.0f, 600.0f});
    img->SetRaycastTarget(false);
    img->gameObject()->AddComponent<EffectPanel>()->panel = img;
}

// The award screen uses sprites and text meshes in world units, placed relative to the award
// object, so moving that object to kPosition moves the whole screen.
void BuildAwardScreen(eng::World& world) {
    AwardScence* award = AwardScence::Instance();
    eng::GameObject* obj = award ? award->gameObject() : world.CreateObject("AwardScence");
    if (!award) award = obj->AddComponent<AwardScence>();
    obj->transform()->SetPosition(AwardScence::kPosition);
    // Wider than any window shape, so no other place shows around it.
    auto* back = world.CreateObject("Backdrop", obj->transform())->AddComponent<eng::SpriteRenderer>();
    back->SetSprite(eng::Sprite{"art/ui/AwardScreen.svg", {32.0f, 16.0f}, {0.5f, 0.5f}});
    // The sorting orders stack the screen: backdrop -100, button glow 8, button face 9, texts 10,
    // button caption 11.
    back->SetSortingOrder(-100);
    auto text = [&](const std::string& name, Vec2 at, int size, eng::Color color, Vec2 box) {
        eng::GameObject* t = world.CreateObject(name, obj->transform());
        t->transform()->SetLocalPosition(at);
        auto* mesh = t->AddComponent<eng::TextMesh>();
        mesh->SetBoard(box);
        mesh->SetFontSize(size);
        mesh->SetColor(color);
        mesh->SetSortingOrder(10);
        return mesh;
    };
    // The title is drawn by two meshes 0.05 apart, so both need the same text.
    award->TitleShadow =
        text("TitleShadow", {0.05f, AwardScence::kTitleY - 0.05f}, 80, kBannerShadow, {14.0f, 1.4f});
    award->Title =
        text("Title", {0.0f, AwardScence::kTitleY}, 80, {0.98f, 0.82f, 0.26f, 1.0f}, {14.0f, 1.4f});
    award->ItemName = text("ItemName", {0.0f, -1.15f}, 64, UiKit::kInk, {8.0f, 1.0f});
    award->Content = text("Content", {0.0f, -2.55f}, 44, UiKit::kInk, {9.0f, 1.6f});
    eng::GameObject* pos = world.CreateObject("AwardPos", obj->transform());
    pos->transform()->SetLocalPosition(AwardScence::kAwardPos);
    award->AwardPos = pos;
    const Vec2 buttonAt{0.0f, -5.25f};
    // The glow shares the button's centre but is larger, 4.4 by 1.6 against 3.8 by 1.1, so it
    // stands out 0.3 at each side and 0.25 above and below. Scale zero hides it at first.
    eng::GameObject* light = world.CreateObject("BtnLight", obj->transform());
    light->transform()->SetLocalPosition(buttonAt);
    auto* glow = light->AddComponent<eng::SpriteRenderer>();
    glow->SetSprite(eng::Sprite{"art/ui/AwardButtonLight.svg", {4.4f, 1.6f}, {0.5f, 0.5f}});
    glow->SetSortingOrder(8);
    light->transform()->SetLocalScale({0, 0});
    award->BtnLight = light;
    eng::GameObject* button = world.CreateObject("Button", obj->transform());
    button->transform()->SetLocalPosition(buttonAt);
    auto* face = button->AddComponent<eng::SpriteRenderer>();
    face->SetSprite(eng::Sprite{"art/ui/AwardButton.svg", {3.8f, 1.1f}, {0.5f, 0.5f}});
    face->SetSortingOrder(9);
    eng::GameObject* caption = world.CreateObject("Caption", button->transform());
    auto* mesh = caption->AddComponent<eng::TextMesh>();
    mesh->SetBoard({3.4f, 0.9f});
    mesh->SetText("继续");
    mesh->SetFontSize(56);
    mesh->SetColor(kParchment);
    mesh->SetSortingOrder(11);
    // The collider sits on the award object, which carries AwardScence, and not on the button, so
    // its offset moves it to the button's place. Its size repeats that of the button's face;
    // change both together.
    auto* area = obj->AddComponent<eng::BoxCollider2D>();
    area->SetOffset(buttonAt);
    area->SetSize({3.8f, 1.1f});
    // Puts the strings the behaviour already holds into the new text meshes. It has to come after
    // Title, TitleShadow, ItemName and Content are assigned.
    award->LoadText(award->title, award->itemName, award->description);
}

}  // namespace

void BuildBattleShell(eng::World& world, eng::GameObject* canvas, UIManager* ui) {
    eng::GameObject* battle = MakeEmpty(world, canvas, "BattleUI");
    // Under every dialog; the hidden modal background keeps the first place.
    battle->transform()->SetAsFirstSibling();
    // The second call pushes the battle root to second place: the order becomes background,
    // battle, then the rest. Swapping the calls would put the battle interface under the
    // background.
    if (eng::GameObject* bg = ui->ModalBackground.Get()) bg->transform()->SetAsFirstSibling();
    battle->transform()->SetLocalScale({0, 0});
    ui->BattleUI = battle;
    BuildBanner(world, battle, ui);
    BuildOverPanel(world, battle, ui);
    BuildSetPanel(world, canvas, ui);
    BuildChatBox(world, canvas, ui);
    // Built after the other canvas panels, so a newly made layer is drawn above them.
    BuildEffectPanel(world, canvas);
    BuildAwardScreen(world);
}
