// The troops and deck windows through the real start-up, headless and drawn, at 1280 x 720 and
// 1920 x 1080, forty missions in: input scripts tap the main menu's troops button, a unit not hired,
// its hire and then its upgrade; then, in the deck window, a card in the deck (out) and the same card
// again (back in). The coins, the hire, the level and the deck land in the preference store. The
// pictures go to the build folder's "screenshots".

#include <filesystem>
#include <string>

#include "app/AppTestSupport.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/NotifyButtonCtrl.hpp"
#include "windows/DeckUnitItemCtrl.hpp"
#include "windows/DeckWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/TroopsWindowCtrl.hpp"
#include "windows/UnitItemButtonCtrl.hpp"
#include "windows/UnitsStatsComponentCtrl.hpp"

namespace app_test {
namespace {

constexpr int kRifleman = 56;
constexpr int kMachineGunner = 59;  // rank 3, 250 coins to hire

class TroopsScreensTest : public AppTest {
protected:
    std::string Shot(const std::string& name) {
        return std::string(LANEWAR_WINDOW_SCREENSHOTS) + "/troops-" + name + "-" + size_ + ".png";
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
        LocalStore& store = *LocalStore::instance;
        store.SetWins(Data::LocationType::LOCATION_1, 40);
        store.SetXp(100000);
        store.SetCoinCount(5000);
        MainMenuWindowCtrl::instance->Refresh();
        Wait(1);
    }
    // The middle of a UI object in script coordinates (pixels, origin at the bottom-left).
    std::string Point(const engine::GameObject& object) const {
        engine::Vector3 c[4];
        const engine::RectTransform* rect = engine::RectTransform::Of(object);
        if (rect == nullptr) return "0 0";
        rect->GetWorldCorners(c);
        const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(
            nullptr, {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0});
        return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
    }
    // Taps the object by an input script, then lets `seconds` pass.
    void Tap(const engine::GameObject& object, float seconds, const std::string& shot = "") {
        engine::InputScript script;
        std::string error;
        std::string text = "5 tap " + Point(object) + "\n";
        if (!shot.empty()) text += "30 screenshot " + Shot(shot) + "\n";
        ASSERT_TRUE(engine::InputScript::Parse(text, script, error)) << error;
        EXPECT_EQ(host->RunScript(script), 0);
        Wait(seconds);
    }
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

void TroopsScreensTest::Play(int width, int height) {
    Start(width, height);
    MainMenuWindowCtrl* menu = MainMenuWindowCtrl::instance.get();
    ASSERT_TRUE(menu->TroopsButton && menu->TroopsButton->gameObject().activeInHierarchy());
    // The offer of the day stands over the menu at forty wins: it goes first.
    if (ClosableWindowCtrl* deal = WindowController::instance->LatestWindow(UIController::DealPopupWindow);
        ClosableWindowCtrl::IsActive(deal))
        deal->Close();
    Wait(1);
    EXPECT_TRUE(host->SaveScreenshot(Shot("menu")));
    Tap(menu->TroopsButton->gameObject(), 1);
    TroopsWindowCtrl* troops = TroopsWindowCtrl::instance.get();
    ASSERT_TRUE(ClosableWindowCtrl::IsActive(troops));
    UnitsStatsComponentCtrl& panel = *troops->UnitsStatsComponent;
    auto* button = dynamic_cast<UnitItemButtonCtrl*>(panel.DataList->GetItem(kMachineGunner));
    ASSERT_NE(button, nullptr);
    Tap(button->gameObject(), 0.5f);
    ASSERT_EQ(panel._selectedItemId, kMachineGunner);
    EXPECT_TRUE(host->SaveScreenshot(Shot("hire")));

    Tap(panel.ActionButton->gameObject(), 5, "hired");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("troop_hired_59", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin_count", -1), 5000 - 250);
    Tap(panel.ActionButton->gameObject(), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("item_level_59", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin_count", -1), 5000 - 250 - 50);
    EXPECT_TRUE(host->SaveScreenshot(Shot("upgraded")));

    // The deck window, as the campaign lobby's team editing opens it.
    WindowController::instance->CloseAllWindows();
    Wait(1);
    UIController::Current()->ShowDeckWindow(41, Data::LocationType::LOCATION_1);
    Wait(1);
    DeckWindowCtrl* deck = DeckWindowCtrl::instance.get();
    ASSERT_TRUE(ClosableWindowCtrl::IsActive(deck));
    EXPECT_TRUE(host->SaveScreenshot(Shot("deck")));
    const std::string before = engine::PlayerPrefs::GetString("troops", "");
    ASSERT_NE(before.find("56"), std::string::npos);
    auto* card = dynamic_cast<DeckUnitItemCtrl*>(deck->TroopsDataList->GetItem(kRifleman));
    ASSERT_NE(card, nullptr);
    Tap(card->gameObject(), 0.5f, "deck-out");
    EXPECT_EQ(engine::PlayerPrefs::GetString("troops", "").find("56"), std::string::npos);
    Tap(card->gameObject(), 0.5f);
    EXPECT_NE(engine::PlayerPrefs::GetString("troops", "").find("56"), std::string::npos) << "back in";
}

TEST_F(TroopsScreensTest, HireUpgradeAndDeckByTapsAt1280x720) {
    Play(1280, 720);
}

TEST_F(TroopsScreensTest, HireUpgradeAndDeckByTapsAt1920x1080) {
    Play(1920, 1080);
}

}  // namespace
}  // namespace app_test
