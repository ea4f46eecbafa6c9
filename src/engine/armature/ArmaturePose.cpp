/*
 * Turns animation keys into bone matrices in two stages. Apply starts from the rest values and
 * overlays the sampled keys on the local transforms and slots; UpdateMatrices then chains the
 * local transforms from parent to child. The matrices are stale between the two calls. The
 * sampling helpers find the key at or before the time and blend towards the next one, holding the
 * end keys outside the keyed range.
 */
#include "engine/armature/ArmaturePose.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// The right-hand map is applied first, so its translation also passes through this map's axes
// before this translation is added.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

// Scale acts before rotation, so it follows the bone's own axes: 90 degrees with scaleX 2 sends
// the x axis to about (0, 2).
Affine2D Affine2D::FromBone(const BoneTransform& t) {
    const float radians = t.rotation * Mathf::Deg2Rad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    Affine2D m;
    m.a = cs * t.scaleX;
    m.b = sn * t.scaleX;
    m.c = -sn * t.scaleY;
    m.d = cs * t.scaleY;
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

namespace {

// Index of the last key whose time is <= `time`, or -1 when `time` is before the first key.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
    // The binary search needs keys sorted by time. With keys at 0, 1 and 2 and time 1 it stops at
    // index 2, giving 1; among keys with equal times the last one wins.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Fraction of the way from key i to key i + 1 at `time`; 0 when the earlier key is stepped.
template <class Key>
float Fraction(const Key& from, const Key& to, float time) {
    if (from.curve == KeyCurve::Stepped) return 0;
    const float span = to.time - from.time;
    // Avoids dividing by zero when two keys share a time; the later key's value is taken.
    if (span <= 0) return 1;
    return Mathf::Clamp01((time - from.time) / span);
}

// The key list must not be empty, which Apply checks before calling. Times before the first key
// give the first value and times from the last key on give the last.
Vector2 Sample(const std::vector<FloatKey>& keys, float time) {
    const int i = KeyBefore(keys, time);
    if (i < 0) return {keys.front().a, keys.front().b};
    const FloatKey& from = keys[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(i) + 1 >= keys.size()) return {from.a, from.b};
    const FloatKey& to = keys[static_cast<std::size_t>(i) + 1];
    const float f = Fraction(from, to, time);
    return {Mathf::LerpUnclamped(from.a, to.a, f), Mathf::LerpUnclamped(from.b, to.b, f)};
}

Color Sample(const std::vector<ColorKey>& keys, float time) {
    const int i = KeyBefore(keys, time);
    if (i < 0) return keys.front().color;
    const ColorKey& from = keys[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(i) + 1 >= keys.size()) return from.color;
    const ColorKey& to = keys[static_cast<std::size_t>(i) + 1];
    return Color::Lerp(from.color, to.color, Fraction(from, to, time));
}

// Names cannot be blended, so the earlier key holds until the next one. The result refers into the
// key list and lives only as long as it does.
const std::string& Sample(const std::vector<AttachmentKey>& keys, float time) {
    const int i = KeyBefore(keys, time);
    return keys[static_cast<std::size_t>(std::max(i, 0))].attachment;
}

}  // namespace

void ArmaturePose::SetToRest(const ArmatureData& data) {
    const auto& bones = data.bones();
    local_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        local_[i] = bones[i].rest;
    const auto& slots = data.slots();
    slots_.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots_[i].color = slots[i].color;
        slots_[i].attachment = slots[i].attachment;
    }
    // Only the size is set here; the matrices do not show the rest pose until UpdateMatrices runs.
    matrices_.resize(bones.size());
}

void ArmaturePose::Apply(const ArmatureData& data, const AnimationData& animation, float time) {
    // Starting from rest keeps the result independent of the previous pose: a bone or slot without
    // keys in this animation returns to its rest values.
    SetToRest(data);
    time = Mathf::Clamp(time, 0.0f, animation.duration);
    const auto& bones = data.bones();
    for (const BoneTimeline& timeline : animation.bones) {
        const BoneTransform& rest = bones[static_cast<std::size_t>(timeline.bone)].rest;
        BoneTransform& out = local_[static_cast<std::size_t>(timeline.bone)];
        // Bone keys are relative to rest: translation and rotation are added, scale is multiplied.
        // A rest x of 2 with a key of 0.5 gives 2.5; a rest scale of 2 with a factor of 1.5 gives
        // 3.
        if (!timeline.translate.empty()) {
            const Vector2 offset = Sample(timeline.translate, time);
            out.x = rest.x + offset.x;
            out.y = rest.y + offset.y;
        }
        if (!timeline.rotate.empty()) out.rotation = rest.rotation + Sample(timeline.rotate, time).x;
        if (!timeline.scale.empty()) {
            const Vector2 factor = Sample(timeline.scale, time);
            out.scaleX = rest.scaleX * factor.x;
            out.scaleY = rest.scaleY * factor.y;
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        SlotPose& out = slots_[static_cast<std::size_t>(timeline.slot)];
        // Slot keys replace the rest colour and attachment instead of combining with them.
        if (!timeline.color.empty()) out.color = Sample(timeline.color, time);
        if (!timeline.attachment.empty()) out.attachment = Sample(timeline.attachment, time);
    }
}

void ArmaturePose::UpdateMatrices(const ArmatureData& data) {
    const auto& bones = data.bones();
    matrices_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Affine2D local = Affine2D::FromBone(local_[i]);
        const int parent = bones[i].parent;
        // Parents come first, so a parent's matrix is already up to date.
        matrices_[i] = parent < 0 ? local : matrices_[static_cast<std::size_t>(parent)] * local;
    }
}

}  // namespace engine
