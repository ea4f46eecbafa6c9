#pragma once
// What the settings group's tests share: the window test host with the shipped catalogue, the
// group's templates, the shipped translations (English chosen), a sound mixer on the null audio back
// end, the saved-game component, an orchestrator, and recorders for the link opener, the clipboard,
// analytics and the collect-rewards window (which keeps every reward it was opened with).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/SceneController.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "data/IntMap.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/services/Clipboard.hpp"
#include "engine/services/UrlOpener.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/AnalyticsController.hpp"
#include "services/GameServicesController.hpp"
#include "services/SoundController.hpp"
#include "ui/LocalizationController.hpp"
#include "ui/UiTestSupport.hpp"
#include "ui/UtilsUi.hpp"
#include "ui/WindowOptions.hpp"
#include "windows/SettingsGroupUi.hpp"

namespace settings_test {

struct Recorded {
    std::vector<std::string> urls;
    std::vector<std::string> clipboard;
    std::vector<std::string> events;
    std::vector<Data::IntMap> collected;
};

inline Recorded& Log() {
    static Recorded recorded;
    return recorded;
}

class RecordingOpener : public engine::IUrlOpener {
public:
    bool OpenURL(std::string_view url) override {
        Log().urls.emplace_back(url);
        return true;
    }
    bool ShareText(std::string_view, std::string_view text) override {
        Log().urls.emplace_back("share:" + std::string(text));
        return true;
    }
};

class RecordingClipboard : public engine::IClipboard {
public:
    bool SetText(std::string_view text) override {
        last_ = std::string(text);
        Log().clipboard.push_back(last_);
        return true;
    }
    const std::string& lastText() const override { return last_; }

private:
    std::string last_;
};

class RecordingAnalytics : public AnalyticsController {
public:
    void Track(std::string_view eventName) override { Log().events.emplace_back(eventName); }
};

// Stands in for the collect-rewards window: records what it was asked to credit, then closes.
class RecordingCollectWindow : public ClosableWindowCtrl {
public:
    void SetOptions(std::shared_ptr<ClosableWindowOptions> record) override {
        ClosableWindowCtrl::SetOptions(record);
        if (auto options = std::dynamic_pointer_cast<CollectRewardsWindowOptions>(record))
            Log().collected.push_back(options->earnedRewards);
        Close();
    }
};

class SettingsGroupTest : public ui_test::CatalogueUiTest {
protected:
    void SetUp() override {
        Log() = Recorded{};
        ui_test::CatalogueUiTest::SetUp();
        SettingsGroupUi::RegisterTemplates();
        engine::Templates::Register(UIController::CollectRewardsWindow, [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root).StretchToParent();
            root.AddComponent<RecordingCollectWindow>();
        });
        AppServices::InstallUrlOpener(std::make_unique<RecordingOpener>());
        AppServices::InstallClipboard(std::make_unique<RecordingClipboard>());
        engine::AudioDevice::Settings settings;
        settings.nullBackend = true;
        settings.clock = [] { return engine::Time::realtimeAsDouble(); };
        AppServices::InstallAudio(std::make_unique<engine::AudioDevice>(std::move(settings)));

        engine::GameObject::Create("AnalyticsController").AddComponent<RecordingAnalytics>();
        engine::GameObject::Create("GameServicesController").AddComponent<GameServicesController>();
        scene = &engine::GameObject::Create("SceneController").AddComponent<SceneController>();
        MakeMixer();
        store->SetSelectedLanguageIndex(0);
        engine::GameObject& object = engine::GameObject::Create("LocalizationController", nullptr, false);
        localization = &object.AddComponent<LocalizationController>();
        localization->LoadFromAssets(LANEWAR_SOURCE_ASSETS);
        object.SetActive(true);
        // The interface root again, so that its shared labels follow this controller.
        BuildRoot();
    }
    void TearDown() override {
        ui_test::CatalogueUiTest::TearDown();
        AppServices::Reset();
        Config::ResetToDefaults();
    }

    SoundController& MakeMixer() {
        auto& mixer = engine::GameObject::Create("SoundController").AddComponent<SoundController>();
        mixer.Init();
        return mixer;
    }

    // The named button under `root`, or null (a test failure).
    static engine::Button* ButtonNamed(engine::GameObject& root, std::string_view name) {
        engine::GameObject* object = root.FindDeepChild(name);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) ADD_FAILURE() << "no button " << name;
        return button;
    }
    // A tap on the named button, as a click would give it.
    static void Press(engine::GameObject& root, std::string_view name) {
        if (engine::Button* button = ButtonNamed(root, name)) button->Press();
    }

    // The coins credited through collect-rewards windows so far.
    static int CoinsCollected() {
        int coins = 0;
        for (const Data::IntMap& rewards : Log().collected)
            coins += rewards.Get(148, 0);
        return coins;
    }
    static int Count(const std::vector<std::string>& list, std::string_view value) {
        int n = 0;
        for (const std::string& entry : list)
            n += entry == value;
        return n;
    }

    SceneController* scene = nullptr;
    LocalizationController* localization = nullptr;
};

}  // namespace settings_test
