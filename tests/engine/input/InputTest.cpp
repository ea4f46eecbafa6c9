/*
 * Injects events through TestHost, runs frames, and checks what the static Input queries report. A
 * probe component records one entry per Update, so edge states can be compared frame by frame,
 * while the text, wheel and touch tests query Input directly after a frame. Events injected
 * between two frames are seen together in the next one. The last test needs no host and checks the
 * key name table.
 */
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

// Records what Update sees of pointer 0 and the Space key, frame by frame.
class InputProbe : public Component {
public:
    // The member order matters: Update fills this struct by position, so a new member needs its
    // value at the same place in that list.
    struct Seen {
        bool down, held, up, keyDown, key, keyUp;
        Vector2 position;
        std::string text;
    };
    std::vector<Seen> frames;
    void Update() override {
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                          Input::GetKeyDown(Key::Space), Input::GetKey(Key::Space),
                          Input::GetKeyUp(Key::Space), Input::mousePosition(), Input::inputString()});
    }
};

// The host creates and runs the scene, and the probe pointer refers to a component owned by its
// game object.
struct InputTest : ::testing::Test {
    TestHost host;
    InputProbe* probe = nullptr;
    void SetUp() override {
        probe = &GameObject::Create("Probe").AddComponent<InputProbe>();
        host.Frame();  // Start
        // The first frame starts the probe and may already record an entry. Clearing makes index 0
        // the first frame that a test runs itself.
        probe->frames.clear();
    }
};

TEST_F(InputTest, PointerEdgesHoldForExactlyTheFrameOfTheEvent) {
    host.InjectPointerDown({100, 200});
    host.Frames(3);
    host.InjectPointerMove({150, 210});
    host.Frame();
    host.InjectPointerUp({160, 220});
    host.Frames(2);
    ASSERT_EQ(probe->frames.size(), 6u);
    // Frame 0 has the press, 1 and 2 are idle, 3 has the move, 4 the release and 5 is idle again.
    // In the release frame held is already false while up is true.
    const bool expectDown[] = {true, false, false, false, false, false};
    const bool expectHeld[] = {true, true, true, true, false, false};
    const bool expectUp[] = {false, false, false, false, true, false};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe->frames[i].down, expectDown[i]);
        EXPECT_EQ(probe->frames[i].held, expectHeld[i]);
        EXPECT_EQ(probe->frames[i].up, expectUp[i]);
    }
    EXPECT_EQ(probe->frames[0].position, Vector2(100, 200));
    EXPECT_EQ(probe->frames[3].position, Vector2(150, 210));
    EXPECT_EQ(probe->frames[4].position, Vector2(160, 220));
}

TEST_F(InputTest, KeyEdgesIgnoreAutoRepeat) {
    host.InjectKeyDown(Key::Space);
    host.Frame();
    // The event is built by hand because the repeat flag has to be set before it is injected.
    InputEvent repeat = InputEvent::KeyDown(Key::Space);
    repeat.repeat = true;
    host.Inject(repeat);
    host.Frame();
    host.InjectKeyUp(Key::Space);
    host.Frame();
    host.Frame();
    ASSERT_EQ(probe->frames.size(), 4u);
    EXPECT_TRUE(probe->frames[0].keyDown);
    EXPECT_TRUE(probe->frames[0].key);
    EXPECT_FALSE(probe->frames[1].keyDown);  // the repeat is not a new press
    EXPECT_TRUE(probe->frames[1].key);
    EXPECT_TRUE(probe->frames[2].keyUp);
    EXPECT_FALSE(probe->frames[2].key);
    EXPECT_FALSE(probe->frames[3].keyUp);
}

TEST_F(InputTest, DownAndUpInOneFrameReportBothEdgesAndLeaveNothingHeld) {
    host.InjectPointerDown({5, 5});
    host.InjectPointerUp({5, 5});
    host.Frames(2);
    EXPECT_TRUE(probe->frames[0].down);
    EXPECT_TRUE(probe->frames[0].up);
    // With both events in one frame the final state wins for held, while each edge is still
    // reported. Code that looks only at held would miss such a click.
    EXPECT_FALSE(probe->frames[0].held);
    EXPECT_FALSE(probe->frames[1].down || probe->frames[1].up || probe->frames[1].held);
}

TEST_F(InputTest, InputIsRoutedWhileTheTimeScaleIsZero) {
    // A zero scale stops deltaTime, but Update still runs and input edges still come and go by
    // frame.
    host.SetTimeScale(0);
    host.InjectPointerDown({10, 10});
    host.InjectKeyDown(Key::Space);
    host.InjectText("ok");
    host.Frame();
    host.InjectPointerUp({10, 10});
    host.Frame();
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    ASSERT_EQ(probe->frames.size(), 2u);
    EXPECT_TRUE(probe->frames[0].down);
    EXPECT_TRUE(probe->frames[0].keyDown);
    EXPECT_EQ(probe->frames[0].text, "ok");
    EXPECT_TRUE(probe->frames[1].up);
    EXPECT_EQ(probe->frames[1].text, "");
}

TEST_F(InputTest, TextAndWheelLastOneFrameAndDropControlCharacters) {
    // The tab is dropped and both text events are joined in order. The wheel events add up as
    // well: 1 + 2 gives 3.
    host.InjectText("a\tb");
    host.InjectText("\xC3\xA9");  // é
    host.InjectWheel({0, 1});
    host.InjectWheel({0, 2});
    host.Frame();
    EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    host.Frame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, TouchPhasesAndTheFirstFingerDrivesPointerZero) {
    host.InjectTouch(3, TouchPhase::Began, {100, 100});
    host.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    host.InjectTouch(4, TouchPhase::Began, {300, 300});  // a second finger: no pointer change
    host.Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // A finger with no event in this frame stays listed and turns Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 100));

    host.InjectTouch(3, TouchPhase::Moved, {120, 90});
    host.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the last position: (120 - 100, 90 - 100) gives (20, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -10));
    EXPECT_EQ(Input::mousePosition(), Vector2(120, 90));
    EXPECT_TRUE(Input::GetMouseButton(0));

    host.InjectTouch(3, TouchPhase::Ended, {120, 90});
    host.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    host.Frame();
    ASSERT_EQ(Input::touchCount(), 1);  // the ended touch is gone the frame after
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_FALSE(Input::GetMouseButton(0));  // the second finger does not take over pointer 0
}

TEST_F(InputTest, MouseIsNotListedAsATouchAndBadIndicesAreSafe) {
    host.InjectPointerDown({1, 1});
    host.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Console output is off only around the lookup with no touch to return. The switch is static,
    // so it has to be turned on again for later tests.
    Debug::SetConsoleEnabled(false);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Debug::SetConsoleEnabled(true);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetKey(Key::Count));
}

TEST(KeyNames, RoundTripAndUnknownNames) {
    // Value 0 is left out. If two keys shared a name, one of them would come back as the other and
    // fail here.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        const Key k = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);
    }
    EXPECT_EQ(KeyFromName("escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("NoSuchKey"), Key::None);
}

}  // namespace
}  // namespace engine
