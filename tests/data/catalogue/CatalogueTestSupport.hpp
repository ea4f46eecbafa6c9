#pragma once
// Shared pieces of the catalogue tests: the fixture configuration, a remote-configuration fake, a
// progress fake, log capture, and a test base with a fresh engine.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "common/JsonValue.hpp"
#include "data/Items.hpp"
#include "data/ProgressView.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/RemoteConfig.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

namespace catalogue_test {

inline std::string FixturePath(const std::string& relative) {
    return std::string(LANEWAR_TEST_FIXTURES) + "/config/" + relative;
}

inline std::string ReadFixture(const std::string& relative) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(FixturePath(relative), text)) << relative;
    return text;
}

// The fixture configuration: every group of the load order, with subgroups and an empty group.
inline std::string FixtureText() {
    return ReadFixture("catalogue.json");
}

// Replaces the first occurrence of `from` (which must be present) in `text`.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the fixture has no " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The group object of that name anywhere in a parsed configuration; none when absent.
inline JsonValue FindGroup(const JsonValue& holder, const std::string& name) {
    for (const auto& member : holder.Members()) {
        if (member.key == name) return member.value;
        for (const JsonValue& entry : member.value.Get("subgroups").Elements()) {
            if (JsonValue found = FindGroup(entry, name)) return found;
        }
    }
    return JsonValue();
}

inline JsonValue ParsedFixture() {
    return JsonValue::Parse(FixtureText());
}
inline JsonValue GroupOf(const JsonValue& document, const std::string& name) {
    return FindGroup(document.Get("groups").At(0), name);
}

using test_support::LogCapture;

// A remote configuration whose fetch completes in the next Poll (the frame after it was asked for).
class FakeRemoteConfig : public engine::IRemoteConfig {
public:
    std::map<std::string, std::string, std::less<>> strings;
    std::map<std::string, bool, std::less<>> bools;
    int fetchCount = 0;

    std::shared_ptr<engine::AsyncOperation> Fetch() override {
        ++fetchCount;
        if (!pending_) pending_ = std::make_shared<engine::AsyncOperation>();
        return pending_;
    }
    void Poll() override {
        if (!pending_) return;
        auto operation = std::move(pending_);
        pending_.reset();
        operation->Complete();
        fetchCompleted.Invoke(true);
    }
    bool HasValue(std::string_view key) const override {
        return strings.contains(key) || bools.contains(key);
    }
    std::string GetString(std::string_view key, std::string_view def) const override {
        const auto found = strings.find(key);
        return found != strings.end() ? found->second : std::string(def);
    }
    bool GetBool(std::string_view key, bool def) const override {
        const auto found = bools.find(key);
        return found != bools.end() ? found->second : def;
    }
    int GetInt(std::string_view, int def) const override { return def; }
    float GetFloat(std::string_view, float def) const override { return def; }

    // Raises a completion without a fetch (a service that reports twice).
    void CompleteAgain() { fetchCompleted.Invoke(true); }

private:
    std::shared_ptr<engine::AsyncOperation> pending_;
};

// The player's progress, set by the test; the lock rule is the default one over these values.
class FakeProgress : public ProgressView {
public:
    std::map<Data::LocationType, int> wins;
    std::map<int, int> bossLevels;
    std::map<int, int> itemLevels;
    int selectedTruck = 259;
    int slotPurchasedByAds = -1;
    int rank = 1;
    int coins = 0;
    int cash = 0;
    int courage = 0;
    int rage = 0;

    int GetWins(Data::LocationType type) override { return wins.contains(type) ? wins[type] : 0; }
    int GetBossLevel(int bossId) override { return bossLevels.contains(bossId) ? bossLevels[bossId] : 1; }
    int GetItemLevel(int itemId) override { return itemLevels.contains(itemId) ? itemLevels[itemId] : 0; }
    int GetSelectedTruck() override { return selectedTruck; }
    int GetSlotPurchasedByAds() override { return slotPurchasedByAds; }
    int currentRank() override { return rank; }
    bool IsCostAvailable(int costType, int cost) override {
        switch (costType) {
            case 148:
                return coins >= cost;
            case 151:
                return courage >= cost;
            case 152:
                return rage >= cost;
            case 272:
                return cash >= cost;
            default:
                return false;
        }
    }
};

// A fresh engine, a fake remote configuration, the fixture's streaming-assets folder, a scratch data
// folder and the build settings as shipped.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Config::ResetToDefaults();
        engine::Files::SetPersistentDataPath(dataFolder.path().string());
        engine::Files::SetStreamingAssetsPath(FixturePath("assets"));
        remote = std::make_shared<FakeRemoteConfig>();
        AppServices::InstallRemoteConfig(remote);
    }
    void TearDown() override {
        items.reset();
        Items::tryGetTextureFromPath = nullptr;
        ProgressView::Install(nullptr);
        AppServices::InstallRemoteConfig(nullptr);
        engine::Files::SetStreamingAssetsPath("");
        Config::ResetToDefaults();
    }

    // Creates the catalogue and runs LoadConfigs on `text`; true when the callback ran within the call.
    bool Load(const std::optional<std::string>& text) {
        items = std::make_unique<Items>();
        items->appConfig = text;
        callbackCount = 0;
        items->LoadConfigs([this] { ++callbackCount; });
        return callbackCount == 1;
    }
    bool LoadFixture() { return Load(FixtureText()); }

    // A fake progress source, installed until the test ends (the fixture keeps it alive).
    std::shared_ptr<FakeProgress> InstallProgress() {
        installedProgress = std::make_shared<FakeProgress>();
        ProgressView::Install(installedProgress.get());
        return installedProgress;
    }

    test_support::TempFolder dataFolder;  // first made, last removed
    engine::TestHost host;
    std::shared_ptr<FakeRemoteConfig> remote;
    std::unique_ptr<Items> items;
    std::shared_ptr<FakeProgress> installedProgress;
    int callbackCount = 0;
};

template <class Record>
std::vector<int> IdsOf(const std::vector<std::shared_ptr<Record>>& list) {
    std::vector<int> ids;
    for (const auto& record : list)
        ids.push_back(record->itemId);
    return ids;
}

inline std::vector<std::pair<int, int>> EntriesOf(const Data::IntMap& map) {
    return map.Entries();
}

}  // namespace catalogue_test
