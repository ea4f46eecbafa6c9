#pragma once
// What the progress-store tests share: a catalogue built from the small fixture of this folder, a fresh
// in-memory preference store, a wall clock fixed at a known time, a progress store, and listeners that
// stand for the windows and controllers that hear the store, each counting what it heard.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/time/WallClock.hpp"
#include "store/LocalStore.hpp"

namespace store_test {

inline std::string FixtureText() {
    std::ifstream file(std::string(LANEWAR_TEST_FIXTURES) + "/store/progress.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Saturday 2024-03-09 12:00:00 UTC; local time one hour ahead.
inline engine::DateTime StartUtc() {
    return engine::DateTime::FromParts(2024, 3, 9, 12, 0, 0);
}
constexpr int kLocalOffsetMinutes = 60;

// The components above the store, as the store sees them: each listens to the events of the progress
// store that exists when it is made (or installs the store's battle queries), counts what it heard, and
// stops when it goes.
class StoreListener {
public:
    StoreListener() : store_(LocalStore::instance) {}
    virtual ~StoreListener() {
        if (store_ == nullptr || LocalStore::instance != store_) return;
        for (auto* event : {&store_->OnChangeCurrentRankEvent, &store_->OnRemovePopupAdsEvent,
                            &store_->OnResetAllDailyQuestsEvent, &store_->OnChangeQuestStreakTokenCountEvent,
                            &store_->OnChangedUserDataEvent})
            event->RemoveOwner(this);
        store_->OnUnlockLocationEvent.RemoveOwner(this);
        store_->OnAddBoosterCountEvent.RemoveOwner(this);
    }
    StoreListener(const StoreListener&) = delete;
    StoreListener& operator=(const StoreListener&) = delete;

protected:
    LocalStore& Store() { return *store_; }

private:
    LocalStore* store_;
};

struct CountingSaves : StoreListener {
    CountingSaves() {
        Store().OnChangedUserDataEvent.Add([this] { ++saves; }, this);
    }
    int saves = 0;
};

struct FakeMainMenu : StoreListener {
    FakeMainMenu() {
        Store().OnChangeCurrentRankEvent.Add([this] { ++profileRefreshes; }, this);
        Store().OnUnlockLocationEvent.Add([this](Data::LocationType type) { locations.push_back(type); },
                                          this);
        Store().OnRemovePopupAdsEvent.Add([this] { ++refreshes; }, this);
    }
    int refreshes = 0;
    int profileRefreshes = 0;
    std::vector<Data::LocationType> locations;
};

struct FakeMissions : StoreListener {
    FakeMissions() {
        Store().OnUnlockLocationEvent.Add([this](Data::LocationType) { ++renders; }, this);
        Store().OnRemovePopupAdsEvent.Add([this] { ++refreshes; }, this);
    }
    int renders = 0;
    int refreshes = 0;
};

struct FakeRemoveAds : StoreListener {
    FakeRemoveAds() {
        Store().OnRemovePopupAdsEvent.Add(
            [this] {
                if (!open) return;
                ++closes;
                open = false;
            },
            this);
    }
    bool open = true;
    int closes = 0;
};

struct FakeOverlay : StoreListener {
    FakeOverlay() {
        Store().OnAddBoosterCountEvent.Add([this](int itemId) { boosters.push_back(itemId); }, this);
    }
    std::vector<int> boosters;
};

struct FakeOrchestrator : StoreListener {
    FakeOrchestrator() {
        Store().OnResetAllDailyQuestsEvent.Add([this] { ++streakResets; }, this);
        Store().battleCostCheck = [this](int costType, int cost) { return costType == 148 && cost <= coins; };
        Store().questRewardPayer = [this](const Data::IntMap& rewards) { earned.push_back(rewards); };
    }
    ~FakeOrchestrator() override {
        if (LocalStore::instance != &Store()) return;
        Store().battleCostCheck = nullptr;
        Store().questRewardPayer = nullptr;
    }
    std::vector<Data::IntMap> earned;
    int streakResets = 0;
    int coins = 0;
};

// Collects the log lines written while it lives; the console stays quiet meanwhile.
class LogLines {
public:
    LogLines() : consoleWasOn_(engine::Debug::ConsoleEnabled()) {
        engine::Debug::SetConsoleEnabled(false);
        id_ = engine::Debug::Listeners().Add(
            [this](engine::LogType type, const std::string& message) { lines.emplace_back(type, message); });
    }
    ~LogLines() {
        engine::Debug::Listeners().Remove(id_);
        engine::Debug::SetConsoleEnabled(consoleWasOn_);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& line : lines)
            n += line.first == type ? 1 : 0;
        return n;
    }
    bool Has(const std::string& part) const {
        for (const auto& line : lines)
            if (line.second.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::pair<engine::LogType, std::string>> lines;

private:
    bool consoleWasOn_;
    engine::ListenerId id_ = 0;
};

// A catalogue from the fixture, an empty in-memory preference store, the clock fixed at StartUtc() and a
// progress store that has not loaded yet.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Config::ResetToDefaults();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::WallClock::SetFixed(StartUtc(), kLocalOffsetMinutes);
        items = std::make_unique<Items>(false);
        ASSERT_TRUE(items->BuildFromText(FixtureText())) << items->loadError();
        store = std::make_unique<LocalStore>();
    }
    void TearDown() override {
        store.reset();
        items.reset();
        engine::WallClock::UseSystemClock();
        engine::PlayerPrefs::SetStore(nullptr);
        Config::ResetToDefaults();
    }

    void Load() { store->LoadUserData("", nullptr); }
    // A progress store read afresh from the same preference store (as on the next start).
    void Reload() {
        store.reset();
        store = std::make_unique<LocalStore>();
        Load();
    }
    void Advance(double seconds) { engine::WallClock::AdvanceSeconds(seconds); }

    static int Int(std::string_view key, int def = -999) { return engine::PlayerPrefs::GetInt(key, def); }
    static std::string Text(std::string_view key) { return engine::PlayerPrefs::GetString(key, "<none>"); }
    static bool Has(std::string_view key) { return engine::PlayerPrefs::HasKey(key); }

    std::unique_ptr<Items> items;
    std::unique_ptr<LocalStore> store;
};

}  // namespace store_test
