// The prize wheel over the shipped catalogue: where spins end and land under a fixed seed, the pointer's
// clicks, what a spin costs and pays, and the development keys.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "WindowsTestSupport.hpp"
#include "data/ShopRecords.hpp"
#include "engine/input/Input.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/MessageWindowCtrl.hpp"
#include "windows/ShopWindows.hpp"
#include "windows/SpinWheelWindowCtrl.hpp"

namespace {

// Drives the prize wheel through a real window on a simulated host and reads the controller's own
// fields to see where a spin is headed. TurnWheel fixes the end angle, duration and drawn sector
// at the start; frames then run the turn and the settle, after which the landed index decides the
// prize and a collect window opens. Sector numbers, labels and the record's reward entries share
// one order, so an index from one can be used in the others. A test that spins again has to let
// the wheel settle first, because a turn asked for meanwhile is ignored.
class SpinWheelTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        ShopWindows::RegisterTemplates();
        windows_test::WindowsTest::SetUp();
    }
    SpinWheelWindowCtrl* OpenWheel() {
        Ui().ShowSpinWheelWindow(Data::SpinWheelIDs::LUCKY_SPIN);
        host.Frame();
        return Latest<SpinWheelWindowCtrl>(UIController::SpinWheelWindow);
    }
    // Runs frames until the wheel has settled (at most 15 s of game time).
    bool RunUntilSettled(const SpinWheelController& wheel, float step = 1.0f / 30) {
        // The limit is counted in frames, so it is derived from the step: 0.1 s allows about 150
        // frames and 1/30 s about 450. The step is left as set here when the helper returns.
        host.SetStep(step);
        // Both flags are needed: the settle can still change the landed sector after the turn
        // itself has run out.
        return host.RunUntil([&] { return !wheel._isStarted && !wheel.settling; },
                             static_cast<int>(15 / step));
    }
    // Hands out the shared record itself, so a change made through this pointer before the window
    // opens shows on the wheel.
    std::shared_ptr<Data::SpinWheelItemData> Wheel() { return items->GetSpinWheelItem(689); }
};

TEST_F(SpinWheelTest, TheShippedWheelLabelsEverySectorWithItsPrize) {
    ASSERT_TRUE(Wheel());
    ASSERT_EQ(Wheel()->rewards.Count(), 8u);
    SpinWheelWindowCtrl* window = OpenWheel();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TitleText->text(), "Lucky Spin");
    const auto& labels = window->SpinWheelController_->ResourceItems;
    ASSERT_EQ(labels.size(), 8u);
    std::size_t i = 0;
    // Labels are matched by position, entry i of the record to sector i; a wheel showing the right
    // prizes in another order would fail.
    for (const auto& [id, count] : Wheel()->rewards) {
        EXPECT_EQ(labels[i]->data.itemId, id);
        EXPECT_EQ(labels[i]->data.count, count);
        ++i;
    }
}

TEST_F(SpinWheelTest, SpinsEndOnWholeSectorsAndLandOnTheDrawnSectorOrTheNextWithEvenOdds) {
    SpinWheelWindowCtrl* window = OpenWheel();
    SpinWheelController& wheel = *window->SpinWheelController_;
    // A fixed seed makes the 200 draws repeat from run to run, so the statistical limits below
    // can't fail by chance.
    engine::Random::InitState(12345);
    constexpr int kSpins = 200;
    int onward = 0;
    std::array<int, 8> landed{};
    for (int n = 0; n < kSpins; ++n) {
        wheel.TurnWheel();
        // Kept before the settle, which may move _randomRewardIndex on by one; the index is read
        // again afterwards for comparison.
        const int drawn = wheel._randomRewardIndex;
        const float end = wheel._endAngle;
        ASSERT_EQ(std::fmod(-end, 45.0f), 0.0f);
        // The wheel turns towards negative angles. 3600 is ten full turns to sector 0, and 5355 is
        // fourteen full turns (5040) plus seven sectors of 45 degrees (315).
        ASSERT_GE(-end, 3600.0f);
        ASSERT_LE(-end, 5355.0f);
        ASSERT_GE(wheel._maxRotationTime, 5.0f);
        ASSERT_LE(wheel._maxRotationTime, 9.0f);
        // Jump to the end of the turn, then let the settle run.
        wheel._currentRotationTime = wheel._maxRotationTime;
        ASSERT_TRUE(RunUntilSettled(wheel, 0.1f));
        const int index = wheel._randomRewardIndex;
        // The remainder wraps the last sector round: a draw of 7 may land on 7 or 0.
        ASSERT_TRUE(index == drawn || index == (drawn + 1) % 8) << drawn << " -> " << index;
        // The wheel stands on the landed sector: the drawn sector's angle, or one sector on.
        EXPECT_NEAR(wheel.angle(), end - (index == drawn ? 0 : 45), 1e-3);
        if (index != drawn) ++onward;
        ++landed[static_cast<std::size_t>(index)];
        host.RunFor(0.2f);
        // Closes the prize window of this spin so that the windows don't pile up over the loop.
        if (auto* collect = Host().LatestWindow(UIController::CollectRewardsWindow)) collect->Close();
    }
    // Half of the spins move on, and every sector is landed on about as often (200 draws: three
    // standard deviations are 21 and 14).
    EXPECT_NEAR(onward, kSpins / 2, 21);
    // With a chance of 1/8 over 200 spins the mean is 25 and the deviation about 4.7, hence 14;
    // the even choice above has a deviation of about 7.1, hence 21.
    for (int count : landed)
        EXPECT_NEAR(count, kSpins / 8, 14);
}

TEST_F(SpinWheelTest, ASpinCostsCoinsPaysTheLandedPrizeOnceAndIgnoresTapsMeanwhile) {
    store->SetCoinCount(1000);
    const int cost = items->spinWheelCost;
    // With a cost of zero the balance check below would pass without a charge.
    ASSERT_GT(cost, 0);
    SpinWheelWindowCtrl* window = OpenWheel();
    SpinWheelController& wheel = *window->SpinWheelController_;
    // The click charges at once, before the outcome is known, and locks both ways of interrupting
    // the spin: the button and the close control.
    window->SpinButton->onClick().Invoke();
    EXPECT_EQ(store->coinCount(), 1000 - cost);
    EXPECT_TRUE(wheel._isStarted);
    EXPECT_EQ(window->SpinButtonText->text(), "Spinning");
    EXPECT_FALSE(window->SpinButton->interactable());
    EXPECT_FALSE(window->CloseButton->activeSelf());
    // A second turn is ignored and closing waits for the prize.
    const float end = wheel._endAngle;
    wheel.TurnWheel();
    // An accepted second turn would draw a new end angle, so an unchanged one shows that the call
    // did nothing.
    EXPECT_EQ(wheel._endAngle, end);
    window->Close();
    EXPECT_FALSE(window->isClosing);

    ASSERT_TRUE(RunUntilSettled(wheel));
    EXPECT_EQ(window->SpinButtonText->text(), "Spin");
    EXPECT_TRUE(window->SpinButton->interactable());
    EXPECT_TRUE(window->CloseButton->activeSelf());
    auto* collect = Host().LatestWindow(UIController::CollectRewardsWindow);
    ASSERT_NE(collect, nullptr);
    const auto options = std::dynamic_pointer_cast<CollectRewardsWindowOptions>(collect->options);
    const auto prize = Wheel()->rewards.Entries()[static_cast<std::size_t>(wheel._randomRewardIndex)];
    // One entry holding the prize's own count shows that the landed sector was paid once, neither
    // doubled nor mixed with a neighbour's prize.
    ASSERT_EQ(options->earnedRewards.Count(), 1u);
    EXPECT_EQ(options->earnedRewards.Get(prize.first, 0), prize.second);
    // The wheel clicked at the pegs it passed.
    EXPECT_GT(wheel.SpinWheelArrowCollider->clicks, 80);
}

TEST_F(SpinWheelTest, WithoutEnoughCoinsTheSpinOnlyShowsTheShortfall) {
    store->SetCoinCount(0);
    SpinWheelWindowCtrl* window = OpenWheel();
    window->SpinButton->onClick().Invoke();
    // The refusal comes before the wheel starts, so there is no spin to undo.
    EXPECT_FALSE(window->SpinWheelController_->_isStarted);
    auto* message = Latest<MessageWindowCtrl>(UIController::MessageWindow);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MessageText->text(), "Not enough Coins!");
}

TEST_F(SpinWheelTest, SectorsPastAShortRecordStayUnlabelledAndPayNothing) {
    auto wheel = Wheel();
    Data::IntMap three;
    for (int i = 0; i < 3; ++i)
        three.Add(wheel->rewards.Entries()[static_cast<std::size_t>(i)].first, 10);
    // Has to happen before the window opens, since the labels are filled from the record as it
    // stands then.
    wheel->rewards = three;
    SpinWheelWindowCtrl* window = OpenWheel();
    const auto& labels = window->SpinWheelController_->ResourceItems;
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->gameObject().activeSelf(), i < 3) << i;
    // Index 5 lies past the three entries, so the claim has to end without a reward or a window;
    // index 2, the last valid one, then shows that claiming still works.
    window->ClaimReward(5);
    EXPECT_TRUE(!scene->earnedRewards || scene->earnedRewards->Empty());
    EXPECT_EQ(Host().LatestWindow(UIController::CollectRewardsWindow), nullptr);
    window->ClaimReward(2);
    EXPECT_NE(Host().LatestWindow(UIController::CollectRewardsWindow), nullptr);
}

TEST_F(SpinWheelTest, TheSamePegTwiceInARowClicksOnceButStopsThePointer) {
    SpinWheelWindowCtrl* window = OpenWheel();
    SpinWheelArrowCtrl& arrow = *window->SpinWheelController_->SpinWheelArrowCollider;
    arrow.OnTriggerEnter2D(3);
    EXPECT_EQ(arrow.clicks, 1);
    EXPECT_TRUE(arrow._tweenFirst.IsActive());
    host.RunFor(0.1f);
    // Some time has passed since the first hit, so the repeat is recognised by the peg's number.
    // It stops both halves of the flick and leaves the click count alone.
    arrow.OnTriggerEnter2D(3);
    EXPECT_EQ(arrow.clicks, 1);
    EXPECT_FALSE(arrow._tweenFirst.IsActive());
    EXPECT_FALSE(arrow._tweenLast.IsActive());
    arrow.OnTriggerEnter2D(4);
    EXPECT_EQ(arrow.clicks, 2);
    // The flick goes to 25 degrees and back to rest.
    host.RunFor(1);
    EXPECT_NEAR(arrow.RectTransform->transform().localEulerAngles().z, 0, 1e-3);
}

TEST_F(SpinWheelTest, FreeSpinKeysWorkOnlyInDevelopmentBuilds) {
    for (const auto env : {Data::ENVIRONMENT::PRODUCTION, Data::ENVIRONMENT::DEVELOPMENT}) {
        // Set before the window is opened and the keys are pressed. Production goes first and
        // expects no spin from either key.
        Config::env = env;
        store->SetCoinCount(1000);
        SpinWheelWindowCtrl* window = OpenWheel();
        for (const engine::Key key : {engine::Key::Space, engine::Key::T}) {
            host.InjectKeyDown(key);
            host.Frame();
            host.InjectKeyUp(key);
            host.Frame();
            const bool dev = env == Data::ENVIRONMENT::DEVELOPMENT;
            EXPECT_EQ(window->SpinWheelController_->_isStarted, dev);
            // The balance has to stay at 1000 in both builds: in production nothing starts, and in
            // development the spin is free.
            EXPECT_EQ(store->coinCount(), 1000);
            if (dev) {
                // The next key needs an idle wheel, or its turn would be ignored and the check
                // would see the old spin.
                ASSERT_TRUE(RunUntilSettled(*window->SpinWheelController_));
            }
            host.RunFor(0.2f);
            if (auto* collect = Host().LatestWindow(UIController::CollectRewardsWindow)) collect->Close();
        }
        window->Close();
        host.RunFor(0.5f);
    }
}

}  // namespace
