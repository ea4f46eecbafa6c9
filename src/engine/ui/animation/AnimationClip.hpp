#pragma once
// Animation data: curves over time bound to properties of an object or of its named descendants,
// and events at clip times.
//
// Curves hold keyframes (time in seconds, value). Between keys a curve is Linear, Smooth (cubic
// Hermite through the keys' tangents; Keyframe::Auto picks flat tangents at the ends and
// Catmull-Rom ones inside) or Constant (the earlier key's value). Before the first key the curve
// holds the first value, after the last key the last value, exactly.

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Sprite;

enum class AnimProperty {
    AnchoredPositionX,
    AnchoredPositionY,  // RectTransform (local position on a plain Transform)
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalScaleXY,  // x and y together
    RotationZ,     // local z rotation in degrees
    Alpha,         // the CanvasGroup's alpha when the object has one, else ColorA's
    ColorR,
    ColorG,
    ColorB,
    ColorA,      // the graphic's colour; without a graphic, a sprite renderer's colour or a quad's
                 // (all four vertices)
    Active,      // the object's own active flag (value >= 0.5: active)
    FillAmount,  // a UIImage's fill amount
    SizeDeltaX,
    SizeDeltaY,
    Sprite,  // a sprite renderer's (or UI image's) sprite: the clip's sprites[truncate(value)],
             // clamped to the list (use a Constant curve of indices)
};

struct Keyframe {
    static constexpr float Auto = 1e30f;
    float time = 0;
    float value = 0;
    float inTangent = Auto;
    float outTangent = Auto;
};

class AnimationCurve {
public:
    enum class Mode { Linear, Smooth, Constant };

    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys, Mode mode = Mode::Linear);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t, float v);
    // Linear through (time, value) pairs.
    static AnimationCurve Points(std::initializer_list<std::pair<float, float>> points,
                                 Mode mode = Mode::Linear);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    Mode mode() const { return mode_; }
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
    Mode mode_ = Mode::Linear;
};

struct AnimationBinding {
    std::string path;  // "" for the animated object itself, else a child path ("Panel/Title")
    AnimProperty property;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;  // an action registered on a component (see Animator)
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; when 0, the last key or event time
    bool loop = false;
    std::vector<AnimationBinding> curves;
    std::vector<AnimationEvent> events;
    // The pictures Sprite curves choose from.
    std::vector<std::shared_ptr<Sprite>> sprites;

    float Length() const;
};

}  // namespace engine
