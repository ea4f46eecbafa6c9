/*
 * Registers the developer tools' templates and creates the log console and the wave-graph editor
 * from them. RegisterTemplates has to run first, because both creators instantiate by template
 * name.
 */
#include "devtools/DevTools.hpp"

#include "common/Config.hpp"
#include "devtools/DebugListener.hpp"
#include "devtools/TestSuiteWindowCtrl.hpp"
#include "devtools/WaveGraphEditorWindowCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "ui/UIController.hpp"

void DevTools::RegisterTemplates() {
    engine::Templates::Register("DebugListener", [](engine::GameObject& root) {
        // The flag gates the toggle key and the drawing, not the recording of messages.
        root.AddComponent<DebugListener>().m_EnableConsole = Config::env == Data::ENVIRONMENT::DEVELOPMENT;
    });
    TestSuiteWindowCtrl::RegisterTemplate();
    WaveGraphEditorWindowCtrl::RegisterTemplate();
}

void DevTools::CreateConsole() {
    // Makes a repeated call harmless: a console that is already alive is kept.
    if (DebugListener::instance) return;
    if (engine::GameObject* console = engine::Instantiate("DebugListener", nullptr, true)) {
        if (auto* listener = console->GetComponent<DebugListener>())
            listener->m_EnableConsole = Config::env == Data::ENVIRONMENT::DEVELOPMENT;
    }
}

void DevTools::CreateWaveGraphEditor(engine::GameObject& uiRoot) {
    UIController* ui = UIController::Current();
    // Without an interface controller there is nowhere to store the window, and a window it
    // already holds is not built twice.
    if (ui == nullptr || ui->WaveGraphEditorWindow) return;
    engine::GameObject* editor =
        engine::Instantiate(WaveGraphEditorWindowCtrl::kTemplateName, &uiRoot, false);
    if (editor == nullptr) return;
    ui->WaveGraphEditorWindow = editor;
}
