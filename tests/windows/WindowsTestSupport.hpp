#pragma once
// What the dialog, collect-rewards, pause and result tests share: the window test host with the
// shipped catalogue, a fresh progress store and these windows' templates, and an orchestrator.

#include <string>

#include "../ui/UiTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "engine/time/Time.hpp"
#include "windows/GameWindows.hpp"

namespace windows_test {

class WindowsTest : public ui_test::CatalogueUiTest {
protected:
    void SetUp() override {
        GameWindows::RegisterTemplates();
        ui_test::CatalogueUiTest::SetUp();
        scene = &engine::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    void TearDown() override {
        Config::ResetToDefaults();
        engine::Time::SetTimeScale(1);
        ui_test::CatalogueUiTest::TearDown();
    }
    template <class W>
    W* Latest(const char* templateName) {
        return dynamic_cast<W*>(Host().LatestWindow(templateName));
    }
    // The window is still on screen: made, active and not leaving.
    static bool Open(const ClosableWindowCtrl* window) {
        return ClosableWindowCtrl::IsActive(window) && !window->isClosing;
    }

    SceneController* scene = nullptr;
};

}  // namespace windows_test
