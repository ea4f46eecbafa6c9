#pragma once
// A posed, playing armature on a game object: plays one animation at a time, exposes bone positions
// in the world, keeps objects attached to bones, and tints slots.
//
// Playback:
// - Play(name, loop) starts `name` from its first frame (restarting it when it is already playing).
//   An unknown name logs a warning and changes nothing.
// - Time advances in Update by the frame's game delta (or the real delta with `useUnscaledTime`)
//   times `timeScale` (negative counts as 0). An inactive object or disabled component stands still.
// - A once-animation stops on its last frame and raises `animationEnded` with its name; a looping one
//   wraps and raises `animationEnded` in each frame in which it came round (once, even when a long
//   frame covered several loops). A looping animation of zero duration holds its pose and raises
//   nothing; a once-animation of zero duration ends in the first frame after Play.
// - PlayTimes(name, n) plays `name` n times in a row (0: endlessly, as Play with loop) and then stops
//   on its last frame; `animationEnded` is raised at the end of each pass. Play(name, false) is
//   PlayTimes(name, 1).
// - SeekToFraction(name, f) moves `name` to f (clamped to 0..1) of its duration: playing on from there
//   when `name` is the animation playing, otherwise holding that pose (as Sample does).
// - A listener may call Play, Stop or Sample; the armature then stays as the listener left it.
// - Stop() holds the current pose and raises nothing. Sample(name, t) stops playback and holds the
//   pose at exactly t seconds of `name` (the sprite-sheet composer poses frames this way).
//
// Placement: the armature's origin is its object's origin; `flipX` mirrors it about the object's
// vertical axis. Bone queries answer for the current pose, in world space.
//
// Drawing: an Armature is a scene renderer. It takes one place in the draw order (DrawOrder.hpp) by
// its sorting layer, sorting order, object z and hierarchy position, like a sprite renderer, and
// draws its slots there in the file's slot order (later slots on top). Each slot draws its current
// attachment's region with the region's pivot on the slot's bone origin, in the slot's colour.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureData.hpp"
#include "engine/armature/ArmaturePose.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class Camera;
class GameObject;
class RenderTexture;

class Armature : public Renderer {
public:
    // Shows `data` in its rest pose and stops playback; slot tints and bone attachments are cleared.
    void SetData(std::shared_ptr<const ArmatureData> data);
    const std::shared_ptr<const ArmatureData>& data() const { return data_; }

    // ---- Playback ----
    // False (with a warning) when there is no animation of that name.
    bool Play(std::string_view animation, bool loop = true);
    // 0 plays endlessly; a negative count counts as 1.
    bool PlayTimes(std::string_view animation, int times);
    bool SeekToFraction(std::string_view animation, float fraction);
    void Stop();
    bool Sample(std::string_view animation, float time);

    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    // The passes still to play after the current one (0 when looping or on the last pass).
    int passesLeft() const { return passesLeft_; }
    // The animation last played or sampled; empty before any.
    const std::string& currentAnimation() const { return current_; }
    // Seconds into the current animation.
    float currentTime() const { return time_; }

    bool HasAnimation(std::string_view animation) const;
    // In the order of the file.
    std::vector<std::string> animationNames() const;
    // Seconds; 0 for an unknown animation.
    float AnimationDuration(std::string_view animation) const;

    float timeScale = 1;
    bool useUnscaledTime = false;

    // Raised with the animation's name; see the header comment for when.
    Event<const std::string&> animationEnded;

    // ---- Placement ----
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);

    // World position of the bone's origin. An unknown bone logs a warning and answers the armature
    // object's own position.
    Vector3 BoneWorldPosition(std::string_view bone) const;
    // World angle in degrees (about z) of the bone's x axis; 0 for an unknown bone.
    float BoneWorldRotation(std::string_view bone) const;
    // Keeps `object` on the bone: after every pose change and in LateUpdate its world position
    // (its own z kept) goes to the bone's origin and its x axis along the bone's x axis. Attaching an
    // object again moves it to the new bone. Destroyed objects drop out by themselves. False (with a
    // warning) for an unknown bone.
    bool AttachToBone(GameObject& object, std::string_view bone);
    void DetachFromBone(GameObject& object);

    // ---- Slots ----
    // A tint multiplied with the slot's animated colour; kept across animations. False for an
    // unknown slot.
    bool SetSlotColor(std::string_view slot, Color tint);
    // The slot's colour as drawn now: animated colour times tint. White for an unknown slot.
    Color SlotColor(std::string_view slot) const;
    // Drawn colour by slot index (no bounds check beyond the data's slot count).
    Color SlotColorAt(std::size_t slot) const;

    // The current pose, in armature space (not flipped).
    const ArmaturePose& pose() const { return pose_; }
    // Maps a point of armature space to the world, with the flip applied.
    Vector3 ArmatureToWorld(Vector2 point) const;

    // ---- Drawing ----
    // Poses the armature at `time` of `animation` (as Sample does) and renders `camera` into
    // `target` at once, the current drawing target kept. The sprite-sheet composer takes its frames
    // this way. False (nothing drawn) for an unknown animation.
    bool RenderSample(std::string_view animation, float time, Camera& camera, RenderTexture& target);

    void Update() override;
    void LateUpdate() override;
    void Draw(const CameraView& view) override;

private:
    void Advance(float seconds);
    void PoseAt(const AnimationData* animation, float time);
    void UpdateFollowers();
    int BoneIndexOrWarn(std::string_view bone) const;

    struct Follower {
        Ref<GameObject> object;
        int bone;
    };

    std::shared_ptr<const ArmatureData> data_;
    ArmaturePose pose_;
    std::vector<Color> tints_;
    std::vector<Follower> followers_;
    const AnimationData* animation_ = nullptr;  // points into data_
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    int passesLeft_ = 0;
    bool flipX_ = false;
    std::uint64_t playSerial_ = 0;  // changes with every Play, Stop, Sample or SetData
};

}  // namespace engine
