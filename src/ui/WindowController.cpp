#include "ui/WindowController.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/input/Input.hpp"
#include "ui/ClosableWindowCtrl.hpp"

engine::Ref<WindowController> WindowController::instance;

void WindowController::Awake() {
    instance = this;
}

void WindowController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

ClosableWindowCtrl* WindowController::ShowWindow(std::string_view templateName,
                                                 std::string_view singletonName) {
    engine::GameObject& container = WindowsContainer ? *WindowsContainer : gameObject();
    ClosableWindowCtrl* window = nullptr;
    if (!singletonName.empty()) {
        if (auto it = singletons_.find(singletonName); it != singletons_.end()) window = it->second.get();
    }
    if (window == nullptr) {
        engine::GameObject* object = engine::Instantiate(templateName, &container, false);
        if (object == nullptr) return nullptr;
        window = object->GetComponent<ClosableWindowCtrl>();
        if (window == nullptr) {
            engine::Debug::LogError("WindowController: the template '" + std::string(templateName) +
                                    "' makes no window");
            engine::Destroy(object);
            return nullptr;
        }
        window->singletonName = std::string(singletonName);
        if (!singletonName.empty()) singletons_[std::string(singletonName)] = window;
    }
    std::erase_if(windows, [window](const engine::Ref<ClosableWindowCtrl>& w) { return w.get() == window; });
    windows.emplace_back(window);
    shownInFrame_ = engine::Engine::frameCount();
    window->gameObject().SetAsLastSibling();
    window->gameObject().SetActive(true);
    return window;
}

void WindowController::LateUpdate() {
    if (!engine::Input::GetKeyUp(engine::Key::Escape)) return;
    if (shownInFrame_ == engine::Engine::frameCount()) return;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        ClosableWindowCtrl* window = it->get();
        if (window && window->IsActive()) {
            window->OnEscape();
            return;
        }
    }
}

void WindowController::CloseAllWindows() {
    const std::vector<engine::Ref<ClosableWindowCtrl>> open = windows;
    for (const engine::Ref<ClosableWindowCtrl>& window : open)
        if (ClosableWindowCtrl* w = window.get()) w->Close();
    windows.clear();
}

void WindowController::OnWindowClosed(const ClosableWindowCtrl& window) {
    std::erase_if(windows,
                  [&window](const engine::Ref<ClosableWindowCtrl>& w) { return w.get() == &window; });
}
