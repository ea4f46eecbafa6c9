// The deal popup's shop item; the fuel popup's timeline on the test host's real-time clock (the advertisement
// offer for the first 6 s of a mission's first popup, then the cash offer; a paused battle does not hold it),
// its two ways to 2 fuel and the refused payment; the rank-up window's unit list, new-unit marks and its OK.

#include "WindowsTestSupport.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "services/AdController.hpp"
#include "ui/widgets/CountDownTimerCtrl.hpp"
#include "windows/AdWindowCtrl.hpp"
#include "windows/DealPopupWindowCtrl.hpp"
#include "windows/FuelRewardAdWindowCtrl.hpp"
#include "windows/NewRankWindowCtrl.hpp"

namespace windows_test {
namespace {

// A shop item that keeps the id it was fed with.
class RecordingShopItem : public UIBehaviour {
public:
    // Stays -1 until data arrives, so an item that was created but never fed fails the comparison
    // with the deal's id.
    int fedId = -1;
    void SetData(const std::shared_ptr<UIBehaviourOptions>& data) override {
        // The base class handles the data first; the override only notes the id on top of that,
        // and null data puts it back to -1.
        UIBehaviour::SetData(data);
        fedId = data ? data->id : -1;
    }
};

class RankFuelTest : public WindowsTest {
protected:
    FuelRewardAdWindowCtrl* OpenFuel(int mission) {
        Ui().ShowFuelRewardAdWindow(mission);
        host.Frame();
        // This popup is looked up by template through the host. The frame before it lets the new
        // window take its first step, so the offer can be read at once.
        return Latest<FuelRewardAdWindowCtrl>(UIController::FuelRewardAdWindow);
    }
    // "ads", "purchase" or "loading": the offer the popup shows.
    static std::string Offer(const FuelRewardAdWindowCtrl& window) {
        // The names of all active panels are joined, so two panels at once give a text such as
        // "adspurchase" and none gives an empty one. Comparing with a single name therefore also
        // proves that the other two are hidden.
        const bool ads = window.AdsPanel->activeSelf(), purchase = window.PurchasePanel->activeSelf();
        const bool loading = window.LoadingAdsPanel->activeSelf();
        return std::string(ads ? "ads" : "") + (purchase ? "purchase" : "") + (loading ? "loading" : "");
    }
    NewRankWindowCtrl* OpenRank(int level) {
        Ui().ShowNewRankWindow(level);
        host.Frame();
        // Null once the window has been closed with OK, so take the pointer anew for each opening.
        return NewRankWindowCtrl::instance.get();
    }
};

TEST_F(RankFuelTest, TheDealShowsItsShopItemFirstAtTheCentreFedWithTheDeal) {
    const auto deal = items->GetShopItem(547);
    ASSERT_TRUE(deal);
    engine::Templates::Register(deal->prefabName, [](engine::GameObject& root) {
        // The template sits off centre at (40, 70) on purpose: a position of zero at the end can
        // then come only from the popup having moved the item.
        engine::RectTransform::Ensure(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 70},
                                                {300, 300});
        root.AddComponent<RecordingShopItem>();
    });
    // The list is replaced, not extended, so the deal's prefab is the only one on offer, and it
    // builds the recording item.
    Ui().ShopItemPrefabs = {deal->prefabName};
    Ui().ShowDealPopupWindow(547);
    host.Frame();
    DealPopupWindowCtrl* window = DealPopupWindowCtrl::instance.get();
    ASSERT_NE(window, nullptr);
    ASSERT_GE(window->Container->childCount(), 1);
    engine::GameObject* item = window->Container->GetChild(0);
    auto* shopItem = item->GetComponent<RecordingShopItem>();
    ASSERT_NE(shopItem, nullptr);
    EXPECT_EQ(shopItem->fedId, 547);
    const engine::Vector2 at = engine::RectTransform::Of(*item)->anchoredPosition();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    window->OnClickCloseButton();
    EXPECT_TRUE(window->isClosing);
}

TEST_F(RankFuelTest, TheAdvertisementIsOfferedForSixSecondsOfTheFirstPopupPerMission) {
    FuelRewardAdWindowCtrl* window = OpenFuel(12);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Offer(*window), "ads");
    EXPECT_TRUE(window->CountDownTimer->gameObject().activeSelf());
    // The battle's pause holds game time only.
    host.SetTimeScale(0);
    // 5.8 seconds keeps the offer just inside its 6, and the further 0.4 takes it to 6.2, just
    // past. The stored flag is checked on both sides because it is written when the offer runs
    // out, not when the popup opens.
    host.RunFor(5.8f);
    EXPECT_EQ(Offer(*window), "ads");
    EXPECT_FALSE(store->GetDataBool(FuelRewardAdWindowCtrl::ShownKey(12), false));
    host.RunFor(0.4f);
    EXPECT_EQ(Offer(*window), "purchase");
    EXPECT_FALSE(window->CountDownTimer->gameObject().activeSelf());
    EXPECT_TRUE(store->GetDataBool(FuelRewardAdWindowCtrl::ShownKey(12), false));
    window->Close();
    host.RunFor(1);

    window = OpenFuel(12);
    EXPECT_EQ(Offer(*window), "purchase");
    // Longer than a whole offer period, to show that no timer brings the advertisement back for a
    // mission whose flag is stored.
    host.RunFor(7);
    EXPECT_EQ(Offer(*window), "purchase");
    window->Close();
    host.RunFor(1);

    // The flag is kept per mission, so the one stored for 12 does not affect 13.
    window = OpenFuel(13);
    EXPECT_EQ(Offer(*window), "ads");
    // Closed early, the offer still runs out for that mission.
    window->Close();
    host.RunFor(6.5f);
    EXPECT_TRUE(store->GetDataBool(FuelRewardAdWindowCtrl::ShownKey(13), false));
}

TEST_F(RankFuelTest, OneCashBuysTwoFuelAndWithoutCashNothingChanges) {
    store->SetCashCount(0);
    const int fuel = store->fuelCount();
    FuelRewardAdWindowCtrl* window = OpenFuel(4);
    ASSERT_NE(window, nullptr);
    // Without cash the payment is refused and the popup stays open, which lets the same window be
    // used for the paid attempt below.
    window->OnClickPurchaseButton();
    EXPECT_EQ(store->fuelCount(), fuel);
    EXPECT_TRUE(Open(window));

    store->SetCashCount(3);
    // One of the 3 cash is spent, leaving 2, and the fuel rises by 2.
    window->OnClickPurchaseButton();
    EXPECT_EQ(store->fuelCount(), fuel + 2);
    EXPECT_EQ(store->cashCount(), 2);
    EXPECT_FALSE(Open(window));
    window->OnClickPurchaseButton();  // a tap on the leaving popup does nothing more
    // A second purchase would have given fuel + 4, as there was still cash to pay for it.
    EXPECT_EQ(store->fuelCount(), fuel + 2);
}

TEST_F(RankFuelTest, AWatchedAdvertisementGivesTwoFuelAndAnUnwatchedOneNothing) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;  // the simulated advertisement
    engine::GameObject::Create("Ads").AddComponent<AdController>();
    const int fuel = store->fuelCount();
    // Held weakly: the popup is freed once it has closed after the reward.
    engine::Ref<FuelRewardAdWindowCtrl> window = OpenFuel(7);
    ASSERT_TRUE(window);
    window->OnClickWatchButton();
    EXPECT_EQ(Offer(*window), "loading");
    AdWindowCtrl* ad = Latest<AdWindowCtrl>(UIController::adWindow);
    ASSERT_NE(ad, nullptr);
    // Closing is not finishing: no fuel is given, and the popup stays open on its loading panel,
    // from where watching can be tried again.
    ad->Close();  // left without watching
    host.RunFor(0.5f);
    EXPECT_EQ(store->fuelCount(), fuel);
    EXPECT_EQ(Offer(*window), "loading");
    EXPECT_TRUE(Open(window.get()));

    window->OnClickWatchButton();
    // Fetched again because the first advertisement window has been closed; the old pointer must
    // not be used.
    ad = Latest<AdWindowCtrl>(UIController::adWindow);
    ASSERT_NE(ad, nullptr);
    ad->OnClickFinishButton();
    host.RunFor(0.5f);
    EXPECT_EQ(store->fuelCount(), fuel + 2);
    // Only the finished advertisement is counted, so two attempts give 1.
    EXPECT_EQ(scene->fuelRefilledByAds, 1);
    EXPECT_FALSE(Open(window.get()));
}

TEST_F(RankFuelTest, TheRankListsTheUnitsItUnlocksAndMarksThemNew) {
    const std::vector<int> third = NewRankWindowCtrl::UnitsUnlockedAt(3);
    const std::vector<int> fourth = NewRankWindowCtrl::UnitsUnlockedAt(4);
    // Both lists must hold something, otherwise the loops over them would pass without checking a
    // single unit.
    ASSERT_FALSE(third.empty());
    ASSERT_FALSE(fourth.empty());
    for (int id : third)
        EXPECT_EQ(items->GetSceneItemById(id)->unlockRank, 3) << id;

    NewRankWindowCtrl* window = OpenRank(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->RankText->text(), "3");
    std::vector<std::string> names;
    // Children already marked for destruction may still hang under the panel, and others may not
    // be unit rows; both are skipped, so only the live rows are compared.
    for (engine::GameObject* child : window->UnlockedUnitsPanel->children())
        if (!child->isPendingDestroy())
            if (auto* item = child->GetComponent<UnlockedUnitItemCtrl>())
                names.push_back(item->NameText->text());
    std::vector<std::string> expected;
    for (int id : third)
        expected.push_back(items->GetSceneItemById(id)->name);
    // Comparing whole lists checks the number and the order of the rows as well as their names.
    EXPECT_EQ(names, expected);
    for (int id : third)
        EXPECT_TRUE(store->GetDataBool("is_new_item_" + std::to_string(id), false)) << id;
    // The units of the next rank must stay unmarked, which shows that marking is limited to the
    // rank reached.
    for (int id : fourth)
        EXPECT_FALSE(store->GetDataBool("is_new_item_" + std::to_string(id), false)) << id;
    EXPECT_TRUE(store->GetDataBool("new_unit_unlocked_flag_for_lobby_window", false));
}

TEST_F(RankFuelTest, OkAtRankTwoLeadsToTheMenuOnlyBeforeTheUpgradesTutorial) {
    // The unplayed case has to come first, because the mark set for the second pass stays in the
    // store.
    for (const bool played : {false, true}) {
        if (played) store->MarkTutorialAsPlayed(NewRankWindowCtrl::kUpgradesTutorial);
        // Closes the menu that the first pass opened; left open, it would hide whether OK opened
        // one in the second pass.
        if (MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get()) {
            menu->Close();
            host.RunFor(1);
        }
        NewRankWindowCtrl* window = OpenRank(2);
        ASSERT_NE(window, nullptr);
        const bool menuBefore = ClosableWindowCtrl::IsActive(MainMenuWindowCtrl::instance.get());
        window->OnClickOKButton();
        EXPECT_EQ(NewRankWindowCtrl::instance.get(), nullptr);
        // OK may open the menu but must not close one that was already there. With no menu before,
        // the unplayed pass expects one and the played pass expects none.
        EXPECT_EQ(ClosableWindowCtrl::IsActive(MainMenuWindowCtrl::instance.get()), menuBefore || !played)
            << (played ? "played" : "unplayed");
        host.RunFor(1);
    }
}

}  // namespace
}  // namespace windows_test
