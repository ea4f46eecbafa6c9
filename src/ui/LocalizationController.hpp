#pragma once
// The interface languages: the translation table, the language list with a font per language, the
// current language and the event that tells every live label to show itself again.
//
// Translation table: text, lines separated by a line feed (a carriage return before it is dropped), cells
// separated by ","; there is no quoting, and "^" stands for a comma in any cell. Line 0 is the header
// (cell i names language i; columns are matched to `localizedLanguages` by position, not by that name).
// Every other line is a row: cell 0 is the key, the source text as a label holds it; cell i its text in
// language i. Keys are matched without regard to letter case (ASCII letters); of several rows with the
// same key the first one counts. An empty line is a row whose key is the empty text.
//
// Life: one controller per scene (the main scene holds it, so that the player's stored choice has been
// loaded), `instance` from its creation until it is destroyed. It loads the table and chooses the
// language when it is created: the stored choice (LocalStore::GetSelectedLanguageIndex) when it names
// an entry of the list, else the last entry whose system language is the device's, else 0. The table is
// read only when the build's localizationEnabled is on; otherwise the language stays 0 and every word is
// shown as written.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "ui/LocalizationData.hpp"

namespace engine {
class FontAsset;
}

class LocalizationController : public engine::Component {
public:
    struct LocalizedLanguage {
        std::string language;                     // the display name, in the language itself
        std::shared_ptr<engine::FontAsset> font;  // what labels use in this language
        std::string systemLanguage;               // the device language that selects this entry
        bool isBoldSupported = false;             // labels designed in bold stay bold
    };

    static engine::Ref<LocalizationController> instance;

    // The translation table's text (set before the controller is created); none: no table.
    std::optional<std::string> localizationData;
    // One entry per table column, in column order; entry 0 is the source language.
    std::vector<LocalizedLanguage> localizedLanguages;
    // The table's rows by lower-cased key.
    std::unordered_map<std::string, Data::LocalizationData> localizationEntries;
    // Raised after the current language changed.
    engine::Event<> OnChangeLanguage;
    int currentLanguageIndex = 0;

    void Awake() override;
    void OnDestroy() override;

    // Reads the table (when set and localization is on) and chooses the language. Runs at creation.
    void Init();

    // `defaultWord` itself in language 0; otherwise the row's cell of that language, or the word
    // unchanged when the table has no row for it or the row has no such cell.
    std::string GetLocalizedWord(std::string_view defaultWord, int languageIndex) const;
    std::string GetLocalizedWord(std::string_view defaultWord) const;
    // The font and bold flag of the current language's entry (null and false without a list).
    std::shared_ptr<engine::FontAsset> GetCurrentFont() const;
    bool IsCurrentFontSupportsBold() const;
    // The font of an entry; null for an index outside the list.
    std::shared_ptr<engine::FontAsset> GetFont(int languageIndex) const;
    // Nothing for the current index (or one outside the list, logged); otherwise makes it current,
    // raises OnChangeLanguage, then stores the choice.
    void ChangeLanguage(int languageIndex);
    int GetCurrentLanguageIndex() const { return currentLanguageIndex; }

    // The key form of a text: ASCII letters lower-cased, every other byte kept, so the match does not
    // depend on the device's locale.
    static std::string ToKey(std::string_view text);

    // ---- The shipped content -------------------------------------------------------------------------

    // Fills the table text and the language list from the assets folder: "localization/localization.csv"
    // and "localization/languages.json" (a list of {"language", "font", "boldFont", "systemLanguage",
    // "isBoldSupported"}); font files are looked for in "fonts/" there, then in the system's DejaVu
    // folder, and the default font serves when neither has them. What cannot be read is logged and
    // left empty.
    void LoadFromAssets(const std::string& streamingAssetsPath);
    // The language list of a languages document; empty (logged) when the text is not such a list.
    static std::vector<LocalizedLanguage> ParseLanguages(std::string_view json,
                                                         const std::string& fontsFolder);
};
