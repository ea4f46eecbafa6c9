// The mission loading window: what it shows for a campaign mission and a boss, the bar's steps in
// real time, the one call that starts the battle and the close in the same step, a reopening during
// the load, and Escape.

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "common/Config.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "engine/input/Input.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/time/Time.hpp"
#include "store/LocalStore.hpp"
#include "support/LogCapture.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "windows/MissionLoadingWindowCtrl.hpp"

namespace ui_test {
namespace {

using L = Data::LocationType;

// The bar's values, in the order shown, and the time of each.
struct RecordingBar : ProgressPanelCtrl {
    std::vector<std::pair<float, float>> shown;
    void SetProgress(float val) override {
        ProgressPanelCtrl::SetProgress(val);
        shown.emplace_back(val, engine::Time::realtimeSinceStartup());
    }
};

class MissionLoadingWindowTest : public CatalogueUiTest {
protected:
    void SetUp() override {
        MissionLoadingWindowCtrl::RegisterTemplate();
        CatalogueUiTest::SetUp();
        // The battle overlay opens when the battle starts: a window that counts its openings.
        engine::Templates::Register(UIController::GameOverlayWindow, [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root).StretchToParent();
            root.AddComponent<RecordingWindow>();
        });
        scene = &engine::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    void TearDown() override {
        GameOverlayWindowCtrl::RegisterTemplate();
        UiTest::TearDown();
    }

    // The orchestrator as its loaders leave it just before they open the window.
    void Loading(Data::MissionType type, int mission) {
        scene->currentMissionType = type;
        scene->currentMission = mission;
        scene->warStarted = true;
    }
    MissionLoadingWindowCtrl& Window() { return *MissionLoadingWindowCtrl::instance; }
    RecordingBar& Bar() {
        if (!bar) {
            // The template's bar, swapped for one that records (same filler and label).
            ProgressPanelCtrl& shipped = *Window().ProgressPanel;
            bar = &shipped.gameObject().AddComponent<RecordingBar>();
            bar->Filler = shipped.Filler;
            bar->fillerFullWidth = shipped.fillerFullWidth;
            bar->PercentageLabel = shipped.PercentageLabel;
            Window().ProgressPanel = bar;
        }
        return *bar;
    }
    // How many times the battle started (the overlay opened).
    int BattleStarts() {
        auto* overlay = dynamic_cast<RecordingWindow*>(Host().LatestWindow(UIController::GameOverlayWindow));
        return overlay ? overlay->setOptionsCalls : 0;
    }
    std::string Shown(const engine::Ref<engine::Text>& label) { return label ? label->text() : "(none)"; }
    bool IsShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

    SceneController* scene = nullptr;
    RecordingBar* bar = nullptr;
};

TEST_F(MissionLoadingWindowTest, ACampaignMissionShowsItsPlaceInItsLocation) {
    struct Case {
        int mission;
        L location;
        const char* number;
    };
    for (const Case& c :
         {Case{75, L::COLDWAR, "5"}, Case{1, L::LOCATION_1, "1"}, Case{203, L::LOCATION_3, "3"}}) {
        SCOPED_TRACE(c.mission);
        Loading(Data::MissionType::CAMPAIGN, c.mission);
        Ui().ShowMissionLoadingWindow(c.mission, c.location);
        ASSERT_TRUE(MissionLoadingWindowCtrl::instance);
        EXPECT_EQ(Shown(Window().MissionLabel), "MISSION");
        EXPECT_EQ(Shown(Window().MissionText), c.number);
        EXPECT_FALSE(IsShown(Window().BGBoss));
        EXPECT_FALSE(IsShown(Window().BossContainer));
        EXPECT_FALSE(IsShown(Window().BorderPanel));
        EXPECT_FALSE(IsShown(Window().ArmatureUIPrefabPlaceHolder));
        host.RunFor(2.5f);
    }
}

TEST_F(MissionLoadingWindowTest, ABossShowsItsNameAndTheLevelFoughtNext) {
    const auto boss = items->GetBossItem(556);
    ASSERT_TRUE(boss);
    store->SetBossLevel(556, 3);
    Loading(Data::MissionType::BOSSES, 556);
    Ui().ShowMissionLoadingWindow(556, L::LOCATION_1);
    EXPECT_TRUE(IsShown(Window().BGBoss));
    EXPECT_EQ(Shown(Window().BossNameText), boss->name);
    EXPECT_EQ(Shown(Window().MissionLabel), "LEVEL");
    EXPECT_EQ(Shown(Window().MissionText), "3");

    // A record that is not there: one error line, the labels as they were, and the load still completes.
    host.RunFor(2.5f);
    test_support::LogCapture log;
    Loading(Data::MissionType::BOSSES, 99999);
    Ui().ShowMissionLoadingWindow(99999, L::LOCATION_1);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(Shown(Window().MissionText), "3");
    host.RunFor(2.5f);
    EXPECT_FALSE(Window().IsActive());
    EXPECT_EQ(BattleStarts(), 1);
}

TEST_F(MissionLoadingWindowTest, TheHintIsOneOfTheHintsAndAnEmptyListLeavesTheLabel) {
    Loading(Data::MissionType::CAMPAIGN, 4);
    Ui().ShowMissionLoadingWindow(4, L::LOCATION_1);
    const std::vector<std::string>& hints = MissionLoadingWindowCtrl::DefaultHints();
    EXPECT_NE(std::find(hints.begin(), hints.end(), Shown(Window().HintText)), hints.end());
    host.RunFor(2.5f);

    Window().hints.clear();
    Window().HintText->SetText("left as it was");
    Ui().ShowMissionLoadingWindow(4, L::LOCATION_1);
    EXPECT_EQ(Shown(Window().HintText), "left as it was");
}

TEST_F(MissionLoadingWindowTest, TheBarStepsInRealTimeThenTheBattleStartsOnceAndTheWindowCloses) {
    host.SetTimeScale(0);  // a retry from the pause window loads while the game is paused
    Loading(Data::MissionType::CAMPAIGN, 4);
    Ui().ShowMissionLoadingWindow(4, L::LOCATION_1);
    const float opened = engine::Time::realtimeSinceStartup();
    Bar();
    // The first step ran in the opener's frame, before the recording bar: show it again from here.
    ASSERT_TRUE(Window().IsActive());
    Window().Init();
    ASSERT_EQ(Bar().shown.size(), 1u);
    EXPECT_EQ(Bar().shown[0].first, 0.0f);

    while (BattleStarts() == 0 && engine::Time::realtimeSinceStartup() - opened < 3)
        host.Frame();
    std::vector<float> values;
    for (const auto& [value, at] : Bar().shown)
        values.push_back(value);
    EXPECT_EQ(values, (std::vector<float>{0, 0.2f, 0.5f, 0.8f, 0.9f}));
    for (std::size_t i = 1; i < Bar().shown.size(); ++i)
        EXPECT_NEAR(Bar().shown[i].second - Bar().shown[i - 1].second, 0.5f, 1.5f / 60) << i;
    // The battle started 2 s after the opening, and the window closed in the same step.
    EXPECT_EQ(BattleStarts(), 1);
    EXPECT_NEAR(Bar().shown.back().second - opened, 2.0f, 2.0f / 60);
    EXPECT_TRUE(Window().isClosing);
    EXPECT_EQ(Shown(Window().ProgressPanel->PercentageLabel), "90%");

    host.RunFor(1.0f);
    EXPECT_FALSE(Window().IsActive());  // kept for the next mission
    EXPECT_EQ(BattleStarts(), 1);
    host.SetTimeScale(1);
}

TEST_F(MissionLoadingWindowTest, OpenedAgainDuringTheLoadItStartsTheBattleOnce) {
    Loading(Data::MissionType::CAMPAIGN, 4);
    Ui().ShowMissionLoadingWindow(4, L::LOCATION_1);
    host.RunFor(1.2f);
    Ui().ShowMissionLoadingWindow(4, L::LOCATION_1);
    EXPECT_EQ(Host().SingletonWindow("mission_loading_window"), &Window());
    host.RunFor(1.2f);
    EXPECT_EQ(BattleStarts(), 0);  // the steps started over
    host.RunFor(1.0f);
    EXPECT_EQ(BattleStarts(), 1);
    host.RunFor(3.0f);
    EXPECT_EQ(BattleStarts(), 1);
}

TEST_F(MissionLoadingWindowTest, EscapeDoesNotCloseIt) {
    Loading(Data::MissionType::CAMPAIGN, 4);
    Ui().ShowMissionLoadingWindow(4, L::LOCATION_1);
    host.Frame();
    host.InjectKeyDown(engine::Key::Escape);
    host.Frame();
    host.InjectKeyUp(engine::Key::Escape);
    host.Frame();
    EXPECT_TRUE(Window().IsActive());
    EXPECT_FALSE(Window().isClosing);
    host.RunFor(2.2f);
    EXPECT_EQ(BattleStarts(), 1);
}

}  // namespace
}  // namespace ui_test
