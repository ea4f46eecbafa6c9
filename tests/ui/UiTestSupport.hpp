#pragma once
// What the window tests share: a test host with the game's interface root (the window host's layers
// and shared bar, the message log, UIController) on a 1920 x 1080 canvas, the stand-ins registered, a
// recording window with and without the shared show/hide animator, and a few look-ups.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Screen.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "store/LocalStore.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/PlaceholderWindowCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"

namespace ui_test {

// A window that counts its openings.
class RecordingWindow : public ClosableWindowCtrl {
public:
    int setOptionsCalls = 0;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> record) override {
        ClosableWindowCtrl::SetOptions(std::move(record));
        ++setOptionsCalls;
    }
};

inline std::shared_ptr<ClosableWindowOptions> Options(bool back = false, bool home = false,
                                                      const char* singleton = "") {
    auto options = std::make_shared<ClosableWindowOptions>();
    options->noQueue = true;
    options->showBackButton = back;
    options->showHomeButton = home;
    options->singleton = singleton;
    return options;
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetFallbackSize(1920, 1080);
        engine::Random::InitState(7);
        // "Plain": closes at once. "Animated": plays the window frame's show/hide (real time).
        engine::Templates::Register("Plain", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root).StretchToParent();
            root.AddComponent<RecordingWindow>();
        });
        engine::Templates::Register("Animated", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root).StretchToParent();
            engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "Animated");
            root.AddComponent<RecordingWindow>().WindowAnimator = frame.animator;
        });
        GameOverlayWindowCtrl::RegisterTemplate();
        MainMenuWindowCtrl::RegisterTemplate();
        PlaceholderWindowCtrl::RegisterStandIns();
        BuildRoot();
    }
    void TearDown() override { engine::Screen::SetFallbackSize(1280, 720); }

    void BuildRoot() {
        if (engine::GameObject* old = root.get()) engine::DestroyImmediate(old);
        engine::GameObject& object = engine::CreateUIObject("UIRoot");
        engine::RectTransform::Ensure(object);
        object.SetActive(false);
        object.AddComponent<engine::Canvas>();
        UIController::BuildInterfaceRoot(object);
        object.SetActive(true);
        root = &object;
    }

    WindowController& Host() { return *WindowController::instance; }
    UIController& Ui() { return *UIController::instance; }

    ClosableWindowCtrl* Show(const char* templateName, std::shared_ptr<ClosableWindowOptions> options) {
        return Host().ShowWindow(templateName, std::move(options));
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    bool BackShown() { return Shown(Host().BackButton); }
    bool HomeShown() { return Shown(Host().HomeButton); }
    // Which of cash, coin, fuel the shared bar shows, as "ccf" letters ("-" for a hidden one).
    std::string Panels() {
        return std::string(Shown(Host().CashResourcePanel) ? "c" : "-") +
               (Shown(Host().CoinResourcePanel) ? "c" : "-") + (Shown(Host().FuelResourcePanel) ? "f" : "-");
    }

    engine::TestHost host;
    engine::Ref<engine::GameObject> root;
};

inline std::string ShippedConfig() {
    std::ifstream file(std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json");
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

// The same with the shipped catalogue and a fresh progress store (a new player: 300 coins, 20 cash).
class CatalogueUiTest : public UiTest {
protected:
    void SetUp() override {
        Config::ResetToDefaults();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        items = std::make_unique<Items>(false);
        ASSERT_TRUE(items->BuildFromText(ShippedConfig())) << items->loadError();
        store = std::make_unique<LocalStore>();
        store->LoadUserData("", nullptr);
        UiTest::SetUp();
    }

    std::unique_ptr<Items> items;
    std::unique_ptr<LocalStore> store;
};

}  // namespace ui_test
