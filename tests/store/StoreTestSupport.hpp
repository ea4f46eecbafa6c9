#pragma once
// What the progress-store tests share: a catalogue built from the small fixture of this folder, a fresh
// in-memory preference store, a wall clock fixed at a known time, a progress store, and stand-ins for the
// windows and controllers that the store calls, each counting what it was asked.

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
#include "store/stubs/GameOverlayWindowCtrl.hpp"
#include "store/stubs/GameServicesController.hpp"
#include "store/stubs/MainMenuWindowCtrl.hpp"
#include "store/stubs/MissionsWindowCtrl.hpp"
#include "store/stubs/RemoveAdsWindowCtrl.hpp"
#include "store/stubs/SceneController.hpp"
#include "store/stubs/UIController.hpp"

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

struct CountingSaves : GameServicesController {
    void SaveGameProgress() override { ++saves; }
    int saves = 0;
};

struct FakeMainMenu : MainMenuWindowCtrl {
    void Refresh() override { ++refreshes; }
    void RefreshUserProfile() override { ++profileRefreshes; }
    void RefreshLocationItem(Data::LocationType location) override { locations.push_back(location); }
    int refreshes = 0;
    int profileRefreshes = 0;
    std::vector<Data::LocationType> locations;
};

struct FakeMissions : MissionsWindowCtrl {
    void RenderPage() override { ++renders; }
    void Refresh() override { ++refreshes; }
    int renders = 0;
    int refreshes = 0;
};

struct FakeRemoveAds : RemoveAdsWindowCtrl {
    void Close() override {
        ++closes;
        open = false;
    }
    bool IsActive() const override { return open; }
    bool open = true;
    int closes = 0;
};

struct FakeOverlay : GameOverlayWindowCtrl {
    void LoadBoosterPackButtons() override { ++loads; }
    int loads = 0;
};

struct FakeOrchestrator : SceneController {
    void AddToEarnedRewards(const Data::IntMap& rewards) override { earned.push_back(rewards); }
    void CheckAndUpdateEarnedRewards(bool showNewRankWindow) override { shows.push_back(showNewRankWindow); }
    void ResetStreakValues() override { ++streakResets; }
    bool IsCostAvailable(int costType, int cost) override { return costType == 148 && cost <= coins; }
    std::vector<Data::IntMap> earned;
    std::vector<bool> shows;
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
