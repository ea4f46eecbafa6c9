// The dialog windows: a timed message on real time (also while the battle is paused) that closes once,
// the alert's buttons and callbacks, the simulated advertisement with and without a reward, the
// consent window's one request at a time, the item-unlocked window's pause and resume, the login body.

#include <memory>
#include <string>
#include <vector>

#include "WindowsTestSupport.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "services/AdController.hpp"
#include "ui/PlaceholderWindowCtrl.hpp"
#include "windows/AdWindowCtrl.hpp"
#include "windows/AlertWindowCtrl.hpp"
#include "windows/CompanyLogoWindowCtrl.hpp"
#include "windows/ItemUnlockedWindowCtrl.hpp"
#include "windows/LoginWindowCtrl.hpp"
#include "windows/MessageWindowCtrl.hpp"
#include "windows/OverlayMessageWindowCtrl.hpp"
#include "windows/PlayAdsConsentWindowCtrl.hpp"

namespace windows_test {
namespace {

class DialogWindowsTest : public WindowsTest {};

TEST_F(DialogWindowsTest, TimedMessageClosesOnRealTimeWhilePausedAndUntimedOneStays) {
    // A timer on game time would stand still during the pause, so a message that closes now must
    // be counting real time.
    scene->Pause(true);
    Ui().ShowMessageWindow("Not enough Fuel!", 2);
    MessageWindowCtrl* timed = Latest<MessageWindowCtrl>(UIController::MessageWindow);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->MessageText->text(), "Not enough Fuel!");
    EXPECT_EQ(MessageWindowCtrl::instance.get(), timed);
    // A Ref becomes false once its object is destroyed, which a raw pointer cannot show. The later
    // checks use it to tell a closed window from a destroyed one.
    const engine::Ref<MessageWindowCtrl> timedRef(timed);
    // A time of 0 means no timer, so this message stays until its close button is pressed.
    Ui().ShowMessageWindow("Stays", 0);
    const engine::Ref<MessageWindowCtrl> untimed(Latest<MessageWindowCtrl>(UIController::MessageWindow));
    ASSERT_TRUE(untimed);
    EXPECT_NE(untimed.get(), timedRef.get());  // a new window each time

    // The two steps stand on either side of the two-second limit: still open at 1.9 s, closed at
    // 2.1 s.
    host.RunFor(1.9f);
    EXPECT_TRUE(Open(timedRef.get()));
    host.RunFor(0.2f);
    EXPECT_FALSE(Open(timedRef.get()));
    host.RunFor(0.5f);  // its hide animation runs on real time too
    EXPECT_FALSE(timedRef);
    host.RunFor(5);
    EXPECT_TRUE(Open(untimed.get()));
    untimed->OnClickCloseButton();
    host.RunFor(0.5f);
    EXPECT_FALSE(untimed);
}

TEST_F(DialogWindowsTest, CloseButtonDuringTheTimerClosesOnlyThatWindow) {
    Ui().ShowMessageWindow("First", 1);
    const engine::Ref<MessageWindowCtrl> first(Latest<MessageWindowCtrl>(UIController::MessageWindow));
    ASSERT_TRUE(first);
    host.RunFor(0.5f);
    first->OnClickCloseButton();
    EXPECT_TRUE(first->isClosing);
    // Its timer was stopped with it: when it would have run out, the next notice stays on screen.
    Ui().ShowMessageWindow("Second", 0);
    const engine::Ref<MessageWindowCtrl> second(Latest<MessageWindowCtrl>(UIController::MessageWindow));
    // The first message was closed at 0.5 s of its one second. This run reaches 2.0 s, well past
    // the moment its timer would have fired, and the second message must still be open.
    host.RunFor(1.5f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Open(second.get()));
}

TEST_F(DialogWindowsTest, AlertButtonsRunTheirOwnCallbackThenClose) {
    struct Row {
        bool withCallbacks;
        int button;  // 1, 2, or 0 for the close button
        std::vector<int> expected;
    };
    // The rows without callbacks show that a button with a null callback still closes the window.
    // The last row has both callbacks but uses the close button, which must run neither.
    const Row rows[] = {{false, 1, {}}, {false, 2, {}}, {true, 1, {1}}, {true, 2, {2}}, {true, 0, {}}};
    for (const Row& r : rows) {
        std::vector<int> calls;
        // The callbacks hold the row's calls vector by reference, so each row waits for its window
        // to be destroyed before the vector goes out of scope. The last argument shows the close
        // button only in the row that presses it.
        Ui().ShowAlertWindow("Leave Game?", "Are you sure?", "Yes", "No",
                             r.withCallbacks ? std::function<void()>([&] { calls.push_back(1); }) : nullptr,
                             r.withCallbacks ? std::function<void()>([&] { calls.push_back(2); }) : nullptr,
                             r.button == 0);
        AlertWindowCtrl* alert = Latest<AlertWindowCtrl>(UIController::AlertWindow);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->TitleText->text(), "Leave Game?");
        EXPECT_EQ(alert->Button1Text->text(), "Yes");
        EXPECT_EQ(alert->Button2Text->text(), "No");
        EXPECT_EQ(alert->CloseButton->activeSelf(), r.button == 0);
        const engine::Ref<AlertWindowCtrl> ref(alert);
        if (r.button == 1) alert->OnClickButton1();
        if (r.button == 2) alert->OnClickButton2();
        if (r.button == 0) alert->OnClickCloseButton();
        // Read before any time passes, because half a second later the window is destroyed and
        // this raw pointer no longer points to anything.
        EXPECT_TRUE(alert->isClosing) << "button " << r.button;
        host.RunFor(0.5f);
        EXPECT_FALSE(ref);
        EXPECT_EQ(calls, r.expected) << "button " << r.button << " callbacks " << r.withCallbacks;
    }
}

TEST_F(DialogWindowsTest, SimulatedInterstitialClosesItselfAfterASecondAndIgnoresItsCloseButton) {
    // A null callback gives the form without a reward: it has no finish button, ignores its close
    // button and ends by its own timer, open at 0.9 s and closed at 1.1 s.
    Ui().ShowAdWindow(nullptr);
    const engine::Ref<AdWindowCtrl> ad(Latest<AdWindowCtrl>(UIController::adWindow));
    ASSERT_TRUE(ad);
    EXPECT_FALSE(ad->FinishButton->activeSelf());
    ad->OnClickCloseButton();
    EXPECT_FALSE(ad->isClosing);
    host.RunFor(0.9f);
    EXPECT_TRUE(Open(ad.get()));
    host.RunFor(0.2f);
    EXPECT_FALSE(Open(ad.get()));
}

TEST_F(DialogWindowsTest, SimulatedRewardedAdPaysOnlyThroughItsFinishButton) {
    int paid = 0;
    // Passing a callback gives the rewarded form, which shows the finish button and waits for the
    // player. Only that button calls the callback.
    Ui().ShowAdWindow([&] { ++paid; });
    engine::Ref<AdWindowCtrl> ad(Latest<AdWindowCtrl>(UIController::adWindow));
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->FinishButton->activeSelf());
    host.RunFor(2);
    EXPECT_TRUE(Open(ad.get()));  // no timer of its own
    ad->OnClickFinishButton();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ad->isClosing);

    Ui().ShowAdWindow([&] { ++paid; });
    // No frame has run since the first advertisement began closing, so Latest has to pick the new
    // window over the one that is leaving.
    ad = Latest<AdWindowCtrl>(UIController::adWindow);
    ad->OnClickCloseButton();
    EXPECT_TRUE(ad->isClosing);
    EXPECT_EQ(paid, 1);
}

TEST_F(DialogWindowsTest, ConsentAsksForOneAdvertisementAtATimeAndPaysOnce) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;  // the simulated advertisement window
    engine::GameObject::Create("Ads").AddComponent<AdController>();
    int rewards = 0;
    Ui().ShowPlayAdsConsentWindow("Free slot", "Watch an ad to open the slot", [&] { ++rewards; });
    const engine::Ref<PlayAdsConsentWindowCtrl> consent(
        Latest<PlayAdsConsentWindowCtrl>(UIController::PlayAdsConsentWindow));
    ASSERT_TRUE(consent);
    EXPECT_EQ(PlayAdsConsentWindowCtrl::instance.get(), consent.get());
    EXPECT_FALSE(consent->isClicked);
    EXPECT_EQ(consent->TitleText->text(), "Free slot");
    EXPECT_EQ(consent->DescriptionsText->text(), "Watch an ad to open the slot");

    // Counts the windows instead of asking for the latest, which could not reveal a second one.
    // Objects marked for destruction can still be among the children, so they are left out.
    const auto adWindows = [&] {
        int n = 0;
        for (engine::GameObject* child : Host().Overlay->children())
            if (!child->isPendingDestroy() && child->GetComponent<AdWindowCtrl>()) ++n;
        return n;
    };
    consent->OnClickContinueButton();
    consent->OnClickContinueButton();  // the first advertisement is still on screen
    host.Frame();
    EXPECT_EQ(adWindows(), 1);

    // Closed without watching: nothing paid, and the next tap asks again.
    Latest<AdWindowCtrl>(UIController::adWindow)->OnClickCloseButton();
    host.RunFor(0.5f);
    EXPECT_EQ(adWindows(), 0);
    // Closing the advertisement early leaves the consent window open and frees it for another
    // request, so this tap brings up one new advertisement.
    consent->OnClickContinueButton();
    host.Frame();
    ASSERT_EQ(adWindows(), 1);
    Latest<AdWindowCtrl>(UIController::adWindow)->OnClickFinishButton();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(consent->isClosing);
    // No frame has run since the consent began to close, so the object still exists and can be
    // tapped. The reward must stay at 1 and no further advertisement may appear.
    consent->OnClickContinueButton();  // a late tap on the leaving window
    host.RunFor(0.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(adWindows(), 0);
}

TEST_F(DialogWindowsTest, ConsentTapBeforeItsOptionsAsksForNothing) {
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    engine::GameObject::Create("Ads").AddComponent<AdController>();
    // Made straight from its template and not through ShowPlayAdsConsentWindow, so the window has
    // no options. The rest of the setup matches the test above, where a tap does bring an
    // advertisement, so its absence here comes from the missing options.
    engine::GameObject* object =
        engine::Instantiate(UIController::PlayAdsConsentWindow, Host().Overlay.get(), true);
    ASSERT_NE(object, nullptr);
    auto* consent = object->GetComponent<PlayAdsConsentWindowCtrl>();
    ASSERT_NE(consent, nullptr);
    // A bare window counts as already clicked, which blocks the tap. Once shown with its options
    // the flag is false, as the test above checks.
    EXPECT_TRUE(consent->isClicked);
    consent->OnClickContinueButton();
    EXPECT_EQ(Host().LatestWindow(UIController::adWindow), nullptr);
}

TEST_F(DialogWindowsTest, ItemUnlockedPausesAndResumesBeforeItsListenersRun) {
    Ui().ShowItemUnlockedWindow("Booster Unlocked!", "Doubles production", "Production 2X",
                                "booster_production_icon");
    ItemUnlockedWindowCtrl* window = Latest<ItemUnlockedWindowCtrl>(UIController::ItemUnlockedWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(scene->isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(window->Title->text(), "Booster Unlocked!");
    EXPECT_EQ(window->NameText->text(), "Production 2X");
    // Asserted first because two missing sprites would also compare equal on the next line.
    ASSERT_TRUE(window->Thumb->sprite());
    EXPECT_EQ(window->Thumb->sprite(), window->ThumbYellow->sprite());
    std::vector<bool> pausedWhenTold;
    // Each listener call records whether the scene or the clock was still stopped at that moment.
    // The single false expected below means that both had resumed and that closing twice told the
    // listeners only once.
    window->OnClose.Add([&] { pausedWhenTold.push_back(scene->isPaused || engine::Time::timeScale() == 0); });
    window->Close();
    window->Close();
    EXPECT_EQ(pausedWhenTold, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DialogWindowsTest, OverlayMessageIsClosedByItsOpenerAndLoginBuildsItsBody) {
    Ui().ShowOverlayMessageWindow("Synchronizing..");
    OverlayMessageWindowCtrl* notice = OverlayMessageWindowCtrl::instance.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->MessageText->text(), "Synchronizing..");
    // The notice has no button or timer in play here: whoever showed it must close it, and the
    // static instance is empty once the hide is over.
    notice->Close();
    host.RunFor(0.5f);
    EXPECT_EQ(OverlayMessageWindowCtrl::instance.get(), nullptr);

    Ui().ShowLoginWindow();
    LoginWindowCtrl* login = LoginWindowCtrl::instance.get();
    ASSERT_NE(login, nullptr);
    // With no name typed in, the tap builds no request. With a name the body carries it as uid,
    // and the tap by itself does not close the window.
    login->OnClickLoginButton();
    EXPECT_TRUE(login->loginRequest.IsNone());
    login->UserNameInputField->SetText("sergeant");
    login->OnClickLoginButton();
    EXPECT_EQ(login->loginRequest.ToString(), R"({"uid":"sergeant"})");
    EXPECT_TRUE(Open(login));
}

TEST_F(DialogWindowsTest, TheCompanyLogoIsARealWindowThatATapAnywhereCloses) {
    // If the name still led to the placeholder, the steps below would not be testing the real logo
    // window.
    ASSERT_FALSE(PlaceholderWindowCtrl::IsStandIn(UIController::CompanyLogoWindow));
    Ui().ShowCompanyLogoWindow();
    const engine::Ref<CompanyLogoWindowCtrl> logo = CompanyLogoWindowCtrl::instance;
    ASSERT_TRUE(logo);
    EXPECT_TRUE(Open(logo.get()));
    // The button sits on the window's root object, not on a child, which is what makes a tap
    // anywhere count.
    logo->gameObject().GetComponent<engine::Button>()->onClick().Invoke();
    host.RunFor(0.5f);
    // Closing only hides this window: the same object is expected back from the next call, whereas
    // each message call makes a new window.
    EXPECT_FALSE(Open(logo.get()));
    Ui().ShowCompanyLogoWindow();  // the one window of its name comes back
    EXPECT_EQ(CompanyLogoWindowCtrl::instance.get(), logo.get());
    EXPECT_TRUE(Open(logo.get()));
}

}  // namespace
}  // namespace windows_test
