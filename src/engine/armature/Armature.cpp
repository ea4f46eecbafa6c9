/*
 * Plays skeletal animations on one armature: a playhead is advanced each frame, the bone and slot
 * pose is computed from it, and attached objects are moved to follow their bones. SetData comes
 * first, since lookups by name fail without data. Starting, seeking, sampling and advancing end in
 * PoseAt, which rebuilds the pose and then the followers. A serial number, raised whenever
 * playback is changed from outside, lets Advance tell whether its end-of-pass event still applies.
 */
#include "engine/armature/Armature.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/time/Time.hpp"

namespace engine {

namespace {

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace

// Bone indexes in the followers and the raw animation pointer refer to the old data, so both are
// dropped here. Objects attached earlier must be attached again. Tints return to white, one per
// slot, and the armature takes its rest pose.
void Armature::SetData(std::shared_ptr<const ArmatureData> data) {
    data_ = std::move(data);
    ++playSerial_;
    playing_ = false;
    loop_ = false;
    passesLeft_ = 0;
    animation_ = nullptr;
    current_.clear();
    time_ = 0;
    followers_.clear();
    tints_.assign(data_ ? data_->slots().size() : 0, Color::white());
    PoseAt(nullptr, 0);
}

bool Armature::HasAnimation(std::string_view animation) const {
    return data_ && data_->FindAnimation(animation) >= 0;
}

std::vector<std::string> Armature::animationNames() const {
    std::vector<std::string> names;
    if (!data_) return names;
    for (const AnimationData& a : data_->animations())
        names.push_back(a.name);
    return names;
}

// An unknown name gives 0, the same as an animation of zero length; HasAnimation tells the two
// apart.
float Armature::AnimationDuration(std::string_view animation) const {
    const AnimationData* a = data_ ? data_->GetAnimation(animation) : nullptr;
    return a ? a->duration : 0.0f;
}

bool Armature::Play(std::string_view animation, bool loop) {
    return PlayTimes(animation, loop ? 0 : 1);
}

// Zero times means loop without end, and a negative count plays once. With times = 3, passesLeft_
// starts at 2, because the pass now starting is not counted. An unknown name leaves the current
// playback running.
bool Armature::PlayTimes(std::string_view animation, int times) {
    const AnimationData* a = data_ ? data_->GetAnimation(animation) : nullptr;
    if (a == nullptr) {
        Debug::LogWarning("Armature " + Quote(data_ ? data_->name() : std::string("(no data)")) + " on " +
                          Quote(gameObject().name()) + " has no animation " + Quote(animation));
        return false;
    }
    ++playSerial_;
    animation_ = a;
    current_ = a->name;
    time_ = 0;
    loop_ = times == 0;
    passesLeft_ = times > 1 ? times - 1 : 0;
    playing_ = true;
    // Posing at once shows the first frame without waiting for the next Update.
    PoseAt(a, 0);
    return true;
}

// If this animation is already playing, only the playhead moves, and looping and remaining passes
// are kept. Otherwise it goes through Sample, which leaves the armature stopped on that pose. A
// fraction that is not finite counts as 0.
bool Armature::SeekToFraction(std::string_view animation, float fraction) {
    const AnimationData* a = data_ ? data_->GetAnimation(animation) : nullptr;
    if (a == nullptr) {
        Debug::LogWarning("Armature " + Quote(data_ ? data_->name() : std::string("(no data)")) +
                          " cannot seek in unknown animation " + Quote(animation));
        return false;
    }
    const float f = std::isfinite(fraction) ? Mathf::Clamp(fraction, 0.0f, 1.0f) : 0.0f;
    if (!playing_ || animation_ != a) return Sample(animation, f * a->duration);
    ++playSerial_;
    time_ = f * a->duration;
    PoseAt(a, time_);
    return true;
}

// The pose and playhead stay where they are, and animationEnded is not raised.
void Armature::Stop() {
    ++playSerial_;
    playing_ = false;
    passesLeft_ = 0;
}

bool Armature::Sample(std::string_view animation, float time) {
    const AnimationData* a = data_ ? data_->GetAnimation(animation) : nullptr;
    if (a == nullptr) {
        Debug::LogWarning("Armature " + Quote(data_ ? data_->name() : std::string("(no data)")) +
                          " cannot sample unknown animation " + Quote(animation));
        return false;
    }
    ++playSerial_;
    animation_ = a;
    current_ = a->name;
    playing_ = false;
    time_ = std::isfinite(time) ? Mathf::Clamp(time, 0.0f, a->duration) : 0.0f;
    PoseAt(a, time_);
    return true;
}

void Armature::Update() {
    if (!playing_) return;
    // A negative timeScale is treated as 0, so playback holds still and never runs backwards.
    const float delta = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(delta * std::max(timeScale, 0.0f));
}

void Armature::LateUpdate() {
    // Followers are placed again here because the armature's transform may have moved since the
    // pose was computed.
    UpdateFollowers();
}

void Armature::Advance(float seconds) {
    if (!playing_ || animation_ == nullptr) return;
    // Written as a negated test so that NaN also becomes 0.
    if (!(seconds > 0)) seconds = 0;
    const float duration = animation_->duration;
    // Copied, because a listener may replace the data that owns the animation while the event is
    // still being raised.
    const std::string name = animation_->name;
    const std::uint64_t serial = playSerial_;
    bool ended = false;
    if (loop_) {
        if (duration <= 0) {
            time_ = 0;
        } else {
            time_ += seconds;
            if (time_ >= duration) {
                // A long frame can wrap several times but raises one event: with duration 2, a
                // time of 6.5 becomes 0.5.
                time_ = std::fmod(time_, duration);
                ended = true;
            }
        }
    } else {
        time_ += seconds;
        // A pass that ends with passes left goes on into the next one (at most once per frame).
        if (time_ >= duration && passesLeft_ > 0 && duration > 0) {
            --passesLeft_;
            // The overshoot carries into the next pass, capped at its end. With duration 1 and one
            // pass left, a time of 2.5 becomes 1, and the check below then finishes playback in
            // the same frame.
            time_ = std::min(time_ - duration, duration);
            ended = true;
        }
        if (time_ >= duration && passesLeft_ == 0) {
            time_ = duration;
            playing_ = false;
            ended = true;
        }
    }
    PoseAt(animation_, time_);
    // A listener may start, stop or sample another animation; nothing here runs after it.
    if (ended && serial == playSerial_) animationEnded.Invoke(name);
}

void Armature::PoseAt(const AnimationData* animation, float time) {
    if (!data_) {
        pose_ = ArmaturePose();
        return;
    }
    if (animation != nullptr)
        pose_.Apply(*data_, *animation, time);
    else
        pose_.SetToRest(*data_);
    // Followers read the bone matrices, so these must be rebuilt first.
    pose_.UpdateMatrices(*data_);
    UpdateFollowers();
}

void Armature::SetFlipX(bool flip) {
    if (flipX_ == flip) return;
    flipX_ = flip;
    UpdateFollowers();
}

Vector3 Armature::ArmatureToWorld(Vector2 point) const {
    // The mirror is applied in armature space, before the transform, so it also holds for a
    // rotated or scaled object.
    if (flipX_) point.x = -point.x;
    return transform().TransformPoint(Vector3(point.x, point.y, 0));
}

int Armature::BoneIndexOrWarn(std::string_view bone) const {
    const int index = data_ ? data_->FindBone(bone) : -1;
    if (index < 0)
        Debug::LogWarning("Armature " + Quote(data_ ? data_->name() : std::string("(no data)")) +
                          " has no bone " + Quote(bone));
    return index;
}

Vector3 Armature::BoneWorldPosition(std::string_view bone) const {
    const int index = BoneIndexOrWarn(bone);
    if (index < 0) return transform().position();
    const Affine2D& m = pose_.matrices()[static_cast<std::size_t>(index)];
    return ArmatureToWorld({m.tx, m.ty});
}

namespace {

// World direction of a bone's x axis, flip applied.
Vector3 BoneAxisInWorld(const Armature& armature, const Affine2D& m) {
    // The axis is a direction, so it is mirrored like a point but takes no translation. Flipped,
    // (1, 0) becomes (-1, 0), which BoneWorldRotation reports as 180 degrees on an unrotated
    // object.
    Vector2 axis = m.ApplyVector({1, 0});
    if (armature.flipX()) axis.x = -axis.x;
    return armature.transform().TransformVector(Vector3(axis.x, axis.y, 0));
}

}  // namespace

float Armature::BoneWorldRotation(std::string_view bone) const {
    const int index = BoneIndexOrWarn(bone);
    if (index < 0) return 0;
    const Vector3 axis = BoneAxisInWorld(*this, pose_.matrices()[static_cast<std::size_t>(index)]);
    return std::atan2(axis.y, axis.x) * Mathf::Rad2Deg;
}

bool Armature::AttachToBone(GameObject& object, std::string_view bone) {
    const int index = BoneIndexOrWarn(bone);
    if (index < 0) return false;
    // An object follows at most one bone, so an earlier attachment is replaced. The bone is
    // checked first, so an unknown name leaves that attachment in place.
    DetachFromBone(object);
    followers_.push_back({Ref<GameObject>(object), index});
    UpdateFollowers();
    return true;
}

void Armature::DetachFromBone(GameObject& object) {
    std::erase_if(followers_, [&](const Follower& f) { return f.object.get() == &object; });
}

void Armature::UpdateFollowers() {
    if (followers_.empty() || !data_) return;
    // Entries whose object is gone are removed before the loop dereferences them.
    std::erase_if(followers_, [](const Follower& f) { return !f.object; });
    for (const Follower& f : followers_) {
        const Affine2D& m = pose_.matrices()[static_cast<std::size_t>(f.bone)];
        Transform& t = f.object->transform();
        Vector3 p = ArmatureToWorld({m.tx, m.ty});
        // The follower keeps its own world depth; only x and y come from the bone.
        p.z = t.position().z;
        t.SetPosition(p);
        // The direction in the follower's parent space, so a mirrored parent still ends up with
        // the follower's x axis along the bone.
        Vector3 axis = BoneAxisInWorld(*this, m);
        if (const Transform* parent = t.parent())
            axis = parent->localToWorld().Inverse().MultiplyVector(axis);
        // A bone scaled to nothing has no direction, so the follower keeps its last rotation.
        if (axis.x == 0 && axis.y == 0) continue;
        Vector3 euler = t.localEulerAngles();
        euler.z = std::atan2(axis.y, axis.x) * Mathf::Rad2Deg;
        t.SetLocalEulerAngles(euler);
    }
}

bool Armature::SetSlotColor(std::string_view slot, Color tint) {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    if (index < 0) {
        Debug::LogWarning("Armature " + Quote(data_ ? data_->name() : std::string("(no data)")) +
                          " has no slot " + Quote(slot));
        return false;
    }
    // The tint is kept apart from the pose, so it survives changes of animation until SetData
    // resets it.
    tints_[static_cast<std::size_t>(index)] = tint;
    return true;
}

Color Armature::SlotColor(std::string_view slot) const {
    const int index = data_ ? data_->FindSlot(slot) : -1;
    return index < 0 ? Color::white() : SlotColorAt(static_cast<std::size_t>(index));
}

Color Armature::SlotColorAt(std::size_t slot) const {
    // Without data the pose has no slots, so this also covers an armature that has not been set
    // up.
    if (slot >= tints_.size() || slot >= pose_.slots().size()) return Color::white();
    return pose_.slots()[slot].color * tints_[slot];
}

}  // namespace engine
