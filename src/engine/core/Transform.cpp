/*
 * Holds the matrix maths for object placement and the linked tree that carries it. Setters store a
 * local value and mark the subtree dirty; the matrices wait until localToWorld is read, when
 * UpdateWorld refreshes the local matrix and multiplies it onto the parent's, bringing dirty
 * ancestors up to date first. The inverse is made later still, on the first worldToLocal after a
 * new world matrix. The tree pointers own nothing and must change together, since dirty marking
 * walks down them and world values walk up.
 */
#include "engine/core/Transform.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"

namespace engine {

Vector3 Affine::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Affine::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Column 3 starts from this matrix's own translation because the unstored bottom row
            // of `o` is 0 0 0 1.
            float v = (j == 3) ? m[i][3] : 0.0f;
            for (int k = 0; k < 3; ++k)
                v += m[i][k] * o.m[k][j];
            r.m[i][j] = v;
        }
    }
    return r;
}

Affine Affine::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Affine r;
    // For a TRS matrix the determinant is the product of the scales, so a tiny uniform scale
    // counts too: 0.00005 gives about 1.25e-13.
    if (std::fabs(det) < 1e-12f) {
        // Degenerate (a zero scale): invert the translation only.
        r.m[0][3] = -m[0][3];
        r.m[1][3] = -m[1][3];
        r.m[2][3] = -m[2][3];
        return r;
    }
    const float inv = 1.0f / det;
    r.m[0][0] = A * inv;
    r.m[0][1] = -(b * i - c * h) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = B * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = -(a * f - c * d) * inv;
    r.m[2][0] = C * inv;
    r.m[2][1] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    // The inverse translation is the old one sent through the inverted linear part and negated, so
    // that part must be filled in first.
    for (int row = 0; row < 3; ++row)
        r.m[row][3] = -(r.m[row][0] * m[0][3] + r.m[row][1] * m[1][3] + r.m[row][2] * m[2][3]);
    return r;
}

Affine Affine::TRS(Vector3 t, Vector3 euler, Vector3 s) {
    const float x = euler.x * Mathf::Deg2Rad, y = euler.y * Mathf::Deg2Rad, z = euler.z * Mathf::Deg2Rad;
    // Most objects are not turned: cos 0 and sin 0 are exact, so the sines are skipped for them.
    const bool turnedX = x != 0, turnedY = y != 0, turnedZ = z != 0;
    const float cx = turnedX ? std::cos(x) : 1.0f, sx = turnedX ? std::sin(x) : 0.0f;
    const float cy = turnedY ? std::cos(y) : 1.0f, sy = turnedY ? std::sin(y) : 0.0f;
    const float cz = turnedZ ? std::cos(z) : 1.0f, sz = turnedZ ? std::sin(z) : 0.0f;
    // R = Ry * Rx * Rz
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Affine a;
    // Scale multiplies the columns, so it acts before the rotation: with z = 90 degrees and s.x =
    // 2, the point (1, 0, 0) lands at about (0, 2, 0) plus t.
    a.m[0][0] = r00 * s.x;
    a.m[0][1] = r01 * s.y;
    a.m[0][2] = r02 * s.z;
    a.m[0][3] = t.x;
    a.m[1][0] = r10 * s.x;
    a.m[1][1] = r11 * s.y;
    a.m[1][2] = r12 * s.z;
    a.m[1][3] = t.y;
    a.m[2][0] = r20 * s.x;
    a.m[2][1] = r21 * s.y;
    a.m[2][2] = r22 * s.z;
    a.m[2][3] = t.z;
    return a;
}

Transform::~Transform() {
    Unlink();
    // Children are detached, not deleted. With their links cleared, a later Unlink on one returns
    // early instead of writing to this freed parent.
    for (Transform* child = firstChild_; child != nullptr;) {
        Transform* next = child->next_;
        child->parent_ = child->previous_ = child->next_ = nullptr;
        child = next;
    }
}

// Only the links change here; the cached matrices stay as they were until MarkDirty is called.
void Transform::LinkUnder(Transform& parent) {
    Unlink();
    parent_ = &parent;
    previous_ = parent.lastChild_;
    next_ = nullptr;
    (previous_ ? previous_->next_ : parent.firstChild_) = this;
    parent.lastChild_ = this;
}

void Transform::Unlink() {
    if (parent_ == nullptr) return;
    (previous_ ? previous_->next_ : parent_->firstChild_) = next_;
    (next_ ? next_->previous_ : parent_->lastChild_) = previous_;
    parent_ = previous_ = next_ = nullptr;
}

// Own links are overwritten without an Unlink, so this transform must come in with no parent and
// no children. `old` ends up linked to nothing, and its destructor then leaves the tree alone.
void Transform::TakePlaceOf(Transform& old) {
    if (old.parent_ != nullptr) {
        parent_ = old.parent_;
        previous_ = old.previous_;
        next_ = old.next_;
        (previous_ ? previous_->next_ : parent_->firstChild_) = this;
        (next_ ? next_->previous_ : parent_->lastChild_) = this;
        old.parent_ = old.previous_ = old.next_ = nullptr;
    }
    firstChild_ = old.firstChild_;
    lastChild_ = old.lastChild_;
    old.firstChild_ = old.lastChild_ = nullptr;
    for (Transform* child = firstChild_; child != nullptr; child = child->next_)
        child->parent_ = this;
}

void Transform::RelinkChildren(const PtrRange<GameObject>& children) {
    firstChild_ = lastChild_ = nullptr;
    for (GameObject* child : children) {
        Transform& t = child->transform();
        // Cleared so that LinkUnder's Unlink does nothing; following the old sibling links would
        // damage the list being rebuilt.
        t.parent_ = nullptr;
        t.LinkUnder(*this);
    }
}

// Relies on a dirty transform having only dirty descendants, which holds because reading a
// descendant's matrix cleans its ancestors first. That is what lets the walk stop early.
void Transform::MarkDirty() {
    if (worldDirty_) {
        // Already dirty: descendants were marked when this was; still notify subclasses.
        OnTransformChanged();
        return;
    }
    // Set before the hook, so an override that reads the world matrix gets the new placement.
    worldDirty_ = true;
    OnTransformChanged();
    for (Transform* child = firstChild_; child != nullptr; child = child->next_)
        child->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalEulerAngles(Vector3 d) {
    localEuler_ = d;
    turnDirty_ = true;
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    turnDirty_ = true;
    MarkDirty();
}

void Transform::UpdateWorld() const {
    if (turnDirty_) {
        local_ = Affine::TRS(localPosition_, localEuler_, localScale_);
        turnDirty_ = false;
    } else {
        local_.m[0][3] = localPosition_.x;
        local_.m[1][3] = localPosition_.y;
        local_.m[2][3] = localPosition_.z;
    }
    const Transform* p = parent();
    world_ = p ? p->localToWorld() * local_ : local_;
    worldDirty_ = false;
    ++worldSerial_;
}

const Affine& Transform::worldToLocal() const {
    // Read first: it may rebuild the world matrix and raise worldSerial_, which the test below
    // compares.
    const Affine& world = localToWorld();
    if (inverseSerial_ != worldSerial_) {
        inverse_ = world.Inverse();
        inverseSerial_ = worldSerial_;
    }
    return inverse_;
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->worldToLocal().MultiplyPoint(worldPosition) : worldPosition);
}

Vector3 Transform::eulerAngles() const {
    Vector3 sum = localEuler_;
    for (const Transform* p = parent(); p; p = p->parent())
        sum += p->localEuler_;
    return sum;
}

// Undoes the summing in eulerAngles: under a parent at 30 about z, asking for 50 stores 20. Angles
// are not wrapped to a range.
void Transform::SetEulerAngles(Vector3 worldDegrees) {
    Vector3 parentSum{};
    for (const Transform* p = parent(); p; p = p->parent())
        parentSum += p->localEuler_;
    SetLocalEulerAngles(worldDegrees - parentSum);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent(); p; p = p->parent())
        s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::right() const {
    return localToWorld().MultiplyVector({1, 0, 0}).Normalized();
}

void Transform::SetRight(Vector3 direction) {
    if (direction.x == 0 && direction.y == 0) return;
    // The direction in the parent's space, so that a parent mirrored by a negative scale still leaves the
    // x axis pointing along `direction` in the world (summing angles would turn it the other way).
    Vector3 local = direction;
    if (const Transform* p = parent()) local = p->worldToLocal().MultiplyVector(direction);
    // A parent turned about x or y can bring the direction onto its own z axis; atan2(0, 0) would
    // then reset the angle to 0.
    if (local.x == 0 && local.y == 0) return;
    // Under a parent scaled by -1 on x, direction (1, 0, 0) becomes (-1, 0, 0), so the angle is
    // 180 and the mirror turns it back to +x in the world.
    const float angle = std::atan2(local.y, local.x) * Mathf::Rad2Deg;
    SetLocalEulerAngles({localEuler_.x, localEuler_.y, angle});
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    return localToWorld().MultiplyPoint(p);
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return worldToLocal().MultiplyPoint(p);
}
Vector3 Transform::TransformVector(Vector3 v) const {
    return localToWorld().MultiplyVector(v);
}

}  // namespace engine
