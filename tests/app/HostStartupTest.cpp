// What a player meets at start-up, through the real start-up: a saved game that can only be read is
// played from and kept, a damaged one is kept aside, the player hears of either once, the loading
// screen gives way to the main menu without an empty frame between them, Escape does what a desktop
// player expects, and analytics events land in the data folder.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "AppTestSupport.hpp"
#include "app/Scenes.hpp"
#include "battle/SceneController.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Image.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/SdlMessageBox.hpp"
#include "engine/storage/SqlitePreferenceStore.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "support/TempFolder.hpp"
#include "support/Unprivileged.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/WindowController.hpp"
#include "windows/MainMenuWindowCtrl.hpp"

namespace app_test {
namespace {

namespace fs = std::filesystem;

class HostStartupTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // These start-ups are about the menus: the first mission's tutorial counts as played.
        MarkFirstTutorialPlayed();
        engine::Application::ResetQuit();
        AppServices::InstallMessageBox(std::make_unique<engine::SdlMessageBox>(
            [this](engine::MessageBoxKind, const std::string& title, const std::string& message) {
                boxes.push_back(title + ": " + message);
                return true;
            },
            [this](const std::string&, const std::string& question, const std::string& yes,
                   const std::string& no) {
                questions.push_back(question + " " + yes + "/" + no);
                return answer;
            }));
    }
    void TearDown() override {
        engine::Application::ResetQuit();
        AppTest::TearDown();
    }

    // The player presses and releases Escape; then a frame for the message box's answer.
    void PressEscape() {
        host->InjectKeyDown(engine::Key::Escape);
        host->Frame();
        host->InjectKeyUp(engine::Key::Escape);
        host->Frame();
        host->Frame();
    }

    std::string PrefsPath() const { return folder + "/prefs.sqlite"; }

    // Start-up as the host runs it, until the main menu is up.
    bool StartToMainMenu() {
        GameEntry::Start();
        return host->RunUntil(
                   [] {
                       return SceneController::Current() &&
                              SceneController::Current()->_instanceIdCounter != 0;
                   },
                   600) &&
               (host->RunFor(0.2f), true);
    }

    // "Nickname" or "Rank" of the main menu's profile panel.
    static std::string Label(const std::string& name) {
        const std::string path = name == "Rank" ? "RankBadge/RankText" : name + "/Text";
        const engine::GameObject* object =
            engine::GameObject::Find("UIRoot/Overlay/MainMenuWindow/ProfilePanel/" + path);
        const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(no label " + std::string(name) + ")";
    }

    std::vector<std::string> boxes;
    std::vector<std::string> questions;
    std::optional<bool> answer = false;
};

// A saved game as a previous session leaves it.
void WriteSavedGame(const std::string& path) {
    auto store = engine::SqlitePreferenceStore::Open(path);
    ASSERT_NE(store, nullptr);
    store->SetString("nickname", "Ada");
    store->SetInt("xp", 100000);
}

TEST_F(HostStartupTest, AReadOnlySaveIsPlayedFromAndKept) {
    WriteSavedGame(PrefsPath());
    ASSERT_EQ(::chmod(PrefsPath().c_str(), 0444), 0);
    const std::string original = test_support::ReadRaw(PrefsPath());

    const auto result = test_support::RunUnprivileged({folder}, [&] {
        test_support::ChildChecks check;
        LogRecorder log;
        check.Expect(StartToMainMenu(), "the main menu did not come up");
        check.Expect(Label("Nickname") == "Ada", "the nickname shown is " + Label("Nickname"));
        const int rank = Items::instance ? Items::instance->GetPlayerRankFromXP(100000) : -1;
        check.Expect(rank > 1 && Label("Rank") == std::to_string(rank), "the rank shown is " + Label("Rank"));
        check.Expect(boxes.size() == 1, "the player was told " + std::to_string(boxes.size()) + " times");
        check.Expect(
            !boxes.empty() && boxes[0].find("nothing from this session will be saved") != std::string::npos,
            "the notice: " + (boxes.empty() ? std::string() : boxes[0]));
        return check.failures();
    });
    if (!result.ran) GTEST_SKIP() << result.failures;
    EXPECT_EQ(result.failures, "");
    EXPECT_EQ(test_support::ReadRaw(PrefsPath()), original);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.sqlite", 0) == 0)
            names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.sqlite"});
}

TEST_F(HostStartupTest, AGarbageSaveIsKeptAsideAndThePlayerIsToldOnce) {
    test_support::WriteRaw(PrefsPath(), "garbage where the saved game was");
    LogRecorder log;
    ASSERT_TRUE(StartToMainMenu());
    // The progress starts afresh: a new player, who goes straight into the first mission.
    ASSERT_TRUE(LocalStore::instance);
    EXPECT_EQ(LocalStore::instance->nickname(), "Player");
    EXPECT_EQ(LocalStore::instance->GetWins(Data::LocationType::LOCATION_1), 0);
    EXPECT_EQ(SceneController::Current()->currentMission, 1);
    EXPECT_TRUE(SceneController::Current()->warStarted);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("could not be read (not a database)"), std::string::npos) << boxes[0];
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0)
            kept = test_support::ReadRaw(entry.path()) == "garbage where the saved game was";
    EXPECT_TRUE(kept);
}

// Before, the main scene's first frame was drawn before its menu opened: one frame of bare backdrop.
TEST_F(HostStartupTest, TheLoadingScreenGivesWayToTheMainMenuWithoutAnEmptyFrame) {
    host->EnableHeadlessRendering(1280, 720);
    GameEntry::Start();
    enum class Seen { Loading, Menu, Neither };
    std::vector<Seen> frames;
    for (int i = 0; i < 600 && (frames.empty() || frames.back() != Seen::Menu); ++i) {
        host->Frame();
        const engine::Image shot = host->CaptureFrame();
        ASSERT_FALSE(shot.empty());
        // The loading bar's frame at the bottom, or the main menu's green battle button.
        const auto near = [](engine::Color c, int r, int g, int b) {
            return std::abs(c.r * 255 - r) < 8 && std::abs(c.g * 255 - g) < 8 && std::abs(c.b * 255 - b) < 8;
        };
        const engine::Color bar = shot.GetPixelAtScreenPoint({1020, 86});
        const engine::Color battle = shot.GetPixelAtScreenPoint({520, 30});
        frames.push_back(near(bar, 14, 16, 11)       ? Seen::Loading
                         : near(battle, 61, 154, 77) ? Seen::Menu
                                                     : Seen::Neither);
    }
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), Seen::Menu);
    // The first frame may come before the loading screen is laid out; after it, nothing in between.
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_NE(frames[i], Seen::Neither) << "frame " << i + 1 << " of " << frames.size();
}

std::shared_ptr<ClosableWindowOptions> TestWindowOptions() {
    auto options = std::make_shared<ClosableWindowOptions>();
    options->noQueue = true;
    return options;
}

// A window that Escape closes, and an object that opens one when Escape is released (as the battle
// overlay opens its pause window).
class OpensAWindowOnEscape : public engine::Component {
public:
    void Update() override {
        if (engine::Input::GetKeyUp(engine::Key::Escape))
            opened = WindowController::instance->ShowWindow("test_window", TestWindowOptions());
    }
    ClosableWindowCtrl* opened = nullptr;
};

TEST_F(HostStartupTest, EscapeClosesTheTopWindowAndInTheMainMenuAsksToQuit) {
    engine::Templates::Register("test_window", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).StretchToParent();
        root.AddComponent<ClosableWindowCtrl>();
    });
    ASSERT_TRUE(StartToMainMenu());
    ASSERT_NE(WindowController::instance.get(), nullptr);

    // A window over the main menu: Escape closes it and asks nothing.
    ClosableWindowCtrl* window = WindowController::instance->ShowWindow("test_window", TestWindowOptions());
    ASSERT_NE(window, nullptr);
    const engine::Ref<ClosableWindowCtrl> over(window);
    PressEscape();
    EXPECT_FALSE(over && over->IsActive());
    EXPECT_TRUE(questions.empty());

    // In the main menu: the question; "Stay" goes on, "Quit" ends the game.
    PressEscape();
    EXPECT_EQ(questions, std::vector<std::string>{"Quit the game? Quit/Stay"});
    EXPECT_FALSE(engine::Application::quitRequested());
    answer = std::nullopt;  // a question that cannot be shown stays, too
    PressEscape();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(engine::Application::quitRequested());
    answer = true;
    PressEscape();
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(MainMenuWindowCtrl::instance && MainMenuWindowCtrl::instance->IsActive());
}

TEST_F(HostStartupTest, AWindowOpenedByEscapeIsNotClosedByTheSameEscape) {
    engine::Templates::Register("test_window", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).StretchToParent();
        root.AddComponent<ClosableWindowCtrl>();
    });
    ASSERT_TRUE(StartToMainMenu());
    auto& opener = engine::GameObject::Create("Opener").AddComponent<OpensAWindowOnEscape>();
    PressEscape();
    ASSERT_NE(opener.opened, nullptr);
    EXPECT_TRUE(opener.opened->IsActive());
    EXPECT_TRUE(questions.empty());
}

TEST_F(HostStartupTest, AnalyticsEventsGoToTheDataFolder) {
    AppServices::Analytics().LogEvent("Mission_1");
    AppServices::Analytics().LogEvent("units_upgrade");
    std::ifstream in(folder + "/analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind(R"({"event":"Mission_1","time":")", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(R"({"event":"units_upgrade",)", 0), 0u) << lines[1];
}

}  // namespace
}  // namespace app_test
