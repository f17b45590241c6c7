/*
 * Holds the colour and material values of a drawn UI element and combines them with its layout
 * rect into a DrawItem, which subclasses complete in CollectDraws.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::SetFloat(const std::string& name, float value) { material_.SetFloat(name, value); }

float Graphic::GetFloat(const std::string& name) const { return material_.GetFloat(name); }

void Graphic::SetMaterialColor(const std::string& name, Color c) { material_.SetColor(name, c); }

DrawItem Graphic::BaseItem() const {
    DrawItem item;
    // Used without a null check: this relies on Awake having given the object a RectTransform.
    RectTransform* rt = rectTransform();
    UIRect r = rt->rect();
    // The pivot is recovered from the rect: a width of 200 with min.x of -50 gives 0.25. A zero
    // side cannot be divided by, so it takes 0.5.
    item.sprite.size = r.size;
    // The quad spans [-pivot*size, (1-pivot)*size]: the rect's min is -pivot*size.
    item.sprite.pivot = {r.size.x != 0 ? -r.min.x / r.size.x : 0.5f,
                         r.size.y != 0 ? -r.min.y / r.size.y : 0.5f};
    item.matrix = rt->localToCanvas();
    item.color = color_;
    item.material = material_;
    item.screenSpace = true;
    item.receivesLight = false;
    item.serial = gameObject()->serial();
    item.source = this;
    return item;
}

}  // namespace eng
