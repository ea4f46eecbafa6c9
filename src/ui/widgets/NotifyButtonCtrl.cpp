/*
 * Switches the badge, its glow and the shine with one flag and writes the badge text; Awake uses
 * the same call to start hidden and empty. Parts left unset are skipped.
 */
#include "ui/widgets/NotifyButtonCtrl.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/graphics/ShineEffect.hpp"
#include "engine/ui/graphics/Text.hpp"

void NotifyButtonCtrl::Awake() {
    ShowNotificationComponent(false, "");
}

void NotifyButtonCtrl::ShowNotificationComponent(bool isTrue, std::string_view text) {
    if (engine::GameObject* badge = NotificationComponent.get()) badge->SetActive(isTrue);
    if (engine::GameObject* glow = Glow.get()) glow->SetActive(isTrue);
    if (engine::Text* label = NotificationText.get()) label->SetText(std::string(text));
    if (engine::ShineEffect* shine = Shine.get()) shine->SetEnabled(isTrue);
}
