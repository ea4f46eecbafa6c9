#pragma once
// The stand-in of a window that is not built yet: a framed window with the window's heading that
// says it is not available yet, and a button that closes it. Opened through the window host like any
// window (so its flags, layer and stack behave as the real window's will); the real window's template,
// registered under the same name, replaces it.

#include <string>
#include <string_view>

#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PlaceholderWindowCtrl : public ClosableWindowCtrl {
public:
    // The template name and the heading shown.
    std::string windowName;
    std::string heading;
    engine::Ref<engine::Text> HeadingText;
    engine::Ref<engine::Text> MessageText;

    // "<heading> is not available yet."
    static std::string MessageFor(const std::string& heading);
    // Builds the stand-in under `root`.
    static void Build(engine::GameObject& root, const std::string& windowName, const std::string& heading);
    // Registers a stand-in for every window template (UIController::WindowTemplates) that has no
    // template yet.
    static void RegisterStandIns();
    // Whether the template of that name is a stand-in (registered by RegisterStandIns and not replaced
    // since by a real window's builder).
    static bool IsStandIn(std::string_view templateName);
};
