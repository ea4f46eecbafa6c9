// The window host and the window base: shared buttons, panels and title; the back/home stack;
// over-another windows; closing at once and through "hide"; singletons (reuse, layer, the late end
// event of "hide"); draw order; the queue; CloseAllWindows; the overlay panel; Escape.

#include <memory>
#include <string>
#include <utility>

#include "UiTestSupport.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace ui_test {
namespace {

// A window that closes itself as it is opened.
class LeavesAtOnce : public ClosableWindowCtrl {
public:
    void SetOptions(std::shared_ptr<ClosableWindowOptions> record) override {
        ClosableWindowCtrl::SetOptions(std::move(record));
        Close();
    }
};

class WindowHostTest : public UiTest {
protected:
    // The main menu, as the game shows it first.
    ClosableWindowCtrl& MainMenu() {
        Ui().ShowMainMenuWindow();
        return *Host().SingletonWindow(UIController::kMainMenuWindow);
    }
    void Escape() {
        host.InjectKeyDown(engine::Key::Escape);
        host.Frame();
        host.InjectKeyUp(engine::Key::Escape);
        host.Frame();
    }
};

TEST_F(WindowHostTest, AWindowWithTheBackButtonShowsItWhileOpenAndThePanelsStayAsItSetThem) {
    MainMenu();
    EXPECT_EQ(Panels(), "ccf");
    EXPECT_FALSE(BackShown());

    auto options = Options(/*back=*/true);
    options->showCoinResourcePanel = true;
    ClosableWindowCtrl* window = Show("Plain", options);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(BackShown());
    EXPECT_FALSE(HomeShown());
    EXPECT_EQ(Panels(), "-c-");

    const engine::Ref<ClosableWindowCtrl> closed(window);
    window->Close();
    EXPECT_FALSE(BackShown());
    EXPECT_EQ(Panels(), "-c-");                          // closing never changes the panels
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(closed));  // without an animator: gone at once
    host.Frame();
    EXPECT_FALSE(closed);
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(closed));  // a destroyed window answers false
}

TEST_F(WindowHostTest, TheSharedPanelsShowTheirResourcesOwnIcons) {
    MainMenu();
    ASSERT_EQ(Panels(), "ccf");
    const std::pair<const engine::Ref<engine::GameObject>*, const char*> pills[] = {
        {&Host().CashResourcePanel, "cash_icon"},
        {&Host().CoinResourcePanel, "coin_icon"},
        {&Host().FuelResourcePanel, "fuel_icon"}};
    for (const auto& [panel, name] : pills) {
        engine::GameObject* icon = (*panel)->FindChild("Icon");
        ASSERT_NE(icon, nullptr) << name;
        const auto& sprite = icon->GetComponent<engine::UIImage>()->sprite();
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->name, name);
    }
}

TEST_F(WindowHostTest, AWindowOverAnotherLeavesTheSharedButtonsAndPanelsAsTheyWere) {
    Show("Plain", Options(/*back=*/true));
    ASSERT_TRUE(BackShown());
    ASSERT_EQ(Panels(), "---");

    auto over = Options(/*back=*/false, /*home=*/true);
    over->isOverAnotherWindow = true;
    over->showCashResourcePanel = true;
    ClosableWindowCtrl* popup = Show("Plain", over);
    EXPECT_TRUE(BackShown());
    EXPECT_FALSE(HomeShown());
    EXPECT_EQ(Panels(), "---");
    popup->Close();
    EXPECT_TRUE(BackShown());
    EXPECT_FALSE(HomeShown());
}

TEST_F(WindowHostTest, TheSharedBackButtonReachesOnlyATopWindowThatShowsIt) {
    // An empty stack: nothing.
    Host().OnClickBackButton();
    Host().OnClickHomeButton();

    ClosableWindowCtrl& menu = MainMenu();
    ClosableWindowCtrl* withBack = Show("Plain", Options(/*back=*/true));
    ClosableWindowCtrl* homeOnly = Show("Plain", Options(/*back=*/false, /*home=*/true));
    ASSERT_EQ(Host()._activedWindows.size(), 2u);

    // The top window shows only the home button: back does nothing.
    Host().OnClickBackButton();
    EXPECT_TRUE(homeOnly->IsActive());
    EXPECT_TRUE(withBack->IsActive());

    // Home on it: the base closes it and opens the main menu, which comes to the top.
    Host().OnClickHomeButton();
    EXPECT_FALSE(homeOnly->IsActive());
    EXPECT_TRUE(menu.IsActive());
    EXPECT_EQ(menu.gameObject().GetSiblingIndex(), menu.gameObject().parent()->childCount() - 1);

    // The menu hid the back button, but the window below still stands on the stack: back reaches it.
    EXPECT_FALSE(BackShown());
    Host().OnClickBackButton();
    EXPECT_FALSE(withBack->IsActive());
    EXPECT_TRUE(Host()._activedWindows.empty());
    EXPECT_TRUE(menu.IsActive());

    // The shared button itself presses the host's back action.
    ClosableWindowCtrl* again = Show("Plain", Options(/*back=*/true));
    Host().BackButton->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(again->IsActive());
}

TEST_F(WindowHostTest, ASingletonIsOneObjectOnTheLayerItWasFirstMadeOn) {
    auto first = Options(/*back=*/true, /*home=*/false, "one");
    ClosableWindowCtrl* window = Show("Plain", first);
    auto popup = Options(/*back=*/true, /*home=*/false, "one");
    popup->popupOverlay = true;
    // Opened again while open: the same object, SetOptions again, twice on the stack.
    EXPECT_EQ(Show("Plain", popup), window);
    EXPECT_EQ(static_cast<RecordingWindow*>(window)->setOptionsCalls, 2);
    EXPECT_EQ(window->gameObject().parent(), Host().Overlay.get());
    EXPECT_EQ(Host()._activedWindows.size(), 2u);

    // Closed, it is kept (deactivated) and reused.
    window->Close();
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(Host()._activedWindows.size(), 1u);
    host.Frame();
    EXPECT_EQ(Show("Plain", first), window);
    EXPECT_TRUE(window->IsActive());
}

TEST_F(WindowHostTest, AReopenedWindowDrawsOnTopOfItsLayer) {
    ClosableWindowCtrl* kept = Show("Plain", Options(false, false, "kept"));
    kept->Close();
    ClosableWindowCtrl* later = Show("Plain", Options());
    ASSERT_GT(later->gameObject().GetSiblingIndex(), kept->gameObject().GetSiblingIndex());
    Show("Plain", Options(false, false, "kept"));
    EXPECT_GT(kept->gameObject().GetSiblingIndex(), later->gameObject().GetSiblingIndex());
}

TEST_F(WindowHostTest, AnAnimatedWindowLeavesAfterHideButTheHostForgetsItAtClose) {
    ClosableWindowCtrl* window = Show("Animated", Options(/*back=*/true));
    host.RunFor(0.4f);
    const engine::Ref<ClosableWindowCtrl> ref(window);
    window->Close();
    // The bookkeeping is done at once; the object stays while "hide" plays.
    EXPECT_FALSE(BackShown());
    EXPECT_TRUE(Host()._activedWindows.empty());
    EXPECT_TRUE(window->isClosing);
    // Closing again while it leaves changes nothing more.
    auto other = Show("Plain", Options(/*back=*/true));
    window->Close();
    EXPECT_EQ(Host()._activedWindows.size(), 1u);
    EXPECT_TRUE(BackShown());
    other->Close();
    host.Frames(3);
    EXPECT_TRUE(ClosableWindowCtrl::IsActive(ref));
    host.RunFor(0.3f);
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(ref));
    EXPECT_FALSE(ref);  // no singleton name: destroyed
}

TEST_F(WindowHostTest, ASingletonReopenedWhileItsHideAnimationPlaysStaysOpen) {
    ClosableWindowCtrl* window = Show("Animated", Options(false, false, "animated"));
    host.RunFor(0.4f);
    window->Close();
    host.RunFor(0.1f);  // "hide" half played
    ASSERT_TRUE(window->IsActive());
    EXPECT_EQ(Show("Animated", Options(false, false, "animated")), window);
    EXPECT_FALSE(window->isClosing);
    host.RunFor(1.0f);
    EXPECT_TRUE(window->IsActive());
    // The end event arriving late (a template whose "hide" outlived a reopening) is ignored too.
    window->CloseEvent();
    EXPECT_TRUE(window->IsActive());

    // Closed for good, it is deactivated and kept.
    window->Close();
    host.RunFor(0.3f);
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(Host().SingletonWindow("animated"), window);
}

TEST_F(WindowHostTest, WindowsAnimateInRealTimeWhileTheBattleIsPaused) {
    host.SetTimeScale(0);
    ClosableWindowCtrl* window = Show("Animated", Options());
    const engine::Ref<ClosableWindowCtrl> ref(window);
    host.RunFor(0.4f);
    window->Close();
    host.RunFor(0.3f);
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(ref));
    host.SetTimeScale(1);
}

TEST_F(WindowHostTest, CloseAllWindowsClosesTheStackAndLeavesTheMainMenu) {
    ClosableWindowCtrl& menu = MainMenu();
    ClosableWindowCtrl* a = Show("Plain", Options(true));
    ClosableWindowCtrl* b = Show("Plain", Options(false, true, "b"));
    auto popupOptions = Options();
    popupOptions->popupOverlay = true;
    ClosableWindowCtrl* popup = Show("Plain", popupOptions);
    const engine::Ref<ClosableWindowCtrl> first(a);
    Host().CloseAllWindows();
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(first));
    EXPECT_FALSE(b->IsActive());
    EXPECT_TRUE(popup->IsActive());  // on no stack
    EXPECT_TRUE(menu.IsActive());
    EXPECT_TRUE(Host()._activedWindows.empty());
    EXPECT_FALSE(BackShown());
    EXPECT_FALSE(HomeShown());
}

TEST_F(WindowHostTest, QueuedWindowsShowOneAfterAnother) {
    auto queued = [] {
        auto options = Options();
        options->noQueue = false;
        return options;
    };
    ClosableWindowCtrl* first = Show("Plain", queued());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Show("Plain", queued()), nullptr);
    EXPECT_EQ(Show("Plain", queued()), nullptr);
    ASSERT_EQ(Host()._windows.size(), 3u);
    const int before = Host().Overlay->childCount();

    first->Close();
    EXPECT_EQ(Host()._windows.size(), 2u);
    ClosableWindowCtrl* second = Host().LatestWindow("Plain");
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(Host().Overlay->childCount(), before + 1);  // one more, the first being destroyed at frame end

    // A window opened at once meanwhile does not disturb the queue.
    ClosableWindowCtrl* direct = Show("Plain", Options());
    direct->Close();
    EXPECT_EQ(Host()._windows.size(), 2u);
    second->Close();
    Host().LatestWindow("Plain")->Close();
    EXPECT_TRUE(Host()._windows.empty());

    // A queued opening whose template is missing, or whose window leaves as it opens, does not hold
    // the queue up.
    Show("NoSuchTemplate", queued());
    EXPECT_TRUE(Host()._windows.empty());
    engine::Templates::Register("LeavesAtOnce", [](engine::GameObject& root) {
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "Leaves");
        root.AddComponent<LeavesAtOnce>().WindowAnimator = frame.animator;
    });
    ClosableWindowCtrl* head = Show("Plain", queued());
    ASSERT_NE(head, nullptr);
    Show("LeavesAtOnce", queued());
    Show("Plain", queued());
    ASSERT_EQ(Host()._windows.size(), 3u);
    head->Close();
    EXPECT_EQ(Host()._windows.size(), 1u);
    ClosableWindowCtrl* next = Host().LatestWindow("Plain");
    EXPECT_NE(next, head);
    EXPECT_TRUE(next->IsActive());
    EXPECT_FALSE(next->isClosing);
}

TEST_F(WindowHostTest, AMissingTemplateChangesNothing) {
    Show("Plain", Options(true));
    ASSERT_TRUE(BackShown());
    EXPECT_EQ(Show("NoSuchTemplate", Options(false, true)), nullptr);
    EXPECT_TRUE(BackShown());
    EXPECT_FALSE(HomeShown());
    EXPECT_EQ(Host()._activedWindows.size(), 1u);
}

TEST_F(WindowHostTest, TheOverlayPanelLiftsOneElementAndPutsItBackWhereItWas) {
    ClosableWindowCtrl* window = Show("Plain", Options());
    engine::GameObject& item = engine::CreateUIObject("Item", &window->gameObject());
    engine::RectTransform& rect = engine::RectTransform::Ensure(item);
    rect.Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 200}, {100, 50});
    host.Frame();
    const engine::Vector3 before = item.transform().position();

    Host().ShowInOverlay(&item, true);
    EXPECT_EQ(item.parent(), Host().OverlayPanel.get());
    EXPECT_TRUE(Shown(Host().OverlayPanel));
    EXPECT_TRUE(Shown(Host().OverlayPanelBG));
    EXPECT_NEAR(item.transform().position().x, before.x, 1e-3f);
    EXPECT_NEAR(item.transform().position().y, before.y, 1e-3f);

    Host().HideOverlay();
    EXPECT_EQ(item.parent(), &window->gameObject());
    EXPECT_FALSE(Shown(Host().OverlayPanel));
    EXPECT_NEAR(item.transform().position().x, before.x, 1e-3f);
    EXPECT_NEAR(item.transform().position().y, before.y, 1e-3f);
}

TEST_F(WindowHostTest, EscapeClosesTheTopWindowAPopupFirst) {
    ClosableWindowCtrl* normal = Show("Plain", Options());
    auto popupOptions = Options();
    popupOptions->popupOverlay = true;
    // Closed windows are destroyed: they are watched through handles.
    const engine::Ref<ClosableWindowCtrl> popup(Show("Plain", popupOptions));
    // Opened after the popup, but the popup layer is drawn on top.
    const engine::Ref<ClosableWindowCtrl> later(Show("Plain", Options(false, false, "later")));
    Escape();
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(popup));
    EXPECT_TRUE(ClosableWindowCtrl::IsActive(later));
    Escape();
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(later));
    EXPECT_TRUE(normal->IsActive());

    // A window with the shared back button: Escape is its back action (by default close, then the
    // main menu, which shows its panels again).
    ClosableWindowCtrl& menu = MainMenu();
    const engine::Ref<ClosableWindowCtrl> withBack(Show("Plain", Options(/*back=*/true)));
    ASSERT_EQ(Panels(), "---");
    Escape();
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(withBack));
    EXPECT_TRUE(menu.IsActive());
    EXPECT_EQ(Panels(), "ccf");
    EXPECT_FALSE(BackShown());

    // Over a battle, Escape belongs to the battle overlay: it stays.
    normal->Close();
    Ui().ShowGameOverlayWindow();
    Escape();
    EXPECT_TRUE(GameOverlayWindowCtrl::instance && GameOverlayWindowCtrl::instance->IsActive());
}

TEST_F(WindowHostTest, OnlyAPopupLayerWindowTellsTheTroopsWindowToHideItsPreview) {
    int told = 0;
    ClosableWindowCtrl::OnPopupWindowShown.Add([&told] { ++told; }, this);
    Show("Plain", Options());
    EXPECT_EQ(told, 0);
    auto popup = Options();
    popup->popupOverlay = true;
    Show("Plain", popup);
    EXPECT_EQ(told, 1);
    ClosableWindowCtrl::OnPopupWindowShown.RemoveOwner(this);
}

}  // namespace
}  // namespace ui_test
