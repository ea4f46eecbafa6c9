// The battle overlay's lane-bound controls in a running battle (mission 5 of the units' lane harness):
// trench buttons with their holding countdown, the money-bonus tap point, speech bubbles, the boss bar,
// the booster tiles and the placed booster buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "data/BattleRecords.hpp"
#include "data/MissionItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/BossHealthComponentCtrl.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/overlay/BoosterPackItemButtonCtrl.hpp"
#include "ui/overlay/DialogueBubbleCtrl.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/MoneyBonusTapPoint.hpp"
#include "ui/overlay/TrenchActionButtonCtrl.hpp"
#include "ui/widgets/BoosterPackItemCtrl.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "units/ItemIds.hpp"
#include "units/UnitHarness.hpp"

namespace units_test {
namespace {

constexpr int kCourage = 151;

// Each test gets a fresh overlay on top of the harness's running battle. A test acts through the
// overlay's calls or a control's OnClickThis, moves the battle on with host->RunFor, then reads
// back widget texts, active flags and what the scene, stage and store have recorded. Game time
// stands still while the scene is paused, so the countdown tests pause, run for a long stretch and
// expect the same text as before.
class BattleOverlayTest : public UnitHarness {
protected:
    // The harness comes up first because everything after it works on its battle, and the
    // templates must be registered before Instantiate is asked for the overlay window. A fatal
    // assertion here makes gtest skip the test body, so the tests can use overlay without checking
    // it for null.
    void SetUp() override {
        UnitHarness::SetUp();
        WidgetTemplates::Register();
        GameOverlayWindowCtrl::RegisterTemplate();
        engine::GameObject* made = engine::Instantiate(UIController::GameOverlayWindow, nullptr, true);
        ASSERT_NE(made, nullptr);
        overlay = made->GetComponent<GameOverlayWindowCtrl>();
        ASSERT_NE(overlay, nullptr);
        // The stage's mission record, with holding times the test sets.
        mission = std::make_shared<Data::MissionItemData>();
        // emplace gives the optional its array and fill zeroes each slot, so a test sets only the
        // trench it looks at. Without a value in it, the tests' (*mission->holdingTrenches)[1]
        // would read an empty optional.
        mission->holdingTrenches.emplace().fill(0);
        Stage()->SetMissionData(mission);
        // All flags start false, so a true seen later was set during the test.
        Stage()->finishedHoldingTrenches.emplace().fill(false);
    }
    // Unpauses before the harness tears down, so a pause set by a test cannot outlast it, however
    // the body ended.
    void TearDown() override {
        scene->Pause(false);
        UnitHarness::TearDown();
    }
    std::string TimerText(const TrenchActionButtonCtrl& button) const { return button.TimerText->text(); }
    template <class T>
    std::vector<T*> UnderMiddle() const {
        // Looks at direct children only and leaves out those already marked for destruction, since
        // they can still be in the child list until a later frame. The result keeps the child
        // order, which lets a test that shows two bubbles tell them apart by index.
        std::vector<T*> out;
        for (engine::GameObject* child : overlay->MiddleContainer->children())
            if (T* found = child->GetComponent<T>(); found && !child->isPendingDestroy())
                out.push_back(found);
        return out;
    }

    GameOverlayWindowCtrl* overlay = nullptr;
    // Shared with the stage, so a holding time written after SetMissionData still reaches a button
    // shown later.
    std::shared_ptr<Data::MissionItemData> mission;
};

// Follows trench 1 through a hold of 3 seconds. The sampled texts are 2 after 1.05 s, still 2
// after 5 s of pause, 1 after 2.05 s of game time and 0 after 3.05 s. At that point the trench's
// finished flag is set and the icon takes the place of the timer.
TEST_F(BattleOverlayTest, AHeldTrenchCountsDownInGameTimeAndIgnoresTapsUntilThen) {
    (*mission->holdingTrenches)[1] = 3;
    overlay->ShowTrenchActionButton(1);
    TrenchActionButtonCtrl* button = overlay->GetTrenchActionButton(1);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isHolding);
    EXPECT_FALSE(button->Icon->activeSelf());
    EXPECT_EQ(TimerText(*button), "3");

    button->OnClickThis();
    EXPECT_EQ(overlay->GetTrenchActionButton(1), button) << "a tap during the countdown does nothing";
    overlay->ShowTrenchActionButton(1);
    EXPECT_EQ(overlay->GetTrenchActionButton(1), button) << "one button per trench";

    std::vector<std::string> shown;
    // The extra 0.05 s puts this and the later samples just past a whole second, so frame rounding
    // cannot leave the text one step behind.
    host->RunFor(1.05f);
    shown.push_back(TimerText(*button));
    scene->Pause(true);
    host->RunFor(5);
    shown.push_back(TimerText(*button));
    scene->Pause(false);
    host->RunFor(1);
    shown.push_back(TimerText(*button));
    EXPECT_FALSE((*Stage()->finishedHoldingTrenches)[1]);
    host->RunFor(1);
    shown.push_back(TimerText(*button));
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "2", "1", "0"}));
    EXPECT_FALSE(button->isHolding);
    EXPECT_TRUE(button->Icon->activeSelf());
    EXPECT_FALSE(button->TimerPanel->activeSelf());
    EXPECT_TRUE((*Stage()->finishedHoldingTrenches)[1]);

    // Ready: a tap lets the trench's units go and the button goes with it.
    SceneItemBaseCtrl& soldier = Add(kRifleman, false, 0);
    // Setting the index and the flag by hand makes the soldier a unit of trench 1 without walking
    // it there.
    soldier.currentTrenchIndex = 1;
    soldier.isInTrench = true;
    button->OnClickThis();
    EXPECT_EQ(overlay->GetTrenchActionButton(1), nullptr);
}

// The hold is cut off at 2.05 of its 3 seconds, and the next 2 s run past the moment it would have
// finished. A timer that outlived its button would set the flag in that stretch. The following
// button starts from the full 3, not from the second that was left.
TEST_F(BattleOverlayTest, AButtonDestroyedWhileHoldingRecordsNothingAndTheNextStartsAgain) {
    (*mission->holdingTrenches)[0] = 3;
    overlay->ShowTrenchActionButton(0);
    host->RunFor(2.05f);
    overlay->HideTrenchActionButton(0);  // its last unit in the trench died
    host->RunFor(2);
    EXPECT_FALSE((*Stage()->finishedHoldingTrenches)[0]);
    overlay->ShowTrenchActionButton(0);
    TrenchActionButtonCtrl* again = overlay->GetTrenchActionButton(0);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isHolding);
    EXPECT_EQ(TimerText(*again), "3");
}

// With a limit of 30, a start of 5 becomes 35, while max - 10 + 30 would overshoot by 20 and stops
// at max.
TEST_F(BattleOverlayTest, TappingAMoneyBonusPaysTheThresholdOnceCappedAtTheCourageMaximum) {
    items->moneyBonusThresholdLimit = 30;
    const int max = items->GetResourceItem(kCourage)->max;
    // Keeps the first case clear of the cap, as its 35 points must fit below the maximum.
    ASSERT_GT(max, 40);
    struct Case {
        const char* what;
        int before, after;
    };
    const Case cases[] = {{"room for it", 5, 35}, {"near the top", max - 10, max}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts how often the bonus's callback runs: once, although the point is tapped twice.
        int emptied = 0;
        SceneItemBaseCtrl* bonus = scene->CreateMoneyBonusItem({2, 0, 0}, [&] { ++emptied; });
        ASSERT_NE(bonus, nullptr);
        const auto points = UnderMiddle<MoneyBonusItemTapPointCtrl>();
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0]->_parent.get(), bonus);
        scene->SetCurrentCouragePoints(c.before);
        points[0]->OnClickThis();
        points[0]->OnClickThis();  // a second tap in the same frame
        EXPECT_EQ(scene->currentCouragePoints(), c.after);
        EXPECT_EQ(emptied, 1);
        host->Frame();
        host->Frame();
        EXPECT_TRUE(UnderMiddle<MoneyBonusItemTapPointCtrl>().empty()) << "the point goes with its bonus";
    }
}

TEST_F(BattleOverlayTest, ABubbleSpeaksItsSidesLineAndGoesWithItsUnit) {
    // A list with one line makes the spoken text certain, however a line is picked from it.
    items->GetDialogueItem(DialogueComponentCtrl::kUserDialogues)->dialogues = {"Forward, lads!"};
    items->GetDialogueItem(DialogueComponentCtrl::kEnemyDialogues)->dialogues = {"Hold the line!"};
    SceneItemBaseCtrl& friendUnit = Add(kRifleman, false, -2);
    SceneItemBaseCtrl& enemyUnit = Add(kRifleman, true, 2);
    overlay->ShowDialogue(friendUnit);
    overlay->ShowDialogue(enemyUnit);
    auto bubbles = UnderMiddle<DialogueComponentCtrl>();
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0]->MessageText->text(), "Forward, lads!");
    EXPECT_EQ(bubbles[1]->MessageText->text(), "Hold the line!");

    enemyUnit.Kill();
    host->Frame();
    // Fetched again because the old list still holds a pointer to the dead unit's bubble.
    bubbles = UnderMiddle<DialogueComponentCtrl>();
    ASSERT_EQ(bubbles.size(), 1u) << "the dead unit's bubble went in the next frame";
    EXPECT_EQ(bubbles[0]->target.get(), &friendUnit);

    items->GetDialogueItem(DialogueComponentCtrl::kUserDialogues)->dialogues.clear();
    // An empty list must give an empty text instead of an access to a missing element. back()
    // below takes the last bubble in child order, the one just shown.
    overlay->ShowDialogue(friendUnit);
    EXPECT_EQ(UnderMiddle<DialogueComponentCtrl>().back()->MessageText->text(), "") << "an empty list";
}

TEST_F(BattleOverlayTest, TheBossBarShowsTheBossesHealthShareAndItsPicture) {
    BossHealthComponentCtrl* bar = overlay->BossHealthComponent.get();
    ASSERT_NE(bar, nullptr);
    // Takes the first boss on the market list instead of a fixed id. The list must not be empty,
    // since front() is called on its keys.
    const auto boss =
        items->GetBossItem(items->GetMarketItem(Data::MarketListIDs::BOSSES)->items.Keys().front());
    ASSERT_TRUE(boss);
    SceneItemBaseCtrl& unit = Add(boss->linkedUnit, true, 4);
    // The boss flag and the level are set before SetData, so the bar is filled from the finished
    // unit.
    unit.isBoss = true;
    unit.itemLevel = 1;
    bar->SetData(unit);
    ASSERT_GT(bar->fullHealth, 0);
    EXPECT_NE(bar->ThumbImage->sprite(), nullptr);
    ProgressPanelCtrl* progress = bar->ProgressBar.get();
    const float full = progress->fillerFullWidth;

    struct Case {
        float share;
        float width;
    };
    for (const Case c : {Case{0.5f, full / 2}, Case{-0.2f, 0}}) {
        // The cast cuts toward zero: a full health of 101 gives 50 at a share of 0.5 and -20 at
        // -0.2. The negative value is still written out in the text, while the filler stops at
        // width 0. The tolerance of 1 on the width leaves room for the cut.
        unit.healthPoints = static_cast<int>(bar->fullHealth * c.share);
        bar->Refresh();
        EXPECT_EQ(bar->HealthText->text(), "Health: " + std::to_string(unit.healthPoints));
        EXPECT_NEAR(progress->Filler->rectTransform().sizeDelta().x, c.width, 1) << c.share;
    }

    // A boss without a picture of its own: an empty picture, a working bar.
    SceneItemBaseCtrl& stranger = Add(kRifleman, true, 3);
    bar->SetData(stranger);
    EXPECT_EQ(bar->ThumbImage->sprite(), nullptr);
    EXPECT_EQ(bar->HealthText->text(), "Health: " + std::to_string(stranger.healthPoints));
}

TEST_F(BattleOverlayTest, ABoosterTileUsesItsPackCountsDownAndAsksForTheDealAfterTheLast) {
    const int unlock = items->GetBoosterPackItem(106)->unlockMission;
    // With an unlock mission of 6, 4 wins leave the tile locked and 5 wins open it.
    store->SetWins(Data::LocationType::LOCATION_1, unlock - 2);
    overlay->LoadBoosterPackButtons();
    ASSERT_TRUE(overlay->BoosterPacksPanel->activeSelf()) << "from mission 4 on";
    BoosterPackItemCtrl* tile = overlay->GetBoosterItem(106);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->data()->isLocked) << "one win short of its unlock mission";
    store->SetWins(Data::LocationType::LOCATION_1, unlock - 1);
    // The lock state is worked out again by this call, so it has to follow the change of wins.
    overlay->LoadBoosterPackButtons();
    ASSERT_EQ(overlay->GetBoosterItem(106), tile) << "the tiles are reused";
    ASSERT_FALSE(tile->data()->isLocked);
    store->SetBoosterCount(106, 1);
    // Cleared first so that the tap must be what sets it. With one pack in stock, that tap both
    // starts the pack and uses up the last one.
    ui->boosterComboPopupNeeded = false;
    tile->OnClickThis();
    EXPECT_TRUE(scene->isProduction2XBoosterPackActive);
    EXPECT_EQ(store->GetBoosterCount(106), 0);
    EXPECT_TRUE(ui->boosterComboPopupNeeded) << "the last pack was used";
    ASSERT_TRUE(tile->Timer->gameObject().activeSelf());
    const std::string start = tile->Timer->TimerText->text();
    host->RunFor(2);
    EXPECT_NE(tile->Timer->TimerText->text(), start) << "the countdown runs";

    scene->currentMission = 3;
    overlay->LoadBoosterPackButtons();
    EXPECT_FALSE(overlay->BoosterPacksPanel->activeSelf()) << "missions 1 to 3 have no boosters";
}

TEST_F(BattleOverlayTest, APlacedBoosterButtonCountsItsPackDownInGameTimeWithRoundedSeconds) {
    // Minutes are split off before the seconds are rounded: 75.5 is 1 minute and 15.5 seconds,
    // shown as 01:16, and 59.7 is 0 minutes and 59.7 seconds, shown as 00:60 with no carry into
    // the minutes.
    const struct {
        float left;
        const char* shown;
    } formats[] = {{59.7f, "00:60"}, {61, "01:01"}, {0.4f, "00:00"}, {600, "10:00"}, {75.5f, "01:16"}};
    for (const auto& f : formats)
        EXPECT_EQ(BoosterPackItemButtonCtrl::FormatRemaining(f.left), f.shown) << f.left;

    engine::GameObject* made = engine::Instantiate(BoosterPackItemButtonCtrl::kTemplate, nullptr, true);
    ASSERT_NE(made, nullptr);
    BoosterPackItemButtonCtrl* button = made->GetComponent<BoosterPackItemButtonCtrl>();
    // The id has to be in place before OnMissionLoaded, after which the button holds its pack's
    // data.
    button->id = 107;
    overlay->BoosterPackItemButtons = {button};
    overlay->OnMissionLoaded();  // sets the placed buttons up
    ASSERT_NE(button->_boosterPackItemData, nullptr);
    EXPECT_FALSE(button->Glow->activeSelf());
    button->StartUsingBoosterPack();
    const float duration = button->_boosterPackItemData->GetLevelDuration();
    // The count must still be running at the 1.25 s sample and after the 1 s run at the end of the
    // test.
    ASSERT_GT(duration, 3);
    host->RunFor(1.25f);
    EXPECT_EQ(button->Text->text(), BoosterPackItemButtonCtrl::FormatRemaining(duration - 1.25f));
    scene->Pause(true);
    host->RunFor(5);
    EXPECT_EQ(button->Text->text(), BoosterPackItemButtonCtrl::FormatRemaining(duration - 1.25f))
        << "a paused battle holds the count";
    scene->Pause(false);
    // Added to the 1.25 s already counted, this runs 1.25 s past the end.
    host->RunFor(duration);
    EXPECT_FALSE(button->_startedUsingBoosterPack);
    EXPECT_FALSE(button->Glow->activeSelf());
    const std::string last = button->Text->text();
    host->RunFor(1);
    EXPECT_EQ(button->Text->text(), last) << "the text keeps its last value";

    // A count still running when the next mission loads ends with its battle.
    button->StartUsingBoosterPack();
    host->RunFor(1);
    // Only 1 s of the count has passed, so it is this call and not the clock that stops it.
    overlay->OnMissionLoaded();
    EXPECT_FALSE(button->_startedUsingBoosterPack);
    EXPECT_FALSE(button->Glow->activeSelf());
}

}  // namespace
}  // namespace units_test
