#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

// 2D affine matrix [a c tx; b d ty].
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    // Translation, then z rotation in degrees, then scale (a negative x mirrors).
    static Affine2 TRS(Vec2 position, float degrees, Vec2 scale);
    Affine2 Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

// Position, z rotation (degrees) and scale of an object; a negative x scale mirrors it.
// Children are kept in sibling order.
class Transform final : public Component {
public:
    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) { localPosition_ = p; }
    Vec2 position() const;
    void SetPosition(Vec2 world);
    // Depth, kept for objects that sit in front of or behind others (the camera stands at -10).
    float z() const { return z_; }
    void SetZ(float z) { z_ = z; }

    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    float rotation() const;
    void SetRotation(float degrees);
    void Rotate(float degrees) { localRotation_ += degrees; }

    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    Vec2 lossyScale() const;

    void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by name, or a path of names separated by '/'. Inactive children are found too.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();

    // Moves on (to a World-wide new value) whenever this transform or any of its ancestors is
    // given another parent: equal values at two moments mean the same chain of ancestors.
    uint32_t lineage() const { return lineage_; }

    Affine2 localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocal().Apply(world); }

private:
    friend class GameObject;
    friend class World;
    Affine2 localMatrix() const;
    void StampLineage(uint32_t stamp);

    Vec2 localPosition_{};
    float z_ = 0.0f;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t lineage_ = 0;
};

}  // namespace eng
