/*
 * Drives the simulated advertisements through loading, showing and closing with a clock the tests
 * move by hand. The fixture's Advance adds to the time and then polls, which is when queued events
 * are raised; AdLog turns them into text so that a test can compare both content and order. State
 * such as showing() or bannerVisible() can change at the call itself, ahead of the event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTestSupport.hpp"
#include "engine/services/SimulatedAdvertising.hpp"

using engine::AdFormat;
using engine::AdReward;
using engine::SimulatedAdvertising;

namespace {

// Records every event as a line of text, in order.
struct AdLog {
    // The handlers capture this, so the log must stay at its address for as long as the
    // advertisements can raise events.
    explicit AdLog(SimulatedAdvertising& ads) {
        ads.initialized.Add([this] { events.push_back("initialized"); });
        ads.loaded.Add(
            [this](AdFormat f) { events.push_back(std::string("loaded ") + engine::AdFormatName(f)); });
        ads.opened.Add(
            [this](AdFormat f) { events.push_back(std::string("opened ") + engine::AdFormatName(f)); });
        ads.closed.Add(
            [this](AdFormat f) { events.push_back(std::string("closed ") + engine::AdFormatName(f)); });
        ads.showFailed.Add([this](AdFormat f, const std::string& error) {
            events.push_back(std::string("show failed ") + engine::AdFormatName(f) + ": " + error);
        });
        ads.rewardEarned.Add([this](const AdReward& reward) {
            // The cast makes the text read "5" even if the amount is a floating-point number.
            events.push_back("reward " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
        });
    }
    // Hands over the lines and leaves the list empty, so each check sees just what happened since
    // the previous Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

class SimulatedAdvertisingTest : public ::testing::Test {
protected:
    SimulatedAdvertisingTest() : ads(MakeSettings()), log(ads) {}
    SimulatedAdvertising::Settings MakeSettings() {
        SimulatedAdvertising::Settings settings;
        settings.loadSeconds = 0.5;
        settings.showSeconds = 3.0;
        settings.reward = {"coins", 5};
        settings.clock = [this] { return now; };
        return settings;
    }
    // Advance(0) delivers waiting events without letting time pass.
    void Advance(double seconds) {
        now += seconds;
        ads.Poll();
    }

    // Declared before ads, whose clock reads it, and ads before log, which subscribes to it:
    // members are constructed in this order.
    double now = 100.0;
    SimulatedAdvertising ads;
    AdLog log;
};

}  // namespace

TEST_F(SimulatedAdvertisingTest, RewardedAdvertisementLoadsShowsPaysAndCloses) {
    ads.Initialize();
    EXPECT_FALSE(ads.isInitialized());
    Advance(0);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"initialized"}));

    // Nothing loaded: the show fails in the next frame and pays nothing.
    ads.Show(AdFormat::Rewarded);
    EXPECT_TRUE(log.events.empty()) << "events wait for Poll";
    Advance(0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"show failed rewarded: no advertisement is loaded"}));

    ads.Load(AdFormat::Rewarded, "rewarded-unit");
    Advance(0.4);
    EXPECT_FALSE(ads.isLoaded(AdFormat::Rewarded));
    // 0.4 + 0.1 reaches the load time of 0.5 s exactly, which already counts as loaded.
    Advance(0.1);
    EXPECT_TRUE(ads.isLoaded(AdFormat::Rewarded));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"loaded rewarded"}));

    ads.Show(AdFormat::Rewarded);
    ASSERT_TRUE(ads.showing());
    EXPECT_EQ(ads.showing()->format, AdFormat::Rewarded);
    EXPECT_EQ(ads.showing()->adUnitId, "rewarded-unit");
    EXPECT_DOUBLE_EQ(ads.showing()->secondsLeft, 3.0);
    EXPECT_FALSE(ads.isLoaded(AdFormat::Rewarded)) << "a shown advertisement is used up";
    Advance(0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"opened rewarded"}));
    Advance(2.0);
    EXPECT_DOUBLE_EQ(ads.showing()->secondsLeft, 1.0);
    EXPECT_TRUE(log.Take().empty());
    Advance(1.0);
    EXPECT_FALSE(ads.showing());
    // The reward is raised before the close, so a handler of the close can rely on the reward
    // having been reported.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"reward coins 5", "closed rewarded"}));

    ads.Show(AdFormat::Rewarded);
    Advance(0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"show failed rewarded: no advertisement is loaded"}));
}

TEST_F(SimulatedAdvertisingTest, InterstitialPaysNothingAndOnlyOneAdvertisementIsOnScreen) {
    // Initialize is not called here; loading works without it.
    ads.Load(AdFormat::Interstitial, "interstitial-unit");
    ads.Load(AdFormat::Rewarded, "rewarded-unit");
    Advance(0.5);
    // Discards the two loaded events.
    log.Take();
    ads.Show(AdFormat::Interstitial);
    ads.Show(AdFormat::Rewarded);
    Advance(0);
    // The refusal is raised ahead of the opening, although the interstitial was shown first.
    EXPECT_EQ(log.Take(),
              (std::vector<std::string>{"show failed rewarded: another advertisement is on screen",
                                        "opened interstitial"}));
    EXPECT_TRUE(ads.isLoaded(AdFormat::Rewarded)) << "the refused one stays loaded";
    Advance(3.0);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"closed interstitial"}));
}

TEST_F(SimulatedAdvertisingTest, BannerShowsOnceLoadedUntilHiddenOrDestroyed) {
    // The wish to show is remembered: nothing is loaded yet, no failure is raised, and the banner
    // appears once its load finishes.
    ads.Show(AdFormat::Banner);
    EXPECT_FALSE(ads.bannerVisible());
    ads.Load(AdFormat::Banner, "banner");
    Advance(0.5);
    EXPECT_TRUE(ads.bannerVisible());
    ads.HideBanner();
    EXPECT_FALSE(ads.bannerVisible());
    // Hiding kept the banner loaded, so it returns without a new Load or Poll.
    ads.Show(AdFormat::Banner);
    EXPECT_TRUE(ads.bannerVisible());
    ads.Destroy(AdFormat::Banner);
    EXPECT_FALSE(ads.bannerVisible());
    EXPECT_FALSE(ads.isLoaded(AdFormat::Banner));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"loaded banner"})) << "banners open and close nothing";
}
