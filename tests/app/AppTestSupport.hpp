#pragma once
// What the start-up tests share: a test host, a fresh process state (no start-up yet, empty caches, an
// in-memory preference store, a temporary persistent folder, a seeded random generator), stand-ins for
// the device facts, the link opener and the sound output, a log recorder, and pixel checks for
// screenshots.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameEntry.hpp"
#include "app/Main.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/UrlOpener.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/storage/SqlitePreferenceStore.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "services/IO.hpp"
#include "services/RemoteConfigController.hpp"
#include "store/LocalStore.hpp"

namespace app_test {

struct FakeDeviceInfo : engine::IDeviceInfo {
    std::string language = "English";
    engine::InternetReachability reachability = engine::InternetReachability::ViaLocalAreaNetwork;

    std::string SystemLanguage() const override { return language; }
    std::string SystemLanguageCode() const override { return "en"; }
    engine::ScreenSize screenSize() const override { return {1280, 720}; }
    std::string deviceModel() const override { return "Test"; }
    std::string operatingSystem() const override { return "Test OS"; }
    std::string platform() const override { return "Linux"; }
    engine::InternetReachability internetReachability() const override { return reachability; }
};

struct RecordingUrlOpener : engine::IUrlOpener {
    std::vector<std::string> opened;
    bool OpenURL(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    bool ShareText(std::string_view, std::string_view) override { return true; }
};

// Messages logged while it lives.
class LogRecorder {
public:
    LogRecorder() {
        id_ = engine::Debug::Listeners().Add([this](engine::LogType type, const std::string& message) {
            lines.push_back({type, message});
        });
    }
    ~LogRecorder() { engine::Debug::Listeners().Remove(id_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    bool Contains(std::string_view text) const {
        for (const auto& line : lines)
            if (line.second.find(text) != std::string::npos) return true;
        return false;
    }
    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& line : lines)
            n += line.first == type ? 1 : 0;
        return n;
    }

    std::vector<std::pair<engine::LogType, std::string>> lines;

private:
    engine::ListenerId id_ = 0;
};

// Whether a captured pixel is the colour (r, g, b) in 0-255, give or take 6 a channel; and the pixel
// as "r,g,b" for a failure message.
inline bool Near(engine::Color c, int r, int g, int b) {
    const auto close = [](float v, int e) { return std::abs(v * 255.0f - static_cast<float>(e)) <= 6.0f; };
    return close(c.r, r) && close(c.g, g) && close(c.b, b);
}

inline std::string Describe(engine::Color c) {
    return std::to_string(std::lround(c.r * 255)) + "," + std::to_string(std::lround(c.g * 255)) + "," +
           std::to_string(std::lround(c.b * 255));
}

inline std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lanewar-app-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

// A fresh process: the game's scenes and templates registered, nothing started.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTempFolder();
        ASSERT_FALSE(folder.empty());
        engine::Files::SetPersistentDataPath(folder);
        engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        Config::ResetToDefaults();
        Main::ResetProcessState();
        IO::ClearMemoryCache();
        AppServices::InstallRemoteConfig(nullptr);

        AppServices::Reset();
        auto device = std::make_unique<FakeDeviceInfo>();
        deviceInfo = device.get();
        AppServices::InstallDeviceInfo(std::move(device));
        auto opener = std::make_unique<RecordingUrlOpener>();
        urlOpener = opener.get();
        AppServices::InstallUrlOpener(std::move(opener));
        engine::AudioDevice::Settings audio;
        audio.streamingAssetsPath = LANEWAR_SOURCE_ASSETS;
        audio.nullBackend = true;
        AppServices::InstallAudio(std::make_unique<engine::AudioDevice>(std::move(audio)));

        engine::Random::InitState(20240309);
        GameEntry::Install();
    }

    void TearDown() override {
        host.reset();
        Main::ResetProcessState();
        AppServices::Reset();
        IO::ClearMemoryCache();
        AppServices::InstallRemoteConfig(nullptr);
        engine::Files::SetPersistentDataPath({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string ActiveSceneName() const { return engine::SceneManager::GetActiveScene().name(); }

    // A new player goes from start-up straight into the first mission's tutorial; a test about the menus
    // starts as a player whose first tutorial (112) counts as played, so start-up opens the main menu.
    // Written into the store in use and into the data folder's progress file, which GameEntry::Start
    // opens instead.
    void MarkFirstTutorialPlayed() const {
        engine::PlayerPrefs::SetInt("tutorial_112", 1);
        if (auto file = engine::SqlitePreferenceStore::Open(folder + "/prefs.sqlite"))
            file->SetInt("tutorial_112", 1);
    }

    std::unique_ptr<engine::TestHost> host = std::make_unique<engine::TestHost>();
    std::string folder;
    FakeDeviceInfo* deviceInfo = nullptr;
    RecordingUrlOpener* urlOpener = nullptr;
};

}  // namespace app_test
