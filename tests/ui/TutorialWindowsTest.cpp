// The tutorials' windows against the window host: the card's illustration, pause and OnClose order and
// its arrow; the panel window's panels, background and close; the message strip with and without its
// animator; the shared arrow drawn above a window opened after it; the one-time tooltips kept across
// sessions.

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/TutorialTooltipCtrl.hpp"
#include "ui/TutorialWindows.hpp"
#include "ui/widgets/TutorialArrowCtrl.hpp"

namespace ui_test {
namespace {

// Opens the tutorial windows through Ui(), picks each one up from its static instance, closes it
// by hand and runs the host until it has left. The pause state in SceneController and the engine's
// time scale are shared by the windows and the checks, so a test reads them right after an open or
// a close. The tooltip tests further down build on the same fixture but start from a button being
// enabled.
class TutorialWindowsTest : public CatalogueUiTest {
protected:
    void SetUp() override {
        TutorialWindows::RegisterTemplates();
        CatalogueUiTest::SetUp();
        // The windows pause and resume the battle through this controller; the tests read isPaused
        // from it and sometimes pause it themselves.
        scene = &engine::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    void TearDown() override {
        // The card sets the global time scale to 0. A test that stops at a failed ASSERT while a
        // card is open would otherwise leave time frozen for the next one.
        engine::Time::SetTimeScale(1);
        CatalogueUiTest::TearDown();
    }
    // Stricter than IsActive alone: a window still on screen but already closing does not count as
    // open.
    static bool Open(const ClosableWindowCtrl* window) {
        return ClosableWindowCtrl::IsActive(window) && !window->isClosing;
    }
    SceneController* scene = nullptr;
};

TEST_F(TutorialWindowsTest, TheCardShowsTheNamedIllustrationOnly) {
    struct Row {
        const char* image;
        const char* shown;  // the illustration's object name, or "" for none
    };
    // "swipe" is a mere part of "swipe_thumb" and shows nothing, so a name has to match as a
    // whole. An empty name also gives a card without a picture.
    const Row rows[] = {{"courage_resource_thumb", "MoneyResourceThumb"},
                        {"drag_n_drop_thumb", "DragNDropThumb"},
                        {"rage_points_resource_thumb", "RagePointsResourceThumb"},
                        {"swipe_thumb", "SwipeThumb"},
                        {"swipe", ""},
                        {"", ""}};
    for (const Row& r : rows) {
        Ui().ShowTutorialWindow("Caption", "Text", r.image, nullptr, 0);
        TutorialWindowCtrl* card = TutorialWindowCtrl::instance.get();
        ASSERT_NE(card, nullptr);
        // Joins the names of all illustrations that are showing. Two at once would give something
        // like "DragNDropThumbSwipeThumb", which equals no row, so this also proves that the
        // others are hidden.
        std::string shown;
        for (const engine::Ref<engine::GameObject>* thumb :
             {&card->MoneyResourceThumb, &card->DragNDropThumb, &card->RagePointsResourceThumb,
              &card->SwipeThumb})
            if (Shown(*thumb)) shown += (*thumb)->name();
        EXPECT_EQ(shown, r.shown) << r.image;
        // The last arm below takes SwipeThumb without testing it. That holds because shown is not
        // empty, so one of the four is active.
        if (!shown.empty()) {
            // The picture shown has the sprite of its name.
            const engine::GameObject* object =
                card->MoneyResourceThumb->activeSelf()        ? card->MoneyResourceThumb.get()
                : card->DragNDropThumb->activeSelf()          ? card->DragNDropThumb.get()
                : card->RagePointsResourceThumb->activeSelf() ? card->RagePointsResourceThumb.get()
                                                              : card->SwipeThumb.get();
            const auto* image = object->GetComponent<engine::UIImage>();
            ASSERT_TRUE(image && image->sprite()) << r.image;
            EXPECT_EQ(image->sprite()->name, r.image);
        }
        // The next row gets the same card again, so it must have left by then. Reuse also means
        // that each row checks that the picture of the row before was switched off.
        card->Close();
        host.RunFor(0.5f);
    }
}

TEST_F(TutorialWindowsTest, TheCardPausesAndItsCloseResumesBeforeOnClose) {
    Ui().ShowTutorialWindow("Courage Points", "Spend it", "", nullptr, 0);
    TutorialWindowCtrl* card = TutorialWindowCtrl::instance.get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Title->text(), "Courage Points");
    EXPECT_EQ(card->Description->text(), "Spend it");
    EXPECT_TRUE(scene->isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(card->TutorialArrow);
    EXPECT_FALSE(card->TutorialArrow->gameObject().activeSelf());  // no target, no arrow

    // The handler writes down the pause state at the moment it runs. "OnClose paused=0" therefore
    // proves that the battle resumed first; the reverse order would record paused=1. The single
    // entry also shows that the second Close did not call the handlers again.
    std::vector<std::string> order;
    card->OnClose.Add(
        [&] { order.push_back(std::string("OnClose paused=") + (scene->isPaused ? "1" : "0")); });
    card->Close();
    card->Close();  // a second close while leaving changes nothing
    EXPECT_EQ(order, (std::vector<std::string>{"OnClose paused=0"}));
    // Read before any frame has run, so the time scale must come back within Close itself and not
    // at the end of the leaving animation.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    host.RunFor(0.5f);
    EXPECT_FALSE(Open(card));

    // The one card is reused; its arrow points at the target given.
    engine::GameObject& target = engine::CreateUIObject("Target", root.get());
    engine::RectTransform::Ensure(target).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {100, 100});
    Ui().ShowTutorialWindow("Rage Points", "", "", &target, 180);
    // The card outlives its close, which is why the old pointer may still be used here. The panel
    // window below behaves differently and must be fetched again.
    EXPECT_EQ(TutorialWindowCtrl::instance.get(), card);
    EXPECT_TRUE(Open(card));
    EXPECT_TRUE(card->TutorialArrow->gameObject().activeSelf());
    EXPECT_EQ(card->TutorialArrow->target(), &target);
    EXPECT_FLOAT_EQ(card->TutorialArrow->angle, 180);
    host.Frame();
    EXPECT_TRUE(card->TutorialArrow->Arrow->activeSelf());
}

// Goes through the window's values one by one, then removes a panel to see that no other takes its
// place.
TEST_F(TutorialWindowsTest, ThePanelWindowShowsOnePanelOverItsBackground) {
    using T = TutorialSingleMissionWindowTutorial;
    const T all[] = {T::WELCOME_MESSAGE,    T::GREAT_JOB_MESSAGE, T::SWIPE,
                     T::GRENADE_MESSAGE,    T::GRENADE_DRAG,      T::COURAGE_POINTS_MESSAGE,
                     T::RAGE_POINTS_MESSAGE};
    // Kept to compare addresses and nothing more: each window is destroyed at the end of its turn,
    // so these pointers must not be followed.
    std::vector<const TutorialSingleMissionWindowCtrl*> windows;
    for (const T value : all) {
        Ui().ShowTutorialSingleMissionWindow(value);
        TutorialSingleMissionWindowCtrl* window = TutorialSingleMissionWindowCtrl::instance.get();
        ASSERT_NE(window, nullptr);
        windows.push_back(window);
        // The count is needed beside the inner check, which would pass just as well if no panel
        // were showing at all.
        int shown = 0;
        for (const T other : all)
            if (engine::GameObject* panel = window->PanelFor(other); panel && panel->activeSelf()) {
                ++shown;
                EXPECT_EQ(other, value);
            }
        EXPECT_EQ(shown, 1) << static_cast<int>(value);
        EXPECT_TRUE(Shown(window->BG));
        // The panel window does not pause by itself; its close resumes the battle.
        EXPECT_FALSE(scene->isPaused);
        // Paused by hand to give Close something to undo; without this the check for a resumed
        // battle would pass whatever Close did.
        scene->Pause(true);
        int closes = 0;
        window->OnClose.Add([&] { ++closes; });
        window->Close();
        // No frame has run since Close, so OnClose must fire inside it. The handler refers to a
        // counter local to this turn of the loop.
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(scene->isPaused);
        // Time for the window to leave and be destroyed, so that the next turn gets a new one.
        host.RunFor(0.5f);
    }
    // A new window at each opening, gone once closed.
    EXPECT_NE(windows.front(), windows.back());
    EXPECT_EQ(TutorialSingleMissionWindowCtrl::instance.get(), nullptr);

    // A value whose panel is absent shows only the background; HideBG takes it away.
    Ui().ShowTutorialSingleMissionWindow(T::SWIPE);
    TutorialSingleMissionWindowCtrl* window = TutorialSingleMissionWindowCtrl::instance.get();
    ASSERT_NE(window, nullptr);
    window->Close();
    host.RunFor(0.5f);
    Ui().ShowTutorialSingleMissionWindow(T::GRENADE_DRAG);
    // Fetched again because the window closed above no longer exists.
    window = TutorialSingleMissionWindowCtrl::instance.get();
    engine::DestroyImmediate(window->GrenadeDragPanel.get());
    // Applies the same GRENADE_DRAG options a second time, now that their panel is gone. The
    // window must accept the missing panel and hide the rest instead of falling back to another
    // one. The cast is needed because options is held under a more general type.
    window->_SetOptions(std::dynamic_pointer_cast<TutorialSingleMissionWindowOptions>(window->options));
    for (const T other : all) {
        if (engine::GameObject* panel = window->PanelFor(other)) {
            EXPECT_FALSE(panel->activeSelf());
        }
    }
    EXPECT_TRUE(Shown(window->BG));
    window->HideBG();
    EXPECT_FALSE(Shown(window->BG));
}

TEST_F(TutorialWindowsTest, WithoutItsBackgroundThePanelWindowLetsTapsThrough) {
    engine::GameObject& below = engine::CreateUIObject("Below", Host().Overlay.get());
    // Anchored to the bottom middle, 40 up and 200 by 200 in size, so on a screen 1920 wide it
    // covers x 860 to 1060 and y 40 to 240. The tap at (960, 100) falls inside.
    engine::RectTransform::Ensure(below).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {200, 200});
    below.AddComponent<engine::UIImage>();
    int taps = 0;
    below.AddComponent<engine::Button>().onClick().AddListener([&] { ++taps; });
    host.Frame();
    // The bottom middle of a 1920 x 1080 screen, inside "Below" and outside every panel.
    const engine::Vector2 point{960, 100};

    Ui().ShowTutorialSingleMissionWindow(TutorialSingleMissionWindowTutorial::GRENADE_DRAG);
    host.RunFor(0.5f);
    host.Tap(point);
    host.Frame();
    EXPECT_EQ(taps, 0);  // the dim background takes the tap
    TutorialSingleMissionWindowCtrl::instance->HideBG();
    // The same point as before with the window still open, so the background is the one thing that
    // changed between 0 taps and 1.
    host.Tap(point);
    host.Frame();
    EXPECT_EQ(taps, 1);
}

TEST_F(TutorialWindowsTest, TheMessageStripLeavesAfterItsHideOrAtOnceWithoutAnimator) {
    Ui().ShowTutorialMessageWindow("Drag a grenade onto the enemy", 0);
    host.Frames(2);
    TutorialMessageWindowCtrl* strip = TutorialMessageWindowCtrl::instance.get();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->MessageText->text(), "Drag a grenade onto the enemy");
    // The strip may be destroyed once it has left. The Ref then reads as empty, where the raw
    // pointer would dangle.
    const engine::Ref<TutorialMessageWindowCtrl> ref(strip);
    strip->Close();
    // Open also tests isClosing, so the strip does not count as closing until its animation is
    // over.
    EXPECT_TRUE(Open(strip));  // still on screen while "hide" plays
    host.SetTimeScale(0);      // and it plays on real time
    host.RunFor(1);
    host.SetTimeScale(1);
    // At time scale 0 an animation on scaled time would stand still, and the strip would still be
    // active after this second. A paused battle must not keep it on screen.
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(ref.get()));

    // With its animator gone the strip must still be able to leave.
    Ui().ShowTutorialMessageWindow("Again", 0);
    host.Frames(2);
    strip = TutorialMessageWindowCtrl::instance.get();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(Open(strip));
    // Removed at once and not at the end of the frame, so Close finds no animator to wait for. The
    // check after it runs without a frame in between: the strip has to go within the call.
    engine::DestroyImmediate(strip->Animator.get());
    strip->Close();
    EXPECT_FALSE(Open(strip));
}

TEST_F(TutorialWindowsTest, TheArrowStaysAboveAWindowOpenedAfterIt) {
    engine::GameObject& target = engine::CreateUIObject("Target", Host().Overlay.get());
    engine::RectTransform::Ensure(target).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {300, 100});
    Ui().ShowTutorialArrow(&target, 180);
    TutorialArrowCtrl* arrow = Ui().tutorialArrow();
    ASSERT_NE(arrow, nullptr);
    Ui().ShowTutorialSingleMissionWindow(TutorialSingleMissionWindowTutorial::COURAGE_POINTS_MESSAGE);
    engine::GameObject* layer = Host().Overlay.get();
    // The last child of a layer is drawn on top. This checks that the window really did cover the
    // arrow; otherwise the test would pass without the arrow having moved.
    ASSERT_NE(layer->GetChild(layer->childCount() - 1), &arrow->gameObject());  // the window went on top
    host.Frame();
    // One frame is enough for the arrow to put itself last again, though nobody called
    // ShowTutorialArrow a second time.
    EXPECT_EQ(layer->GetChild(layer->childCount() - 1), &arrow->gameObject());
    EXPECT_TRUE(arrow->Arrow->activeSelf());
}

// Covers tooltips that sit on a button and appear when it is enabled, with no call through Ui().
// Whether one appears depends on the component's id and position and on the played flag in the
// store, which a tap sets.
class TutorialTooltipTest : public TutorialWindowsTest {
protected:
    // A menu button with a tooltip (not yet enabled: its fields are set first, as a template does).
    TutorialTooltipCtrl& MakeButton(const std::string& id) {
        engine::GameObject& button = engine::CreateUIObject("Button " + id, root.get());
        // On an active button the component would be enabled while its id is still empty, a case
        // in which it sets nothing up. SetActive(true) at the end enables it with all fields in
        // place.
        button.SetActive(false);
        engine::RectTransform::Ensure(button).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                  {200, 80});
        button.AddComponent<engine::UIImage>();
        auto& clicks = button.AddComponent<engine::Button>();
        // Stands for what the button does in the menu. Counting it shows that the tooltip's own
        // handling of the tap does not replace or block it.
        clicks.onClick().AddPersistentListener([this] { ++ownActions; });
        engine::GameObject& position = engine::CreateUIObject("TooltipPosition", &button);
        auto& tooltip = button.AddComponent<TutorialTooltipCtrl>();
        tooltip.tutorialToolTipId = id;
        engine::RectTransform::Ensure(position);
        tooltip.tooltipPosition = &position;
        tooltip.toolTipMessage = "Start here!";
        tooltip.toolTipDirection = ToolTipComponentCtrl::Direction::TOP;
        tooltip.AnimatorController = "PulseButton";
        button.SetActive(true);
        return tooltip;
    }
    static int Listeners(const TutorialTooltipCtrl& tooltip) {
        return tooltip.gameObject().GetComponent<engine::Button>()->onClick().ListenerCount();
    }
    // Shared by all buttons that MakeButton creates within one test.
    int ownActions = 0;
};

TEST_F(TutorialTooltipTest, ShownUntilTappedOnceThenNeverAgainAcrossSessions) {
    TutorialTooltipCtrl& tooltip = MakeButton("campaign_button");
    ASSERT_TRUE(tooltip._isEnable);
    ToolTipComponentCtrl* bubble = tooltip._toolTipInstance.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->gameObject().name(), "Container");
    EXPECT_EQ(bubble->gameObject().parent(), tooltip.tooltipPosition.get());
    // MakeButton gives the position object no animator, so finding one here shows that enabling
    // the tooltip added it.
    EXPECT_NE(tooltip.tooltipPosition->GetComponent<engine::Animator>(), nullptr);
    host.RunFor(0.2f);
    EXPECT_EQ(bubble->Text->text(), "Start here!");
    // Taken after the first enabling, so it already includes whatever the tooltip added. Later
    // counts are compared with it, and a listener added at each enabling would make them grow.
    const int listeners = Listeners(tooltip);

    // Disabled and enabled again before the tap: still there, no second listener.
    tooltip.gameObject().SetActive(false);
    tooltip.gameObject().SetActive(true);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    EXPECT_EQ(Listeners(tooltip), listeners);

    // Follows the bubble's lifetime: it turns empty when the bubble is destroyed, after which the
    // raw pointer must not be used.
    const engine::Ref<ToolTipComponentCtrl> gone(bubble);
    tooltip.gameObject().GetComponent<engine::Button>()->Press();
    host.Frame();
    EXPECT_EQ(ownActions, 1);  // the button's own action ran as usual
    EXPECT_FALSE(gone);
    EXPECT_TRUE(store->IsTutorialTooltipPlayed("campaign_button"));
    // Reads the stored key directly: "tutorial_tooltip_" followed by the id. With another prefix,
    // players would see tooltips again that they had already tapped.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_tooltip_campaign_button", 0), 1);

    // Re-enabled after the tap: nothing shown, no second listener, later taps change nothing.
    tooltip.gameObject().SetActive(false);
    tooltip.gameObject().SetActive(true);
    EXPECT_EQ(tooltip._toolTipInstance.get(), nullptr);
    // Equal to the count before the tap: the listener is neither added again nor taken away, so
    // the next press must pass through it without effect.
    EXPECT_EQ(Listeners(tooltip), listeners);
    tooltip.gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(ownActions, 2);

    // The next session (a new progress store over the same preferences, a new menu): no tooltip for that
    // id; another id still has its own.
    store = std::make_unique<LocalStore>();
    store->LoadUserData("", nullptr);
    // A new button with the old id. Its component has no memory of the tap, so the flag read back
    // from the preferences is what keeps it quiet.
    TutorialTooltipCtrl& again = MakeButton("campaign_button");
    EXPECT_FALSE(again._isEnable);
    EXPECT_EQ(again._toolTipInstance.get(), nullptr);
    // Not even hidden: no bubble was created under the position object.
    EXPECT_EQ(again.tooltipPosition->childCount(), 0);
    TutorialTooltipCtrl& other = MakeButton("units_button");
    EXPECT_NE(other._toolTipInstance.get(), nullptr);
}

TEST_F(TutorialTooltipTest, NothingIsSetUpWithoutAnIdOrAPosition) {
    TutorialTooltipCtrl& noId = MakeButton("");
    EXPECT_FALSE(noId._isEnable);
    EXPECT_EQ(noId.tooltipPosition->childCount(), 0);

    engine::GameObject& button = engine::CreateUIObject("Bare", root.get());
    button.AddComponent<engine::Button>();
    auto& bare = button.AddComponent<TutorialTooltipCtrl>();
    bare.tutorialToolTipId = "rate_button";
    // This button was active from the start, so the component was there before its id was set.
    // Switching it off and on enables it again with the id in place, which leaves the missing
    // position as the one reason for doing nothing.
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_FALSE(bare._isEnable);
    // The button was given no action of its own, so 0 means that the tooltip did not attach a
    // listener either.
    EXPECT_EQ(button.GetComponent<engine::Button>()->onClick().ListenerCount(), 0);
}

}  // namespace
}  // namespace ui_test
