#pragma once
// The window host: opens windows from their templates under its container and keeps the list of open
// windows.
//
// One per scene (the main scene's interface root holds it); `instance` from its creation until it is
// destroyed. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}
class ClosableWindowCtrl;

class WindowController : public engine::Component {
public:
    static engine::Ref<WindowController> instance;

    // Where windows are made; this component's own object when unset.
    engine::Ref<engine::GameObject> WindowsContainer;
    // The open windows, in the order they were opened.
    std::vector<engine::Ref<ClosableWindowCtrl>> windows;

    void Awake() override;
    void OnDestroy() override;
    // Escape released this frame, as a desktop player expects: the top open window handles it
    // (ClosableWindowCtrl::OnEscape closes it; the main menu asks whether to quit). When a window was
    // shown in this very frame nothing happens: the Escape that opened it has had its answer.
    void LateUpdate() override;

    // Opens the window that template `templateName` builds (its root must carry a ClosableWindowCtrl)
    // and puts it on top of the others. With a singleton name, a window made earlier under that name is
    // shown again instead of a new one. Null (logged) when the template is missing or makes no window.
    ClosableWindowCtrl* ShowWindow(std::string_view templateName, std::string_view singletonName = {});
    // Closes every open window (each through its own Close, in list order, over a copy of the list),
    // then starts a new empty list.
    void CloseAllWindows();
    // Called by a closing window: it leaves the list.
    void OnWindowClosed(const ClosableWindowCtrl& window);

private:
    std::map<std::string, engine::Ref<ClosableWindowCtrl>, std::less<>> singletons_;
    std::optional<std::uint64_t> shownInFrame_;  // the frame of the latest ShowWindow
};
