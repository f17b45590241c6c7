#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace eng {

// A sprite whose shape (its alpha) is a mask. It acts on renderers whose effective sorting order
// lies in (backOrder, frontOrder]: those marked VisibleInsideMask show only where some such mask
// covers them, those marked VisibleOutsideMask only where none does. Sorting layers are not
// compared. The mask itself is never drawn. Active while enabled and active in the hierarchy.
class SpriteMask : public Component {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(const Sprite& s) { sprite_ = s; }
    int frontOrder() const { return frontOrder_; }
    int backOrder() const { return backOrder_; }
    void SetFrontOrder(int o) { frontOrder_ = o; }
    void SetBackOrder(int o) { backOrder_ = o; }
    void SetRange(int back, int front) {
        backOrder_ = back;
        frontOrder_ = front;
    }
    bool Affects(int order) const { return order > backOrder_ && order <= frontOrder_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sprite sprite_;
    int frontOrder_ = 0;
    int backOrder_ = -1;
};

}  // namespace eng
