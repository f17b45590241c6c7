#include "frontend/CarvedText.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {
// Reference pixels per world unit (1920 x 1080 shows 21.33 x 12 units).
constexpr float kPixelsPerUnit = 90.0f;
}  // namespace

CarvedText* CarvedText::Carve(eng::TextMesh* label) {
    eng::GameObject* owner = label->gameObject();
    eng::GameObject* obj = owner->world().CreateObject("Edge", owner->transform());
    auto* edge = obj->AddComponent<eng::TextMesh>();
    eng::Color c = label->color();
    float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    // Dark lettering is cut in: light catches the lower lip. Light lettering is painted: it casts a shadow.
    edge->SetColor(luma < 0.5f ? eng::Color{1.0f, 0.96f, 0.86f, 0.7f}
                               : eng::Color{0.05f, 0.03f, 0.02f, 0.6f});
    // (the lip's own opacity is scaled by the label's each frame)
    edge->SetSortingLayer(label->sortingLayer());
    edge->SetSortingOrder(label->sortingOrder() - 1);
    auto* carved = obj->AddComponent<CarvedText>();
    carved->label = label;
    carved->edge = edge;
    carved->lipAlpha = edge->color().a;
    carved->LateUpdate();
    return carved;
}

void CarvedText::LateUpdate() {
    if (!label || !edge) return;
    edge->SetText(label->text());
    edge->SetFontSize(label->fontSize());
    edge->SetAlignment(label->alignment());
    if (label->fitsBoard()) {
        edge->SetBoard(label->boxSize());  // fitted to the same board, so it takes the label's size
    } else {
        edge->SetBoxSize(label->boxSize());
        edge->SetPivot(label->pivot());
    }
    edge->SetEnabled(label->enabled());
    eng::Color c = edge->color();
    c.a = lipAlpha * label->color().a;
    edge->SetColor(c);
    float px = std::max(1.5f, static_cast<float>(label->fontSize()) * 0.04f);
    transform()->SetLocalPosition({px * 0.6f / kPixelsPerUnit, -px / kPixelsPerUnit});
}
