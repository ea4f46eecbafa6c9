// An armature's two files, the skeleton and the atlas, read by ArmatureData::Parse and then played.
//
// Input: the skeleton's text, then a form-feed byte and the atlas's text (a byte that valid JSON never
// holds outside a string); without one, the atlas of the shipped sample.
//
// Parsed data keeps the header's promises (bones parents first, indexes in range, keys in time order,
// durations not negative); a refusal says why. Every animation of parsed data then poses and plays
// on an Armature component.

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzSupport.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureData.hpp"
#include "engine/armature/ArmaturePose.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/TestHost.hpp"

namespace {

// Splits each fuzz input into a skeleton and an atlas, parses them, and then either checks that
// the refusal has a reason or passes the result to CheckData and Play. CheckData comes first, so
// that a broken index or key order is reported as such before posing relies on it. This string is
// filled once by LLVMFuzzerInitialize and afterwards only read, as the atlas of inputs that bring
// none.
std::string sampleAtlas;

// Equal times are in order, and so are lists of no key or one. Writing the test as !(a <= b) makes
// a NaN time beside another key fail, where a > b would let it pass.
template <class Key>
bool InTimeOrder(const std::vector<Key>& keys) {
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (!(keys[i - 1].time <= keys[i].time)) return false;
    return true;
}

void CheckData(const engine::ArmatureData& data) {
    const int bones = static_cast<int>(data.bones().size());
    const int slots = static_cast<int>(data.slots().size());
    for (int i = 0; i < bones; ++i) {
        const int parent = data.bones()[static_cast<std::size_t>(i)].parent;
        // A parent before its child lets one forward pass over the bones work and rules out
        // cycles. Bone 0 can thus only have parent -1, meaning none.
        fuzz::Require(parent >= -1 && parent < i,
                      "bone " + std::to_string(i) + " has parent " + std::to_string(parent));
    }
    // Unlike a bone's parent, a slot's bone may not be -1, so armature data with slots needs at
    // least one bone.
    for (const engine::SlotData& slot : data.slots())
        fuzz::Require(slot.bone >= 0 && slot.bone < bones,
                      "slot \"" + slot.name + "\" names bone " + std::to_string(slot.bone));
    for (const engine::AnimationData& animation : data.animations()) {
        // A NaN duration fails here too, as it compares false with 0.
        fuzz::Require(animation.duration >= 0,
                      "animation \"" + animation.name + "\" lasts " + std::to_string(animation.duration));
        for (const engine::BoneTimeline& timeline : animation.bones) {
            fuzz::Require(timeline.bone >= 0 && timeline.bone < bones, "a timeline of a bone out of range");
            fuzz::Require(InTimeOrder(timeline.translate) && InTimeOrder(timeline.rotate) &&
                              InTimeOrder(timeline.scale),
                          "bone keys out of time order in \"" + animation.name + "\"");
        }
        for (const engine::SlotTimeline& timeline : animation.slots) {
            fuzz::Require(timeline.slot >= 0 && timeline.slot < slots, "a timeline of a slot out of range");
            fuzz::Require(InTimeOrder(timeline.color) && InTimeOrder(timeline.attachment),
                          "slot keys out of time order in \"" + animation.name + "\"");
        }
    }
}

void Play(const std::shared_ptr<engine::ArmatureData>& data) {
    engine::ArmaturePose pose(*data);
    for (const engine::AnimationData& animation : data->animations()) {
        // Covers times before the start, at it, inside, at the end and past it: a duration of 2
        // gives -1, 0, 1, 2 and 3. The one pose is reused across the animations, so each is
        // applied over what the last one left.
        for (float time :
             {-1.0f, 0.0f, animation.duration * 0.5f, animation.duration, animation.duration + 1}) {
            pose.Apply(*data, animation, time);
            pose.UpdateMatrices(*data);
            fuzz::Require(
                pose.matrices().size() == data->bones().size() && pose.slots().size() == data->slots().size(),
                "a pose sized for another armature");
        }
    }

    // The host is local to the call, so each parsed input is played in one of its own.
    engine::TestHost host;
    engine::GameObject& object = engine::GameObject::Create("armature");
    engine::Armature& armature = object.AddComponent<engine::Armature>();
    armature.SetData(data);
    // The names come from the component itself, so a refusal to sample or play one of them is an
    // error, whatever the input.
    for (const std::string& name : armature.animationNames()) {
        fuzz::Require(armature.Sample(name, armature.AnimationDuration(name) * 0.5f),
                      "cannot sample \"" + name + "\"");
        fuzz::Require(armature.Play(name, true), "cannot play \"" + name + "\"");
        host.Frames(2);
    }
}

}  // namespace

// libFuzzer calls this once before the first input. A missing sample must stop the run here;
// otherwise inputs without a form feed would be parsed against an empty atlas.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    std::ifstream in(std::string(LANEWAR_SOURCE_ASSETS) + "/armatures/sample/atlas.json", std::ios::binary);
    sampleAtlas.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fuzz::Require(!sampleAtlas.empty(), "the sample atlas cannot be read");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view skeleton = fuzz::AsText(data, size);
    std::string_view atlas = sampleAtlas;
    // The first form feed splits the input, and later ones stay in the atlas. The atlas has to be
    // cut out before the skeleton is shortened, since both are views of the same bytes. With the
    // form feed last, the atlas is empty and the sample is not used.
    if (const std::size_t split = skeleton.find('\f'); split != std::string_view::npos) {
        atlas = skeleton.substr(split + 1);
        skeleton = skeleton.substr(0, split);
    }
    std::string error;
    const auto parsed = engine::ArmatureData::Parse("fuzzed", skeleton, atlas, {}, error, false);
    // Refusing malformed text is a normal outcome, provided the error says why. Parsed data must
    // in turn leave the error empty.
    if (!parsed) {
        fuzz::Require(!error.empty(), "a refused armature gives no reason");
        return 0;
    }
    fuzz::Require(error.empty(), "a parsed armature reports \"" + error + "\"");
    CheckData(*parsed);
    Play(parsed);
    return 0;
}
