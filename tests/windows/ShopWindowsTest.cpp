// The shop, its offers and purchases, the booster-pack purchase, the reward-by-ads and remove-ads windows,
// over the shipped catalogue in a scene named like the game's main scene.

#include <gtest/gtest.h>

#include "WindowsTestSupport.hpp"
#include "data/ShopRecords.hpp"
#include "engine/core/Scene.hpp"
#include "engine/time/WallClock.hpp"
#include "services/AdController.hpp"
#include "store/MarkedTimer.hpp"
#include "ui/overlay/BoosterPackItemButtonCtrl.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/AdWindowCtrl.hpp"
#include "windows/BoosterPackPurchaseWindowCtrl.hpp"
#include "windows/MessageWindowCtrl.hpp"
#include "windows/RemoveAdsWindowCtrl.hpp"
#include "windows/RewardByAdsWindowCtrl.hpp"
#include "windows/ShopItemCtrl.hpp"
#include "windows/ShopPurchase.hpp"
#include "windows/ShopWindowCtrl.hpp"
#include "windows/ShopWindows.hpp"

namespace {

class ShopWindowsTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterScene("MainScene", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneImmediate("MainScene");
        ShopWindows::RegisterTemplates();
        windows_test::WindowsTest::SetUp();
        ShopWindowCtrl::internalWindowCount = 0;
    }
    void TearDown() override {
        engine::WallClock::UseSystemClock();
        windows_test::WindowsTest::TearDown();
    }

    ShopWindowCtrl* OpenShop(const char* from = "main_menu") {
        Ui().ShowShopWindow(-1, from);
        host.RunFor(0.3f);
        return Latest<ShopWindowCtrl>(UIController::ShopWindow);
    }
    ShopWindowCtrl* OpenInternal(std::vector<int> sets) {
        Ui().ShowInternalPurchaseWindow(std::move(sets));
        host.RunFor(0.3f);
        return Latest<ShopWindowCtrl>(UIController::InternalPurchaseWindow);
    }
    // The shop sets a window shows, in order.
    static std::vector<int> ShownSets(const ShopWindowCtrl& shop) {
        std::vector<int> sets;
        for (int id : ShopWindowCtrl::kShopSets)
            if (UIBehaviour* item = shop.DataList->GetItem(id); item && item->gameObject().activeSelf())
                sets.push_back(id);
        return sets;
    }
    // The offer ids the tiles of a shop set show, in the order of its parts.
    static std::vector<int> Tiles(const ShopWindowCtrl& shop, int setId) {
        std::vector<int> ids;
        auto* set = dynamic_cast<ShopSetItemCtrl*>(shop.DataList->GetItem(setId));
        if (set == nullptr) return ids;
        for (const auto& arrangement : set->Arrangements) {
            if (!arrangement->gameObject().activeSelf()) continue;
            for (const auto& list : arrangement->DataLists)
                for (const auto& [id, item] : list->items())
                    if (item && item->gameObject().activeSelf()) ids.push_back(id);
        }
        return ids;
    }
    std::shared_ptr<Data::ShopItemData> Offer(int id) { return items->GetShopItem(id); }
    int CashToBoosterCount() {
        int total = 0;
        for (int quest : items->GetAllQuestItems())
            if (items->GetQuestItem(quest)->linkedQuestGoalId ==
                static_cast<int>(Data::QuestGoals::CASH_TO_BOOSTER))
                total += store->GetQuestValue(quest);
        return total;
    }
};

TEST_F(ShopWindowsTest, TheSetFilterKeepsTheDisplayOrderAndOnlyTheSetsAskedFor) {
    struct Case {
        std::optional<std::vector<int>> included;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {std::nullopt, {308, 285, 696, 287, 664, 350}},
        {std::vector<int>{659, 664}, {664}},
        {std::vector<int>{-1}, {}},
        {std::vector<int>{350, 285}, {285, 350}},
        {std::vector<int>{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopWindowCtrl::ShownSets(c.included ? &*c.included : nullptr), c.shown);

    ShopWindowCtrl* internal = OpenInternal({659, 664});
    ASSERT_NE(internal, nullptr);
    EXPECT_TRUE(internal->isInternalWindow);
    EXPECT_EQ(ShownSets(*internal), std::vector<int>{664});
    internal->Close();
    host.RunFor(0.5f);
    ShopWindowCtrl* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->isInternalWindow);
    EXPECT_EQ(ShownSets(*shop), (std::vector<int>{308, 285, 696, 287, 664, 350}));
    EXPECT_TRUE(shop->MiddleContainer->activeSelf());
}

TEST_F(ShopWindowsTest, DistributionsCutTheOffersIntoParts) {
    using P = std::vector<std::pair<int, int>>;
    struct Case {
        std::vector<int> distribution;
        int count;
        P parts;
    };
    const Case cases[] = {
        {{2, -1}, 7, {{0, 2}, {2, 5}}},
        {{-1}, 3, {{0, 3}}},
        {{3, -1}, 2, {{0, 2}, {2, 0}}},
        // After a -1 the position stands one below where that part started.
        {{2, -1, 1}, 5, {{0, 2}, {2, 3}, {1, 1}}},
        {{0, -1}, 2, {{0, 0}, {0, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopSetArrangementItemCtrl::Parts(c.distribution, c.count), c.parts);

    // The shipped sets: every offer once, the deals one at a time; an arrangement past the layouts
    // shows none of them.
    items->GetMarketItem(350)->arrangement = 9;
    ShopWindowCtrl* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Tiles(*shop, 308).size(), 1u);
    EXPECT_EQ(Tiles(*shop, 696).size(), items->GetMarketItem(696)->GetItems().size());
    EXPECT_TRUE(Tiles(*shop, 350).empty());
    auto* special = dynamic_cast<ShopSetItemCtrl*>(shop->DataList->GetItem(350));
    for (const auto& arrangement : special->Arrangements)
        EXPECT_FALSE(arrangement->gameObject().activeSelf());
}

TEST_F(ShopWindowsTest, ADealCountsDownFromItsMarkAndTheSetShowsTheNextDealWhenItEnds) {
    engine::WallClock::SetFixed(engine::DateTime::FromParts(2026, 12, 1, 12, 0, 0));
    const std::vector<int> deals = items->GetMarketItem(308)->GetItems();
    ASSERT_GE(deals.size(), 2u);
    for (int id : deals)
        Offer(id)->offerTime = 3600;
    MarkedTimer marks;
    marks.ResetTimer("timer_" + Offer(deals[0])->id);
    engine::WallClock::AdvanceSeconds(3000.5);

    ShopWindowCtrl* shop = OpenShop();
    ASSERT_EQ(Tiles(*shop, 308), std::vector<int>{deals[0]});
    auto* set = dynamic_cast<ShopSetItemCtrl*>(shop->DataList->GetItem(308));
    ShopItemCtrl* tile = set->gameObject().GetComponentInChildren<ShopItemCtrl>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->CountDownTimer->SecondsLeft(), 599);
    EXPECT_TRUE(engine::Timer::IsPending(tile->temp));
    EXPECT_NEAR(engine::Timer::TimeRemaining(tile->temp), 599, 1);

    // The deal's time runs out on the wall clock; the tile's timer redraws the set.
    engine::WallClock::AdvanceSeconds(600);
    host.RunFor(599.5f);
    EXPECT_EQ(Tiles(*shop, 308), std::vector<int>{deals[1]});
}

TEST_F(ShopWindowsTest, AShortageShowsAMessageOrTheSetsThatSellTheMissingResource) {
    store->SetCoinCount(0);
    store->SetCashCount(0);
    // No internal window: the message.
    IAPController::Buy(3301);  // cash paid with coins
    auto* message = Latest<MessageWindowCtrl>(UIController::MessageWindow);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MessageText->text(), "Not enough Coins!");
    EXPECT_EQ(Latest<PurchaseItemWindowCtrl>(UIController::PurchaseItemWindow), nullptr);
    host.RunFor(2.5f);

    // Inside the internal window a cash offer opens the cash set, a coin offer the coins-and-fuel set.
    ShopWindowCtrl* first = OpenInternal({664});
    IAPController::Buy(660);  // paid with cash
    host.RunFor(0.3f);
    ShopWindowCtrl* second = Latest<ShopWindowCtrl>(UIController::InternalPurchaseWindow);
    ASSERT_NE(second, first);
    EXPECT_EQ(ShownSets(*second), std::vector<int>{285});
    IAPController::Buy(3301);
    host.RunFor(0.3f);
    EXPECT_EQ(ShownSets(*Latest<ShopWindowCtrl>(UIController::InternalPurchaseWindow)),
              std::vector<int>{696});
}

TEST_F(ShopWindowsTest, BuyingWithCoinsPaysCreditsAndOpensTheLinkedCrate) {
    store->SetCoinCount(5000);
    const int wood = 293;  // the wooden crate, 1200 coins, linked crate 291
    IAPController::Buy(wood);
    auto* confirm = Latest<PurchaseItemWindowCtrl>(UIController::PurchaseItemWindow);
    ASSERT_NE(confirm, nullptr);
    // The confirmation lists the crate's contents without counts.
    const auto crate = items->GetCrateItem(291);
    std::vector<int> listed;
    for (const Data::IntMap* map : {&crate->guaranteed, &crate->randomItems})
        for (const auto& [id, count] : *map)
            if (std::find(listed.begin(), listed.end(), id) == listed.end()) listed.push_back(id);
    EXPECT_EQ(confirm->RewardsPanel->childCount(), static_cast<int>(listed.size()));
    confirm->OnClickBuyButton();
    EXPECT_EQ(store->coinCount(), 5000 - 1200);
    EXPECT_NE(Host().LatestWindow(UIController::CrateOpenWindow), nullptr);

    // Cash paid for booster 660 counts the quest goal; the combo 661 does not.
    store->SetCashCount(100);
    const int before = CashToBoosterCount();
    IAPController::FinishBuy(660);
    const int after = CashToBoosterCount();
    EXPECT_GT(after, before);
    IAPController::FinishBuy(661);
    EXPECT_EQ(CashToBoosterCount(), after);
    // Rewards go to the collect-rewards window, which credits them.
    EXPECT_NE(Host().LatestWindow(UIController::CollectRewardsWindow), nullptr);
}

TEST_F(ShopWindowsTest, ACrateLinkedAfterAnUnlockStillOpensTheCrate) {
    auto offer = Offer(413);
    offer->linkedRewardItems.Clear();
    offer->linkedRewardItems.Add(306, 1);
    offer->linkedRewardItems.Add(291, 2);
    offer->cost.costType = 148;
    offer->cost.cost = 10;
    store->SetCoinCount(100);
    Ui().ShowRemoveAdsWindow();
    auto* removeAds = Latest<RemoveAdsWindowCtrl>(UIController::RemoveAdsWindow);
    ASSERT_NE(removeAds, nullptr);
    EXPECT_EQ(removeAds->ShopItem->shopItemData->itemId, 413);
    IAPController::FinishBuy(413);
    auto* crate = Host().LatestWindow(UIController::CrateOpenWindow);
    ASSERT_NE(crate, nullptr);
    auto crateOptions = std::dynamic_pointer_cast<CrateOpenWindowOptions>(crate->options);
    ASSERT_TRUE(crateOptions);
    EXPECT_EQ(crateOptions->crateId, 291);
    EXPECT_EQ(crateOptions->count, 1);  // two crates: the first is shown, one is left
    // The unlock removed pop-up advertisements, which closes the remove-ads window.
    EXPECT_TRUE(removeAds->isClosing);
}

TEST_F(ShopWindowsTest, ShopsOpenedInABattleKeepItPausedUntilTheLastCloses) {
    scene->warStarted = true;
    ShopWindowCtrl* shop = OpenShop("");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(ShopWindowCtrl::internalWindowCount, 1);
    ShopWindowCtrl* internal = OpenInternal({285});
    EXPECT_EQ(ShopWindowCtrl::internalWindowCount, 2);
    internal->Close();
    host.RunFor(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // A confirmation over the shop leaves the pause to the shop.
    store->SetCoinCount(5000);
    IAPController::Buy(293);
    Latest<PurchaseItemWindowCtrl>(UIController::PurchaseItemWindow)->OnClickCloseButton();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    shop->Close();
    EXPECT_EQ(ShopWindowCtrl::internalWindowCount, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ShopWindowsTest, ABoosterButtonBuysItsPackThroughThePurchaseWindowAndCountsItDownAtOnce) {
    BoosterPackItemButtonCtrl::RegisterTemplate();
    scene->warStarted = true;
    engine::GameObject* made = engine::Instantiate(BoosterPackItemButtonCtrl::kTemplate, nullptr, true);
    ASSERT_NE(made, nullptr);
    BoosterPackItemButtonCtrl& button = *made->GetComponent<BoosterPackItemButtonCtrl>();
    button.id = 106;
    button.Init();
    const int owned = store->GetBoosterCount(106);
    const int price = items->GetBoosterPackItem(106)->cost.cost;
    ASSERT_GT(price, 0);
    const auto purchase = [&] {
        return Latest<BoosterPackPurchaseWindowCtrl>(UIController::BoosterPackPurchaseWindow);
    };

    // Short of cash: the shortage is told, nothing is bought or used, the window stays.
    store->SetCashCount(price - 1);
    button.OnClickThis();
    host.RunFor(0.3f);
    BoosterPackPurchaseWindowCtrl* window = purchase();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Open(window));
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the battle waits while the player shops";
    EXPECT_EQ(window->NameText->text(), items->GetBoosterPackItem(106)->name);
    store->AddBoosterCount(107, 1);  // a pack of another kind ends nothing
    window->OnClickBuyButton();
    EXPECT_TRUE(Open(window));
    EXPECT_EQ(store->cashCount(), price - 1);
    EXPECT_FALSE(scene->isProduction2XBoosterPackActive);
    EXPECT_FALSE(button.Glow->activeSelf());

    // Paid: the pack bought is used in the battle at once and its time shows on the button.
    store->SetCashCount(price + 4);
    window->OnClickBuyButton();
    EXPECT_EQ(store->cashCount(), 4);
    EXPECT_EQ(store->GetBoosterCount(106), owned) << "one bought, one used";
    EXPECT_TRUE(scene->isProduction2XBoosterPackActive);
    EXPECT_TRUE(button._startedUsingBoosterPack);
    EXPECT_TRUE(button.Glow->activeSelf());
    const float duration = items->GetBoosterPackItem(106)->GetLevelDuration();
    EXPECT_EQ(button.Text->text(), BoosterPackItemButtonCtrl::FormatRemaining(duration));
    EXPECT_FALSE(Open(window));
    host.RunFor(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the battle goes on";
    host.RunFor(1.75f);  // clear of a half second, where the shown seconds would round either way
    EXPECT_EQ(button.Text->text(), BoosterPackItemButtonCtrl::FormatRemaining(duration - 2.25f));
    store->AddBoosterCount(106, 1);  // a later pack of the kind calls nothing more
    EXPECT_EQ(store->GetBoosterCount(106), owned + 1);

    // Opened and closed without a purchase: nothing is used.
    scene->isProduction2XBoosterPackActive = false;
    button.Init();
    button.OnClickThis();
    host.RunFor(0.3f);
    ASSERT_TRUE(Open(purchase()));
    purchase()->Close();
    host.RunFor(0.5f);
    store->AddBoosterCount(106, 1);
    EXPECT_FALSE(scene->isProduction2XBoosterPackActive);
    EXPECT_FALSE(button.Glow->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ShopWindowsTest,
       EverySecondClosingOfTheMenuShopOffersCoinsForAnAdvertisementUnlessSomethingWasBought) {
    const auto offered = [&] {
        host.RunFor(0.5f);
        auto* offer = Latest<RewardByAdsWindowCtrl>(UIController::RewardByAdsWindow);
        const bool open = offer != nullptr && Open(offer);
        if (open) offer->Close();
        host.RunFor(0.5f);
        return open;
    };
    std::vector<bool> seen;
    for (int i = 0; i < 3; ++i) {
        OpenShop()->Close();
        seen.push_back(offered());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    // From elsewhere, or after a purchase: no offer, and the flag stays.
    OpenShop("deck_window")->Close();
    EXPECT_FALSE(offered());
    store->SetCoinCount(5000);
    ShopWindowCtrl* shop = OpenShop();
    IAPController::FinishBuy(293);
    shop->Close();
    EXPECT_FALSE(offered());
    OpenShop()->Close();
    EXPECT_FALSE(offered());  // the flag was left set by the third closing
}

TEST_F(ShopWindowsTest, ARewardedAdvertisementPaysTwentyCoinsOnce) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;  // the simulated advertisement window
    engine::GameObject::Create("Ads").AddComponent<AdController>();
    Ui().ShowRewardByAdsWindow();
    auto* window = Latest<RewardByAdsWindowCtrl>(UIController::RewardByAdsWindow);
    ASSERT_NE(window, nullptr);
    window->OnClickGetButton();
    window->OnClickGetButton();
    host.Frame();
    int ads = 0;
    for (engine::GameObject* child : Host().Overlay->children())
        if (!child->isPendingDestroy() && child->GetComponent<AdWindowCtrl>()) ++ads;
    EXPECT_EQ(ads, 1);
    auto* ad = Latest<AdWindowCtrl>(UIController::adWindow);
    ASSERT_NE(ad, nullptr);
    ad->OnClickFinishButton();
    EXPECT_TRUE(window->isClosing);
    auto* collect = Host().LatestWindow(UIController::CollectRewardsWindow);
    ASSERT_NE(collect, nullptr);
    auto rewards = std::dynamic_pointer_cast<CollectRewardsWindowOptions>(collect->options);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->earnedRewards.Get(148, 0), 20);
    EXPECT_FALSE(store->GetDataString("reward_by_ad_window_claimed_time", "").empty());
    // A second finish of the same advertisement pays nothing more.
    ad->OnClickFinishButton();
    host.RunFor(0.5f);
    EXPECT_EQ(Host().LatestWindow(UIController::CollectRewardsWindow), collect);
    EXPECT_TRUE(!scene->earnedRewards || scene->earnedRewards->Empty());
}

}  // namespace
