#pragma once
#include "engine/base/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"

// The lit lip of lettering cut into a sign: a second copy of the label, in a light colour (or a
// dark one under light lettering), drawn just behind it and a little lower and to the right.
// It follows its label's text, size and box every frame, so fitting the label to its board or
// renaming it carries over.
class CarvedText : public eng::Behaviour {
public:
    eng::Ref<eng::TextMesh> label;  // the lettering this lip belongs to
    eng::Ref<eng::TextMesh> edge;   // the lip itself, on a child of the label
    float lipAlpha = 1.0f;          // the lip's opacity under a fully opaque label

    // Adds the lip under a label, coloured from the label's own colour.
    static CarvedText* Carve(eng::TextMesh* label);

    void LateUpdate() override;
};
