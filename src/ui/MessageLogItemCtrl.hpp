#pragma once
// One line of the on-screen message log. UIController::ShowMessageLog makes the lines (template
// "MessageLogItem", at most three at a time) and calls SetMessage; the line removes itself `lifetime`
// seconds of real time after it was made (the log works while the battle is paused).

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Text;
}

class MessageLogItemCtrl : public engine::Component {
public:
    engine::Ref<engine::Text> Text;
    float lifetime = 3;

    void OnEnable() override;
    // The line's text and colour.
    void SetMessage(std::string_view message, engine::Color color);
    // Destroys the line's object.
    void Remove();

    static void RegisterTemplate();
};
