// The translation table, the choice of language and the labels that follow it.
#include <string>

#include "app/AppTestSupport.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/FontAsset.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/LocalizationController.hpp"
#include "ui/LocalizationLabel.hpp"
#include "ui/UIBehaviour.hpp"
#include "ui/UtilsUi.hpp"

namespace app_test {
namespace {

// Header, then rows: a key in capitals, a key with a comma, an empty translation, a duplicate key (the
// first wins), a short row, and a CR LF line end on the last real row.
constexpr const char* kTable =
    "English,Deutsch,Español,Русский\n"
    "PLAY,SPIELEN,JUGAR,ИГРАТЬ\n"
    "Hello^ soldier,Hallo^ Soldat,Hola^ soldado,Привет^ солдат\n"
    "Nothing,,Nada,Ничего\n"
    "Fuel,Treibstoff,Combustible,Топливо\n"
    "fuel,Sprit,Gasolina,Бензин\n"
    "Short,Kurz\n"
    "Coins,Münzen,Monedas,Монеты\r\n";

class LocalizationTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        store = std::make_unique<LocalStore>();
    }
    void TearDown() override {
        store.reset();
        AppTest::TearDown();
    }

    // A controller over kTable with four languages; bold is supported by all but the third.
    LocalizationController& MakeController(const char* table = kTable) {
        engine::GameObject& object = engine::GameObject::Create("Localization", nullptr, false);
        auto& controller = object.AddComponent<LocalizationController>();
        controller.localizationData = table;
        for (const char* name : {"English", "German", "Spanish", "Russian"}) {
            LocalizationController::LocalizedLanguage language;
            language.language = name;
            language.systemLanguage = name;
            language.font = std::make_shared<engine::FontAsset>(std::string("font-") + name, "unused.ttf");
            language.isBoldSupported = std::string(name) != "Spanish";
            controller.localizedLanguages.push_back(std::move(language));
        }
        object.SetActive(true);
        return controller;
    }

    // A label with its LocalizationLabel, as a window's labels get them.
    engine::Text& MakeLabel(std::string_view text, bool bold = false) {
        engine::GameObject& object = engine::CreateUIObject("Label");
        auto& label = object.AddComponent<engine::Text>();
        label.SetText(std::string(text));
        if (bold) label.SetFontStyle(engine::FontStyle::Bold);
        object.AddComponent<LocalizationLabel>();
        return label;
    }

    std::unique_ptr<LocalStore> store;
};

TEST_F(LocalizationTest, WordsTranslateByCaseInsensitiveKeyWithCommasAndTheFirstRowOfAKey) {
    LocalizationController& c = MakeController();
    struct Case {
        const char* word;
        int language;
        const char* expected;
    };
    const Case cases[] = {
        {"PLAY", 0, "PLAY"},  // the source language shows the word as written
        {"Play", 0, "Play"},
        {"play", 1, "SPIELEN"},                  // a key in capitals matches small letters
        {"Hello, soldier", 2, "Hola, soldado"},  // "^" stands for a comma in key and text
        {"Nothing", 1, ""},                      // an empty cell is an empty translation
        {"Nothing", 2, "Nada"},
        {"FUEL", 1, "Treibstoff"},  // of two rows with one key the first counts
        {"Short", 1, "Kurz"},
        {"Short", 3, "Short"},                  // a row without that cell keeps the word
        {"Coins", 3, "Монеты"},                 // no carriage return left on the last column
        {"Never written", 2, "Never written"},  // a word without a row stays as written
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.word) + " in language " + std::to_string(k.language));
        EXPECT_EQ(c.GetLocalizedWord(k.word, k.language), k.expected);
    }
}

TEST_F(LocalizationTest, LanguageIsTheStoredChoiceWhenInTheListElseTheLastEntryOfTheDeviceLanguage) {
    struct Case {
        int stored;
        const char* device;
        bool twoGermanEntries;
        int expected;
    };
    const Case cases[] = {
        {2, "German", false, 2},    // a stored choice wins over the device
        {-1, "Russian", false, 3},  // no choice: the device's language
        {-1, "German", true, 4},    // two entries for the device's language: the later one
        {-1, "Klingon", false, 0},  // no match: the source language
        {9, "German", false, 1},    // a stored index beyond the list is not used
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.stored) + " / " + k.device);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        if (k.stored != -1) store->SetSelectedLanguageIndex(k.stored);
        deviceInfo->language = k.device;
        engine::GameObject& object = engine::GameObject::Create("Localization", nullptr, false);
        auto& c = object.AddComponent<LocalizationController>();
        c.localizationData = kTable;
        for (const char* name : {"English", "German", "Spanish", "Russian", "German"}) {
            if (!k.twoGermanEntries && c.localizedLanguages.size() == 4) break;
            LocalizationController::LocalizedLanguage language;
            language.systemLanguage = name;
            c.localizedLanguages.push_back(language);
        }
        LogRecorder log;
        object.SetActive(true);
        EXPECT_EQ(c.GetCurrentLanguageIndex(), k.expected);
        EXPECT_EQ(log.Count(engine::LogType::Warning), k.stored == 9 ? 1 : 0);
        engine::DestroyImmediate(&object);
    }
}

TEST_F(LocalizationTest, LabelsFollowChangeLanguageWithTheLanguagesFontAndBoldRule) {
    LocalizationController& c = MakeController();
    engine::Text& play = MakeLabel("Play", /*bold=*/true);
    engine::Text& plain = MakeLabel("Fuel");
    engine::Text& unknown = MakeLabel("Squad 7");
    const auto sourceFont = play.font();
    int raised = 0;
    c.OnChangeLanguage.Add([&raised] { ++raised; });

    EXPECT_EQ(play.text(), "Play");
    EXPECT_EQ(play.fontStyle(), engine::FontStyle::Bold);

    struct Step {
        int language;
        const char* play;
        const char* fuel;
        engine::FontStyle playStyle;
    };
    const Step steps[] = {
        {1, "SPIELEN", "Treibstoff", engine::FontStyle::Bold},   // German keeps bold
        {2, "JUGAR", "Combustible", engine::FontStyle::Normal},  // Spanish has no bold
        {0, "Play", "Fuel", engine::FontStyle::Bold},            // back to the source text and font
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.language);
        c.ChangeLanguage(s.language);
        EXPECT_EQ(play.text(), s.play);
        EXPECT_EQ(plain.text(), s.fuel);
        EXPECT_EQ(unknown.text(), "Squad 7");
        EXPECT_EQ(play.fontStyle(), s.playStyle);
        EXPECT_EQ(plain.fontStyle(), engine::FontStyle::Normal);
        EXPECT_EQ(play.font(), s.language == 0 ? sourceFont : c.GetFont(s.language));
        EXPECT_EQ(store->GetSelectedLanguageIndex(), s.language);
    }
    EXPECT_EQ(raised, 3);

    // The current index again: no event, nothing stored.
    engine::PlayerPrefs::DeleteKey("selected_language_index");
    c.ChangeLanguage(0);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(store->GetSelectedLanguageIndex(), -1);

    // A destroyed label no longer listens; a deactivated one keeps what it shows.
    engine::DestroyImmediate(&unknown.gameObject());
    plain.gameObject().GetComponent<LocalizationLabel>()->Deactivate();
    c.ChangeLanguage(3);
    EXPECT_EQ(play.text(), "ИГРАТЬ");
    EXPECT_EQ(plain.text(), "Fuel");
}

TEST_F(LocalizationTest, SourceTextLosesLineBreaksAndATextSetBeforeCreationIsNeverBold) {
    LocalizationController& c = MakeController();
    c.ChangeLanguage(1);
    engine::Text& broken = MakeLabel("PL\nA<br>Y");
    EXPECT_EQ(broken.gameObject().GetComponent<LocalizationLabel>()->text(), "PLAY");
    EXPECT_EQ(broken.text(), "SPIELEN");

    // Text set through the companion before the companion is created (an inactive object).
    engine::GameObject& object = engine::CreateUIObject("Early", nullptr, false);
    auto& label = object.AddComponent<engine::Text>();
    label.SetFontStyle(engine::FontStyle::Bold);
    auto& companion = object.AddComponent<LocalizationLabel>();
    companion.SetText("Fuel");
    object.SetActive(true);
    EXPECT_EQ(label.text(), "Treibstoff");
    EXPECT_FALSE(companion.isUsingBold);
    EXPECT_EQ(label.fontStyle(), engine::FontStyle::Normal);

    // Utils' text setter goes through the companion.
    UtilsUi::ChangeText(&broken, "Hello, soldier");
    EXPECT_EQ(broken.text(), "Hallo, Soldat");
    UtilsUi::ChangeText(nullptr, "ignored");
}

TEST_F(LocalizationTest, WithLocalizationOffOrNoControllerLabelsShowTheirSourceText) {
    Config::localizationEnabled = false;
    LocalizationController& off = MakeController();
    EXPECT_TRUE(off.localizationEntries.empty());
    EXPECT_EQ(off.GetCurrentLanguageIndex(), 0);
    engine::Text& label = MakeLabel("Play");
    EXPECT_EQ(label.text(), "Play");
    engine::DestroyImmediate(&off.gameObject());

    Config::localizationEnabled = true;
    engine::Text& orphan = MakeLabel("Play");  // made while no controller exists
    LocalizationController& c = MakeController();
    c.ChangeLanguage(1);
    EXPECT_EQ(orphan.text(), "Play");
    UtilsUi::ChangeText(&orphan, "Fuel");  // a new text is shown in the current language
    EXPECT_EQ(orphan.text(), "Treibstoff");
}

TEST_F(LocalizationTest, InterfaceBehavioursGiveEveryLabelBelowThemACompanionWhenLocalizationIsOn) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        Config::localizationEnabled = enabled;
        // Built inactive and then activated, as a template is: the behaviour's first enable sees the tree.
        engine::GameObject& window = engine::CreateUIObject("Window", nullptr, false);
        window.AddComponent<UIBehaviour>();
        engine::GameObject& hidden = engine::CreateUIObject("Hidden", &window, false);
        hidden.AddComponent<engine::Text>();
        engine::GameObject& shown = engine::CreateUIObject("Shown", &window);
        shown.AddComponent<engine::Text>();
        shown.AddComponent<LocalizationLabel>();
        window.SetActive(true);
        EXPECT_EQ(hidden.GetComponents<LocalizationLabel>().size(), enabled ? 1u : 0u);
        EXPECT_EQ(shown.GetComponents<LocalizationLabel>().size(), 1u);
        engine::DestroyImmediate(&window);
    }
}

TEST_F(LocalizationTest, ShippedTableAndLanguagesLoadWithAFontForEveryLanguage) {
    engine::GameObject& object = engine::GameObject::Create("Localization", nullptr, false);
    auto& c = object.AddComponent<LocalizationController>();
    LogRecorder log;
    c.LoadFromAssets(LANEWAR_SOURCE_ASSETS);
    deviceInfo->language = "German";
    object.SetActive(true);

    ASSERT_GE(c.localizedLanguages.size(), 4u);
    EXPECT_EQ(c.GetCurrentLanguageIndex(), 1);
    for (std::size_t i = 0; i < c.localizedLanguages.size(); ++i) {
        SCOPED_TRACE(c.localizedLanguages[i].language);
        ASSERT_NE(c.localizedLanguages[i].font, nullptr);
        EXPECT_NE(c.localizedLanguages[i].font->Get(32, false, false), nullptr);
    }
    EXPECT_EQ(c.GetLocalizedWord("PLAY"), "SPIELEN");
    // Every row has a text for every language.
    for (const auto& [key, row] : c.localizationEntries) {
        if (key.empty()) continue;
        EXPECT_EQ(row.translations.size(), c.localizedLanguages.size()) << key;
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace app_test
