#pragma once
// Turns a unit's animations into a packed sprite group: for each animation asked for that the capture
// source has (others are skipped without an error), `framesCount` frames are captured at progress
// f / framesCount with their seven frame points (gas mask x, y and turn, gun point x, y, head point
// x, y, in captured-frame pixels from the bottom-left), the frames are cut into a sheet of 5 a line, and
// the sheets are packed into one atlas (Atlas.hpp) which Compose leaves ready to write.
//
// The frame rate of a set is truncate(framesCount / the animation's duration); an animation without a
// duration (0 s or less) gets framesCount frames a second.
//
// Capture sources:
// - PngSequenceSource: frame pictures listed in a points file (below), one animation after another.
// - ArmatureCaptureSource: an armature of the engine's runtime posed at each progress and drawn by an
//   orthographic camera (100 pixels a unit, the armature's origin at the frame's centre, transparent
//   background) into a render texture of the chosen size; the points are bones' places.
//
// Points file (JSON):
//   {"name": <group name>,
//    "animations": [{"name": "Idle", "fps": 10, "frames": ["Idle_0.png", ...],
//                    "points": [[mx, my, mr, gx, gy, hx, hy], ...]}, ...]}
// "points" holds one list of seven numbers per frame, or a single list for every frame. Frame paths
// are relative to the points file's folder. The animation's duration is frames / fps.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Atlas.hpp"
#include "data/SpriteGroup.hpp"

namespace engine {
class Armature;
class Camera;
class GameObject;
class RenderDevice;
class RenderTexture;
class Texture;
}  // namespace engine

struct CapturedFrame {
    std::shared_ptr<engine::Texture> texture;
    float parameters[SpriteSet::kParametersPerFrame] = {};
};

class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    // The group's name the source suggests (the template's or the points file's).
    virtual std::string GroupName() const = 0;
    virtual bool HasAnimation(std::string_view animation) const = 0;
    // Every animation of the source, in its own order.
    virtual std::vector<std::string> AnimationNames() const = 0;
    // Seconds.
    virtual float AnimationDuration(std::string_view animation) const = 0;
    // The animation's own number of frames; 0 when the source samples any number.
    virtual int NaturalFrameCount(std::string_view animation) const = 0;
    // The frame at `progress` (0 to below 1) of the animation; false, with the reason, when it cannot
    // be taken.
    virtual bool Capture(std::string_view animation, float progress, CapturedFrame& out,
                         std::string& error) = 0;
};

class SpriteSheetComposer {
public:
    static constexpr int kFramesPerLine = 5;

    std::vector<std::string> animations;
    // Frames captured per animation; 0 takes each animation's own count from the source.
    int framesCount = 0;
    std::string groupName;  // empty: the source's
    SpriteGroup spriteGroup;
    std::unique_ptr<Atlas> atlas;

    // Captures, cuts and packs; false, with the reason, when a frame cannot be taken, a set cannot be
    // cut or the sheets do not fit. Nothing is written.
    bool Compose(CaptureSource& source, std::string& error);
    // truncate(framesCount / duration); framesCount when the duration is not positive.
    static int FramesPerSecond(int framesCount, float duration);
};

class PngSequenceSource : public CaptureSource {
public:
    // Reads the points file; false, with the reason, when it is not one (the frames are read later).
    bool Load(const std::string& pointsPath, std::string& error);

    std::string GroupName() const override { return name_; }
    bool HasAnimation(std::string_view animation) const override;
    std::vector<std::string> AnimationNames() const override;
    float AnimationDuration(std::string_view animation) const override;
    int NaturalFrameCount(std::string_view animation) const override;
    bool Capture(std::string_view animation, float progress, CapturedFrame& out, std::string& error) override;

private:
    struct Animation {
        std::string name;
        float fps = 0;
        std::vector<std::string> frames;
        std::vector<std::vector<float>> points;
    };
    const Animation* Find(std::string_view name) const;
    std::string name_;
    std::string folder_;
    std::vector<Animation> animations_;
};

class ArmatureCaptureSource : public CaptureSource {
public:
    ArmatureCaptureSource();
    ~ArmatureCaptureSource() override;

    // Builds the armature `name` (from "armatures/<name>/" of the streaming-assets folder) and a
    // capture camera of width x height pixels on a headless device. The bone names may be empty: the
    // point is then the armature's origin, the mask's turn 0.
    bool Open(const std::string& name, int width, int height, std::string maskBone, std::string gunBone,
              std::string headBone, std::string& error);

    std::string GroupName() const override;
    bool HasAnimation(std::string_view animation) const override;
    std::vector<std::string> AnimationNames() const override;
    float AnimationDuration(std::string_view animation) const override;
    int NaturalFrameCount(std::string_view) const override { return 0; }
    bool Capture(std::string_view animation, float progress, CapturedFrame& out, std::string& error) override;

private:
    std::unique_ptr<engine::RenderDevice> device_;
    std::string name_;
    engine::Armature* armature_ = nullptr;
    engine::Camera* camera_ = nullptr;
    std::shared_ptr<engine::RenderTexture> target_;
    std::string maskBone_, gunBone_, headBone_;
};
