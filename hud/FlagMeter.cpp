/*
 * Shows the progress of a level's waves as a bar filling from right to left, with a moving head
 * and a flag for each big wave. CreateFlag has to come first: it stores the total weight, resets
 * the bar and places the flags by the weight that comes before them. UpdateHead then adds each new
 * weight to the current head position and fill instead of recomputing them, so a correct start
 * depends on that reset. SizeMark1 is the left end and SizeMark2 the right.
 */
#include "hud/FlagMeter.h"

#include <cmath>

#include "core/LV.h"
#include "core/LVManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/LVFlag.h"
#include "hud/UiKit.h"

using eng::Vec2;

namespace {
float LocalX(const eng::RectTransform* rt) { return rt ? rt->anchoredPosition().x : 0.0f; }
}  // namespace

void FlagMeter::Start() { FindParts(); }

// Looks up only the parts still unset, so it can be called repeatedly and works for callers that
// run before Start.
void FlagMeter::FindParts() {
    if (!Head)
        if (eng::GameObject* head = gameObject()->FindChild("Head")) Head = head->GetComponent<eng::Image>();
    if (!MaskImg)
        if (eng::GameObject* full = gameObject()->FindChild("FullMeter"))
            MaskImg = full->GetComponent<eng::Image>();
}

bool FlagMeter::BigWaveRunning() const {
    LVManager* lvm = LVManager::Instance();
    return lvm && lvm->isBigWave;
}

// The marks that Build places at -143 and 143 give 286.
float FlagMeter::BarLength() const { return std::fabs(LocalX(SizeMark1.Get()) - LocalX(SizeMark2.Get())); }

void FlagMeter::SetLvlName(const std::string& name, bool isEasy) {
    // Only the middle text takes the difficulty colour; the other two keep their shadow and
    // highlight colours from Build.
    if (eng::Text* t = name2.Get()) t->SetColor(isEasy ? kEasyName : kHardName);
    for (eng::Text* t : {name1.Get(), name2.Get(), name3.Get()})
        if (t) t->SetText(name);
}

void FlagMeter::CreateFlag(int allWeight) {
    FindParts();
    Allweight = allWeight;
    eng::Log::Debug("wave meter: weight " + std::to_string(allWeight));
    // A level without weight hides the whole meter, and the return below also keeps zero out of
    // the division for perWeight.
    const float scale = Allweight != 0 ? 1.0f : 0.0f;
    transform()->SetLocalScale({scale, scale});
    if (Allweight == 0) return;
    // Flags of the level before must go before new ones join FlagList, because FlagRise addresses
    // them by index.
    ResetFlagMeter();
    LV* lv = LV::Instance();
    if (!lv || lv->Weights.empty()) return;

    const float x2 = LocalX(SizeMark2.Get());
    const float perWeight = BarLength() / static_cast<float>(Allweight);
    const auto& bigWaves = lv->BigWaveNum;
    int sum = 0;
    size_t b = 0;
    const size_t waves = lv->Weights[0].size();
    for (size_t w = 0; w < waves; ++w) {
        // BigWaveNum must be in ascending order, since b moves on only after a match. A big wave
        // adds nothing to sum, in step with UpdateHead, which ignores weight while a big wave
        // runs.
        if (b < bigWaves.size() && bigWaves[b] == static_cast<int>(w)) {
            LVFlag* flag = LVFlag::Make(world(), gameObject());
            FlagList.push_back(eng::Ref<LVFlag>(flag));
            flag->CreateInit(SizeMark1.Get());
            // With a length of 286 and a total of 143 each unit is worth 2, so a flag after a
            // weight of 50 stands at 143 - 100 = 43.
            if (auto* rt = flag->gameObject()->GetComponent<eng::RectTransform>())
                rt->SetAnchoredPosition({x2 - perWeight * static_cast<float>(sum), 0.0f});
            flag->transform()->SetAsLastSibling();
            ++b;
        } else {
            // Yards whose list is shorter than yard 0's add nothing for this wave.
            for (const auto& yard : lv->Weights)
                if (w < yard.size()) sum += yard[w];
        }
    }
    // The head goes last again so that it is drawn over the flags it passes.
    if (eng::Image* head = Head.Get()) head->transform()->SetAsLastSibling();
    for (const auto& ref : FlagList)
        if (LVFlag* flag = ref.Get()) flag->transform()->SetLocalScale({1.0f, 1.0f});
}

void FlagMeter::UpdateHead(int weight) {
    // The weight is an increment, not a running total. With a total of 200, a weight of 20 moves
    // the head 28.6 to the left and adds 0.1 to the fill.
    if (BigWaveRunning() || Allweight == 0) return;
    FindParts();
    const float a = static_cast<float>(Allweight);
    if (eng::Image* head = Head.Get()) {
        eng::RectTransform* rt = head->rectTransform();
        Vec2 p = rt->anchoredPosition();
        const float x1 = LocalX(SizeMark1.Get());
        float x = p.x - BarLength() / a * static_cast<float>(weight);
        // The head stops at the left mark even when the weights reported exceed the total.
        if (x < x1) x = x1;
        rt->SetAnchoredPosition({x, p.y});
    }
    if (eng::Image* mask = MaskImg.Get())
        mask->SetFillAmount(mask->fillAmount() + static_cast<float>(weight) / a);
}

void FlagMeter::FlagRise(int index) {
    // FlagList is empty until CreateFlag has placed flags, so an early call is ignored here.
    if (index < 0 || index >= static_cast<int>(FlagList.size())) return;
    if (LVFlag* flag = FlagList[index].Get()) flag->Rise(LocalX(SizeMark2.Get()));
}

void FlagMeter::ResetFlagMeter() {
    FindParts();
    if (eng::Image* head = Head.Get()) {
        eng::RectTransform* rt = head->rectTransform();
        rt->SetAnchoredPosition({LocalX(SizeMark2.Get()), rt->anchoredPosition().y});
    }
    if (eng::Image* mask = MaskImg.Get()) mask->SetFillAmount(0.0f);
    // The objects are destroyed before the list is cleared, as it holds the references needed to
    // reach them.
    for (const auto& ref : FlagList)
        if (LVFlag* flag = ref.Get()) flag->Destroy();
    FlagList.clear();
}

FlagMeter* FlagMeter::Build(eng::World& world, eng::GameObject* parent) {
    const Vec2 barSize{320, 40};
    eng::GameObject* obj = world.CreateObject("FlagMeter", parent ? parent->transform() : nullptr);
    // The centre lies 210 left of the parent's right edge, which leaves 50 between that edge and
    // the end of the 320 wide bar.
    obj->AddComponent<eng::RectTransform>()->Set({1.0f, 0.0f}, {0.5f, 0.5f}, {-210.0f, 44.0f}, barSize);

    eng::Image* back = UiKit::MakeImage(world, obj, "Meter", "art/hud/FlagMeter.svg", {}, barSize);
    back->SetRaycastTarget(false);
    // The fill grows from the right end: a left-filled image turned over.
    const Vec2 fillSize{286, 18};
    eng::Image* full = UiKit::MakeImage(world, obj, "FullMeter", "art/hud/FlagMeterFull.svg", {}, fillSize);
    full->SetFillMethod(eng::FillMethod::Horizontal);
    full->SetFillAmount(0.0f);
    full->SetRaycastTarget(false);
    full->transform()->SetLocalScale({-1.0f, 1.0f});

    // The ends of the fill; their rect is the size a flag takes.
    auto mark = [&](const char* name, float x) {
        eng::GameObject* m = world.CreateObject(name, obj->transform());
        auto* rt = m->AddComponent<eng::RectTransform>();
        rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {40.0f, 56.0f});
        return rt;
    };
    auto* meter = obj->AddComponent<FlagMeter>();
    // The marks stand at the ends of the fill, not of the wider frame, so the head and flags line
    // up with the filled part.
    meter->SizeMark1 = mark("SizeMark1", -fillSize.x * 0.5f);
    meter->SizeMark2 = mark("SizeMark2", fillSize.x * 0.5f);

    eng::Image* head = UiKit::MakeImage(world, obj, "Head", "art/hud/FlagMeterHead.svg",
                                        {fillSize.x * 0.5f, 2.0f}, {50.0f, 54.0f});
    head->SetRaycastTarget(false);

    // The level's name left of the bar: a plank, a shadow, the coloured face and a faint top light.
    const Vec2 nameCentre{-barSize.x * 0.5f - 140.0f, 0.0f}, nameSize{260.0f, 56.0f};
    // A dark plank under it, so the name reads over the flower bed it hangs above.
    eng::Image* plate =
        UiKit::MakeImage(world, obj, "NamePlate", "art/hud/LevelNamePlate.svg", nameCentre, {240.0f, 56.0f});
    plate->SetRaycastTarget(false);
    // Children made later are drawn over earlier ones, so the shadow has to come before the face
    // and the top light after it.
    meter->name1 = UiKit::MakeText(world, obj, "Name1", "", nameCentre + Vec2{3.0f, -3.0f}, nameSize, 40,
                                   {0.18f, 0.10f, 0.03f, 1.0f});
    meter->name2 = UiKit::MakeText(world, obj, "Name2", "", nameCentre, nameSize, 40, kEasyName);
    meter->name3 = UiKit::MakeText(world, obj, "Name3", "", nameCentre + Vec2{0.0f, 1.0f}, nameSize, 40,
                                   {1.0f, 1.0f, 1.0f, 0.22f});
    // The head was made after the component, so the lookup runs here, once all the parts exist.
    meter->FindParts();
    // Stays hidden until CreateFlag receives a weight other than zero.
    obj->transform()->SetLocalScale({0.0f, 0.0f});
    return meter;
}
