// The saved-game document, restored into the progress store as from a cloud copy
// (SaveGame::SetUserData), and the document the store then writes (SaveGame::GetUserData).
//
// Input: the document's text, optionally followed by a zero byte and a nickname already in the
// preference store before the restore (any bytes, as a damaged file could hold).
//
// Whatever the input, the store's document is valid JSON both before and after the restore; a
// document that is not a JSON object changes nothing; and restoring the store's own document changes
// nothing either (but the skin switch, see below): writing it again gives the same text.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "FuzzSupport.hpp"
#include "JsonGrammar.hpp"
#include "common/JsonValue.hpp"
#include "data/Items.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/time/WallClock.hpp"
#include "store/LocalStore.hpp"
#include "store/SaveGame.hpp"

namespace {

std::unique_ptr<Items> items;

std::string Written(LocalStore& store, std::string_view when) {
    const std::string text = SaveGame::GetUserData(store).ToString();
    const fuzz::JsonShape shape = fuzz::CheckJson(text);
    fuzz::Require(shape.valid, "the document written " + std::string(when) + " is not JSON (" + shape.error +
                                   "): " + fuzz::Excerpt(text, 400));
    return text;
}

bool IsJsonObject(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const fuzz::JsonShape shape = fuzz::CheckJson(text);
    return shape.valid && shape.compact.starts_with("{");
}

// The restore does not read the skin switch back: it takes it from the stored key, which a new
// player has never stored, and then reads it as off outside development builds.
std::string WithoutSkinSwitch(const std::string& document) {
    JsonValue copy = JsonValue::Parse(document);
    copy.Remove("is_skincolors_unlocked");
    return copy.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    // Dates in the document are read against a fixed clock, so the same input always restores the same.
    engine::WallClock::SetFixed(engine::DateTime::FromParts(2024, 3, 9, 12, 0, 0), 60);
    std::ifstream in(std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json", std::ios::binary);
    const std::string configuration((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    items = std::make_unique<Items>(false);
    fuzz::Require(items->BuildFromText(configuration), "the shipped configuration did not load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view document = fuzz::AsText(data, size);
    std::optional<std::string_view> storedNickname;
    if (const std::size_t zero = document.find('\0'); zero != std::string_view::npos) {
        storedNickname = document.substr(zero + 1);
        document = document.substr(0, zero);
    }

    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    if (storedNickname) engine::PlayerPrefs::SetString("nickname", *storedNickname);
    {
        LocalStore store;
        store.LoadUserData({}, nullptr);
        const std::string before = Written(store, "before the restore");

        SaveGame::SetUserData(store, JsonValue::Parse(document));
        const std::string restored = Written(store, "after the restore");
        if (!IsJsonObject(document)) {
            fuzz::Require(restored == before, "a document that is not a JSON object changed the progress: " +
                                                  fuzz::Excerpt(document) + " made " +
                                                  fuzz::Excerpt(restored, 400));
        }

        SaveGame::SetUserData(store, JsonValue::Parse(restored));
        const std::string again = Written(store, "after restoring its own document");
        fuzz::Require(WithoutSkinSwitch(again) == WithoutSkinSwitch(restored),
                      "restoring the store's own document changed it: " + fuzz::Excerpt(restored, 400) +
                          " became " + fuzz::Excerpt(again, 400));
    }
    engine::PlayerPrefs::SetStore(nullptr);
    return 0;
}
