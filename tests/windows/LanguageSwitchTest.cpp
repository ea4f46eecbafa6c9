// Switching the language changes every visible label of every window of the group at once, in the
// chosen language's font, and back again; the labels that show the player's own text or a language's
// own name stay as they are. Every visible word of these windows has a row in the shipped table, so
// none is left in English.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SettingsGroupTestSupport.hpp"
#include "engine/platform/Image.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "ui/LocalizationLabel.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/LanguageItemButtonCtrl.hpp"
#include "windows/LanguageSelectionWindowCtrl.hpp"
#include "windows/ProfileWindowCtrl.hpp"
#include "windows/SettingsWindowCtrl.hpp"

namespace settings_test {
namespace {

bool HasLetters(const std::string& text) {
    for (unsigned char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

class LanguageSwitchTest : public SettingsGroupTest {
protected:
    // Every label shown under `root` that follows the language.
    static std::vector<engine::Text*> FollowingLabels(engine::GameObject& root) {
        std::vector<engine::Text*> labels;
        for (engine::Text* label : root.GetComponentsInChildren<engine::Text>(false)) {
            const LocalizationLabel* localization = label->gameObject().GetComponent<LocalizationLabel>();
            // A word shown without a localization companion would stay in English.
            if (localization == nullptr && HasLetters(label->text()))
                ADD_FAILURE() << label->gameObject().name() << " \"" << label->text()
                              << "\" does not follow the language";
            if (localization != nullptr && !localization->isDeactivated && !localization->text().empty())
                labels.push_back(label);
        }
        return labels;
    }
    // Each following label under `root` shows its word in `language`, in that language's font.
    void ExpectIn(engine::GameObject& root, int language, bool someLabels = true) {
        const std::vector<engine::Text*> labels = FollowingLabels(root);
        if (someLabels) {
            EXPECT_FALSE(labels.empty());
        }
        for (engine::Text* label : labels) {
            const std::string& word = label->gameObject().GetComponent<LocalizationLabel>()->text();
            SCOPED_TRACE(label->gameObject().name() + ": " + word);
            if (HasLetters(word)) {
                EXPECT_TRUE(localization->localizationEntries.count(LocalizationController::ToKey(word)))
                    << "no translation row";
            }
            EXPECT_EQ(label->text(), localization->GetLocalizedWord(word, language));
            if (language != 0) {
                EXPECT_EQ(label->font(), localization->GetFont(language));
            }
        }
    }
    // Taps the language in the language-selection window.
    void ChooseInLanguageWindow(int language) {
        Ui().ShowLanguageSelectionWindow();
        LanguageSelectionWindowCtrl* window = LanguageSelectionWindowCtrl::instance.get();
        ASSERT_NE(window, nullptr);
        UIBehaviour* item = window->DataListComponent->GetItem(language);
        ASSERT_NE(item, nullptr);
        Press(item->gameObject(), "Button");
        EXPECT_TRUE(window->isClosing);
    }
};

TEST_F(LanguageSwitchTest, EveryLabelOfEveryWindowChangesAtOnceAndBack) {
    struct Case {
        const char* name;
        std::function<void(UIController&)> open;
        const char* templateName;
    };
    const Case cases[] = {
        {"settings", [](UIController& u) { u.ShowSettingsWindow(); }, UIController::SettingsWindow},
        {"profile", [](UIController& u) { u.ShowProfileWindow(); }, UIController::ProfileWindow},
        {"feedback", [](UIController& u) { u.ShowFeedbackWindow(); }, UIController::FeedbackWindow},
        {"rate", [](UIController& u) { u.ShowRateAppWindow(); }, UIController::RateAppWindow},
        {"share", [](UIController& u) { u.ShowShareAppWindow(); }, UIController::ShareAppWindow},
        {"social", [](UIController& u) { u.ShowSocialMediaWindow(); }, UIController::SocialMediaWindow},
        {"other games", [](UIController& u) { u.ShowOtherGamesWindow(3401); },
         UIController::OtherGamesWindow},
    };
    ASSERT_GE(localization->localizedLanguages.size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(Ui());
        ClosableWindowCtrl* window = Host().LatestWindow(c.templateName);
        ASSERT_NE(window, nullptr);
        host.Frame();
        ExpectIn(window->gameObject(), 0);
        for (int language : {1, 3}) {
            SCOPED_TRACE(language);
            ChooseInLanguageWindow(language);
            ExpectIn(window->gameObject(), language);
            // The shared bar: the title, back and home where the window shows them.
            ExpectIn(*Host().TitleText->gameObject().parent(), language, false);
        }
        localization->ChangeLanguage(0);
        ExpectIn(window->gameObject(), 0);
        ExpectIn(*Host().TitleText->gameObject().parent(), 0, false);
        window->Close();
        host.RunFor(1);
    }
}

TEST_F(LanguageSwitchTest, TheSettingsLanguagePageAndItsPageSwitchTogether) {
    Ui().ShowSettingsWindow();
    SettingsWindowCtrl& window = *SettingsWindowCtrl::instance;
    Press(window.gameObject(), "LanguageButton");
    ExpectIn(*window.LanguageContainer, 0);
    ChooseInLanguageWindow(2);
    ExpectIn(window.gameObject(), 2);
    EXPECT_TRUE(window.IsLanguagePageShown());  // the pop-up's choice leaves the page as it is
}

TEST_F(LanguageSwitchTest, ChoosingTheLanguageInUseOnlyClosesTheLanguageWindow) {
    localization->ChangeLanguage(2);
    int changes = 0;
    localization->OnChangeLanguage.Add([&] { ++changes; }, this);
    ChooseInLanguageWindow(2);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(localization->GetCurrentLanguageIndex(), 2);
    // Back and home only close it.
    for (bool home : {false, true}) {
        Ui().ShowLanguageSelectionWindow();
        LanguageSelectionWindowCtrl& window = *LanguageSelectionWindowCtrl::instance;
        home ? window.OnClickHomeButton() : window.OnClickBackButton();
        EXPECT_TRUE(window.isClosing);
        EXPECT_FALSE(SettingsWindowCtrl::instance);
        host.RunFor(1);
    }
    EXPECT_EQ(changes, 0);
    localization->OnChangeLanguage.RemoveOwner(this);
}

TEST_F(LanguageSwitchTest, LanguageNamesAndThePlayersTextStayAsTheyAre) {
    store->SetNickname("Hans");
    Ui().ShowProfileWindow();
    ProfileWindowCtrl& profile = *ProfileWindowCtrl::instance;
    Ui().ShowLanguageSelectionWindow();
    LanguageSelectionWindowCtrl& languages = *LanguageSelectionWindowCtrl::instance;
    const std::vector<std::string> names = {"ENGLISH", "DEUTSCH", "ESPAÑOL", "РУССКИЙ"};
    const auto expectNames = [&] {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            auto* item = dynamic_cast<LanguageItemButtonCtrl*>(languages.DataListComponent->GetItem(i));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->languageIndex, i);
            EXPECT_EQ(item->Text->text(), names[static_cast<std::size_t>(i)]);
            EXPECT_EQ(item->Text->font(), localization->GetFont(i));
        }
    };
    expectNames();
    localization->ChangeLanguage(3);
    expectNames();
    EXPECT_EQ(profile.NicknameInputField->text(), "Hans");
    // The shared title, set by the window host, keeps its bold face in another language.
    EXPECT_EQ(Host().TitleText->text(), localization->GetLocalizedWord("PROFILE", 3));
    EXPECT_EQ(Host().TitleText->fontStyle(), engine::FontStyle::Bold);
    EXPECT_EQ(profile.NicknameInputField->textComponent()->text(), "Hans");
}

// Each window drawn headless at both window sizes in English and in German: the two pictures differ
// (the words are drawn in the chosen language). The pictures go to the build folder's "screenshots"
// (<window>-<language>-<size>.png).
TEST_F(LanguageSwitchTest, EachWindowIsDrawnInEitherLanguage) {
    const std::string folder = std::string(LANEWAR_SETTINGS_SCREENSHOTS);
    std::filesystem::create_directories(folder);
    struct Case {
        const char* name;
        std::function<void(UIController&)> open;
        const char* templateName;
    };
    const Case cases[] = {
        {"settings", [](UIController& u) { u.ShowSettingsWindow(); }, UIController::SettingsWindow},
        {"profile", [](UIController& u) { u.ShowProfileWindow(); }, UIController::ProfileWindow},
        {"feedback", [](UIController& u) { u.ShowFeedbackWindow(); }, UIController::FeedbackWindow},
        {"language", [](UIController& u) { u.ShowLanguageSelectionWindow(); },
         UIController::LanguageSelectionWindow},
        {"rate", [](UIController& u) { u.ShowRateAppWindow(); }, UIController::RateAppWindow},
        {"share", [](UIController& u) { u.ShowShareAppWindow(); }, UIController::ShareAppWindow},
        {"social", [](UIController& u) { u.ShowSocialMediaWindow(); }, UIController::SocialMediaWindow},
        {"other-games", [](UIController& u) { u.ShowOtherGamesWindow(3401); },
         UIController::OtherGamesWindow},
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + size);
            std::vector<engine::Image> shots;
            for (int language : {0, 1}) {
                localization->ChangeLanguage(language);
                c.open(Ui());
                // Only the frame taken is drawn.
                host.RunFor(0.3f);
                host.EnableHeadlessRendering(width, height);
                host.Frame();
                shots.push_back(host.CaptureFrame());
                EXPECT_TRUE(host.SaveScreenshot(folder + "/" + c.name + "-" + (language == 0 ? "en" : "de") +
                                                "-" + size + ".png"));
                if (ClosableWindowCtrl* window = Host().LatestWindow(c.templateName)) window->Close();
                host.DisableRendering();
                host.RunFor(0.5f);
            }
            ASSERT_FALSE(shots[0].empty());
            EXPECT_NE(shots[0].pixels, shots[1].pixels);
        }
    }
}

}  // namespace
}  // namespace settings_test
