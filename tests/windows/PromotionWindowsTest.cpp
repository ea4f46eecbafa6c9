// The four promotion windows: the rate window's ratings (which stars light, mail or store or review,
// the event, the coins, the key) and that the first rating is final; the share window's desktop share
// (clipboard and store page, once) and its key on any closing; the social window's pages; the
// other-games entry's pictures, texts, play button and remote promotion values.

#include <memory>
#include <string>
#include <vector>

#include "SettingsGroupTestSupport.hpp"
#include "data/ShopRecords.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/services/InAppReview.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "services/InAppReviewController.hpp"
#include "windows/OtherGamesWindowItemCtrl.hpp"
#include "windows/RateAppWindowCtrl.hpp"
#include "windows/ShareAppWindowCtrl.hpp"
#include "windows/SocialMediaWindowCtrl.hpp"

namespace settings_test {
namespace {

// A review flow that counts its requests and never completes.
class CountingReview : public engine::IInAppReview {
public:
    int requests = 0;
    // The operation it hands back is fresh and still pending, and Poll() does nothing to finish
    // it. A test can therefore see what the window does while a review is still open.
    std::shared_ptr<engine::ReviewOperation> RequestReviewFlow() override {
        ++requests;
        return std::make_shared<engine::ReviewOperation>();
    }
    std::shared_ptr<engine::ReviewOperation> LaunchReviewFlow(
        const std::shared_ptr<engine::ReviewOperation>&) override {
        return std::make_shared<engine::ReviewOperation>();
    }
    void Poll() override {}
};

class PromotionWindowsTest : public SettingsGroupTest {
protected:
    // A key that was never written reads as false, so EXPECT_FALSE(Key(...)) holds both for an
    // unset key and for one stored as 0.
    bool Key(const char* key) const { return store->GetDataBool(key, false); }
    // Finds the newest window made from the template and casts it to W. Callers open the window
    // first, since the result is a reference and the check on the pointer does not end the test.
    template <class W>
    W& Latest(const char* templateName) {
        auto* window = dynamic_cast<W*>(Host().LatestWindow(templateName));
        EXPECT_NE(window, nullptr) << templateName;
        return *window;
    }
    // Each star that exists and is active adds 1, so a null entry in RateStars counts as unlit.
    static int Lit(const RateAppWindowCtrl& window) {
        int lit = 0;
        for (const auto& star : window.RateStars)
            lit += star && star->activeSelf();
        return lit;
    }
    // Puts a review controller into the scene with the counting service in it. The fixture shares
    // ownership through reviewService, so the returned reference outlives the controller, which
    // the rating test destroys after each case.
    CountingReview& InstallReview() {
        auto& controller = engine::GameObject::Create("InAppReview").AddComponent<InAppReviewController>();
        auto review = std::make_shared<CountingReview>();
        controller.service = review;
        reviewService = review;
        return *review;
    }
    std::shared_ptr<CountingReview> reviewService;
};

TEST_F(PromotionWindowsTest, ARatingLightsItsStarsTakesItsPathPaysOnceAndIsFinal) {
    enum class Path { Mail, Store, Review };
    // `review` says whether a review controller exists at all, `reviewSwitch` goes into the
    // catalogue's useInAppReview. The review path needs both, plus a rating of at least three
    // stars; a high rating that lacks either one goes to the store page.
    struct Case {
        const char* name;
        const char* templateName;
        const char* button;
        bool review;
        bool reviewSwitch;
        int lit;
        Path path;
        const char* event;
    };
    // Star names count from 0, so "Star2" lights three stars. One or two lit stars lead to the
    // mail and the low-rate event, three or more to the high-rate event. LowRateButton lights
    // four, so it too is reported as a high rate.
    const Case cases[] = {
        {"star 0", UIController::RateAppWindow, "Star0", true, true, 1, Path::Mail, "low_rate_button_click"},
        {"star 1", UIController::RateAppWindow, "Star1", true, true, 2, Path::Mail, "low_rate_button_click"},
        {"star 2", UIController::RateAppWindow, "Star2", true, true, 3, Path::Review,
         "high_rate_button_click"},
        {"star 2, review off", UIController::RateAppWindow, "Star2", true, false, 3, Path::Store,
         "high_rate_button_click"},
        {"star 4, no review", UIController::RateAppWindow, "Star4", false, true, 5, Path::Store,
         "high_rate_button_click"},
        {"low-rate button", UIController::RateAppWindowExperiment, "LowRateButton", true, true, 4,
         Path::Review, "high_rate_button_click"},
        {"high-rate button", UIController::RateAppWindowExperiment, "HighRateButton", false, true, 5,
         Path::Store, "high_rate_button_click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is one static object for the whole program and CoinsCollected() sums everything
        // in it. Without this the second case would read 400 coins instead of 200.
        Log() = Recorded{};
        // The case before has set this key, and a rating is final, so it is cleared before the
        // next window opens.
        store->SetData("rated_app", 0);
        items->useInAppReview = c.reviewSwitch;
        // Null stands for a case without a review controller; the checks on the request count
        // below depend on it.
        CountingReview* review = c.review ? &InstallReview() : nullptr;
        Host().ShowWindow(c.templateName, ui_test::Options());
        RateAppWindowCtrl& window = Latest<RateAppWindowCtrl>(c.templateName);
        EXPECT_EQ(window.RewardCountText->text(), "200");
        EXPECT_EQ(Lit(window), 0);

        Press(window.gameObject(), c.button);
        host.Frame();
        EXPECT_EQ(Lit(window), c.lit);
        EXPECT_EQ(Log().events, std::vector<std::string>{c.event});
        switch (c.path) {
            case Path::Mail:
                // This has to stop the test when it fails, because the next line reads the first
                // entry.
                ASSERT_EQ(Log().urls.size(), 1u);
                EXPECT_EQ(Log().urls[0], UtilsUi::MailLink(RateAppWindowCtrl::kReviewSubject));
                break;
            case Path::Store:
                EXPECT_EQ(Log().urls, std::vector<std::string>{Config::storeLink});
                break;
            case Path::Review:
                EXPECT_TRUE(Log().urls.empty());
                ASSERT_NE(review, nullptr);
                EXPECT_EQ(review->requests, 1);
                break;
        }
        // Covers the cases where a controller is there but must be left alone: the two low
        // ratings, and the high one with the switch off.
        if (review != nullptr && c.path != Path::Review) {
            EXPECT_EQ(review->requests, 0);
        }
        // The counting review never completes, so in the review cases these three checks also show
        // that the coins, the key and the closing do not wait for the player to finish the review.
        EXPECT_EQ(CoinsCollected(), 200);
        EXPECT_TRUE(Key("rated_app"));
        EXPECT_TRUE(window.isClosing);

        // Later taps find the rating made.
        window.OnClickRateStar(4);
        window.OnClickRateButton();
        window.OnClickClose();
        // OnClickClose() on an unrated window sends an event of its own, as the next test shows. A
        // count that stays at 1 means that closing after a rating is silent as well.
        EXPECT_EQ(Log().events.size(), 1u);
        EXPECT_EQ(CoinsCollected(), 200);
        // Gives the closing window time to go before the next case opens another one.
        host.RunFor(1);
        // Cases with `review` false expect no controller in the scene, so one left over from this
        // case would turn "star 4, no review" from the store page to a review request.
        if (InAppReviewController* controller = InAppReviewController::instance.get())
            engine::DestroyImmediate(&controller->gameObject());
    }
}

TEST_F(PromotionWindowsTest, TheRateButtonLaterAndCloseOfTheRateWindow) {
    Ui().ShowRateAppWindow();
    RateAppWindowCtrl& later = *RateAppWindowCtrl::instance;
    Press(later.gameObject(), "LaterButton");
    // Later closes without an event or a key, so the player can be asked again; the close button
    // below differs only in sending an event.
    EXPECT_TRUE(later.isClosing);
    EXPECT_TRUE(Log().events.empty());
    EXPECT_FALSE(Key("rated_app"));
    host.RunFor(1);

    Ui().ShowRateAppWindow();
    RateAppWindowCtrl& closed = *RateAppWindowCtrl::instance;
    Press(closed.gameObject(), "CloseButton");
    // The whole list is compared, so this also shows that Later added nothing. The name is matched
    // letter for letter with what the window sends.
    EXPECT_EQ(Log().events, std::vector<std::string>{"rate_windlow_close"});
    EXPECT_FALSE(Key("rated_app"));
    EXPECT_EQ(CoinsCollected(), 0);
    host.RunFor(1);

    // The experiment template carries the same controller class, which is why the same static
    // instance finds it.
    Host().ShowWindow(UIController::RateAppWindowExperiment, ui_test::Options());
    RateAppWindowCtrl& rated = *RateAppWindowCtrl::instance;
    Press(rated.gameObject(), "RateButton");
    // The log has run on since the start of the test, so a single link here also means that the
    // two windows before opened no page. The event below is read with back() because the close
    // event still stands ahead of it.
    EXPECT_EQ(Log().urls, std::vector<std::string>{Config::storeLink});
    EXPECT_EQ(Log().events.back(), "rate_button_inside_window");
    EXPECT_EQ(CoinsCollected(), 200);
    EXPECT_TRUE(Key("rated_app"));
    EXPECT_TRUE(rated.isClosing);
}

TEST_F(PromotionWindowsTest, ShareCopiesTheInvitationOpensTheStorePageAndPaysOnce) {
    Ui().ShowShareAppWindow();
    ShareAppWindowCtrl& window = *ShareAppWindowCtrl::instance;
    EXPECT_EQ(window.RewardCountText->text(), "150");
    Press(window.gameObject(), "ShareButton");
    Press(window.gameObject(), "ShareButton");  // again before anything came back
    host.Frame();
    // The text is compared exactly, with its spaces and line breaks, and the store link comes
    // last.
    const std::string expected =
        "Play this strategic military game for free. Get Ironvigil from the link below. "
        "\n\nEnjoy! \n" +
        Config::storeLink;
    // One entry after two presses: the second press did not copy again. The same goes for the link
    // and the coins below, which a second run would bring to 300.
    EXPECT_EQ(Log().clipboard, std::vector<std::string>{expected});
    EXPECT_EQ(Log().urls, std::vector<std::string>{Config::storeLink});
    EXPECT_EQ(CoinsCollected(), 150);
    // The event is sent for every press, before the guard that stops a second share, so the count
    // is 2 where everything else happened once.
    EXPECT_EQ(Count(Log().events, "share_button_inside_window"), 2);
    EXPECT_TRUE(Key("shared_app"));
    EXPECT_TRUE(window.isClosing);
    EXPECT_FALSE(window.isProcessing);
}

TEST_F(PromotionWindowsTest, ClosingTheShareWindowWithoutSharingStillSetsItsKey) {
    Ui().ShowShareAppWindow();
    Press(ShareAppWindowCtrl::instance->gameObject(), "CloseButton");
    // The key is written on closing too, so it tells that the window has been dealt with, not that
    // the reward was paid.
    EXPECT_TRUE(Key("shared_app"));
    EXPECT_TRUE(Log().clipboard.empty());
    EXPECT_EQ(CoinsCollected(), 0);
}

TEST_F(PromotionWindowsTest, TheSocialWindowOffersOnlyThePagesNotYetFollowed) {
    Ui().ShowSocialMediaWindow();
    auto& fresh = Latest<SocialMediaWindowCtrl>(UIController::SocialMediaWindow);
    EXPECT_TRUE(Shown(fresh.FacebookButton) && Shown(fresh.YoutubeButton) && Shown(fresh.InstagramButton));
    Press(fresh.gameObject(), "FacebookButton");
    EXPECT_FALSE(Shown(fresh.FacebookButton));
    EXPECT_TRUE(Shown(fresh.YoutubeButton));
    // Two pages are still to be followed, so the window stays; it closes by itself only after the
    // last one, as checked further down.
    EXPECT_FALSE(fresh.isClosing);
    EXPECT_EQ(Log().urls, std::vector<std::string>{Config::facebookLink});
    EXPECT_EQ(Log().events, std::vector<std::string>{"facebook_subscribed"});
    EXPECT_TRUE(Key("facebook_subscribed"));
    EXPECT_EQ(CoinsCollected(), 100);
    fresh.Close();
    host.RunFor(1);

    // Writing the key directly stands for a page followed earlier. It brings no link, event or
    // coins, which matters for the total below.
    store->SetData("youtube_subscribed", 1);
    Ui().ShowSocialMediaWindow();
    auto& last = Latest<SocialMediaWindowCtrl>(UIController::SocialMediaWindow);
    EXPECT_FALSE(Shown(last.FacebookButton));
    EXPECT_FALSE(Shown(last.YoutubeButton));
    EXPECT_TRUE(Shown(last.InstagramButton));
    Press(last.gameObject(), "InstagramButton");
    EXPECT_EQ(Log().urls.back(), Config::instagramLink);
    EXPECT_EQ(Log().events.back(), "instagram_subscribed");
    // Running total of the test: 100 for Facebook and 100 for Instagram. YouTube was marked
    // through the store and paid nothing.
    EXPECT_EQ(CoinsCollected(), 200);
    EXPECT_TRUE(last.isClosing);
    host.RunFor(1);

    // Nothing left to follow: the window closes as it opens.
    Ui().ShowSocialMediaWindow();
    EXPECT_TRUE(Latest<SocialMediaWindowCtrl>(UIController::SocialMediaWindow).isClosing);
}

class OtherGamesTest : public PromotionWindowsTest {
protected:
    // Opens the window for one game id and returns its single entry. Sprites, record changes and
    // promotion values are set before this call.
    OtherGamesWindowItemCtrl& Open(int id) {
        Ui().ShowOtherGamesWindow(id);
        ClosableWindowCtrl* window = Host().LatestWindow(UIController::OtherGamesWindow);
        EXPECT_NE(window, nullptr);
        auto items = window->gameObject().GetComponentsInChildren<OtherGamesWindowItemCtrl>(true);
        EXPECT_EQ(items.size(), 1u);
        return *items.front();
    }
    // Gives the name of the picture on view, or "-" when the image is null, hidden or has no
    // sprite; the three are not told apart.
    std::string ShownSprite(const OtherGamesWindowItemCtrl& item) const {
        const engine::UIImage* thumb = item.Thumb.get();
        if (thumb == nullptr || !thumb->gameObject().activeSelf() || !thumb->sprite()) return "-";
        return thumb->sprite()->name;
    }
    // Only the name matters here: the record's thumb text lists sprite names, and the entry finds
    // them among the interface root's sprites.
    void AddSprite(const std::string& name) {
        auto sprite = engine::Sprite::Create(engine::Texture::Create(4, 4));
        sprite->name = name;
        Ui().sprites.push_back(sprite);
    }
};

TEST_F(OtherGamesTest, ThePicturesTakeTurnsEveryOneAndAHalfSecondsStartingAtOnce) {
    for (const char* name : {"a", "b", "c"})
        AddSprite(name);
    // The list is separated by commas and written into the catalogue record itself, so it has to
    // be in place before the window opens.
    items->GetOtherGameItem(3401)->thumb = "a,b,c";
    OtherGamesWindowItemCtrl& item = Open(3401);
    host.Frame();
    // Each change of picture, with the game time it came at.
    std::vector<std::string> shown{ShownSprite(item)};
    std::vector<float> at{engine::Time::time()};
    // With the first picture at 0 s, the changes fall at about 1.5, 3.0 and 4.5 s. Five seconds
    // therefore show a, b, c and a again, and stop before the change at 6.0 s.
    while (engine::Time::time() - at.front() < 5.0f) {
        host.Frame();
        if (ShownSprite(item) != shown.back()) {
            shown.push_back(ShownSprite(item));
            at.push_back(engine::Time::time());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "a"}));
    // A change is noticed only at a frame, so the gaps may be off by a little: 1.5 / 60 is 0.025
    // s, or one and a half frames at 60 frames a second.
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], 1.5f, 1.5f / 60) << i;
    EXPECT_FALSE(item.RawThumb->gameObject().activeSelf());
}

TEST_F(OtherGamesTest, PlayOpensTheGamePaysTheRewardAndMarksItOffered) {
    const auto record = items->GetOtherGameItem(3401);
    ASSERT_TRUE(record);
    OtherGamesWindowItemCtrl& item = Open(3401);
    EXPECT_EQ(item.DescriptionText->text(), "");  // it comes a moment later
    host.RunFor(0.1f);
    EXPECT_EQ(item.DescriptionText->text(), record->description);
    EXPECT_EQ(item.RewardText->text(), "150");
    Press(item.gameObject(), "PlayNowButton");
    EXPECT_EQ(Log().urls, std::vector<std::string>{record->googlePlayLink});
    EXPECT_EQ(Log().events, std::vector<std::string>{"play_now_" + record->name});
    EXPECT_EQ(CoinsCollected(), 150);
    EXPECT_TRUE(Key("other_games_clicked_3401"));
    EXPECT_TRUE(Host().LatestWindow(UIController::OtherGamesWindow)->isClosing);
}

TEST_F(OtherGamesTest, DownloadedPromotionsBringTheirTextAndLinkButTheRecordKeepsRewardAndKey) {
    // Two textures of the same size are enough, because the checks compare pointers and not
    // contents.
    items->preloadedImages = std::vector<std::shared_ptr<engine::Texture>>{engine::Texture::Create(8, 8),
                                                                           engine::Texture::Create(8, 8)};
    items->promoDescription = "Fly with the aces";
    items->promoAppLinkAndroid = "https://example.com/promo";
    OtherGamesWindowItemCtrl& item = Open(3401);
    host.RunFor(0.1f);
    EXPECT_EQ(item.DescriptionText->text(), "Fly with the aces");
    EXPECT_TRUE(item.RawThumb->gameObject().activeSelf());
    EXPECT_FALSE(item.Thumb->gameObject().activeSelf());
    EXPECT_EQ(item.RawThumb->texture(), (*items->preloadedImages)[0]);
    // With the 0.1 s above this makes 1.7 s since opening, after the first change at 1.5 s and
    // well before the next at 3.0 s, so the second texture must be on view.
    host.RunFor(1.6f);
    EXPECT_EQ(item.RawThumb->texture(), (*items->preloadedImages)[1]);
    Press(item.gameObject(), "PlayNowButton");
    EXPECT_EQ(Log().urls, std::vector<std::string>{"https://example.com/promo"});
    // The record still decides the 150 coins, and the key below carries its id.
    EXPECT_EQ(CoinsCollected(), 150);
    EXPECT_TRUE(Key("other_games_clicked_3401"));
}

TEST_F(OtherGamesTest, AnIdWithoutARecordLeavesTheEntryEmptyAndItsButtonOnlyCloses) {
    OtherGamesWindowItemCtrl& item = Open(99999);
    // The description normally arrives after a moment, so the wait is needed for the empty text to
    // mean anything.
    host.RunFor(0.1f);
    EXPECT_EQ(item.DescriptionText->text(), "");
    EXPECT_EQ(ShownSprite(item), "-");
    Press(item.gameObject(), "PlayNowButton");
    EXPECT_TRUE(Log().urls.empty());
    EXPECT_TRUE(Log().events.empty());
    // Stricter than a coin total of 0: no reward window was opened at all, not even an empty one.
    EXPECT_TRUE(Log().collected.empty());
    EXPECT_FALSE(Key("other_games_clicked_0"));
    EXPECT_TRUE(Host().LatestWindow(UIController::OtherGamesWindow)->isClosing);
}

}  // namespace
}  // namespace settings_test
