// The feedback window: a posted message reaches the makers' chat channel (a server on 127.0.0.1) as
// the player wrote it, the field empties and the window stays; an empty field posts nothing; back
// returns to the settings window, home to the main menu.

#include <chrono>
#include <string>
#include <thread>

#include "SettingsGroupTestSupport.hpp"
#include "common/JsonValue.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "services/LoopbackServer.hpp"
#include "windows/FeedbackWindowCtrl.hpp"
#include "windows/SettingsWindowCtrl.hpp"

namespace settings_test {
namespace {

class FeedbackWindowTest : public SettingsGroupTest {
protected:
    void SetUp() override {
        SettingsGroupTest::SetUp();
        server.Reply("/hook", {200, "ok", "text/plain"});
        Config::feedbackWebhook = server.Base() + "/hook";
    }
    FeedbackWindowCtrl& Open() {
        Ui().ShowFeedbackWindow();
        EXPECT_TRUE(FeedbackWindowCtrl::instance);
        return *FeedbackWindowCtrl::instance;
    }
    // Frames with the HTTP client moved on, until `done` or about 3 s of real time.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1500 && !done(); ++i) {
            host.Frame();
            AppServices::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    services_test::LoopbackServer server;
};

TEST_F(FeedbackWindowTest, APostReachesTheChannelAsWrittenAndTheWindowStays) {
    FeedbackWindowCtrl& window = Open();
    const std::string message = "The \"truck\" won't move\nafter mission 3 — très bien, спасибо";
    window.InputField->SetText(message);
    Press(window.gameObject(), "PostButton");
    EXPECT_EQ(window.InputField->text(), "");
    EXPECT_EQ(Log().events, std::vector<std::string>{"post_feedback"});
    EXPECT_FALSE(window.isClosing);
    ASSERT_TRUE(RunUntil([&] { return server.Count() == 1; }));
    const JsonValue sent = JsonValue::Parse(server.Requests().front().body);
    ASSERT_TRUE(sent.IsObject());
    EXPECT_EQ(sent.Get("text").DecodedText(), message);
}

TEST_F(FeedbackWindowTest, AnEmptyFieldPostsNothing) {
    FeedbackWindowCtrl& window = Open();
    Press(window.gameObject(), "PostButton");
    for (int i = 0; i < 30; ++i) {
        host.Frame();
        AppServices::Poll();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_TRUE(Log().events.empty());
}

TEST_F(FeedbackWindowTest, OpeningEmptiesTheFieldAndBackReturnsToTheSettings) {
    FeedbackWindowCtrl& window = Open();
    window.InputField->SetText("draft");
    Host().OnClickBackButton();
    EXPECT_TRUE(window.isClosing);
    ASSERT_TRUE(SettingsWindowCtrl::instance);
    EXPECT_TRUE(SettingsWindowCtrl::instance->IsActive());
    host.RunFor(1);
    EXPECT_EQ(Open().InputField->text(), "");
}

}  // namespace
}  // namespace settings_test
