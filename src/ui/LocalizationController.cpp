/*
 * Translates interface texts by looking up the default text in a table, and supplies the font of
 * the chosen language. LoadFromAssets reads the raw table and the language list; Init then parses
 * the table and picks the language from the stored choice or the device. One index ties it all
 * together: language i in the list uses column i of the table, and column 0 holds the default text
 * that serves as key. ChangeLanguage moves that index, tells the listeners and saves it.
 */
#include "ui/LocalizationController.hpp"

#include <utility>

#include "app/Utils.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "common/JsonValue.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/graphics/FontAsset.hpp"
#include "store/LocalStore.hpp"

engine::Ref<LocalizationController> LocalizationController::instance;

namespace {

constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

// The cells of one line, empty cells kept.
std::vector<std::string> SplitCells(std::string_view line) {
    // "a,,b" gives three cells and "a," gives two. Even an empty line gives one empty cell, so the
    // caller can read cell 0 without a check.
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            cells.emplace_back(line.substr(start));
            return cells;
        }
        cells.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// The table writes a comma inside a text as a caret, because each real comma separates cells. This
// must therefore run after the split, and a caret itself cannot appear in a translation.
void ReplaceCaretsWithCommas(std::string& text) {
    for (char& c : text)
        if (c == '^') c = ',';
}

// A font file of the assets' fonts folder, else of the system's DejaVu folder; empty when neither has it.
std::string FindFontFile(const std::string& fontsFolder, const std::string& file) {
    if (file.empty()) return {};
    // The assets folder is tried first, so a font there wins over a system font of the same file
    // name.
    for (const std::string& folder : {fontsFolder, std::string(kSystemFontFolder)}) {
        const std::string path = engine::Files::Combine(folder, file);
        if (engine::Files::Exists(path)) return path;
    }
    return {};
}

}  // namespace

void LocalizationController::Awake() {
    instance = this;
    Init();
}

void LocalizationController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// Lowers only the ASCII letters A to Z. Other bytes pass unchanged, so accented letters in UTF-8
// stay intact but still differ by case.
std::string LocalizationController::ToKey(std::string_view text) {
    std::string key(text);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

void LocalizationController::Init() {
    // Starting from an empty table and index 0 means that the early return below leaves the texts
    // untranslated, since index 0 gives back the default text.
    localizationEntries.clear();
    currentLanguageIndex = 0;
    if (!localizationData || !Config::localizationEnabled) return;

    const std::string_view table = *localizationData;
    std::size_t start = 0;
    bool header = true;
    // The bound is inclusive, so a table ending in a line feed yields one last empty line. It is
    // stored under the empty key with a single cell, and a look-up in any other language then
    // falls back to the default text.
    while (start <= table.size()) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos) end = table.size();
        std::string_view line = table.substr(start, end - start);
        // A table saved with CR LF line ends would otherwise keep a carriage return in its last column.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        // The first line holds column headings and is not stored.
        if (header) {
            header = false;
            continue;
        }
        Data::LocalizationData row;
        row.translations = SplitCells(line);
        // The key cell is converted as well: the row "Hi^ Bob,Salut^ Bob" is stored under "hi,
        // bob" and so is found by the default text "Hi, Bob".
        for (std::string& cell : row.translations)
            ReplaceCaretsWithCommas(cell);
        // try_emplace keeps the first row of a key.
        localizationEntries.try_emplace(ToKey(row.translations[0]), std::move(row));
    }

    // Without a store the value is -1, the same as no choice made; both go on to the device's
    // language without a warning.
    const int stored = LocalStore::instance ? LocalStore::instance->GetSelectedLanguageIndex() : -1;
    const int count = static_cast<int>(localizedLanguages.size());
    if (stored >= 0 && stored < count) {
        currentLanguageIndex = stored;
        return;
    }
    if (stored != -1)
        engine::Debug::LogWarning("LocalizationController: the stored language " + std::to_string(stored) +
                                  " is not in the list of " + std::to_string(count) +
                                  " languages; choosing by the device's language");
    // The loop does not stop at a match, so of two entries with the same system language the later
    // one is taken. With no match the index stays 0.
    const std::string system = AppServices::DeviceInfo().SystemLanguage();
    for (int i = 0; i < count; ++i)
        if (localizedLanguages[static_cast<std::size_t>(i)].systemLanguage == system)
            currentLanguageIndex = i;
}

std::string LocalizationController::GetLocalizedWord(std::string_view defaultWord, int languageIndex) const {
    // Language 0 is the default text itself and needs no look-up, so it comes back with its own
    // capitals.
    if (languageIndex == 0) return std::string(defaultWord);
    const auto it = localizationEntries.find(ToKey(defaultWord));
    // An unknown text, a negative index or a row with too few cells falls back to the default
    // text. A cell that exists but is empty is returned empty.
    if (it == localizationEntries.end() || languageIndex < 0 ||
        static_cast<std::size_t>(languageIndex) >= it->second.translations.size())
        return std::string(defaultWord);
    return it->second.translations[static_cast<std::size_t>(languageIndex)];
}

std::string LocalizationController::GetLocalizedWord(std::string_view defaultWord) const {
    return GetLocalizedWord(defaultWord, currentLanguageIndex);
}

std::shared_ptr<engine::FontAsset> LocalizationController::GetCurrentFont() const {
    return GetFont(currentLanguageIndex);
}

bool LocalizationController::IsCurrentFontSupportsBold() const {
    if (currentLanguageIndex < 0 ||
        static_cast<std::size_t>(currentLanguageIndex) >= localizedLanguages.size())
        return false;
    return localizedLanguages[static_cast<std::size_t>(currentLanguageIndex)].isBoldSupported;
}

// Gives null for an index outside the list, which includes any index while no languages are
// loaded.
std::shared_ptr<engine::FontAsset> LocalizationController::GetFont(int languageIndex) const {
    if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= localizedLanguages.size())
        return nullptr;
    return localizedLanguages[static_cast<std::size_t>(languageIndex)].font;
}

void LocalizationController::ChangeLanguage(int languageIndex) {
    // Choosing the current language again neither raises the event nor writes to the store.
    if (languageIndex == currentLanguageIndex) return;
    if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= localizedLanguages.size()) {
        engine::Debug::LogWarning("LocalizationController: no language " + std::to_string(languageIndex));
        return;
    }
    currentLanguageIndex = languageIndex;
    // The index is already the new one here, so listeners that ask for words or the font get the
    // new language. The store is written only afterwards and still holds the old choice during the
    // event.
    OnChangeLanguage.Invoke();
    if (LocalStore::instance) LocalStore::instance->SetSelectedLanguageIndex(languageIndex);
}

std::vector<LocalizationController::LocalizedLanguage> LocalizationController::ParseLanguages(
    std::string_view json, const std::string& fontsFolder) {
    std::vector<LocalizedLanguage> languages;
    std::string error;
    const JsonValue document = JsonValue::Parse(json, error);
    // A document that is not an object gives a default value, which fails the array test below and
    // takes the same error path as a missing list.
    const JsonValue list = document.IsObject() ? document.Get("languages") : JsonValue();
    if (!list.IsArray()) {
        engine::Debug::LogError("LocalizationController: the language list is not a \"languages\" array" +
                                (error.empty() ? std::string() : ": " + error));
        return languages;
    }
    for (const JsonValue& entry : list.Elements()) {
        if (!entry.IsObject()) continue;
        LocalizedLanguage language;
        language.language = entry.Get("language").DecodedText();
        language.systemLanguage = entry.Get("systemLanguage").DecodedText();
        language.isBoldSupported = Utils::GetBool(entry, {"isBoldSupported"}, false);
        const std::string regular = FindFontFile(fontsFolder, entry.Get("font").DecodedText());
        const std::string bold = FindFontFile(fontsFolder, entry.Get("boldFont").DecodedText());
        if (regular.empty()) {
            engine::Debug::LogWarning("LocalizationController: no font file \"" +
                                      entry.Get("font").DecodedText() + "\" for " + language.language +
                                      "; using the default font");
            // The language is kept with a default font instead of being dropped, because removing
            // it would shift the later languages to the wrong table columns.
            language.font = engine::FontAsset::Default();
        } else {
            language.font = engine::FontAsset::Load(language.language, regular, bold);
        }
        languages.push_back(std::move(language));
    }
    return languages;
}

// Only fetches the data; Init builds the look-up table and checks the stored index against the
// list, so this has to run before it. A file that cannot be read is logged and leaves its member
// as it was.
void LocalizationController::LoadFromAssets(const std::string& streamingAssetsPath) {
    const std::string folder = engine::Files::Combine(streamingAssetsPath, "localization");
    std::string table;
    if (engine::Files::ReadAllText(engine::Files::Combine(folder, "localization.csv"), table))
        localizationData = std::move(table);
    else
        engine::Debug::LogError("LocalizationController: no translation table in " + folder);
    std::string languages;
    if (engine::Files::ReadAllText(engine::Files::Combine(folder, "languages.json"), languages))
        localizedLanguages = ParseLanguages(languages, engine::Files::Combine(streamingAssetsPath, "fonts"));
    else
        engine::Debug::LogError("LocalizationController: no language list in " + folder);
}
