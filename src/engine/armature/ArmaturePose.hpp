#pragma once
// One posed instance of an ArmatureData: the local transform of every bone, their matrices in
// armature space, and every slot's colour and attachment.
//
// Armature space has its origin at the armature's root and is not mirrored; the Armature component
// applies its flip and its object's transform on top. Posing is explicit: SetToRest() or Apply()
// change the local values, UpdateMatrices() recomputes the bone matrices from them.

#include <string>
#include <vector>

#include "engine/armature/ArmatureData.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// A 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty). Columns (a, b) and (c, d) are the
// images of the x and y axes.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;  // this after o
    // translate(x, y) * rotate(degrees) * scale(sx, sy)
    static Affine2D FromBone(const BoneTransform& t);
};

struct SlotPose {
    Color color;             // the animated colour (rest or key-framed)
    std::string attachment;  // region name; empty: nothing drawn
};

class ArmaturePose {
public:
    ArmaturePose() = default;
    explicit ArmaturePose(const ArmatureData& data) { SetToRest(data); }

    // Every bone and slot back to the rest values of `data` (sizes the pose for it).
    void SetToRest(const ArmatureData& data);
    // Rest values, then `animation`'s keys at `time` seconds (clamped to [0, duration]).
    void Apply(const ArmatureData& data, const AnimationData& animation, float time);
    // Recomputes every bone's armature-space matrix from the local transforms.
    void UpdateMatrices(const ArmatureData& data);

    const std::vector<BoneTransform>& local() const { return local_; }
    const std::vector<Affine2D>& matrices() const { return matrices_; }
    const std::vector<SlotPose>& slots() const { return slots_; }

private:
    std::vector<BoneTransform> local_;
    std::vector<Affine2D> matrices_;
    std::vector<SlotPose> slots_;
};

}  // namespace engine
