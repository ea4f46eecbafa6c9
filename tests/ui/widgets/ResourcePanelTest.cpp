// The resource panels over the shipped catalogue: counts that follow the progress store and the
// battle wallets through their change events, the "fill" and "spend" triggers, the experience panel
// (also at the top rank), the fuel panel's unlimited label and refill timer, and the press actions.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WidgetTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "common/Config.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UiTestSupport.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/ResourcePanelCtrl.hpp"

namespace {

// Builds resource panels over the catalogue, the progress store and a scene controller, then
// changes counts and reads back labels, bars and triggers. A setter on the store or the scene
// raises a change event, and an enabled panel answers by redrawing itself, so the tests seldom
// refresh by hand. A panel must have its fields filled before its object is activated, because
// activation both subscribes it and draws the first count. The build environment is global, so it
// is put back after each test.
class ResourcePanelTest : public ui_test::CatalogueUiTest {
protected:
    void SetUp() override {
        CatalogueUiTest::SetUp();
        // Holds the battle wallets and the refilling flag; coins, fuel and experience are set
        // through the store.
        scene = &engine::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    void TearDown() override {
        // Done here and not at the end of a test, so that a failed assertion cannot leave a
        // development build set for the next one.
        Config::env = Data::ENVIRONMENT::PRODUCTION;
        CatalogueUiTest::TearDown();
    }

    // Handles to a built panel. Both pointers are borrowed, so Text and Bar must not be called
    // once the panel's object is destroyed.
    struct Panel {
        ResourcePanelCtrl* ctrl;
        engine::RectTransform* filler;
        std::string Text() const { return ctrl->CountText->text(); }
        // Divides by the full width given in MakePanel, so a filler 25 units wide reads as 0.25.
        float Bar() const { return filler->sizeDelta().x / 100.0f; }
    };
    // A panel as a template builds it: label, bar (100 units wide), animator, unlimited label, timer;
    // the panel itself is added last and so subscribes when it is enabled.
    Panel MakePanel(int id) {
        engine::GameObject& object = engine::CreateUIObject("Panel" + std::to_string(id));
        // Kept inactive while the parts are wired, since the first draw needs both the resource id
        // and the label.
        object.SetActive(false);
        engine::GameObject& label = engine::CreateUIObject("Count", &object);
        engine::GameObject& filler = engine::CreateUIObject("Filler", &object);
        engine::RectTransform::Ensure(filler);
        auto& bar = object.AddComponent<ProgressPanelCtrl>();
        bar.Filler = &filler.AddComponent<engine::UIImage>();
        bar.fillerFullWidth = 100;
        engine::GameObject& unlimited = engine::CreateUIObject("Unlimited", &object);
        engine::GameObject& timerObject = engine::CreateUIObject("Timer", &object);
        auto& timer = timerObject.AddComponent<CountDownTimerCtrl>();
        timer.TimerText = &timerObject.AddComponent<engine::Text>();
        auto& panel = object.AddComponent<ResourcePanelCtrl>();
        panel.resourceItemId = id;
        panel.CountText = &label.AddComponent<engine::Text>();
        panel.Progress = &bar;
        panel.Animator = &object.AddComponent<engine::Animator>();
        panel.UnlimitedLabel = &unlimited;
        panel.Timer = &timer;
        object.SetActive(true);
        return {&panel, &engine::RectTransform::Ensure(filler)};
    }
    static bool Triggered(const Panel& p, const char* name) { return p.ctrl->Animator->IsTriggerSet(name); }
    // A trigger stays set until something consumes or resets it. Clearing both shows what the next
    // change alone raises.
    static void ResetTriggers(const Panel& p) {
        p.ctrl->Animator->ResetTrigger("fill");
        p.ctrl->Animator->ResetTrigger("spend");
    }

    SceneController* scene = nullptr;
};

TEST_F(ResourcePanelTest, CountsFollowTheirEventsAndRaiseFillOrSpend) {
    Panel coins = MakePanel(ResourcePanelCtrl::kCoins);
    EXPECT_EQ(coins.Text(), std::to_string(store->coinCount()));
    ResetTriggers(coins);

    struct Step {
        int count;
        const char* trigger;  // null: none
    };
    // Both sums are worked out before the loop starts, so the second step repeats the first one's
    // count. From 100 coins the steps would be 125, 125 and 10: a gain, no change, a loss.
    const Step steps[] = {
        {store->coinCount() + 25, "fill"}, {store->coinCount() + 25, nullptr}, {10, "spend"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.count);
        store->SetCoinCount(step.count);
        EXPECT_EQ(coins.Text(), std::to_string(step.count));
        EXPECT_EQ(Triggered(coins, "fill"), step.trigger != nullptr && std::string(step.trigger) == "fill");
        EXPECT_EQ(Triggered(coins, "spend"), step.trigger != nullptr && std::string(step.trigger) == "spend");
        ResetTriggers(coins);
    }

    // The battle wallets, with the bar at count / max.
    Panel courage = MakePanel(ResourcePanelCtrl::kCouragePoints);
    // The maximum comes from the catalogue, so the test holds when the data changes. Half of it is
    // an integer division: a maximum of 25 would give a count of 12 and a bar at 0.48.
    const int max = items->GetResourceItem(ResourcePanelCtrl::kCouragePoints)->max;
    ASSERT_GT(max, 0);
    scene->SetCurrentCouragePoints(max / 2);
    EXPECT_EQ(courage.Text(), std::to_string(max / 2));
    EXPECT_NEAR(courage.Bar(), static_cast<float>(max / 2) / static_cast<float>(max), 1e-4f);

    // Destroyed panels stop listening.
    engine::DestroyImmediate(&coins.ctrl->gameObject());
    // Passes if nothing is called on the destroyed panel.
    store->SetCoinCount(99);  // would touch the destroyed label
}

TEST_F(ResourcePanelTest, ExperienceShowsTheNextRankAndAFullBarAtTheTop) {
    Panel xp = MakePanel(ResourcePanelCtrl::kXp);
    const int rank2 = items->GetPlayerLevelItem(2)->requiredXP;
    const int rank3 = items->GetPlayerLevelItem(3)->requiredXP;
    // The label shows total experience, the bar just the share within the current rank. With
    // thresholds of 100 and 300, midway is 200: the label reads "200/300" and the bar (200 - 100)
    // / (300 - 100) = 0.5.
    const int midway = rank2 + (rank3 - rank2) / 2;
    store->SetXp(midway);
    EXPECT_EQ(xp.Text(), std::to_string(midway) + "/" + std::to_string(rank3));
    EXPECT_NEAR(xp.Bar(), static_cast<float>(midway - rank2) / static_cast<float>(rank3 - rank2), 1e-3f);

    int top = 1;
    // Climbs until the catalogue has no further rank; a null item marks the end.
    while (items->GetPlayerLevelItem(top + 1))
        ++top;
    // Goes 500 past the last threshold. With no next rank to aim for, the label repeats the count
    // on both sides of the slash and the bar is full.
    const int most = items->GetPlayerLevelItem(top)->requiredXP + 500;
    store->SetXp(most);
    EXPECT_EQ(xp.Text(), std::to_string(most) + "/" + std::to_string(most));
    EXPECT_NEAR(xp.Bar(), 1.0f, 1e-4f);
}

TEST_F(ResourcePanelTest, FuelShowsUnlimitedAndTheRefillTimer) {
    Panel fuel = MakePanel(ResourcePanelCtrl::kFuel);
    // The fuel panel makes itself known through a static reference.
    EXPECT_EQ(ResourcePanelCtrl::fuelResourceInstance.get(), fuel.ctrl);
    const int max = items->GetResourceItem(ResourcePanelCtrl::kFuel)->max;
    store->SetFuelCount(3);
    EXPECT_EQ(fuel.Text(), "3/" + std::to_string(max));
    EXPECT_TRUE(fuel.ctrl->CountText->gameObject().activeSelf());
    EXPECT_FALSE(fuel.ctrl->UnlimitedLabel->activeSelf());
    EXPECT_FALSE(fuel.ctrl->Timer->gameObject().activeSelf());  // not refilling

    // This count is a marker and not an amount, so the number gives way to the unlimited label.
    store->SetFuelCount(ResourcePanelCtrl::kUnlimitedFuel);
    EXPECT_FALSE(fuel.ctrl->CountText->gameObject().activeSelf());
    EXPECT_TRUE(fuel.ctrl->UnlimitedLabel->activeSelf());

    // The flag is a plain field and raises no event, hence the refresh by hand. The fuel count is
    // still the unlimited marker, so the timer depends on the flag here and not on the count.
    scene->fuelRefilling = true;
    fuel.ctrl->Refresh();
    EXPECT_TRUE(fuel.ctrl->Timer->gameObject().activeSelf());
    EXPECT_TRUE(fuel.ctrl->Timer->timerStarted());

    engine::DestroyImmediate(&fuel.ctrl->gameObject());
    // The static reference reads as null once the panel is gone, so later callers do not meet a
    // dangling pointer.
    EXPECT_EQ(ResourcePanelCtrl::fuelResourceInstance.get(), nullptr);
}

// The result is the period less the part of it already run: 1250 % 300 = 50, and 300 - 50 = 250.
// At exactly 300 the remainder is 0 and a whole new period begins, so for a positive period the
// answer lies between 1 and the period, not at 0.
TEST(ResourcePanelFormulaTest, SecondsToTheNextFuelUnit) {
    EXPECT_EQ(ResourcePanelCtrl::SecondsToNextFuel(300, 0), 300);
    EXPECT_EQ(ResourcePanelCtrl::SecondsToNextFuel(300, 299), 1);
    EXPECT_EQ(ResourcePanelCtrl::SecondsToNextFuel(300, 300), 300);
    EXPECT_EQ(ResourcePanelCtrl::SecondsToNextFuel(300, 1250), 250);
    EXPECT_EQ(ResourcePanelCtrl::SecondsToNextFuel(0, 1250), 0);  // no period: no division by zero
}

// The same two presses are made three times. They count in the middle round alone, in a
// development build with no reward window up, and add 50 coins and 10 rage points.
TEST_F(ResourcePanelTest, PressActionsByBuildWinsAndTheRewardByAdsWindow) {
    Panel coins = MakePanel(ResourcePanelCtrl::kCoins);
    Panel rage = MakePanel(ResourcePanelCtrl::kRagePoints);
    const int before = store->coinCount();
    coins.ctrl->OnClickCoinResourcePanel();  // a new player in a player's build: nothing
    rage.ctrl->OnClickRageResourcePanel();
    EXPECT_EQ(store->coinCount(), before);
    EXPECT_EQ(scene->currentRagePoints(), 0);

    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    coins.ctrl->OnClickCoinResourcePanel();
    rage.ctrl->OnClickRageResourcePanel();
    EXPECT_EQ(store->coinCount(), before + 50);
    EXPECT_EQ(scene->currentRagePoints(), 10);

    // While the reward-by-ads window is up no panel reacts.
    Ui().ShowRewardByAdsWindow();
    // The environment is still development, so the open window is the one thing that holds the
    // presses back.
    coins.ctrl->OnClickCoinResourcePanel();
    rage.ctrl->OnClickRageResourcePanel();
    EXPECT_EQ(store->coinCount(), before + 50);
    EXPECT_EQ(scene->currentRagePoints(), 10);
}

TEST_F(ResourcePanelTest, ACountInsideAWindowSurvivesALanguageChange) {
    LocalizationController& localization = widget_test::MakeTwoLanguages();
    // A window template with a coin panel: the window's first enable localizes the labels beneath it.
    engine::GameObject& window = engine::CreateUIObject("Window", nullptr, false);
    window.AddComponent<UIBehaviour>();
    engine::GameObject& object = engine::CreateUIObject("CoinPanel", &window);
    auto& label = engine::CreateUIObject("Count", &object).AddComponent<engine::Text>();
    auto& panel = object.AddComponent<ResourcePanelCtrl>();
    panel.resourceItemId = ResourcePanelCtrl::kCoins;
    panel.CountText = &label;
    window.SetActive(true);
    // The count is written after the window has localized its labels. If the label were still tied
    // to the text it had then, the language change would overwrite 340.
    store->SetCoinCount(340);
    localization.ChangeLanguage(1);
    EXPECT_EQ(label.text(), "340");
}

}  // namespace
