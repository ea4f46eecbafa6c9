// The saved-game document against the shipped catalogue: its entries, the round trip through text, the
// restore rules, the keys a document cannot reach, the save routine and the facades' answers.
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "AppTestSupport.hpp"
#include "app/Utils.hpp"
#include "engine/storage/PreferenceStore.hpp"
#include "engine/time/Time.hpp"
#include "engine/time/WallClock.hpp"
#include "services/GameServicesController.hpp"
#include "services/PlayServicesController.hpp"
#include "store/SaveGame.hpp"

namespace app_test {
namespace {

// An in-memory preference store whose contents can be listed.
class ListingStore : public engine::PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(std::string_view key, int def) const override { return Get<int>(key, def); }
    float GetFloat(std::string_view key, float def) const override { return Get<float>(key, def); }
    std::string GetString(std::string_view key, std::string_view def) const override {
        return Get<std::string>(key, std::string(def));
    }
    // A key holds one value, so each setter replaces whatever was there, type included: SetInt
    // followed by SetString on the same key leaves a text. The views are copied into std::string
    // because the map is keyed by that type.
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    void DeleteAll() override { values.clear(); }

    // Public so that tests can copy the whole store and compare it key by key after a restore. The
    // map tells a key that is absent from one that holds 0 or an empty text.
    std::map<std::string, Value> values;

private:
    // Strict about types: a missing key and a key stored with another type both give the default,
    // without conversion. After SetInt("xp", 777), GetString("xp", "?") returns "?". Tests use odd
    // defaults such as -1 or "?" to tell "not stored as this type" from a real value.
    template <class T>
    T Get(std::string_view key, T def) const {
        auto it = values.find(std::string(key));
        if (it == values.end()) return def;
        // get_if yields null on a type mismatch where std::get would throw, which is what lets the
        // default be returned.
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : def;
    }
};

// Puts the type in front of the value, so comparing two results also compares types: the number 0
// becomes `int 0` and the text 0 becomes `text "0"`. After the two checks, string is the one
// alternative left for std::get.
std::string Show(const ListingStore::Value& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    return "text \"" + std::get<std::string>(v) + "\"";
}

// Catalogue ids. They also form the tail of preference keys, for example troop_hired_56,
// item_level_56 and booster_107, which the tests below build or spell out.
constexpr int kRifleman = 56;
constexpr int kOfficer = 57;
constexpr int kBoosterProduction = 106;
constexpr int kBoosterShield = 107;

// Runs the save document against a real LocalStore and the shipped catalogue, without going
// through start-up. Preferences go to a ListingStore, so a test can look past the store's getters
// at the raw keys.
class SaveGameTest : public AppTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it installs a preference store of its own, which
        // would otherwise replace the listing one below.
        AppTest::SetUp();
        auto listing = std::make_unique<ListingStore>();
        // The address is taken before the move, which leaves `listing` empty. PlayerPrefs owns the
        // store from then on, so `prefs` is good only until another store is installed.
        prefs = listing.get();
        engine::PlayerPrefs::SetStore(std::move(listing));
        std::string text;
        // A failed ASSERT here leaves SetUp and the test body is skipped, but TearDown still runs.
        // It therefore has to cope with `items` and `store` being null, which reset() does.
        ASSERT_TRUE(
            engine::Files::ReadAllText(std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json", text));
        items = std::make_unique<Items>(false);
        ASSERT_TRUE(items->BuildFromText(text)) << items->loadError();
        store = std::make_unique<LocalStore>();
        store->LoadUserData({}, nullptr);
        // Loading has to be over within the call, as no frame has run yet. The state matters
        // later: writes made while loading do not start a save.
        ASSERT_FALSE(store->isLoadingUser);
    }
    void TearDown() override {
        // Taken down in the reverse order of creation, and before the base class resets the
        // services.
        store.reset();
        items.reset();
        AppTest::TearDown();
    }

    // This list may overlap with the calendar's ids, so callers that need a dated reward filter it
    // with IsCalendar.
    std::vector<int> DailyRewardIds() const {
        std::vector<int> ids;
        for (const auto& r : items->GetAllDailyRewards())
            ids.push_back(r->itemId);
        return ids;
    }
    std::vector<int> CalendarIds() const { return items->GetSevenDaysRewards(); }
    // The bosses are the keys of market item 223, which has to exist in the catalogue. Callers
    // take one with at(0), which throws on an empty list instead of reading past it.
    std::vector<int> BossIds() const { return items->GetMarketItem(223)->items.Keys(); }

    // Progress of every kind the document carries.
    void PlayAWhile() {
        // The quotes and the backslash need escaping in JSON, so the name comes back unchanged
        // only if writing and parsing agree.
        store->SetNickname("Sgt. \"Rock\" \\ O'Neil");
        store->SetXp(777);
        store->SetCashCount(55);
        store->SetCoinCount(4321);
        store->SetFuelCount(13);
        store->StartFuelProduction(30);
        store->SetTutorialTooltipPlayed("rate_button");
        store->SetTutorialTooltipPlayed("truck_button");
        // Stores a date for the first reward outside the calendar, then stops. Calendar rewards
        // are marked as collected by a separate call, below, and hold a number instead of a date.
        for (int id : DailyRewardIds())
            if (!IsCalendar(id)) {
                store->SetRewardCollected(id, engine::DateTime::FromParts(2024, 3, 9, 10, 30, 0));
                break;
            }
        store->SetDailyRewardCollected(CalendarIds().at(0));
        // The two locations get different counts, 12 and 3, so values swapped between them would
        // show.
        store->SetWins(Data::LocationType::LOCATION_1, 12);
        store->SetWins(Data::LocationType::COLDWAR, 3);
        store->SetBossLevel(BossIds().at(0), 4);
        store->HireTroop(kOfficer, true);
        store->SetItemLevel(kOfficer, 5);
        store->SetItemLevel(kRifleman, 2);
        store->SetBoosterCount(kBoosterProduction, 7);
        store->SetBoosterLevel(kBoosterProduction, 3);
        store->RemovePopupAds();
        // Only this one of the three subscription flags is set; the document test expects 1 here
        // and 0 for facebook.
        store->SetData("youtube_subscribed", 1);
    }

    // Dated rewards and calendar marks share the daily_reward_ key prefix, so the id is what tells
    // them apart.
    bool IsCalendar(int id) const {
        for (int c : CalendarIds())
            if (c == id) return true;
        return false;
    }

    // Not owned; PlayerPrefs holds the store.
    ListingStore* prefs = nullptr;
    std::unique_ptr<Items> items;
    std::unique_ptr<LocalStore> store;
};

TEST_F(SaveGameTest, DocumentHoldsItsEntriesInOrderWithTheDuplicateFlag) {
    PlayAWhile();
    const JsonValue doc = SaveGame::GetUserData(*store);
    std::vector<std::string> keys;
    for (const auto& m : doc.Members())
        keys.push_back(m.key);
    const std::vector<std::string> expected = {
        "tutorial_tooltips", "nickname", "xp", "fuel_count", "fuel_production_start_time", "cash_count",
        "coin_count", "is_skincolors_unlocked", "daily_rewards",
        // the six locations' wins keys, in ascending order of their ids
        items->GetLocationItem(445)->storeField, items->GetLocationItem(446)->storeField,
        items->GetLocationItem(448)->storeField, items->GetLocationItem(449)->storeField,
        items->GetLocationItem(450)->storeField, items->GetLocationItem(627)->storeField, "boss_wins",
        "truck", "troops_data", "booster_gifts", "popupads_removed", "facebook_subscribed",
        "youtube_subscribed", "instagram_subscribed", "popupads_removed"};
    // Comparing vectors checks order and repetition as well as presence: popupads_removed has to
    // appear twice, once before the subscription flags and once at the end.
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(doc.Get("is_skincolors_unlocked").IsBoolean());
    EXPECT_EQ(doc.Get("tutorial_tooltips").ToString(), R"({"rate_button":1,"truck_button":1})");
    EXPECT_EQ(doc.Get("youtube_subscribed").NumericValue(), 1);
    EXPECT_EQ(doc.Get("facebook_subscribed").NumericValue(), 0);
    // Follows the path of keys down the document. The default of -1 separates a missing entry from
    // a stored 0.
    EXPECT_EQ(Utils::GetInt(doc, {"troops_data", "hired_data", std::to_string(kOfficer)}, -1), 1);
    // Checks for a missing entry, which is different from an entry of 0.
    EXPECT_FALSE(doc.Get("troops_data").Get("hired_data").Has("68"));
    // The calendar's keys hold numbers, so the document carries empty texts for them.
    EXPECT_EQ(doc.Get("daily_rewards").Get("daily_reward_" + std::to_string(CalendarIds().at(0))).Text(), "");
    // A stock never stored is written as 0.
    EXPECT_EQ(Utils::GetInt(doc, {"booster_gifts", "booster_" + std::to_string(kBoosterShield)}, -1), 0);
    EXPECT_EQ(SaveGame::GetXPFromData(doc.ToString()), 777);
}

TEST_F(SaveGameTest, RoundTripKeepsTheStoreExceptTheKnownDifferences) {
    PlayAWhile();
    const std::string text = SaveGame::GetUserData(*store).ToString();
    // A full copy, since the live map goes on changing. It is the reference for what the restore
    // should bring back.
    const std::map<std::string, ListingStore::Value> before = prefs->values;
    const bool skinsBefore = store->isSkinColorsUnlocked;
    ASSERT_TRUE(skinsBefore);  // never stored: on after loading

    // Play on after the save: everything below is put back by the restore, except the truck.
    store->SetNickname("Other");
    store->SetXp(1);
    store->SetCoinCount(0);
    store->HireTroop(kOfficer, false);
    store->SetItemLevel(kOfficer, 0);
    store->SetBossLevel(BossIds().at(0), 9);
    store->SetBoosterCount(kBoosterProduction, 0);
    store->SetWins(Data::LocationType::LOCATION_1, 40);
    store->SelectTruck(261);
    // Taken after the truck was changed to 261, because the truck is expected to keep this later
    // value and not the saved one.
    const auto truckKeys = prefs->values;

    // Restores from the text, so writing and parsing are part of the round trip.
    SaveGame::SetUserData(*store, JsonValue::Parse(text));

    EXPECT_EQ(store->nickname(), "Sgt. \"Rock\" \\ O'Neil");
    EXPECT_EQ(store->xp(), 777);
    EXPECT_EQ(store->coinCount(), 4321);
    EXPECT_TRUE(store->popAdsRemoved);
    EXPECT_FALSE(
        store->isSkinColorsUnlocked);  // follows the stored key, never stored: off outside development
    EXPECT_EQ(store->GetSelectedTruck(), 261);  // "truck" is not applied

    // The union of the keys before the changes and after the restore, so that a key the restore
    // dropped is visited as well as one it added.
    std::set<std::string> keys;
    for (const auto& [k, v] : before)
        keys.insert(k);
    for (const auto& [k, v] : prefs->values)
        keys.insert(k);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto was = before.find(key);
        const auto now = prefs->values.find(key);
        // The restore may add keys but not remove any: a key from the first snapshot that is gone
        // now ends the test here.
        ASSERT_NE(now, prefs->values.end());
        // The part after the last underscore: troop_hired_57 gives "57". For a key without one,
        // such as xp, npos + 1 wraps to 0 and the whole key is kept. The result is used as a
        // number only under the prefixes checked below.
        const std::string id = key.substr(key.find_last_of('_') + 1);
        // The exceptions come before the general rule. The truck and the calendar marks differ
        // from the first snapshot on purpose and would fail the plain comparison in the last
        // branch.
        if (key == "truck_id") {
            EXPECT_EQ(Show(now->second), Show(truckKeys.at(key)));
        } else if (key.starts_with("daily_reward_") && IsCalendar(std::atoi(id.c_str()))) {
            // A collected calendar mark becomes the empty text: it reads as not collected.
            EXPECT_EQ(Show(now->second), "text \"\"");
        } else if (was == before.end()) {
            // Keys the restore writes that the store did not hold carry what their absence meant.
            if (key.starts_with("troop_hired_"))
                EXPECT_EQ(Show(now->second), store->IsTroopHired(std::atoi(id.c_str())) ? "int 1" : "int 0");
            else if (key == "booster_" + std::to_string(kBoosterShield))
                EXPECT_EQ(Show(now->second), "int 0");  // a stock never stored becomes 0 (it read as 2)
            else
                EXPECT_TRUE(Show(now->second) == "int 0" || Show(now->second) == "text \"\"")
                    << Show(now->second);
        } else {
            // Everything else has to match in type as well as value: 777 restored as a text would
            // fail.
            EXPECT_EQ(Show(now->second), Show(was->second));
        }
    }
    EXPECT_FALSE(store->IsDailyRewardCollected(CalendarIds().at(0)));
    EXPECT_EQ(store->GetBoosterCount(kBoosterShield), 0);
}

TEST_F(SaveGameTest, MissingSectionsTakeTheirDefaultsAndOnlyTheNumberOneHires) {
    PlayAWhile();
    JsonValue doc = SaveGame::GetUserData(*store);
    const int boss = BossIds().at(0);
    const int wins = store->GetWins(Data::LocationType::COLDWAR);
    for (const char* key : {"daily_rewards", "booster_gifts", "boss_wins", "tutorial_tooltips", "cash_count",
                            "nickname", items->GetLocationItem(448)->storeField.c_str()})
        doc.Remove(key);
    JsonValue hired = doc.Get("troops_data").Get("hired_data");
    // The officer's entry was 1 from PlayAWhile, so the check at the end holds only if setting
    // through `hired` reaches the tree inside `doc`.
    hired.Set(std::to_string(kOfficer), JsonValue::NewBool(true));
    hired.Set(std::to_string(kRifleman), JsonValue::NewNumber(1));
    // Set after the document was built, which recorded level 4. With boss_wins removed, the 6 has
    // to survive the restore.
    store->SetBossLevel(boss, 6);

    SaveGame::SetUserData(*store, JsonValue::Parse(doc.ToString()));

    const std::string minimum = engine::DateTime::MinValue().ToString();
    // The "?" would come back if a key were missing or held a number, so this also proves that
    // each id now has a text.
    for (int id : DailyRewardIds())
        EXPECT_EQ(prefs->GetString("daily_reward_" + std::to_string(id), "?"), minimum);
    // A missing booster_gifts section clears stock and level, unlike a missing boss_wins or
    // tutorial_tooltips, which leaves the store alone.
    for (int id : items->GetMarketItem(451)->items.Keys()) {
        EXPECT_EQ(store->GetBoosterCount(id), 0);
        EXPECT_EQ(store->GetBoosterLevel(id), 0);
    }
    EXPECT_EQ(store->GetBossLevel(boss), 6);                       // no "boss_wins": unchanged
    EXPECT_TRUE(store->IsTutorialTooltipPlayed("rate_button"));    // no "tutorial_tooltips": unchanged
    EXPECT_EQ(store->GetWins(Data::LocationType::COLDWAR), wins);  // no entry: unchanged
    // The store held 55, so this shows that a missing cash_count falls back to the catalogue's
    // starting amount.
    EXPECT_EQ(store->cashCount(), items->GetResourceItem(272)->initialCount);
    EXPECT_EQ(store->nickname(), "Player");
    EXPECT_FALSE(store->IsTroopHired(kOfficer));  // the JSON word true does not hire
    EXPECT_EQ(prefs->GetInt("troop_hired_" + std::to_string(kRifleman), -1), 1);
}

TEST_F(SaveGameTest, ADocumentCannotWriteKeysOutsideItsSections) {
    PlayAWhile();
    const auto before = prefs->values;
    // Each section carries entries that do not belong to it, some of them named like real keys
    // elsewhere. The top-level cash_count equals the stored 55, so a leak from a section would
    // show as 999999.
    const JsonValue doc = JsonValue::Parse(R"({
        "xp": 900, "cash_count": 55, "coin_count": 4321, "fuel_count": 13, "nickname": "Ghost",
        "daily_rewards": {"cash_count": "999999", "wavegraph_5": "{}", "nickname": "Hacker"},
        "boss_wins": {"cash_count": 999999, "popupads_removed": 1, "boss_level_1": 5},
        "booster_gifts": {"xp": 999999, "booster_level_999": 3, "item_level_56": 19},
        "tutorial_tooltips": {"../x": 1}
    })");
    LogRecorder log;
    SaveGame::SetUserData(*store, doc);

    EXPECT_EQ(prefs->GetInt("cash_count", -1), 55);
    EXPECT_EQ(prefs->GetInt("xp", -1), 900);
    EXPECT_EQ(prefs->GetString("nickname", ""), "Ghost");
    // HasKey catches a write of whatever type or value. The tooltip name is checked both bare and
    // with its prefix.
    for (const char* key :
         {"wavegraph_5", "boss_level_1", "booster_level_999", "../x", "tutorial_tooltip_../x"})
        EXPECT_FALSE(prefs->HasKey(key)) << key;
    // PlayAWhile set this level to 2 and the document tries 19 from inside booster_gifts.
    EXPECT_EQ(Show(prefs->values.at("item_level_56")), Show(before.at("item_level_56")));
    EXPECT_EQ(prefs->GetInt("popupads_removed", -1), 0);  // the document's own flag (absent: off)
    // The sections hold ten misplaced entries (3 + 3 + 3 + 1); at least eight warnings are
    // required, not an exact number.
    EXPECT_GE(log.Count(engine::LogType::Warning), 8);

    // A document that is not an object changes nothing.
    const auto kept = prefs->values;
    for (const char* text : {"[1, 2]", "42", "not json"}) {
        SaveGame::SetUserData(*store, JsonValue::Parse(text));
        EXPECT_EQ(prefs->values.size(), kept.size()) << text;
        EXPECT_EQ(store->xp(), 900) << text;
    }
}

// Text that only starts like a saved game restores nothing: neither the entries before the fault nor any
// after it.
TEST_F(SaveGameTest, ASavedGameThatIsNotJsonRestoresNothing) {
    PlayAWhile();
    const auto before = prefs->values;
    auto& play = engine::GameObject::Create("PlayServices").AddComponent<PlayServicesController>();
    for (const char* text : {
             R"({"nickname":"Mallory","coin_count":99999,"xp":5000,"x":"y":})",
             R"({"nickname":"Mallory","coin_count":99999,"x":"y":},"xp":5000})",
             R"(["":},{"nickname":"Mallory","xp":5000}])",
         }) {
        // The texts break in different places: after the last entry, between two entries, and
        // before a complete object inside an array. A parser that kept what it had read so far
        // would restore something from them.
        SCOPED_TRACE(text);
        // A new recorder for each text, so a message from an earlier round cannot satisfy the
        // check.
        LogRecorder log;
        play.SyncLoad(text, nullptr, false);
        EXPECT_EQ(store->nickname(), "Sgt. \"Rock\" \\ O'Neil");
        EXPECT_EQ(store->xp(), 777);
        EXPECT_EQ(store->coinCount(), 4321);
        EXPECT_TRUE(prefs->values == before);
        EXPECT_TRUE(log.Contains("nothing restored"));
    }
    engine::DestroyImmediate(&play.gameObject());
}

// A nickname stored with bytes that are not UTF-8 still makes a valid document; they read back as U+FFFD.
TEST_F(SaveGameTest, ANicknameThatIsNotUtf8StillMakesAValidDocument) {
    PlayAWhile();
    // 0xFF does not occur in UTF-8, and 0xC3 announces a second byte that "(" is not. Each bad
    // byte is replaced by itself and the "(" stays.
    store->SetNickname("Bad\xFF name \xC3(");
    const std::string text = SaveGame::GetUserData(*store).ToString();
    std::string error;
    const JsonValue doc = JsonValue::Parse(text, error);
    ASSERT_TRUE(doc.IsObject()) << error;
    const std::string replaced = "Bad\xEF\xBF\xBD name \xEF\xBF\xBD(";
    EXPECT_EQ(doc.Get("nickname").DecodedText(), replaced);
    EXPECT_EQ(SaveGame::GetXPFromData(text), 777);

    // Changes the name first, so the last check passes only if the restore writes it.
    store->SetNickname("Other");
    SaveGame::SetUserData(*store, doc);
    EXPECT_EQ(store->nickname(), replaced);
    EXPECT_EQ(store->coinCount(), 4321);
}

TEST_F(SaveGameTest, ExperienceOfADocumentText) {
    struct Case {
        const char* text;
        int xp;
    };
    // An unreadable text, a non-object or a missing entry gives -1, while an entry that is present
    // but not a number gives 0. Fractions are cut, not rounded: 41.9 gives 41.
    for (const Case& k : {Case{R"({"xp": 41.9})", 41}, Case{"", -1}, Case{"[1]", -1}, Case{"{}", -1},
                          Case{"garbage", -1}, Case{R"({"xp": "12"})", 0}}) {
        EXPECT_EQ(SaveGame::GetXPFromData(k.text), k.xp) << k.text;
        EXPECT_EQ(GameServicesController::GetXPFromData(k.text), k.xp) << k.text;
    }
}

TEST_F(SaveGameTest, TwoWritesFiftyMillisecondsApartLeaveOneSaveEndingATenthAfterTheSecond) {
    // One frame is 0.01 seconds, so the five frames between the writes make the fifty
    // milliseconds.
    host->SetStep(0.01f);
    engine::GameObject& object = engine::GameObject::Create("GameServices");
    auto& services = object.AddComponent<GameServicesController>();
    ASSERT_EQ(GameServicesController::instance.get(), &services);

    store->SetCoinCount(10);
    // A copy of the handle: the second write puts another routine into saveRoutine, and the first
    // has to be seen stopped.
    const engine::RoutineHandle first = services.saveRoutine;
    ASSERT_TRUE(first.running());
    host->Frames(5);
    store->SetCoinCount(20);
    const double second = engine::Time::timeAsDouble();
    const engine::RoutineHandle last = services.saveRoutine;
    EXPECT_FALSE(first.running());
    EXPECT_TRUE(last.running());
    EXPECT_NE(first, last);

    // Still running where the first one would have ended, and until a tenth after the second write.
    while (engine::Time::timeAsDouble() < second + 0.1 - 0.015) {
        host->Frame();
        ASSERT_TRUE(last.running()) << engine::Time::timeAsDouble() - second;
    }
    // The loop ends about 0.09 seconds after the second write with the routine still running; two
    // more frames reach about 0.11, past the tenth and within the tolerance below.
    host->Frames(2);
    EXPECT_FALSE(last.running());
    EXPECT_NEAR(engine::Time::timeAsDouble() - second, 0.1, 0.025);

    // Writes while loading trigger nothing.
    store->LoadUserData({}, nullptr);
    // The previous routine has already ended, so a running one here could only come from the load.
    EXPECT_FALSE(services.saveRoutine.running());
}

TEST_F(SaveGameTest, TheFacadesAnswerWithoutAPlatform) {
    engine::GameObject& object = engine::GameObject::Create("GameServices");
    auto& services = object.AddComponent<GameServicesController>();
    int answers = 0;
    bool answer = true;
    // The comma joins two steps: count the call, then keep its result. `answer` starts as true, so
    // false proves that the callback delivered it.
    services.Login([&](bool ok) { ++answers, answer = ok; }, false);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answer);
    EXPECT_EQ(services.connectionStatus, GameServicesController::ConnectionStatus::NOT_CONNECTED);
    services.Logout([&] { ++answers; });
    // Still 1: without a connection, Logout does not call its callback.
    EXPECT_EQ(answers, 1);

    // A second object leaves the first in charge.
    engine::GameObject& again = engine::GameObject::Create("GameServices2");
    again.AddComponent<GameServicesController>();
    EXPECT_EQ(GameServicesController::instance.get(), &services);

    auto& play = engine::GameObject::Create("PlayServices").AddComponent<PlayServicesController>();
    int synced = 0;
    play.Synchronize([&] { ++synced; }, false);  // not connected: just the callback
    EXPECT_EQ(synced, 1);
    EXPECT_FALSE(play.synced);
    LogRecorder log;
    play.SyncUpload([&] { ++synced; });  // the save is refused: the continuation runs at once
    EXPECT_EQ(synced, 2);
    EXPECT_TRUE(log.Contains("SyncUpload success: False"));

    PlayAWhile();
    const std::string text = SaveGame::GetUserData(*store).ToString();
    store->SetXp(5);
    play.SyncLoad(
        text, [&] { ++synced; }, false);
    EXPECT_EQ(store->xp(), 777);
    EXPECT_TRUE(play.synced);
    EXPECT_EQ(synced, 3);
}

// A transport stand-in: the test answers the outstanding load itself.
TEST_F(SaveGameTest, SynchronizeRestoresASavedGameWithAsMuchExperienceAndUploadsOverOneWithLess) {
    PlayAWhile();  // the device has 777 experience
    struct Case {
        const char* name;
        std::string loaded;
        bool restored;
        bool uploaded;
    };
    // Builds the platform's document from the device's own progress, changing only the experience
    // and the name. The name "Saved" later shows which side won.
    auto saved = [this](int xp) {
        JsonValue doc = SaveGame::GetUserData(*store);
        doc.Set("xp", JsonValue::NewNumber(xp));
        doc.Set("nickname", JsonValue::NewString("Saved"));
        return doc.ToString();
    };
    const Case cases[] = {
        {"equal experience", saved(777), true, false}, {"more experience", saved(900), true, false},
        {"one less", saved(776), false, true},         {"nothing saved", "", false, true},
        {"load failed", "FAILED", false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // An earlier round may have restored "Saved" and 900 experience, so the device's side is
        // set again each time.
        store->SetNickname("Device");
        store->SetXp(777);
        auto& play = engine::GameObject::Create("PlayServices").AddComponent<PlayServicesController>();
        // Set by hand in place of a login; when not connected, Synchronize would only run the
        // callback.
        play.connectionStatus = PlayServicesController::ConnectionStatus::CONNECTED;
        int called = 0;
        play.Synchronize([&] { ++called; }, false);
        ASSERT_TRUE(play.isProcessing);  // waiting for the platform's answer
        host->Frames(3);
        EXPECT_EQ(called, 0);
        play.loadedData = k.loaded;
        // Clearing the flag stands for the platform's answer; the waiting code picks it up, with
        // loadedData, in the frames that follow.
        play.isProcessing = false;
        host->Frames(2);

        EXPECT_EQ(store->nickname(), k.restored ? "Saved" : "Device");
        EXPECT_EQ(play.synced, k.restored || k.uploaded);
        // An accepted upload puts the device's document in the outgoing text and waits for the platform.
        EXPECT_EQ(play.isProcessing, k.uploaded);
        if (k.uploaded) {
            // The text that held the loaded game now holds the outgoing one. If it were empty, the
            // result would be -1 and the check would fail.
            EXPECT_EQ(SaveGame::GetXPFromData(play.loadedData.value_or("")), 777);
        }
        // The callback runs once the decision is taken; an upload's only when the platform answers.
        EXPECT_EQ(called, k.uploaded ? 0 : 1);
        // The next round gets a new controller, so synced, isProcessing and loadedData do not
        // carry over.
        engine::DestroyImmediate(&play.gameObject());
    }
}

}  // namespace
}  // namespace app_test
