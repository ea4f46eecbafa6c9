#pragma once
// The shared, read-only description of one armature: its bones, slots, atlas regions and animations,
// as read from the files described in FORMAT.md. One ArmatureData is shared by every Armature built
// from the same name; nothing here changes after loading.
//
// Units: positions in world units, rotations in degrees (counter-clockwise), times in seconds.
// Bones are stored parents first: a bone's parent always has a smaller index.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureAtlas.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// A bone's placement relative to its parent bone (or to the armature's origin for a root bone).
// The local matrix is translate(x, y) * rotate(rotation) * scale(scaleX, scaleY).
struct BoneTransform {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index into ArmatureData::bones(), -1 for a root bone
    BoneTransform rest;
};

struct SlotData {
    std::string name;
    int bone = 0;            // the bone whose world transform places the attachment
    std::string attachment;  // atlas region drawn at rest; empty draws nothing
    Color color;             // tint at rest, multiplied with the region's pixels
};

// How a key's value moves towards the next key's.
enum class KeyCurve { Linear, Stepped };

// A key frame of up to two numbers (translation x/y, scale x/y; rotation uses `a` only).
struct FloatKey {
    float time = 0;
    float a = 0;
    float b = 0;
    KeyCurve curve = KeyCurve::Linear;
};

struct ColorKey {
    float time = 0;
    Color color;
    KeyCurve curve = KeyCurve::Linear;
};

// Attachments always switch at the key's time; an empty name hides the slot.
struct AttachmentKey {
    float time = 0;
    std::string attachment;
};

// Key frames for one bone. Values are relative to the bone's rest transform: translation adds to
// the rest position, rotation adds to the rest rotation, scale multiplies the rest scale. Keys are
// sorted by time; an empty list leaves that channel at rest.
struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> translate;
    std::vector<FloatKey> rotate;
    std::vector<FloatKey> scale;
};

// Key frames for one slot. Colour keys replace the slot's rest colour; attachment keys replace its
// rest attachment.
struct SlotTimeline {
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
};

struct AnimationData {
    std::string name;
    float duration = 0;  // >= 0; times past the last key hold the last key's value
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

class ArmatureData {
public:
    // Loads "armatures/<name>/<name>.json" and its atlas from the streaming-assets folder, or returns
    // the copy already loaded under that name. On failure logs one error line (naming the file and
    // the fault) and returns null; a failure is not remembered, so a later call tries again. Names
    // holding a path separator, or starting with '.', are refused.
    static std::shared_ptr<const ArmatureData> Load(const std::string& name);
    // Forgets every loaded armature (tests; files changed on disk). Armatures already built keep
    // their data alive.
    static void ClearCache();

    // Builds an armature from the texts of its two files. `folder` is where the atlas image is
    // looked for; with `loadImage` unset no image is read (the armature then draws nothing). On
    // failure returns null and sets `error` to a one-line description (nothing is logged).
    static std::shared_ptr<ArmatureData> Parse(std::string name, std::string_view skeletonJson,
                                               std::string_view atlasJson, const std::string& folder,
                                               std::string& error, bool loadImage = true);

    const std::string& name() const { return name_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<AnimationData>& animations() const { return animations_; }
    const ArmatureAtlas& atlas() const { return atlas_; }

    // Index of the bone, slot or animation with this name, or -1.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindAnimation(std::string_view name) const;
    const AnimationData* GetAnimation(std::string_view name) const;

private:
    friend class ArmatureJson;
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<AnimationData> animations_;
    ArmatureAtlas atlas_;
};

}  // namespace engine
