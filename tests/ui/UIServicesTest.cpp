// UIController beyond the plain openers: the openers with logic of their own (deck, shop, delayed
// tutorial message, collect rewards), the stand-in windows, the message log, blockers and sprites.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "engine/platform/Image.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"
#include "ui/BlockerCtrl.hpp"
#include "ui/MessageLogItemCtrl.hpp"
#include "ui/TutorialController.hpp"
#include "ui/WindowOptions.hpp"

namespace ui_test {
namespace {

// Drives UIController through its openers and reads the outcome back from the window host: the
// latest or active window, its options record and the stack of open windows. Tests advance time
// through the test host, so closing animations, delays and log lifetimes pass in chosen steps. A
// window that gets destroyed is held through an engine Ref, which then turns empty, while a
// singleton is only deactivated and can be held by plain pointer. The purchase test runs on a
// second fixture that adds the shipped catalogue and a fresh player's store.
class UIServicesTest : public UiTest {
protected:
    // Reads the texts in child order, which is the order on screen. A displaced line stays a child
    // until the frame ends, so lines pending destruction are skipped.
    std::vector<std::string> LogLines() {
        std::vector<std::string> out;
        for (engine::GameObject* line : Ui().MessageLogContainer->children())
            if (!line->isPendingDestroy())
                out.push_back(line->GetComponent<MessageLogItemCtrl>()->Text->text());
        return out;
    }
};

TEST_F(UIServicesTest, ADeckWindowOpenedOverAnOpenOneReplacesIt) {
    Ui().ShowDeckWindow(12, Data::LocationType::LOCATION_1);
    // Held as a Ref because the replaced window is destroyed once its hide animation ends; a plain
    // pointer would dangle at the IsActive check below.
    const engine::Ref<ClosableWindowCtrl> old = Host().LatestWindow(UIController::DeckWindow);
    Ui().ShowDeckWindow(75, Data::LocationType::COLDWAR);
    ClosableWindowCtrl* now = Host().LatestWindow(UIController::DeckWindow);
    EXPECT_NE(now, old.get());
    // Closing starts inside the second opening, before any frame runs, but the object stays until
    // the animation has played.
    EXPECT_TRUE(old->isClosing);
    host.RunFor(0.4f);
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(old));
    EXPECT_TRUE(now->IsActive());
    EXPECT_EQ(Ui().lastSelectedMission, 75);
    EXPECT_EQ(Ui().lastSelectedLocationType, Data::LocationType::COLDWAR);
    EXPECT_EQ(Host()._activedWindows.size(), 1u);
}

TEST_F(UIServicesTest, TheShopClosesTheWindowsItReplacesAndReturnsToTheDeck) {
    Ui().ShowMissionsWindow();
    Ui().ShowDeckWindow(12, Data::LocationType::LOCATION_1);
    const engine::Ref<ClosableWindowCtrl> deck = Host().LatestWindow(UIController::DeckWindow);
    Ui().ShowShopWindow(0, "main_menu");
    host.RunFor(0.4f);
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(deck));
    EXPECT_FALSE(Host().SingletonWindow("missions_window")->IsActive());
    // The shop is a singleton, so this pointer stays good for the second opening below, which
    // gives the same object a new options record.
    auto* shop = Host().SingletonWindow("shop_window");
    ASSERT_NE(shop, nullptr);
    auto record = std::dynamic_pointer_cast<ShopWindowOptions>(shop->options);
    ASSERT_TRUE(record);
    // The deck window that was open wins over the "main_menu" passed by the caller.
    EXPECT_EQ(record->fromWindow, "deck_window");

    // Without a deck window open the caller's origin stands (a deck window still leaving counts as gone).
    Ui().ShowDeckWindow(12, Data::LocationType::LOCATION_1);
    // No time passes after Close, so the deck window is still playing its hide animation when the
    // shop asks for it.
    Host().LatestWindow(UIController::DeckWindow)->Close();
    Ui().ShowShopWindow(0, "main_menu");
    EXPECT_EQ(std::dynamic_pointer_cast<ShopWindowOptions>(shop->options)->fromWindow, "main_menu");
}

TEST_F(UIServicesTest, ATutorialMessageOpensAfterItsDelayOfGameTimeUnlessTheBattleUnloads) {
    Ui().ShowTutorialMessageWindow("Tap a unit", 1.0f);
    host.RunFor(0.9f);
    EXPECT_EQ(Host().SingletonWindow("tutorial_message_window"), nullptr);
    host.SetTimeScale(0);  // paused: the delay waits
    host.RunFor(1.0f);
    EXPECT_EQ(Host().SingletonWindow("tutorial_message_window"), nullptr);
    host.SetTimeScale(1);
    // Game time now stands at 0.9 + 0.2 = 1.1 s, past the 1.0 s delay; the paused second added
    // nothing.
    host.RunFor(0.2f);
    ClosableWindowCtrl* window = Host().SingletonWindow("tutorial_message_window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<TutorialMessageWindowOptions>(window->options)->message,
              "Tap a unit");
    // Closed first, so that the last check can tell a reopening: the singleton would turn this
    // same object active again.
    window->Close();

    Ui().ShowTutorialMessageWindow("Too late", 0.5f);
    // Unloading comes before the 0.5 s are over and drops the pending message; the run of 1.0 s
    // would otherwise have shown it.
    Ui().OnMissionUnloaded();
    host.RunFor(1.0f);
    EXPECT_FALSE(window->IsActive());
}

TEST_F(UIServicesTest, AStandInSaysWhichWindowIsNotThereAndClosesLikeAWindow) {
    Ui().ShowSettingsWindow();
    auto* window = dynamic_cast<PlaceholderWindowCtrl*>(Host().LatestWindow(UIController::SettingsWindow));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->HeadingText->text(), "Settings");
    EXPECT_EQ(window->MessageText->text(), "Settings is not available yet.");
    EXPECT_TRUE(BackShown());
    engine::GameObject* ok = window->gameObject().FindDeepChild("OkButton");
    ASSERT_NE(ok, nullptr);
    const engine::Ref<ClosableWindowCtrl> ref(window);
    ok->GetComponent<engine::Button>()->Press();
    // The shared back button goes at the press itself, while the window object lasts until its
    // animation is over.
    EXPECT_FALSE(BackShown());
    host.RunFor(0.4f);
    EXPECT_FALSE(ref);
}

TEST_F(UIServicesTest, TheCollectRewardsStandInTellsTheBattleToKeepTheRewards) {
    Data::IntMap rewards;
    rewards.Add(148, 50);
    EXPECT_EQ(Ui().ShowCollectRewardsWindow(rewards, {}, false), nullptr);
    engine::Templates::Register(UIController::CollectRewardsWindow, [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).StretchToParent();
        root.AddComponent<ClosableWindowCtrl>();
    });
    ClosableWindowCtrl* real = Ui().ShowCollectRewardsWindow(rewards, {}, false);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real, Host().LatestWindow(UIController::CollectRewardsWindow));
    engine::Templates::Register(UIController::CollectRewardsWindow, [](engine::GameObject& root) {
        PlaceholderWindowCtrl::Build(root, UIController::CollectRewardsWindow, "Collect Rewards");
    });
}

TEST_F(UIServicesTest, TheMessageLogKeepsThreeLinesAndPutsAPriorityLineFirst) {
    const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    Ui().ShowMessageLog("one", yellow, false);
    Ui().ShowMessageLog("two", yellow, false);
    Ui().ShowMessageLog("three", yellow, false);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"one", "two", "three"}));
    // A fourth line in the same frame: the last line makes way, even before it is freed.
    Ui().ShowMessageLog("four", yellow, false);
    // "four" pushed out "three", leaving one, two, four. The priority line now pushes out "four"
    // and goes in at the front, giving urgent, one, two.
    Ui().ShowMessageLog("urgent", {1, 0, 0, 1}, true);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"urgent", "one", "two"}));
    // childCount also counts lines waiting to be destroyed, so it is 3 only after a frame has
    // freed the two displaced ones.
    host.Frame();
    EXPECT_EQ(Ui().MessageLogContainer->childCount(), 3);
    auto* first = Ui().MessageLogContainer->GetChild(0)->GetComponent<MessageLogItemCtrl>();
    EXPECT_EQ(first->Text->color(), (engine::Color{1, 0, 0, 1}));
    // Lines leave on their own, in real time (the log works while paused).
    host.SetTimeScale(0);
    host.RunFor(3.2f);
    EXPECT_EQ(Ui().MessageLogContainer->childCount(), 0);
    host.SetTimeScale(1);
}

TEST_F(UIServicesTest, WhileATutorialPlaysNeitherTheMessageLogNorThePauseWindowShows) {
    auto& tutorials = root->AddComponent<TutorialController>();
    tutorials.isTutorialPlaying = true;
    Ui().ShowMessageLog("Reached maximum!", {1, 1, 1, 1}, false);
    Ui().ShowPauseWindow();
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(Host().SingletonWindow("pause_window"), nullptr);
    tutorials.isTutorialPlaying = false;
    Ui().ShowMessageLog("Reached maximum!", {1, 1, 1, 1}, false);
    Ui().ShowPauseWindow();
    // One entry, not two: the line refused during the tutorial was dropped, not kept for later.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Reached maximum!"});
    EXPECT_TRUE(ClosableWindowCtrl::IsActive(Host().SingletonWindow("pause_window")));
}

TEST_F(UIServicesTest, ABlockerCatchesOneTapAndGoes) {
    int calls = 0;
    BlockerCtrl* blocker = Ui().AddBlocker(root.get(), [&calls] { ++calls; });
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->gameObject().parent(), root.get());
    const engine::Ref<BlockerCtrl> ref(blocker);
    // The middle of the 1920 x 1080 canvas. The blocker runs its callback on the tap and is
    // destroyed by the end of the next frame.
    host.Tap({960, 540});
    EXPECT_EQ(calls, 1);
    host.Frame();
    EXPECT_FALSE(ref);

    test_support::LogCapture log;
    // Without a parent there is nothing to attach to: the call returns null and logs exactly one
    // error.
    EXPECT_EQ(Ui().AddBlocker(nullptr, nullptr), nullptr);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(UIServicesTest, SpritesAreFoundByExactNameAndOnlyPlainNamesReachTheDisk) {
    test_support::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "sprites/ui");
    engine::Files::SetStreamingAssetsPath(assets.path().string());
    const engine::Image picture(2, 2, 0xff00ffffu);
    ASSERT_TRUE(engine::ImageCodec::SavePng(picture, assets / "sprites/ui/coin_icon.png"));
    // Lies two folders above sprites/ui, so "../../secret" would reach a real picture if names
    // were simply joined to the folder path.
    ASSERT_TRUE(engine::ImageCodec::SavePng(picture, assets / "secret.png"));

    auto named = std::make_shared<engine::Sprite>();
    named->name = "xp_icon";
    Ui().sprites = {nullptr, named};
    EXPECT_EQ(Ui().GetSpriteByName("xp_icon"), named);  // the empty entry is skipped
    // A name that is only the beginning of a listed one does not match, and no file has it either.
    EXPECT_EQ(Ui().GetSpriteByName("xp_ico"), nullptr);
    auto coin = Ui().GetSpriteByName("coin_icon");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, "coin_icon");
    // Compares shared pointers: the second call hands back the same object instead of decoding the
    // file again.
    EXPECT_EQ(Ui().GetSpriteByName("coin_icon"), coin);  // kept once loaded
    for (const char* name : {"../../secret", "../secret", "sub/coin_icon", "", ".."})
        EXPECT_EQ(Ui().GetSpriteByName(name), nullptr) << name;
    // The assets path is not part of the fixture, so it is cleared here and does not keep pointing
    // at this test's folder.
    engine::Files::SetStreamingAssetsPath({});
}

using PurchaseOpenerTest = CatalogueUiTest;

TEST_F(PurchaseOpenerTest, AnItemThePlayerCannotPayIsRefusedByCostOrOfferedThroughTheInternalShop) {
    // A new player: 300 coins, 20 cash. 3311 costs 10 cash, 3303 10000 coins, 3313 60 cash.
    ASSERT_EQ(store->coinCount(), 300);
    ASSERT_EQ(store->cashCount(), 20);
    // 10 cash out of 20 can be paid, so the purchase window itself opens.
    Ui().ShowPurchaseItemWindow(3311);
    ClosableWindowCtrl* purchase = Host().LatestWindow(UIController::PurchaseItemWindow);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<PurchaseItemWindowOptions>(purchase->options)->shopItemId, 3311);

    // An item beyond the player's means, the message shown when no internal shop is open, and the
    // shop sets offered when one is.
    struct Case {
        int item;
        const char* message;
        std::vector<int> sets;
    };
    for (const Case& c : {Case{3303, "Not enough Coins!", {696}}, Case{3313, "Not enough Cash!", {285}}}) {
        SCOPED_TRACE(c.item);
        // Rebuilding destroys the old root with its windows, so LatestWindow cannot find one from
        // an earlier step. The store lives outside the root and keeps its balances.
        BuildRoot();
        Ui().ShowPurchaseItemWindow(c.item);
        EXPECT_EQ(Host().LatestWindow(UIController::PurchaseItemWindow), nullptr);
        ClosableWindowCtrl* message = Host().LatestWindow(UIController::MessageWindow);
        ASSERT_NE(message, nullptr);
        auto record = std::dynamic_pointer_cast<MessageWindowOptions>(message->options);
        EXPECT_EQ(record->message, c.message);
        EXPECT_EQ(record->time, 2);

        // With the shop open as an internal window: its purchase sets instead of the message.
        BuildRoot();
        // Opened with no sets, so the ones checked below can only come from the refused item.
        Ui().ShowInternalPurchaseWindow({});
        Ui().ShowPurchaseItemWindow(c.item);
        EXPECT_EQ(Host().LatestWindow(UIController::MessageWindow), nullptr);
        auto shop = std::dynamic_pointer_cast<ShopWindowOptions>(
            Host().LatestWindow(UIController::InternalPurchaseWindow)->options);
        EXPECT_EQ(shop->includedShopSets, c.sets);
    }

    // An id without a shop item opens nothing.
    BuildRoot();
    Ui().ShowPurchaseItemWindow(999999);
    // Counts the children of both layers, so a message window would fail the check just as a
    // purchase window would.
    EXPECT_EQ(Host().Overlay->childCount() + Host().PopupOverlay->childCount(), 0);
}

}  // namespace
}  // namespace ui_test
