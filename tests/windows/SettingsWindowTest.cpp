// The settings window: the two sound switches (their look, their events, and that they are still
// set after the game starts again on the same preference file), the sign-in button in each connection
// state, the developer panel by build, the language page, the back action on each page, and the links.

#include <filesystem>
#include <memory>
#include <string>

#include "SettingsGroupTestSupport.hpp"
#include "engine/platform/Image.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/storage/SqlitePreferenceStore.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "support/TempFolder.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/LanguageItemButtonCtrl.hpp"
#include "windows/SettingsWindowCtrl.hpp"

namespace settings_test {
namespace {

using Status = GameServicesController::ConnectionStatus;

class SettingsWindowTest : public SettingsGroupTest {
protected:
    // Shows the window and returns the current instance. Tests that open it repeatedly close the
    // old one and let a second pass first.
    SettingsWindowCtrl& Open() {
        Ui().ShowSettingsWindow();
        EXPECT_TRUE(SettingsWindowCtrl::instance);
        return *SettingsWindowCtrl::instance;
    }
    // A label that is not there gives "(none)", so a comparison fails with a readable text instead
    // of ending in a null access.
    static std::string LabelOf(const engine::Ref<engine::Text>& label) {
        return label ? label->text() : "(none)";
    }
    static engine::Color ColorOf(const engine::Ref<engine::UIImage>& image) {
        return image ? image->color() : engine::Color{};
    }
};

TEST_F(SettingsWindowTest, TheSwitchesShowTheirStateAndOnlySwitchingOffIsReported) {
    SettingsWindowCtrl& window = Open();
    const engine::Color on = window._buttonColor;
    // Were the two colours equal, every colour check below would hold whatever the switch did.
    EXPECT_NE(on, SettingsWindowCtrl::kOffColor);
    EXPECT_EQ(LabelOf(window.SoundEffectsButtonLabel), "On");
    EXPECT_EQ(LabelOf(window.MusicButtonLabel), "On");
    EXPECT_EQ(ColorOf(window.SoundEffectsButtonBG), on);

    Press(window.gameObject(), "SoundEffectsButton");
    EXPECT_FALSE(SoundController::instance->isSoundEffectsOn);
    EXPECT_EQ(LabelOf(window.SoundEffectsButtonLabel), "Off");
    EXPECT_EQ(ColorOf(window.SoundEffectsButtonBG), SettingsWindowCtrl::kOffColor);
    EXPECT_EQ(LabelOf(window.MusicButtonLabel), "On");  // the other switch is left alone
    Press(window.gameObject(), "MusicButton");
    EXPECT_FALSE(SoundController::instance->isMusicOn);
    EXPECT_EQ(ColorOf(window.MusicButtonBG), SettingsWindowCtrl::kOffColor);
    // The list is compared in order, one event for each switch turned off.
    EXPECT_EQ(Log().events, (std::vector<std::string>{"sound_fx_off", "music_button_off"}));

    Press(window.gameObject(), "SoundEffectsButton");
    Press(window.gameObject(), "MusicButton");
    EXPECT_TRUE(SoundController::instance->isSoundEffectsOn);
    EXPECT_TRUE(SoundController::instance->isMusicOn);
    EXPECT_EQ(LabelOf(window.SoundEffectsButtonLabel), "On");
    EXPECT_EQ(ColorOf(window.MusicButtonBG), on);
    EXPECT_EQ(Log().events.size(), 2u);  // switching on sends nothing
}

TEST_F(SettingsWindowTest, TheSwitchesAreStillSetWhenTheGameStartsAgainOnTheSameFile) {
    // Declared first so that it outlives everything that uses the file; the folder goes when the
    // test returns, after the preference store has been let go.
    test_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "prefs.sqlite";
    // Start on a preference file, as the game does.
    const auto startOnFile = [&] {
        // The old mixer goes first, so that the one made at the end is the only instance.
        if (SoundController* old = SoundController::instance.get())
            engine::DestroyImmediate(&old->gameObject());
        // The saved-game component is dropped before the preferences under it are exchanged.
        store.reset();
        // Letting the old store go closes the file before it is opened again, so the second start
        // reads what was really written to it.
        engine::PlayerPrefs::SetStore(nullptr);
        engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::Open(file));
        store = std::make_unique<LocalStore>();
        // The saved data must be loaded before the mixer is made, because the mixer takes the
        // state of its switches from it.
        store->LoadUserData("", nullptr);
        MakeMixer();
    };
    startOnFile();
    SettingsWindowCtrl& first = Open();
    // The file is new at the first start, so this is the default state: both switches are on until
    // the player changes them.
    EXPECT_EQ(LabelOf(first.SoundEffectsButtonLabel), "On");
    Press(first.gameObject(), "SoundEffectsButton");
    Press(first.gameObject(), "MusicButton");
    first.Close();
    host.RunFor(1);

    // The process ends (the file is closed) and starts again.
    BuildRoot();
    startOnFile();
    // Read from the mixer before any window opens, so the state comes from the loaded file and not
    // from something the window set.
    EXPECT_FALSE(SoundController::instance->isSoundEffectsOn);
    EXPECT_FALSE(SoundController::instance->isMusicOn);
    SettingsWindowCtrl& second = Open();
    EXPECT_EQ(LabelOf(second.SoundEffectsButtonLabel), "Off");
    EXPECT_EQ(LabelOf(second.MusicButtonLabel), "Off");
    EXPECT_EQ(ColorOf(second.MusicButtonBG), SettingsWindowCtrl::kOffColor);

    // Back on, and again after another start.
    Press(second.gameObject(), "MusicButton");
    second.Close();
    host.RunFor(1);
    BuildRoot();
    startOnFile();
    // Only the music was switched back on, so each switch is saved on its own.
    EXPECT_FALSE(SoundController::instance->isSoundEffectsOn);
    EXPECT_TRUE(SoundController::instance->isMusicOn);
    // The same order as at a start: first the component, then the preferences, which closes the
    // file before its folder is removed.
    store.reset();
    engine::PlayerPrefs::SetStore(nullptr);
}

TEST_F(SettingsWindowTest, TheSignInButtonFollowsTheConnectionState) {
    // `afterTap` is the state expected once the button is pressed: a tap while connected signs
    // out, and a tap while connecting changes nothing.
    struct Case {
        Status status;
        const char* label;
        bool green;
        Status afterTap;
    };
    // No game-services platform is attached: signing in leaves the state as it was.
    for (const Case& c : {Case{Status::CONNECTING, "Connecting", false, Status::CONNECTING},
                          Case{Status::NOT_CONNECTED, "Connect", false, Status::NOT_CONNECTED},
                          Case{Status::CONNECTED, "Connected", true, Status::NOT_CONNECTED}}) {
        SCOPED_TRACE(c.label);
        // Set before the window opens, because label and colour are checked right after opening,
        // with no frame in between.
        GameServicesController::instance->connectionStatus = c.status;
        SettingsWindowCtrl& window = Open();
        EXPECT_EQ(LabelOf(window.GPGSignInButtonLabel), c.label);
        EXPECT_EQ(ColorOf(window.GPGSignInButtonBG),
                  c.green ? SettingsWindowCtrl::kConnectedColor : window._buttonColor);
        EXPECT_FALSE(Shown(window.LoginOptions));
        EXPECT_FALSE(Shown(window.LocalizationOptions));
        Press(window.gameObject(), "GPGSignInButton");
        EXPECT_EQ(GameServicesController::instance->connectionStatus, c.afterTap);
        // The label has to follow the new state within the tap; no frame is run before this check.
        EXPECT_EQ(LabelOf(window.GPGSignInButtonLabel), c.afterTap == Status::CONNECTING      ? "Connecting"
                                                        : c.afterTap == Status::NOT_CONNECTED ? "Connect"
                                                                                              : "Connected");
        // The next case opens its own window, so this one is closed and given time to go.
        window.Close();
        host.RunFor(1);
    }
}

TEST_F(SettingsWindowTest, TheDeveloperPanelShowsOnlyInDevelopmentAndStagingBuilds) {
    using Env = Data::ENVIRONMENT;
    for (const auto& [env, shown] : {std::pair{Env::PRODUCTION, false}, std::pair{Env::STAGING, true},
                                     std::pair{Env::DEVELOPMENT, true}}) {
        SCOPED_TRACE(static_cast<int>(env));
        // The environment is read when the window opens, so it is set before that. The fixture's
        // TearDown puts the configuration back to its defaults.
        Config::env = env;
        SettingsWindowCtrl& window = Open();
        EXPECT_EQ(Shown(window.RightContainer), shown);
        // The sign-in button is not part of the developer panel and shows in production too.
        EXPECT_TRUE(Shown(window.GPGSignInButton));
        window.Close();
        host.RunFor(1);
    }
}

TEST_F(SettingsWindowTest, TheLanguagePageListsEveryLanguageAndAChoiceReturnsToTheMainPage) {
    SettingsWindowCtrl& window = Open();
    Press(window.gameObject(), "LanguageButton");
    ASSERT_TRUE(window.IsLanguagePageShown());
    EXPECT_FALSE(Shown(window.MainContainer));
    const auto& items = window.LanguageDataListComponent->items();
    ASSERT_EQ(items.size(), localization->localizedLanguages.size());
    // The test taps the second language further down, so there must be one.
    ASSERT_GE(items.size(), 2u);

    // The language in use: nothing changes, and the main page returns.
    int changes = 0;
    // The callback writes to a local variable and is registered with the fixture as owner; it is
    // taken off again at the end of the test, before the variable is gone.
    localization->OnChangeLanguage.Add([&] { ++changes; }, this);
    // Rows follow the language index, so row 0 is the language chosen in SetUp. Tapping it leads
    // back to the main page without a change event.
    Press(items.at(0)->gameObject(), "Button");
    EXPECT_FALSE(window.IsLanguagePageShown());
    EXPECT_TRUE(Shown(window.MainContainer));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(store->GetSelectedLanguageIndex(), 0);

    // Another one: switched, kept, and the main page in that language.
    Press(window.gameObject(), "LanguageButton");
    Press(items.at(1)->gameObject(), "Button");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization->GetCurrentLanguageIndex(), 1);
    EXPECT_EQ(store->GetSelectedLanguageIndex(), 1);
    EXPECT_TRUE(Shown(window.MainContainer));
    // The label is redrawn from the translations of index 1, not left as the English "On" it was
    // opened with.
    EXPECT_EQ(LabelOf(window.SoundEffectsButtonLabel), localization->GetLocalizedWord("On", 1));
    // Choosing a language leaves only the page, not the window.
    EXPECT_TRUE(window.IsActive());
    localization->OnChangeLanguage.RemoveOwner(this);
}

TEST_F(SettingsWindowTest, BackLeavesTheLanguagePageFirstThenTheWindow) {
    SettingsWindowCtrl& window = Open();
    Press(window.gameObject(), "LanguageButton");
    // The back action goes through the window host, which asks the window first; an open language
    // page uses it up.
    Host().OnClickBackButton();
    EXPECT_FALSE(window.isClosing);
    EXPECT_TRUE(Shown(window.MainContainer));
    EXPECT_FALSE(window.IsLanguagePageShown());
    Host().OnClickBackButton();
    EXPECT_TRUE(window.isClosing);
}

TEST_F(SettingsWindowTest, ThePrivacyLinkOpensInTheBrowserAndSupportClosesTheWindowForTheMail) {
    SettingsWindowCtrl& window = Open();
    Press(window.gameObject(), "PrivacyPolicyButton");
    ASSERT_EQ(Log().urls.size(), 1u);
    EXPECT_EQ(Log().urls[0], Config::privacyLink);
    // The privacy page leaves the window open, unlike the support mail below.
    EXPECT_FALSE(window.isClosing);

    Press(window.gameObject(), "FeedbackButton");
    EXPECT_TRUE(window.isClosing);
    // The log still holds the privacy link, so the mail is the second entry.
    ASSERT_EQ(Log().urls.size(), 2u);
    EXPECT_EQ(Log().urls[1], UtilsUi::MailLink("Customer Support - Lanewar"));
    // With a start position of 0, rfind can match only at the very beginning, so this is a test
    // for the prefix. It checks the form of the link apart from MailLink(), which built the
    // expected text above.
    EXPECT_EQ(Log().urls[1].rfind("mailto:", 0), 0u);
}

}  // namespace
}  // namespace settings_test

namespace settings_test {
namespace {

// The screen point a tenth of the way into a scene object's rectangle from its left edge, half way up
// (clear of a centred label).
engine::Vector2 LeftOf(engine::GameObject& object) {
    // Corner 0 is the lower left and corner 2 the upper right. For x from 100 to 300 and y from 50
    // to 90 the point is 100 + 200 * 0.1 = 120 across and 70 up.
    engine::Vector3 corners[4];
    engine::RectTransform::Ensure(object).GetWorldCorners(corners);
    const engine::Vector3 point{corners[0].x + (corners[2].x - corners[0].x) * 0.1f,
                                (corners[0].y + corners[2].y) / 2, 0};
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr, point);
}

// Drawn headless at both window sizes, in German, after a tap on each switch and then on the language
// page: the switches' backgrounds are red on the screen. The pictures go to the build folder's
// "screenshots" (settings-off-<size>.png, settings-languages-<size>.png).
TEST_F(SettingsWindowTest, OnScreenTheSwitchedOffButtonsAreRedInTheChosenLanguage) {
    const std::string folder = std::string(LANEWAR_SETTINGS_SCREENSHOTS);
    std::filesystem::create_directories(folder);
    // Changed once before the loop, so both sizes are drawn with the second language.
    localization->ChangeLanguage(1);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        host.EnableHeadlessRendering(width, height);
        // The taps of the first size leave both switches off. Without this reset the same taps
        // would turn them on at the second size, and the buttons would not be red.
        SoundController::instance->SoundEffectsOn(true);
        SoundController::instance->MusicOn(true);
        SettingsWindowCtrl& window = Open();
        Press(window.gameObject(), "SoundEffectsButton");
        Press(window.gameObject(), "MusicButton");
        // Lets the window settle before the picture is taken.
        host.RunFor(0.5f);
        const engine::Image shot = host.CaptureFrame();
        EXPECT_TRUE(host.SaveScreenshot(folder + "/settings-off-" + size + ".png"));
        for (const char* name : {"SoundEffectsButton", "MusicButton"}) {
            // The pixel comes from the rendered frame and not from the widget's colour, so the
            // check also covers what is drawn over the background. The limits leave room for small
            // differences in rendering.
            const engine::Color c =
                shot.GetPixelAtScreenPoint(LeftOf(*window.gameObject().FindDeepChild(name)));
            EXPECT_GT(c.r, 0.8f) << name;
            EXPECT_LT(c.g, 0.2f) << name;
        }
        EXPECT_EQ(window.SoundEffectsButtonLabel->text(), "Aus");
        Press(window.gameObject(), "LanguageButton");
        host.RunFor(0.2f);
        EXPECT_TRUE(host.SaveScreenshot(folder + "/settings-languages-" + size + ".png"));
        window.Close();
        // The window must be gone before the loop changes the size of the picture and opens it
        // again.
        host.RunFor(1);
    }
}

}  // namespace
}  // namespace settings_test
