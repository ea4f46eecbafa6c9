// When a per-mission tutorial starts: the first-mission switch, the build, the first location's wins,
// the TUTORIALS record and its played flag; and a record naming no script.

#include <memory>
#include <string>

#include "UiTestSupport.hpp"
#include "data/BattleRecords.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/TutorialController.hpp"
#include "ui/TutorialSingleMissionController.hpp"
#include "ui/widgets/TutorialArrowCtrl.hpp"
#include "windows/TroopsWindowCtrl.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"

namespace ui_test {
namespace {

// Puts both tutorial controllers on one object and calls their mission hooks by hand instead of
// playing a battle. Each test sets the Config switches or a record first, then calls a controller
// and reads isTutorialPlaying back. What a test leaves in Config and PlayerPrefs outlasts the call
// that used it, so the order of setting, calling and clearing matters.
class TutorialGatingTest : public CatalogueUiTest {
protected:
    void SetUp() override {
        CatalogueUiTest::SetUp();
        engine::GameObject& object = engine::GameObject::Create("Tutorials");
        tutorials = &object.AddComponent<TutorialController>();
        single = &object.AddComponent<TutorialSingleMissionController>();
    }
    void TearDown() override {
        // The tests write env and singleMissionTutorial as global settings; without this reset
        // they would carry over into the next test in the process.
        Config::ResetToDefaults();
        CatalogueUiTest::TearDown();
    }
    TutorialController* tutorials = nullptr;
    TutorialSingleMissionController* single = nullptr;
};

TEST_F(TutorialGatingTest, AMissionTutorialStartsOnlyWhenItIsDue) {
    struct Row {
        const char* what;
        bool development, switchOn;
        int wins, mission;
        bool played, starts;
    };
    // In both rows that start, the mission is wins + 1: 0 wins with mission 1, and 1 win with
    // mission 2. Mission 4 with 3 wins fits that too, so that row fails for want of a tutorial and
    // not for its wins.
    const Row rows[] = {
        {"due", false, false, 0, 1, false, true},
        {"second mission after one win", false, false, 1, 2, false, true},
        {"development build", true, false, 0, 1, false, false},
        {"first-mission switch on", false, true, 0, 1, false, false},
        {"replay of a won mission", false, false, 1, 1, false, false},
        {"mission without a tutorial", false, false, 3, 4, false, false},
        {"already played", false, false, 0, 1, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Config::env = r.development ? Data::ENVIRONMENT::DEVELOPMENT : Data::ENVIRONMENT::PRODUCTION;
        Config::singleMissionTutorial = r.switchOn;
        store->SetWins(Data::LocationType::LOCATION_1, r.wins);
        // May come back empty for a mission that has no tutorial, hence the test on record before
        // its itemId is read.
        const auto record = items->GetTutorialItem(r.mission);
        // Played flags outlast a row, so they are cleared here; a flag left by one row could
        // otherwise decide the next.
        engine::PlayerPrefs::DeleteKey("tutorial_112");
        engine::PlayerPrefs::DeleteKey("tutorial_117");
        if (r.played && record) store->MarkTutorialAsPlayed(record->itemId);
        // Must be false before the call for the second check to mean anything. OnMissionUnloaded
        // cannot be counted on for this, because it leaves the flag alone while the switch is on.
        tutorials->isTutorialPlaying = false;
        EXPECT_EQ(tutorials->CheckTutorialNeededAndPlay(r.mission), r.starts);
        EXPECT_EQ(tutorials->isTutorialPlaying, r.starts);
        tutorials->OnMissionUnloaded();
        // A development build counts every tutorial as played, whatever the flags say.
        if (r.development) {
            // No row has marked anything as played by this point, so the true comes from the build
            // alone.
            EXPECT_TRUE(tutorials->IsTutorialPlayed(695));
        }
    }
}

TEST_F(TutorialGatingTest, WithTheSwitchOnTheMissionHooksLeaveTheFlagAlone) {
    Config::singleMissionTutorial = true;
    tutorials->OnMissionLoaded();
    EXPECT_FALSE(tutorials->isTutorialPlaying);
    // Set to true by hand so that an unload hook which cleared it would show up; from false, the
    // check could not tell.
    tutorials->isTutorialPlaying = true;  // as the upgrades tutorial's readers might see it
    tutorials->OnMissionUnloaded();
    EXPECT_TRUE(tutorials->isTutorialPlaying);
    // Unlike the hooks, StopTutorial clears the flag even with the switch on.
    tutorials->StopTutorial();
    EXPECT_FALSE(tutorials->isTutorialPlaying);
    // With the switch off, the first-mission controller does nothing at all.
    Config::singleMissionTutorial = false;
    single->OnMissionLoaded();
    EXPECT_FALSE(single->isTutorialPlaying);
    EXPECT_FALSE(single->IsInitialTutorialRunning());
}

TEST_F(TutorialGatingTest, ARecordNamingNoScriptStartsNothingAndLeavesTheBattleFree) {
    Config::singleMissionTutorial = false;
    Data::TutorialItemData record;
    record.itemId = 999;
    record.targettedMission = 1;
    record.eventName = "TUTORIAL_ARTILLERY";
    int errors = 0;
    // The comparison adds 1 for an error entry and 0 for others. The lambda holds errors by
    // reference, so it has to be removed before the test returns.
    const engine::ListenerId id = engine::Debug::Listeners().Add(
        [&](engine::LogType type, const std::string&) { errors += type == engine::LogType::Error; });
    tutorials->PlayTutorial(record);
    engine::Debug::Listeners().Remove(id);
    // Left set, the flag would keep the enemy commander and the pause window off for the whole battle.
    EXPECT_FALSE(tutorials->isTutorialPlaying);
    EXPECT_FALSE(tutorials->_tutorialCoroutine.running());
    EXPECT_EQ(errors, 1);
}

TEST_F(TutorialGatingTest, TheUpgradesStepPointsAtTheTroopsWindowsUpgradeOnceItIsOpen) {
    TroopsWindowCtrl::RegisterTemplates();
    // Without the troops window the step does nothing.
    tutorials->PlayTutorialUpgradesStep2();
    // Longer than the step's 0.1 s delay, so a missing arrow means the step gave up and not that
    // it is still waiting.
    host.RunFor(0.2f);
    EXPECT_EQ(Ui().tutorialArrow(), nullptr);

    Ui().ShowTroopsWindow("main_menu", TroopsWindowType::TROOPS);
    TroopsWindowCtrl* troops = TroopsWindowCtrl::instance.get();
    ASSERT_TRUE(ClosableWindowCtrl::IsActive(troops));
    tutorials->PlayTutorialUpgradesStep2();
    host.Frame();
    EXPECT_EQ(Ui().tutorialArrow(), nullptr);  // 0.1 s later
    host.RunFor(0.2f);
    ASSERT_NE(Ui().tutorialArrow(), nullptr);
    ASSERT_TRUE(troops->UnitsStatsComponent && troops->UnitsStatsComponent->ActionButton);
    // Compared by address: the arrow must aim at the object carrying the button, not at the window
    // or the stats component.
    EXPECT_EQ(Ui().tutorialArrow()->target(), &troops->UnitsStatsComponent->ActionButton->gameObject());
    EXPECT_FLOAT_EQ(Ui().tutorialArrow()->angle, 90);
}

}  // namespace
}  // namespace ui_test
