// The pause and result windows: the paused battle, the mission captions, resume, mute, menu and the
// paid retry with its fuel-short path; the result's panels and buttons, reward tiles, the
// advertisement offer and its split, the collection once per window, the OK path with the rate window,
// and the upgrade hint.

#include <memory>
#include <string>
#include <vector>

#include "WindowsTestSupport.hpp"
#include "common/JsonValue.hpp"
#include "data/BattleRecords.hpp"
#include "data/ItemData.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "services/AdController.hpp"
#include "services/SoundController.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/AdWindowCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/MessageWindowCtrl.hpp"
#include "windows/PauseWindowCtrl.hpp"
#include "windows/ResultWindowCtrl.hpp"

namespace windows_test {
namespace {

// Drives the pause and result windows through a fixture that puts the scene into a campaign
// battle, opens a window through the UI controller and reads the outcome from the window's own
// panels, labels and fields. The tests call the click handlers directly and move time with the
// host, so anything delayed, such as the end of the victory banner or a finished close, shows up
// only after RunFor or Frame. The scene, the store and the item table are shared by the test and
// the window, which is why fuel, coins, mission and multiplier are set before the step that reads
// them.
constexpr int kFuel = 257;
constexpr int kCoins = 148;

class PauseResultTest : public WindowsTest {
protected:
    void SetUp() override {
        // A started battle at campaign mission 5 is the common starting point. Tests that go
        // through several battles set these fields again, because leaving for the menu clears
        // warStarted.
        WindowsTest::SetUp();
        scene->warStarted = true;
        scene->currentMission = 5;
        scene->currentMissionType = Data::MissionType::CAMPAIGN;
        scene->currentLocationtype = Data::LocationType::LOCATION_1;
    }
    PauseWindowCtrl* OpenPause() {
        Ui().ShowPauseWindow();
        // The pointer is borrowed from the singleton and may be null, so callers assert it first.
        // It stays usable after a close, because the pause window is hidden and kept rather than
        // destroyed.
        return PauseWindowCtrl::instance.get();
    }
    ResultWindowCtrl* OpenResult(bool victory) {
        Ui().ShowResultWindow(victory);
        // Unlike the pause window, this one is destroyed after Close and a frame, so the pointer
        // must not be used past that point.
        return ResultWindowCtrl::instance.get();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        // A null reference counts as not shown.
        return object && object->activeSelf();
    }
    // A window of that template other than `before` has been opened.
    bool Opened(const char* templateName, const ClosableWindowCtrl* before = nullptr) {
        const ClosableWindowCtrl* now = Host().LatestWindow(templateName);
        // With `before` left null, any active latest window counts. A loop passes the window it
        // saw ahead of its step, so that one left from an earlier pass cannot satisfy the check.
        return now != nullptr && now != before && ClosableWindowCtrl::IsActive(now);
    }
    void SetMultiplier(float value) {
        auto item = items->GetItemByName("GAME_CONFIGS", "GET_REWARD_BY_AD_MULTIPLYER");
        ASSERT_TRUE(item);
        // The whole "C" entry is replaced by an object holding just "v", so call this before the
        // result window opens and expect no other keys under "C" afterwards.
        JsonValue c = JsonValue::NewObject();
        c.Set("v", JsonValue::NewNumber(value));
        item->data.Set("C", c);
    }
    int MissionCoins(int mission) {
        // Yields 0 both when the mission has no rewards and when they hold no coins. Read it
        // before Victory, since a recorded win switches the table to the replay rewards.
        const auto rewards = items->GetRewardsFromMission(mission, Data::MissionType::CAMPAIGN);
        return rewards ? rewards->Get(kCoins, 0) : 0;
    }
};

TEST(ResultOfferTest, WholePartOfTheMultipliedCoins) {
    struct Row {
        float multiplier;
        int coins, offer;
    };
    // The product is cut, not rounded: 1.5 x 25 is 37.5 and gives 37, and 0.99 x 1 gives 0. A zero
    // multiplier or zero coins gives no offer at all.
    for (const Row r : {Row{1.5f, 25, 37}, Row{2, 25, 50}, Row{0, 25, 0}, Row{1.5f, 0, 0}, Row{0.99f, 1, 0}})
        EXPECT_EQ(ResultWindowCtrl::RewardByAdCount(r.multiplier, r.coins), r.offer)
            << r.multiplier << " x " << r.coins;
}

TEST_F(PauseResultTest, PauseStopsTheBattleAndNamesTheMission) {
    struct Row {
        Data::MissionType type;
        Data::LocationType location;
        int mission;
        std::string label, text;
    };
    const auto boss = items->GetBossItem(554);
    ASSERT_TRUE(boss);
    const auto coldwar = items->GetLocationItemFromLocationType(Data::LocationType::COLDWAR);
    ASSERT_TRUE(coldwar);
    // The order of the rows matters: the challenge row expects the boss texts left by the row
    // before it, which works only because one window instance is kept. The second row shows that
    // the campaign number counts from the location's first mission: startMisison + 4 is the fifth
    // mission there, hence "5".
    const Row rows[] = {
        {Data::MissionType::CAMPAIGN, Data::LocationType::LOCATION_1, 4, "CAMPAIGN", "4"},
        {Data::MissionType::CAMPAIGN, Data::LocationType::COLDWAR, coldwar->startMisison + 4, "CAMPAIGN",
         "5"},
        {Data::MissionType::BOSSES, Data::LocationType::LOCATION_1, 554, "BOSS", boss->name},
        // A challenge keeps what the window showed before.
        {Data::MissionType::CHALLENGES, Data::LocationType::LOCATION_1, 3, "BOSS", boss->name},
    };
    // Type, location and mission are set before each opening, and the captions are read after it.
    for (const Row& r : rows) {
        scene->currentMissionType = r.type;
        scene->currentLocationtype = r.location;
        scene->currentMission = r.mission;
        PauseWindowCtrl* pause = OpenPause();
        ASSERT_NE(pause, nullptr);
        EXPECT_TRUE(scene->isPaused);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(pause->MissionLabel->text(), r.label) << r.mission;
        EXPECT_EQ(pause->MissionText->text(), r.text) << r.mission;
        ASSERT_TRUE(pause->PlayButtonResourceItem);
        EXPECT_EQ(pause->PlayButtonResourceItem->data.itemId, kFuel);
        EXPECT_EQ(pause->PlayButtonResourceItem->data.count, items->missionCost);
        // Resume has to undo both halves of the pause, the scene's flag and the time scale; the
        // close itself needs the half second below to finish.
        pause->OnClickResumeButton();
        EXPECT_FALSE(scene->isPaused);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        host.RunFor(0.5f);
        EXPECT_FALSE(pause->gameObject().activeSelf());  // a kept singleton, closed
    }
}

TEST_F(PauseResultTest, NoBattleTimePassesWhilePausedAndEscapeResumes) {
    PauseWindowCtrl* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    // The host runs a full second, yet game time must stay equal because opening the window set
    // the time scale to 0.
    const float before = engine::Time::time();
    host.RunFor(1);
    EXPECT_FLOAT_EQ(engine::Time::time(), before);
    // The press and the release each get their own frame, so the key is seen going down and is up
    // again before the state is read.
    host.InjectKeyDown(engine::Key::Escape);
    host.Frame();
    host.InjectKeyUp(engine::Key::Escape);
    host.Frame();
    EXPECT_FALSE(scene->isPaused);
    // Two frames after the press the close may still be running or already be done, so either
    // state is accepted.
    EXPECT_TRUE(pause->isClosing || !pause->gameObject().activeSelf());
}

TEST_F(PauseResultTest, RetryShortOfFuelSaysSoAndKeepsThePause) {
    // With a cost of 0, the balance set below would be -1 and the retry would not be short of a
    // real price.
    ASSERT_GT(items->missionCost, 0);
    store->SetFuelCount(items->missionCost - 1);
    PauseWindowCtrl* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    // A refused retry has three effects to check: the message, the fuel popup on top, and a pause
    // left as it was with the balance untouched.
    pause->OnClickRetryButton();
    MessageWindowCtrl* message = MessageWindowCtrl::instance.get();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MessageText->text(), "Not enough Fuel!");
    EXPECT_TRUE(Opened(UIController::FuelRewardAdWindow));
    EXPECT_TRUE(Open(pause));
    EXPECT_TRUE(scene->isPaused);
    EXPECT_EQ(store->fuelCount(), items->missionCost - 1);

    // With the fuel the retry pays, leaves the pause and restarts the mission.
    store->SetFuelCount(items->missionCost + 3);
    // The same window is used again, since the refusal left it open. Paying takes missionCost from
    // missionCost + 3, so exactly 3 remains.
    pause->OnClickRetryButton();
    EXPECT_EQ(store->fuelCount(), 3);
    EXPECT_FALSE(scene->isPaused);
    EXPECT_TRUE(pause->isClosing);
}

TEST_F(PauseResultTest, MenuLeavesTheBattleAndMuteFollowsTheSound) {
    auto& sound = engine::GameObject::Create("Sound").AddComponent<SoundController>();
    PauseWindowCtrl* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    struct Row {
        bool effects, music, after;
    };
    // One button rules both switches: if either is on, both go off, and only when both are off do
    // both come on. The mixed rows would fail if each switch were simply flipped on its own.
    for (const Row r : {Row{true, false, false}, Row{false, true, false}, Row{false, false, true}}) {
        sound.isSoundEffectsOn = r.effects;
        sound.isMusicOn = r.music;
        pause->OnClickMuteButton();
        EXPECT_EQ(sound.isSoundEffectsOn, r.after);
        EXPECT_EQ(sound.isMusicOn, r.after);
    }
    // Leaving for the menu must also lift the pause, not only unload the battle and open the menu.
    pause->OnClickMenuButton();
    EXPECT_FALSE(scene->isPaused);
    EXPECT_FALSE(scene->warStarted);  // unloaded
    EXPECT_TRUE(Opened(UIController::MainMenuWindow));
    EXPECT_TRUE(pause->isClosing);
}

TEST_F(PauseResultTest, VictoryShowsTheBannerThenTheRewardsAndOfferAboveMissionFour) {
    SetMultiplier(1.5f);
    // The two missions lie on either side of the limit for the offer: at 4 the panel stays hidden,
    // at 5 it appears.
    for (const int mission : {4, 5}) {
        scene->currentMission = mission;
        scene->warStarted = true;
        scene->warEnded = false;
        // As in a battle: the stage's winning sequence opens the window, then the victory records the
        // win; the window shows the first win's rewards, not the (smaller) replay rewards.
        const auto rewards = items->GetRewardsFromMission(mission, Data::MissionType::CAMPAIGN);
        ASSERT_TRUE(rewards);
        ResultWindowCtrl* result = OpenResult(true);
        scene->Victory();
        // Guards the test itself: if the first win and the replay paid the same coins, the checks
        // below could not tell which set the window shows.
        ASSERT_NE(items->GetRewardsFromMission(mission, Data::MissionType::CAMPAIGN)->Get(kCoins, 0),
                  rewards->Get(kCoins, 0));
        ASSERT_NE(result, nullptr);
        // A weak reference, because the raw pointer cannot tell whether the window has been
        // destroyed; after the close it must read as empty.
        const engine::Ref<ResultWindowCtrl> ref(result);
        EXPECT_EQ(result->TitleText->text(), "Victory");
        EXPECT_TRUE(Shown(result->VictoryBigPanel));
        EXPECT_FALSE(Shown(result->MainPanel));
        EXPECT_TRUE(Shown(result->OKButton));
        EXPECT_FALSE(Shown(result->RetryButton));
        EXPECT_FALSE(Shown(result->UpgradeButton));
        EXPECT_FALSE(Shown(result->HintPanel));
        const int coins = rewards->Get(kCoins, 0);
        ASSERT_GT(coins, 0);
        // The offered amount is worked out for both missions, including mission 4, whose offer
        // panel is never shown.
        EXPECT_EQ(result->_rewardByAdCount, ResultWindowCtrl::RewardByAdCount(1.5f, coins));
        ASSERT_TRUE(result->_coinResourceItem);
        EXPECT_EQ(result->_coinResourceItem->data.count, coins);
        EXPECT_TRUE(result->_coinResourceItem->Glow && !result->_coinResourceItem->Glow->activeSelf());
        // The panel holds one tile for each kind of reward.
        EXPECT_EQ(result->RewardsPanel->childCount(), static_cast<int>(rewards->Count()));

        // At 2.9 seconds the banner must still be up. A further 1.5 brings the total to 4.4, past
        // both the banner and the event that shows the offer.
        host.RunFor(2.9f);
        EXPECT_TRUE(Shown(result->VictoryBigPanel));
        host.RunFor(1.5f);  // the banner's 3 seconds, then the animation's offer event
        EXPECT_FALSE(Shown(result->VictoryBigPanel));
        EXPECT_TRUE(Shown(result->MainPanel));
        EXPECT_EQ(Shown(result->GetRewardByAdPanel), mission > 4) << "mission " << mission;
        result->Close();
        host.Frame();
        EXPECT_FALSE(ref);
    }
}

TEST_F(PauseResultTest, AcceptedOfferShowsTheSumAndTheCollectionCreditsIt) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;  // the simulated advertisement
    engine::GameObject::Create("Ads").AddComponent<AdController>();
    SetMultiplier(1.5f);
    const int coins = MissionCoins(5);
    const int offer = ResultWindowCtrl::RewardByAdCount(1.5f, coins);
    ASSERT_GT(offer, 0);
    // Taken before the victory, so the final comparison covers everything the win and the offer
    // add.
    const int before = store->coinCount();
    ResultWindowCtrl* result = OpenResult(true);
    scene->Victory();  // queues the mission's rewards
    ASSERT_NE(result, nullptr);
    // Long enough for the 3-second banner to pass and the offer panel to appear; the Get button
    // belongs to that panel.
    host.RunFor(4);
    ASSERT_TRUE(Shown(result->GetRewardByAdPanel));
    result->OnClickGetButton();
    // The second click must not count: with 25 coins and an offer of 37, the tile has to read 62,
    // not 99.
    result->OnClickGetButton();  // the first advertisement is still on screen
    AdWindowCtrl* ad = Latest<AdWindowCtrl>(UIController::adWindow);
    ASSERT_NE(ad, nullptr);
    ad->OnClickFinishButton();
    EXPECT_FALSE(Shown(result->GetRewardByAdPanel));
    EXPECT_EQ(result->_coinResourceItem->data.count, coins + offer);
    host.RunFor(0.5f);
    result->OnClickOKButton();
    // The coins reach the balance through the collection window, which takes time, so the store is
    // compared only after it has run.
    host.RunFor(4);
    EXPECT_EQ(store->coinCount(), before + coins + offer);
}

TEST_F(PauseResultTest, TheRewardsAreHandedOverOncePerWindow) {
    // Here the victory comes before the window, so the queued rewards can be checked to exist
    // before anything hands them over.
    scene->Victory();
    ASSERT_TRUE(scene->earnedRewards.has_value());
    ResultWindowCtrl* result = OpenResult(true);
    ASSERT_NE(result, nullptr);
    result->ShowCollectRewards();
    const engine::Ref<CollectRewardsWindowCtrl> first(CollectRewardsWindowCtrl::instance.get());
    ASSERT_TRUE(first);
    // More rewards arrive meanwhile; a second hand-over from this window does nothing.
    scene->AddToEarnedRewards(Data::IntMap());
    Data::IntMap late;
    late.Add(kCoins, 7);
    // Seven coins wait in the queue after the first hand-over. The second call must neither
    // replace the collection window nor take them, so the queue still has a value at the end.
    scene->AddToEarnedRewards(late);
    result->ShowCollectRewards();
    EXPECT_EQ(CollectRewardsWindowCtrl::instance.get(), first.get());
    EXPECT_TRUE(scene->earnedRewards.has_value());
}

TEST_F(PauseResultTest, OkAfterMissionFourteenOpensMenuRateAndCollectionTogetherUnlessRated) {
    // The unrated pass goes first and opens the rate window; the rated pass must then open none.
    for (const bool rated : {false, true}) {
        store->SetData("rated_app", rated ? 1 : 0);
        scene->warStarted = true;
        scene->warEnded = false;
        scene->currentMission = 14;
        // Remembers the latest rate window ahead of this pass, so the one from the unrated pass is
        // not mistaken for a new one in the rated pass.
        const ClosableWindowCtrl* rate = Host().LatestWindow(UIController::RateAppWindow);
        ResultWindowCtrl* result = OpenResult(true);
        scene->Victory();
        ASSERT_NE(result, nullptr);
        result->OnClickOKButton();
        EXPECT_TRUE(Opened(UIController::MainMenuWindow));
        EXPECT_TRUE(CollectRewardsWindowCtrl::instance);
        EXPECT_EQ(Opened(UIController::RateAppWindow, rate), !rated) << "rated " << rated;
        EXPECT_FALSE(scene->warStarted);
        // Lets the windows of this pass play on before the next battle begins.
        host.RunFor(4);
    }
}

TEST_F(PauseResultTest, DefeatOffersRetryForFuelAndTheHintOnlyWhenAnUpgradeIsAffordable) {
    struct Row {
        int coins, cash;
        bool hint;
    };
    store->SetXp(10000000);  // every rank: only the player's means decide
    // Rank is out of the way, so the rows differ in means alone: with nothing in hand the hint
    // stays hidden, with a million of each it shows.
    for (const Row r : {Row{0, 0, false}, Row{1000000, 1000000, true}}) {
        store->SetCoinCount(r.coins);
        store->SetCashCount(r.cash);
        ResultWindowCtrl* result = OpenResult(false);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->TitleText->text(), "Defeat");
        EXPECT_TRUE(Shown(result->MainPanel));
        EXPECT_FALSE(Shown(result->VictoryBigPanel));
        EXPECT_FALSE(Shown(result->OKButton));
        EXPECT_TRUE(Shown(result->RetryButton));
        EXPECT_TRUE(Shown(result->UpgradeButton));
        // A defeat brings no reward tiles.
        EXPECT_EQ(result->RewardsPanel->childCount(), 0);
        EXPECT_EQ(Shown(result->HintPanel), r.hint) << "coins " << r.coins;
        EXPECT_EQ(result->RetryButtonResourceItem->data.itemId, kFuel);
        EXPECT_EQ(result->RetryButtonResourceItem->data.count, items->missionCost);
        // Each pass closes its window and gives it a frame to go, so the next one opens a fresh
        // result.
        result->Close();
        host.Frame();
    }
    store->SetFuelCount(0);
    ResultWindowCtrl* result = OpenResult(false);
    ASSERT_NE(result, nullptr);
    // With no fuel the retry is refused as in the pause window: popup and message appear, and the
    // result stays open behind them.
    result->OnClickRetryButton();
    EXPECT_TRUE(Opened(UIController::FuelRewardAdWindow));
    EXPECT_EQ(MessageWindowCtrl::instance->MessageText->text(), "Not enough Fuel!");
    EXPECT_TRUE(Open(result));
}

}  // namespace
}  // namespace windows_test
