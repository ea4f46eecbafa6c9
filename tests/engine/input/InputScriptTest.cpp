/*
 * Feeds script text to InputScript::Parse and checks the frame-ordered command list it fills, or
 * the error text when it returns false. A script line may yield one command or two, so the tests
 * address commands by their place in the sorted list and not by line. Refused text must leave the
 * list empty and say what was expected.
 */
#include "engine/platform/InputScript.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputScript, ParsesEveryCommandInFrameOrder) {
    // The lines are out of frame order on purpose, and the last one has no newline. The comment
    // and the blank line yield no command.
    const char* text =
        "# a comment\n"
        "\n"
        "5 screenshot shots/a b.png\n"
        "2 down 10 20\n"
        "2 move 11.5 21\n"
        "3 up 12 22 1\n"
        "4 tap 50 60\n"
        "1 key_down Escape\n"
        "1 key_up escape\n"
        "6 key F11\n"
        "7 text hello world\n"
        "7 wheel 0 -1\n"
        "8 touch_down 2 1 2\n"
        "8 touch_move 2 3 4\n"
        "9 touch_up 2 3 4\n"
        "9 quit";
    InputScript s;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(text, s, error)) << error;
    using T = InputEvent::Type;
    struct Expect {
        long frame;
        ScriptCommand::Kind kind;
        T type;
    };
    // Commands of one frame keep their script order. The tap on frame 4 gives a button-down on 4
    // and a button-up on 5, which follows the screenshot because that line stands earlier in the
    // text. Likewise F11 goes down on 6 and up on 7, ahead of the text command.
    const Expect expected[] = {
        {1, ScriptCommand::Kind::Input, T::KeyDown},        {1, ScriptCommand::Kind::Input, T::KeyUp},
        {2, ScriptCommand::Kind::Input, T::MouseDown},      {2, ScriptCommand::Kind::Input, T::MouseMove},
        {3, ScriptCommand::Kind::Input, T::MouseUp},        {4, ScriptCommand::Kind::Input, T::MouseDown},
        {5, ScriptCommand::Kind::Screenshot, T::MouseMove}, {5, ScriptCommand::Kind::Input, T::MouseUp},
        {6, ScriptCommand::Kind::Input, T::KeyDown},        {7, ScriptCommand::Kind::Input, T::KeyUp},
        {7, ScriptCommand::Kind::Input, T::Text},           {7, ScriptCommand::Kind::Input, T::Wheel},
        {8, ScriptCommand::Kind::Input, T::TouchDown},      {8, ScriptCommand::Kind::Input, T::TouchMove},
        {9, ScriptCommand::Kind::Input, T::TouchUp},        {9, ScriptCommand::Kind::Quit, T::MouseMove},
    };
    ASSERT_EQ(s.commands.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.commands[i].frame, expected[i].frame);
        EXPECT_EQ(s.commands[i].kind, expected[i].kind);
        // Screenshot and Quit rows carry a filler type, so the event type is compared for input
        // commands only.
        if (expected[i].kind == ScriptCommand::Kind::Input) {
            EXPECT_EQ(s.commands[i].event.type, expected[i].type);
        }
    }
    EXPECT_EQ(s.commands[6].path, "shots/a b.png");
    EXPECT_EQ(s.commands[3].event.position, Vector2(11.5f, 21));
    EXPECT_EQ(s.commands[4].event.button, 1);
    EXPECT_EQ(s.commands[10].event.text, "hello world");
    // Touch commands carry their finger id in the button field.
    EXPECT_EQ(s.commands[12].event.button, 2);
    EXPECT_EQ(s.lastFrame(), 9);
}

TEST(InputScript, RejectsBadLinesNamingTheLine) {
    const struct {
        const char* text;
        const char* fragment;
    } cases[] = {
        {"0 down 1 2", "line 1: expected a frame number"},
        {"x down 1 2", "expected a frame number"},
        {"1 down 1", "down needs X Y"},
        {"1 down 1 2 3", "mouse button"},
        {"1 key_down Nope", "unknown key 'Nope'"},
        {"\n\n1 jump", "line 3: unknown command 'jump'"},
        {"1 screenshot", "needs a file path"},
        {"1 wheel 1", "wheel needs"},
        {"1 quit now", "unexpected 'now'"},
        {"1 touch_down a 1 2", "touch_down needs ID X Y"},
        {"1 touch_down 2147483648 1 2", "touch_down needs ID X Y"},
        // Frame numbers whose follow-up frame (the key-up of "key", the button-up of "tap") would not fit.
        {"9223372036854775807 key A", "line 1: expected a frame number from 1 to 1000000000"},
        {"9223372036854775807 tap 1 2", "expected a frame number"},
        {"1000000001 down 1 2", "found '1000000001'"},
        {"99999999999999999999 key A", "expected a frame number"},
        // Positions are finite.
        {"1 down nan 2", "down needs X Y"},
        {"1 move 1 inf", "move needs X Y"},
        {"1 wheel -inf 0", "wheel needs DX DY"},
        {"1 touch_move 0 1 NAN", "touch_move needs ID X Y"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, s, error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " -> " << error;
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(InputScript, TheLargestFrameStillEndsItsTwoFrameCommands) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("1000000000 key A\n1000000000 tap 1 2", s, error)) << error;
    // Each command becomes two: both presses fall on 1000000000 and both releases on 1000000001.
    // The follow-up frame may therefore exceed the limit that applies to frames written in a
    // script.
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].frame, InputScript::kMaxFrame);
    EXPECT_EQ(s.commands.back().frame, InputScript::kMaxFrame + 1);
    EXPECT_EQ(s.commands.back().event.type, InputEvent::Type::MouseUp);
}

TEST(InputScript, MissingFileIsAnError) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", s, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace engine
