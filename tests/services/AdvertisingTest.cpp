// The advertising fronts over the simulated advertising service: the interstitial gate (wins, seconds of
// game time, ads removed), the rewarded flow that pays at most once and never without a loaded
// advertisement, banners, and the development build's window. The game clock is the test host's; the
// service's clock is a number the test moves.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/SimulatedAdvertising.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Time.hpp"
#include "services/AdController.hpp"
#include "services/MediationController.hpp"
#include "store/LocalStore.hpp"
#include "support/LogCapture.hpp"
#include "ui/UIController.hpp"

namespace {

using engine::AdFormat;

std::string ShippedConfig() {
    std::ifstream file(std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json");
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

class AdvertisingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        Config::ResetToDefaults();
        AdController::removeAdsPopupNeeded = false;
        items = std::make_unique<Items>(false);
        ASSERT_TRUE(items->BuildFromText(ShippedConfig())) << items->loadError();
        store = std::make_unique<LocalStore>();

        engine::SimulatedAdvertising::Settings settings;
        settings.loadSeconds = 1.0;
        settings.showSeconds = 2.0;
        settings.clock = [this] { return serviceClock; };
        auto made = std::make_unique<engine::SimulatedAdvertising>(settings);
        service = made.get();
        service->opened.Add([this](AdFormat format) { opened.push_back(format); });

        engine::GameObject& mediationObject =
            engine::GameObject::Create("MediationController", nullptr, false);
        mediation = &mediationObject.AddComponent<MediationController>();
        mediation->service = std::move(made);
        mediationObject.SetActive(true);
        ads = &engine::GameObject::Create("AdController").AddComponent<AdController>();
        host->SetStep(0.5f);
        Run(3.0);  // initialised, the three formats requested in the next frame, then loaded
    }
    void TearDown() override {
        host.reset();
        store.reset();
        items.reset();
        Config::ResetToDefaults();
    }

    // Moves both clocks by whole frames of the host's step.
    void Run(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += host->step()) {
            serviceClock += host->step();
            host->Frame();
        }
    }
    // Runs game time on to `when` seconds since start-up.
    void RunTo(double when) { Run(when - engine::Time::timeAsDouble()); }

    int Shown(AdFormat format) const {
        int n = 0;
        for (AdFormat f : opened)
            n += f == format ? 1 : 0;
        return n;
    }

    std::unique_ptr<engine::TestHost> host = std::make_unique<engine::TestHost>();
    std::unique_ptr<Items> items;
    std::unique_ptr<LocalStore> store;
    engine::SimulatedAdvertising* service = nullptr;
    MediationController* mediation = nullptr;
    AdController* ads = nullptr;
    double serviceClock = 0;
    std::vector<AdFormat> opened;
};

TEST_F(AdvertisingTest, TheInterstitialGateCountsWinsSecondsAndRemovedAds) {
    ASSERT_TRUE(service->isLoaded(AdFormat::Interstitial));
    struct Step {
        double at;  // game seconds since start-up
        int wins;
        bool adsRemoved;
        int shownSoFar;
    };
    const Step steps[] = {
        {30, 8, false, 0},     // within the first 47 seconds
        {60, 7, false, 0},     // mission 8 not won yet
        {61, 8, false, 1},     // the first one
        {91, 8, false, 1},     // 30 seconds later
        {108, 8, false, 1},    // exactly 47 seconds later: not more than 47
        {108.5, 8, false, 2},  // more than 47 seconds
        {200, 8, true, 2},     // ads removed
        {201, 30, false, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        RunTo(step.at);
        store->SetWins(Data::LocationType::LOCATION_1, step.wins);
        store->popAdsRemoved = step.adsRemoved;
        ads->ShowNonRewardAd();
        Run(0.5);
        EXPECT_EQ(Shown(AdFormat::Interstitial), step.shownSoFar);
        Run(3.0);  // closed and reloaded
        EXPECT_TRUE(service->isLoaded(AdFormat::Interstitial));
    }
}

TEST_F(AdvertisingTest, TheStampIsTakenAlsoWhenNoInterstitialWasLoaded) {
    store->SetWins(Data::LocationType::LOCATION_1, 10);
    RunTo(60);
    service->Destroy(AdFormat::Interstitial);
    ads->ShowNonRewardAd();  // only requests a load
    Run(0.5);
    EXPECT_EQ(Shown(AdFormat::Interstitial), 0);
    EXPECT_FLOAT_EQ(ads->lastNonRewardedAdShowedTime(), 60.0f);
    Run(2.0);
    ASSERT_TRUE(service->isLoaded(AdFormat::Interstitial));
    RunTo(100);
    ads->ShowNonRewardAd();
    Run(0.5);
    EXPECT_EQ(Shown(AdFormat::Interstitial), 0);
}

TEST_F(AdvertisingTest, ARewardedAdvertisementSuppressesTheNextInterstitial) {
    store->SetWins(Data::LocationType::LOCATION_1, 10);
    RunTo(100);
    int paid = 0;
    ads->ShowRewardAd([&] { ++paid; });
    Run(4.0);
    EXPECT_EQ(paid, 1);
    RunTo(120);
    ads->ShowNonRewardAd();
    Run(0.5);
    EXPECT_EQ(Shown(AdFormat::Interstitial), 0);
    RunTo(148);
    ads->ShowNonRewardAd();
    Run(0.5);
    EXPECT_EQ(Shown(AdFormat::Interstitial), 1);
}

TEST_F(AdvertisingTest, AfterAnInterstitialTheRemoveAdsOfferIsDueUntilSeen) {
    store->SetWins(Data::LocationType::LOCATION_1, 10);
    RunTo(60);
    ads->ShowNonRewardAd();
    EXPECT_TRUE(AdController::removeAdsPopupNeeded);
    store->SetData("remove_ads_popup_showed", true);
    RunTo(120);
    ads->ShowNonRewardAd();
    EXPECT_FALSE(AdController::removeAdsPopupNeeded);
}

TEST_F(AdvertisingTest, ARewardPaysOnceAndNeverWithoutALoadedAdvertisement) {
    int paid = 0;
    int notShown = 0;
    ads->ShowRewardAd([&] { ++paid; }, [&] { ++notShown; });
    Run(1.0);
    ASSERT_EQ(Shown(AdFormat::Rewarded), 1);
    // The service repeats its reward event while the advertisement is on screen: nothing more is paid.
    service->rewardEarned.Invoke(engine::AdReward{});
    Run(3.0);
    service->rewardEarned.Invoke(engine::AdReward{});
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(notShown, 0);

    // Nothing loaded: nothing shown, no pay, the caller told at once; the request starts a load.
    service->Destroy(AdFormat::Rewarded);
    int paidLater = 0;
    ads->ShowRewardAd([&] { ++paidLater; }, [&] { ++notShown; });
    EXPECT_EQ(notShown, 1);
    Run(0.5);
    EXPECT_EQ(Shown(AdFormat::Rewarded), 1);
    Run(1.0);
    ASSERT_TRUE(service->isLoaded(AdFormat::Rewarded));
    service->rewardEarned.Invoke(engine::AdReward{});
    EXPECT_EQ(paidLater, 0);  // the refused request was not queued
    Run(1.5);                 // the stray reward event reloaded it

    ads->ShowRewardAd([&] { ++paidLater; }, [&] { ++notShown; });
    Run(4.0);
    EXPECT_EQ(Shown(AdFormat::Rewarded), 2);
    EXPECT_EQ(paidLater, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(notShown, 1);
}

TEST_F(AdvertisingTest, AFailedShowTellsTheCallerAndALateRewardPaysNothing) {
    int paid = 0;
    int notShown = 0;
    ads->ShowRewardAd([&] { ++paid; }, [&] { ++notShown; });
    // Loaded when asked, but the service refuses it when it comes to show it.
    service->showFailed.Invoke(AdFormat::Rewarded, "refused");
    EXPECT_EQ(notShown, 1);
    service->rewardEarned.Invoke(engine::AdReward{});
    EXPECT_EQ(paid, 0);
}

TEST_F(AdvertisingTest, RemovedAdsHideTheBannerButKeepRewardedAdvertisements) {
    Run(1.0);
    mediation->ShowBannerAd();
    EXPECT_TRUE(service->bannerVisible());
    mediation->HideBannerAd();
    EXPECT_FALSE(service->bannerVisible());

    store->popAdsRemoved = true;
    mediation->ShowBannerAd();
    EXPECT_FALSE(service->bannerVisible());
    int paid = 0;
    ads->ShowRewardAd([&] { ++paid; });
    Run(4.0);
    EXPECT_EQ(paid, 1);
}

// The window host, noting the simulated advertisement windows it is asked for.
struct AdWindowHost : UIController {
    std::vector<std::function<void()>>* windows = nullptr;
    void ShowAdWindow(std::function<void()> callback) override { windows->push_back(std::move(callback)); }
};

TEST_F(AdvertisingTest, DevelopmentBuildsUseTheSimulatedWindowAndPayOnlyThroughIt) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    int paid = 0;
    int notShown = 0;
    ads->ShowRewardAd([&] { ++paid; }, [&] { ++notShown; });  // no window host yet
    EXPECT_EQ(notShown, 1);

    std::vector<std::function<void()>> windows;
    engine::GameObject& uiObject = engine::GameObject::Create("UIRoot", nullptr, false);
    uiObject.AddComponent<AdWindowHost>().windows = &windows;
    uiObject.SetActive(true);
    ads->ShowRewardAd([&] { ++paid; }, [&] { ++notShown; });
    Run(4.0);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(opened.empty());  // the service shows nothing
    ASSERT_TRUE(windows[0]);
    windows[0]();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(notShown, 1);

    store->SetWins(Data::LocationType::LOCATION_1, 9);
    RunTo(60);
    ads->ShowNonRewardAd();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_FALSE(windows[1]);  // an interstitial's window closes by itself
    EXPECT_TRUE(opened.empty());
}

TEST_F(AdvertisingTest, ASecondDriverRemovesItself) {
    engine::GameObject::Create("Second").AddComponent<MediationController>();
    host->Frame();
    EXPECT_EQ(MediationController::instance.get(), mediation);
}

}  // namespace
