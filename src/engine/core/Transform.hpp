#pragma once
// Placement of a game object relative to its parent: local position, Euler rotation in degrees and
// scale. World values are derived through the parent chain and cached; changing a local value marks
// the object's subtree for recomputation.
//
// Rotation order: z first, then x, then y (R = Ry * Rx * Rz), so a 2D object rotates about z and a
// y rotation of 180 mirrors it.

#include <cstdint>

#include "engine/core/Math.hpp"
#include "engine/core/PtrRange.hpp"

namespace engine {

class GameObject;

// A 3x4 affine matrix: linear part m[r][c] for c < 3, translation in column 3.
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s);
};

class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    virtual ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    // The parent object's transform (null for a root).
    Transform* parent() const { return parent_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const {
        const Affine& w = localToWorld();
        return {w.m[0][3], w.m[1][3], w.m[2][3]};
    }
    void SetPosition(Vector3 worldPosition);
    // World rotation as Euler degrees (sum along the chain; exact for rotations about z alone).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 worldDegrees);
    Vector3 lossyScale() const;

    // Local x axis in world space; SetRight rotates about z so the x axis points along `direction`
    // (a zero vector keeps the rotation), also under a parent mirrored by a negative scale.
    Vector3 right() const;
    void SetRight(Vector3 direction);

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformVector(Vector3 v) const;
    const Affine& localToWorld() const {
        if (worldDirty_) UpdateWorld();
        return world_;
    }
    // The inverse of localToWorld, kept until the placement changes.
    const Affine& worldToLocal() const;

    void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + delta); }

    // Invalidates the cached world matrix of this transform and its descendants.
    void MarkDirty();
    // Raised for subclasses (rect transforms) when the placement changes.
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    void UpdateWorld() const;
    // The objects' hierarchy as their transforms see it, kept by GameObject as it changes, so that
    // working out placements (up the parents, down the children) reads transforms alone.
    void LinkUnder(Transform& parent);  // as its last child
    void Unlink();
    // Puts this transform where `old` is: under its parent, over its children.
    void TakePlaceOf(Transform& old);
    // Puts the children's transforms in the order of `children`.
    void RelinkChildren(const PtrRange<GameObject>& children);

    // What MarkDirty reads and writes comes first, in the cache line it touches of each descendant.
    GameObject* gameObject_;
    mutable bool worldDirty_ = true;
    // The local matrix's rotation and scale part is only worked out again when the rotation or the
    // scale changes (a move changes its translation alone, and most moves are just that).
    mutable bool turnDirty_ = true;
    // world_ is worked out again after each change: the inverse is good while it was made from the
    // same one.
    mutable std::uint64_t worldSerial_ = 0;
    mutable std::uint64_t inverseSerial_ = ~std::uint64_t{0};
    Transform* parent_ = nullptr;
    Transform* firstChild_ = nullptr;
    Transform* lastChild_ = nullptr;
    Transform* previous_ = nullptr;  // siblings
    Transform* next_ = nullptr;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    mutable Affine world_{};
    mutable Affine local_{};
    mutable Affine inverse_{};
};

}  // namespace engine
