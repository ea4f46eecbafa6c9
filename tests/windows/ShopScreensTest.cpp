// The shop and the prize wheel through the real start-up, headless and drawn, at 1280 x 720 and
// 1920 x 1080: the shop over the main menu, an input script that taps an offer paid with coins and the
// confirmation's buy button (the coins and the offer's cash land in the preference store), and the
// wheel mid-spin. The pictures go to the build folder's "screenshots".

#include <filesystem>
#include <string>

#include "app/AppTestSupport.hpp"
#include "data/Items.hpp"
#include "data/ShopRecords.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/ShopItemCtrl.hpp"
#include "windows/ShopPurchase.hpp"
#include "windows/ShopWindowCtrl.hpp"
#include "windows/SpinWheelWindowCtrl.hpp"

namespace app_test {
namespace {

class ShopScreensTest : public AppTest {
protected:
    std::string Shot(const std::string& name) {
        return std::string(LANEWAR_WINDOW_SCREENSHOTS) + "/" + name + "-" + size_ + ".png";
    }
    void Start(int width, int height) {
        std::filesystem::create_directories(LANEWAR_WINDOW_SCREENSHOTS);
        size_ = std::to_string(width) + "x" + std::to_string(height);
        width_ = width;
        height_ = height;
        host->EnableHeadlessRendering(width, height);
        MarkFirstTutorialPlayed();
        GameEntry::Start();
        ASSERT_TRUE(host->RunUntil(
            [] { return ClosableWindowCtrl::IsActive(MainMenuWindowCtrl::instance.get()); }, 1200));
        LocalStore::instance->SetCoinCount(5000);
        Wait(1);
    }
    // A point of a UI object in script coordinates (pixels, origin at the bottom-left): across its
    // middle, `up` of its height from its bottom edge.
    std::string Point(const engine::GameObject& object, float up = 0.5f) const {
        engine::Vector3 c[4];
        const engine::RectTransform* rect = engine::RectTransform::Of(object);
        if (rect == nullptr) return "0 0";
        rect->GetWorldCorners(c);
        const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(
            nullptr, {(c[0].x + c[2].x) / 2, c[0].y + (c[2].y - c[0].y) * up, 0});
        return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
    }
    // Runs `seconds` of frames undrawn (the software renderer is slow at the large size), then draws
    // two frames, so the next capture shows the state reached.
    void Wait(float seconds) {
        host->DisableRendering();
        host->RunFor(seconds);
        host->EnableHeadlessRendering(width_, height_);
        host->Frames(2);
    }
    void Play(int width, int height);
    std::string size_;
    int width_ = 0, height_ = 0;
};

void ShopScreensTest::Play(int width, int height) {
    Start(width, height);
    UIController& ui = *UIController::Current();
    ui.ShowShopWindow(-1, "main_menu");
    Wait(1);
    ShopWindowCtrl* shop = ShopWindowCtrl::instance.get();
    ASSERT_TRUE(ClosableWindowCtrl::IsActive(shop));
    EXPECT_TRUE(host->SaveScreenshot(Shot("shop")));

    // The first offer of the cash set: 10 cash for 1500 coins. Its top shows below the deals.
    auto* cashSet = dynamic_cast<ShopSetItemCtrl*>(shop->DataList->GetItem(285));
    ASSERT_NE(cashSet, nullptr);
    ShopItemCtrl* tile = cashSet->gameObject().GetComponentInChildren<ShopItemCtrl>();
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->shopItemData->cost.costType, 148);
    const int price = tile->shopItemData->cost.cost;
    const int cash = tile->shopItemData->rewards.Get(272, 0);
    ASSERT_GT(cash, 0);
    const int cashBefore = LocalStore::instance->cashCount();

    engine::InputScript tapTile;
    std::string error;
    ASSERT_TRUE(engine::InputScript::Parse("5 tap " + Point(tile->BG->gameObject(), 0.85f) +
                                               "\n40 screenshot " + Shot("purchase-confirmation") + "\n",
                                           tapTile, error))
        << error;
    EXPECT_EQ(host->RunScript(tapTile), 0);
    PurchaseItemWindowCtrl* confirm = PurchaseItemWindowCtrl::instance.get();
    ASSERT_TRUE(ClosableWindowCtrl::IsActive(confirm));
    engine::GameObject* buy = confirm->gameObject().FindDeepChild("BuyButton");
    ASSERT_NE(buy, nullptr);
    engine::InputScript tapBuy;
    ASSERT_TRUE(engine::InputScript::Parse(
        "5 tap " + Point(*buy) + "\n120 screenshot " + Shot("purchase-collect") + "\n", tapBuy, error))
        << error;
    EXPECT_EQ(host->RunScript(tapBuy), 0);
    // The collect-rewards window credits the cash once its flight is over.
    Wait(6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin_count", -1), 5000 - price);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cash_count", -1), cashBefore + cash);

    // The wheel, mid-spin.
    WindowController::instance->CloseAllWindows();
    Wait(1);
    ui.ShowSpinWheelWindow(Data::SpinWheelIDs::LUCKY_SPIN);
    Wait(1);
    auto* wheel = dynamic_cast<SpinWheelWindowCtrl*>(
        WindowController::instance->LatestWindow(UIController::SpinWheelWindow));
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(host->SaveScreenshot(Shot("spin-wheel")));
    wheel->OnClickSpinButton();
    Wait(1.2f);
    EXPECT_TRUE(wheel->SpinWheelController_->_isStarted);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin_count", -1), 5000 - price - Items::instance->spinWheelCost);
    EXPECT_TRUE(host->SaveScreenshot(Shot("spin-wheel-spinning")));
}

TEST_F(ShopScreensTest, ShopPurchaseByScriptAndSpinningWheelAt1280x720) {
    Play(1280, 720);
}

TEST_F(ShopScreensTest, ShopPurchaseByScriptAndSpinningWheelAt1920x1080) {
    Play(1920, 1080);
}

}  // namespace
}  // namespace app_test
