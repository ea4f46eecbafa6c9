// Playback, posing and bone queries of the sample armature in assets/armatures/sample.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureData.hpp"
#include "engine/armature/ArmatureFactory.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"

using namespace engine;

namespace {

// Frames of 1/8 s: every key time of the sample (0.2 aside) and every sum of steps is exact.
constexpr float kStep = 0.125f;

// Each test runs on a fresh fixture with its own host, its own build of the sample and its own
// list of end notices. Nothing moves until a test calls Frame or Frames, so the times expected
// below follow from counting steps.
class SampleArmature : public ::testing::Test {
protected:
    // The order matters: the path has to be set before Build looks for the sample, and clearing
    // the cache makes Build read it anew instead of reusing data from an earlier test. A fatal
    // failure here makes gtest skip the test body, so the tests can use the pointer without
    // checking it.
    void SetUp() override {
        Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
        ArmatureData::ClearCache();
        armature = ArmatureFactory::Build("sample");
        ASSERT_NE(armature, nullptr);
        // The listener writes into the fixture, so a test can compare both how many notices came
        // and for which animations.
        armature->animationEnded.Add([this](const std::string& name) { ended.push_back(name); });
    }
    // The cache and the path are static and outlive the fixture, so both are reset here for
    // whatever test runs next in the same process.
    void TearDown() override {
        ArmatureData::ClearCache();
        Files::SetStreamingAssetsPath("");
    }

    // Gives the bone's index, which is also its position in the pose's local transforms and
    // matrices.
    int Bone(const char* name) const { return armature->data()->FindBone(name); }
    int Slot(const char* name) const { return armature->data()->FindSlot(name); }

    TestHost host{kStep};
    Armature* armature = nullptr;
    // Names in the order their end was raised; tests that play several cases clear it between
    // them.
    std::vector<std::string> ended;
};

// Positions come out of sines and cosines in float, so they are compared within 1e-4, and axis by
// axis so that a failure names the axis.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The hand bone sits 0.36 along the arm bone; the arm's shoulder is at (0.04, 0.34) on the body.
// In "attack" the arm turns 0 -> 90 degrees over 0.2 s while the body moves 0 -> -0.04 in x.
Vector3 HandInAttack(float time) {
    // Holds only for times from 0 to 0.2 s, as nothing is clamped. At 0.1 s the fraction is 0.5:
    // the arm stands at 45 degrees, the body at -0.02, and the hand at about (0.275, 0.595).
    const float f = time / 0.2f;
    const float armDegrees = 90.0f * f;
    const float bodyX = -0.04f * f;
    const float r = armDegrees * Mathf::Deg2Rad;
    // Body offset plus shoulder plus the turned arm. At 0.2 s the two x offsets cancel and the arm
    // points straight up, which puts the hand at (0, 0.70).
    return {bodyX + 0.04f + 0.36f * std::cos(r), 0.34f + 0.36f * std::sin(r), 0};
}

}  // namespace

TEST_F(SampleArmature, BuildsNamedObjectInRestPoseAndListsAnimationsInFileOrder) {
    EXPECT_EQ(armature->gameObject().name(), "sample");
    EXPECT_EQ(armature->animationNames(), (std::vector<std::string>{"idle", "attack"}));
    EXPECT_TRUE(armature->HasAnimation("attack"));
    // Animation names are case-sensitive.
    EXPECT_FALSE(armature->HasAnimation("Attack"));
    EXPECT_FLOAT_EQ(armature->AnimationDuration("attack"), 0.5f);
    // An unknown name gives a duration of zero, not an error.
    EXPECT_FLOAT_EQ(armature->AnimationDuration("missing"), 0.0f);
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->currentAnimation(), "");
    // Rest pose: the hand at the end of the horizontal arm.
    ExpectNear(armature->BoneWorldPosition("hand"), {0.40f, 0.34f, 0});
    // The data is shared by every armature of that name.
    Armature* second = ArmatureFactory::Build("sample");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->data(), armature->data());
}

TEST_F(SampleArmature, OnceAnimationEndsAfterItsDurationAndRaisesEndOnce) {
    ASSERT_TRUE(armature->Play("attack", false));
    EXPECT_TRUE(armature->isPlaying());
    // Three steps stop just short of the 0.5 s duration and the fourth lands on it exactly, so the
    // end must come on that very frame.
    host.Frames(3);  // 0.375 s
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(armature->isPlaying());
    host.Frame();  // 0.5 s
    EXPECT_EQ(ended, (std::vector<std::string>{"attack"}));
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->currentAnimation(), "attack");
    // A finished animation keeps its name and stays at its duration; it does not wrap to zero.
    EXPECT_FLOAT_EQ(armature->currentTime(), 0.5f);
    host.Frames(8);
    EXPECT_EQ(ended.size(), 1u);
    // Held on the last frame, which is the rest pose for "attack".
    ExpectNear(armature->BoneWorldPosition("hand"), {0.40f, 0.34f, 0});
}

// "idle" lasts 1 s, so a pass takes eight steps. Landing exactly on the end counts as a completed
// pass and puts the clock back to 0.
TEST_F(SampleArmature, LoopRaisesEndAtEachCompletionAndKeepsPlaying) {
    ASSERT_TRUE(armature->Play("idle", true));
    host.Frames(7);  // 0.875 s
    EXPECT_TRUE(ended.empty());
    host.Frame();  // 1.0 s: first loop done
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_TRUE(armature->isPlaying());
    EXPECT_FLOAT_EQ(armature->currentTime(), 0.0f);
    host.Frames(8);
    EXPECT_EQ(ended, (std::vector<std::string>{"idle", "idle"}));
    // One long frame covering several loops raises once.
    host.Frame(3.5f);
    // From 0 the long frame passes the ends at 1, 2 and 3 s, yet adds one notice to the two
    // already there. The remainder, 3.5 - 3 = 0.5, becomes the new time.
    EXPECT_EQ(ended.size(), 3u);
    EXPECT_FLOAT_EQ(armature->currentTime(), 0.5f);
}

// The clock moves by the frame time multiplied by both scales, or by the armature's scale alone
// when unscaled time is used. With 0.5 s to play, half speed gives 0.0625 s a frame and so 8
// frames; double speed gives 0.25 s and so 2.
TEST_F(SampleArmature, PlaybackClockFollowsTimeScalesAndUnscaledTime) {
    struct Case {
        const char* label;
        float hostTimeScale;
        float armatureTimeScale;
        bool unscaled;
        int framesToEnd;  // -1: still playing after 16 frames
    };
    const Case cases[] = {
        {"normal", 1, 1, false, 4},
        {"armature twice as fast", 1, 2, false, 2},
        {"game half speed", 0.5f, 1, false, 8},
        {"game paused", 0, 1, false, -1},
        {"game paused, unscaled", 0, 1, true, 4},
        {"armature frozen", 1, 0, false, -1},
        {"negative counts as frozen", 1, -1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ended.clear();
        host.SetTimeScale(c.hostTimeScale);
        armature->timeScale = c.armatureTimeScale;
        armature->useUnscaledTime = c.unscaled;
        // Each case relies on Play starting from zero, since the previous one leaves the same
        // animation either finished or frozen.
        ASSERT_TRUE(armature->Play("attack", false));
        int frames = 0;
        // The limit ends the loop for the frozen cases. Sixteen frames are 2 s of host time, twice
        // what the slowest case that ends needs.
        while (ended.empty() && frames < 16) {
            host.Frame();
            ++frames;
        }
        EXPECT_EQ(ended.empty() ? -1 : frames, c.framesToEnd);
    }
}

// The end event is raised during a frame update, so this checks that a Play made inside it is not
// overwritten when that update goes on: "idle" must stand at 0 after the frame and move by one
// step on the next.
TEST_F(SampleArmature, ListenerMayStartAnotherAnimationFromTheEndEvent) {
    armature->animationEnded.Add([this](const std::string& name) {
        // The name check matters because "idle" raises the event too, at each loop.
        if (name == "attack") armature->Play("idle", true);
    });
    ASSERT_TRUE(armature->Play("attack", false));
    host.Frames(4);
    EXPECT_EQ(ended, (std::vector<std::string>{"attack"}));
    EXPECT_EQ(armature->currentAnimation(), "idle");
    EXPECT_TRUE(armature->isPlaying());
    EXPECT_TRUE(armature->isLooping());
    EXPECT_FLOAT_EQ(armature->currentTime(), 0.0f);
    host.Frame();
    EXPECT_FLOAT_EQ(armature->currentTime(), kStep);
}

TEST_F(SampleArmature, UnknownAnimationIsLoggedAndChangesNothing) {
    std::vector<std::string> warnings;
    // The listener refers to the local vector, so its id is kept and used to remove it before the
    // vector goes out of scope.
    const ListenerId id = Debug::Listeners().Add([&](LogType type, const std::string& message) {
        if (type == LogType::Warning) warnings.push_back(message);
    });
    // This silences the console only; listeners still receive the messages.
    Debug::SetConsoleEnabled(false);
    ASSERT_TRUE(armature->Play("idle", true));
    host.Frame();
    EXPECT_FALSE(armature->Play("Run", true));
    EXPECT_FALSE(armature->Sample("Run", 0.1f));
    Debug::SetConsoleEnabled(true);
    Debug::Listeners().Remove(id);
    // One warning from Play and one from Sample. The check is fatal because the next line reads
    // the first element.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"Run\""), std::string::npos) << warnings[0];
    EXPECT_EQ(armature->currentAnimation(), "idle");
    EXPECT_TRUE(armature->isPlaying());
    // The time is still the single step made before the refused calls, so neither of them
    // restarted or moved "idle".
    EXPECT_FLOAT_EQ(armature->currentTime(), kStep);
}

TEST_F(SampleArmature, StopHoldsThePoseWithoutEndEvent) {
    ASSERT_TRUE(armature->Play("attack", false));
    host.Frame();
    // Taken after one step, with the arm part way through its turn. The eight frames that follow
    // would have finished the attack, so a pose that played on or fell back to rest would differ
    // from this one.
    const Vector3 held = armature->BoneWorldPosition("hand");
    armature->Stop();
    host.Frames(8);
    EXPECT_TRUE(ended.empty());
    EXPECT_FALSE(armature->isPlaying());
    ExpectNear(armature->BoneWorldPosition("hand"), held);
}

TEST_F(SampleArmature, ChildBonePositionFollowsKeyFramesThroughParentRotation) {
    GameObject& o = armature->gameObject();
    // The three coordinates differ, so a mixed-up axis or a dropped offset shows in the results.
    o.transform().SetPosition({2, 1, 3});

    // Sampled at exact times, with and without the mirror.
    struct Case {
        float time;
        bool flip;
    };
    for (const Case c : {Case{0.1f, false}, Case{0.2f, false}, Case{0.1f, true}, Case{0.15f, true}}) {
        SCOPED_TRACE(testing::Message() << "t=" << c.time << " flip=" << c.flip);
        armature->SetFlipX(c.flip);
        ASSERT_TRUE(armature->Sample("attack", c.time));
        const Vector3 hand = HandInAttack(c.time);
        // The mirror negates x within the armature, before the object's position is added. At 0.1
        // s the hand's x is about 0.275, which gives 2.275 normally and 1.725 mirrored.
        ExpectNear(armature->BoneWorldPosition("hand"), {2 + (c.flip ? -hand.x : hand.x), 1 + hand.y, 3});
        EXPECT_FALSE(armature->isPlaying());
    }

    // Reached by playback: one frame of 1/8 s into "attack".
    armature->SetFlipX(false);
    ASSERT_TRUE(armature->Play("attack", false));
    host.Frame();
    const Vector3 hand = HandInAttack(kStep);
    ExpectNear(armature->BoneWorldPosition("hand"), {2 + hand.x, 1 + hand.y, 3});
    // One step is 0.625 of the 0.2 s turn, so the bone stands at 56.25 degrees.
    EXPECT_NEAR(armature->BoneWorldRotation("hand"), 90.0f * kStep / 0.2f, 1e-3f);

    // The object's own rotation and scale apply on top: turned 90 degrees, doubled.
    o.transform().SetLocalEulerAngles({0, 0, 90});
    o.transform().SetLocalScale({2, 2, 1});
    // A quarter turn takes (x, y) to (-y, x), and the scale doubles it before the position is
    // added. The hand at about (0.215, 0.639) ends up near (0.721, 1.430).
    ExpectNear(armature->BoneWorldPosition("hand"), {2 - 2 * hand.y, 1 + 2 * hand.x, 3});
}

TEST_F(SampleArmature, SteppedKeysHoldAndAttachmentsSwitchAtKeyTimes) {
    const auto head = static_cast<std::size_t>(Bone("head"));
    const auto headSlot = static_cast<std::size_t>(Slot("head"));
    struct Case {
        float time;
        float headScale;
        const char* attachment;
    };
    // The times lie on and just before the keys. At 0.19 s a blended scale would already be above
    // 1, but a stepped key keeps the old value until its own time, and at exactly 0.2 s the new
    // value and attachment apply.
    const Case cases[] = {
        {0.0f, 1.0f, "head"},      {0.19f, 1.0f, "head"}, {0.2f, 1.15f, "head_hit"},
        {0.3f, 1.15f, "head_hit"}, {0.35f, 1.0f, "head"}, {0.5f, 1.0f, "head"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.time);
        ASSERT_TRUE(armature->Sample("attack", c.time));
        EXPECT_FLOAT_EQ(armature->pose().local()[head].scaleX, c.headScale);
        EXPECT_FLOAT_EQ(armature->pose().local()[head].scaleY, c.headScale);
        EXPECT_EQ(armature->pose().slots()[headSlot].attachment, c.attachment);
    }
    // Outside [0, duration] the ends hold.
    ASSERT_TRUE(armature->Sample("attack", 7.0f));
    // Sampling past the end clamps to the duration and does not wrap as a loop would.
    EXPECT_FLOAT_EQ(armature->currentTime(), 0.5f);
}

TEST_F(SampleArmature, SlotColourIsAnimatedColourTimesTintAndTintSurvivesPlay) {
    ASSERT_TRUE(armature->Sample("attack", 0.1f));
    // Halfway from white to #FFB0B0.
    const float g = (1.0f + 176.0f / 255.0f) / 2;
    Color c = armature->SlotColor("body");
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, g, 1e-5f);
    EXPECT_NEAR(c.b, g, 1e-5f);

    // The tint multiplies channel by channel, alpha included: red becomes 1 * 0.5, while green
    // keeps its animated 0.845.
    ASSERT_TRUE(armature->SetSlotColor("body", Color(0.5f, 1, 1, 0.5f)));
    c = armature->SlotColor("body");
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_NEAR(c.g, g, 1e-5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    ASSERT_TRUE(armature->Play("idle", true));
    // "idle" starts with a white body, so what remains is exactly the tint; the head was never
    // tinted and stays white.
    EXPECT_EQ(armature->SlotColor("body"), Color(0.5f, 1, 1, 0.5f));
    EXPECT_EQ(armature->SlotColor("head"), Color::white());

    Debug::SetConsoleEnabled(false);
    EXPECT_FALSE(armature->SetSlotColor("tail", Color::red()));
    Debug::SetConsoleEnabled(true);
}

TEST_F(SampleArmature, AttachedObjectFollowsItsBoneAndDropsOutWhenDestroyed) {
    GameObject& o = armature->gameObject();
    o.transform().SetPosition({1, 0, 0});
    GameObject& gunPoint = GameObject::Create("GunPoint", &o);
    // The depth offset must survive the attachment: the bone drives x, y and the rotation, while z
    // stays at -0.5 in every check below.
    gunPoint.transform().SetLocalPosition({0, 0, -0.5f});
    ASSERT_TRUE(armature->AttachToBone(gunPoint, "hand"));
    ExpectNear(gunPoint.transform().position(), {1.40f, 0.34f, -0.5f});

    // Sampling moves it at once: arm raised 90 degrees at 0.2 s.
    ASSERT_TRUE(armature->Sample("attack", 0.2f));
    const Vector3 hand = HandInAttack(0.2f);
    ExpectNear(gunPoint.transform().position(), {1 + hand.x, hand.y, -0.5f});
    ExpectNear(gunPoint.transform().right(), {0, 1, 0});

    // Mirrored: the point mirrors, its x axis still runs along the (mirrored) bone.
    armature->SetFlipX(true);
    ExpectNear(gunPoint.transform().position(), {1 - hand.x, hand.y, -0.5f});
    // Mirroring turns an angle a into 180 - a, so -20 degrees becomes 200.
    ASSERT_TRUE(armature->Sample("attack", 0.35f));  // arm at -20 degrees, mirrored to 200
    const float r = 200 * Mathf::Deg2Rad;
    ExpectNear(gunPoint.transform().right(), {std::cos(r), std::sin(r), 0});

    // Moving the armature carries the point along in LateUpdate.
    o.transform().SetPosition({5, 0, 0});
    host.Frame();
    // The pose matrices hold the unmirrored position, so the bone's x is subtracted while the flip
    // is still on.
    EXPECT_NEAR(gunPoint.transform().position().x, 5 - armature->pose().matrices()[Bone("hand")].tx, 1e-4f);

    // The object is destroyed without being detached first; the Sample and the frame after it must
    // both cope with the follower being gone.
    DestroyImmediate(&gunPoint);
    ASSERT_TRUE(armature->Sample("attack", 0.1f));  // no follower left to move
    host.Frame();
}

TEST_F(SampleArmature, PlayTimesPlaysThatManyPassesThenHoldsTheLastFrame) {
    // "attack" lasts 0.5 s: four frames a pass.
    struct Case {
        int times;
        int framesPlaying;  // frames after which it still plays
        std::size_t ends;   // end notices once it stopped
    };
    // Three passes take 12 frames, so the animation still plays after 11. A negative count behaves
    // like a single pass.
    for (const Case c : {Case{1, 3, 1}, Case{3, 11, 3}, Case{-2, 3, 1}}) {
        SCOPED_TRACE("times " + std::to_string(c.times));
        ended.clear();
        ASSERT_TRUE(armature->PlayTimes("attack", c.times));
        EXPECT_FALSE(armature->isLooping());
        host.Frames(c.framesPlaying);
        EXPECT_TRUE(armature->isPlaying());
        host.Frame();
        EXPECT_FALSE(armature->isPlaying());
        EXPECT_FLOAT_EQ(armature->currentTime(), 0.5f);
        // Extra frames after the stop show that no late notice is added to the count.
        host.Frames(8);
        EXPECT_EQ(ended.size(), c.ends);
    }
    // 0 plays endlessly, like a loop.
    ASSERT_TRUE(armature->PlayTimes("attack", 0));
    EXPECT_TRUE(armature->isLooping());
    // Forty frames are 5 s, ten passes of "attack".
    host.Frames(40);
    EXPECT_TRUE(armature->isPlaying());
}

TEST_F(SampleArmature, SeekToFractionMovesThePlayingAnimationOnOrHoldsAnother) {
    ASSERT_TRUE(armature->Play("attack", false));
    // The fraction is of the animation's duration: 0.25 * 0.5 s = 0.125 s.
    ASSERT_TRUE(armature->SeekToFraction("attack", 0.25f));
    EXPECT_FLOAT_EQ(armature->currentTime(), 0.125f);
    EXPECT_TRUE(armature->isPlaying()) << "the playing animation plays on from there";
    host.Frame();
    EXPECT_FLOAT_EQ(armature->currentTime(), 0.25f);

    // Another animation is posed and held; fractions outside 0..1 are clamped.
    ASSERT_TRUE(armature->SeekToFraction("idle", 2.0f));
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->currentAnimation(), "idle");
    EXPECT_FLOAT_EQ(armature->currentTime(), 1.0f);
    ASSERT_TRUE(armature->SeekToFraction("attack", 0.1f));
    // A tenth of 0.5 s is 0.05 s, a quarter of the arm's turn.
    ExpectNear(armature->BoneWorldPosition("hand"), HandInAttack(0.05f));
    EXPECT_FALSE(armature->SeekToFraction("missing", 0.5f));
    // A refused seek leaves the animation of the previous seek current.
    EXPECT_EQ(armature->currentAnimation(), "attack");
}
