#pragma once
// A button with a notification badge: the badge, its glow and the button's shine show together, with
// a text on the badge. Hidden when created.

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class ShineEffect;
class Text;
}  // namespace engine

class NotifyButtonCtrl : public engine::Component {
public:
    engine::Ref<engine::GameObject> NotificationComponent;
    engine::Ref<engine::GameObject> Glow;
    engine::Ref<engine::Text> NotificationText;
    engine::Ref<engine::ShineEffect> Shine;

    void Awake() override;
    void ShowNotificationComponent(bool isTrue, std::string_view text);
};
