/*
 * Builds and updates a small plate with a player's name and an optional ready mark. Build creates
 * the objects and wires the component to them; afterwards SetName and SetReady change only the
 * text and the mark's visibility.
 */
#include "windows/JoinedUserComponentCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "ui/UtilsUi.hpp"
#include "windows/SettingsGroupUi.hpp"

void JoinedUserComponentCtrl::SetName(std::string_view name) {
    UtilsUi::ChangeText(NameText.get(), std::string(name));
    // A new name means a new player state, so SetReady(true) has to come after SetName; in the
    // other order the mark is lost.
    SetReady(false);
}

void JoinedUserComponentCtrl::SetReady(bool isReady) {
    // A plate without the mark ignores the call.
    if (engine::GameObject* ready = ReadyLabel.get()) ready->SetActive(isReady);
}

JoinedUserComponentCtrl& JoinedUserComponentCtrl::Build(engine::GameObject& parent, const std::string& name,
                                                        engine::Vector2 position) {
    using UI = SettingsGroupUi;
    engine::Theme::Init();
    engine::GameObject& root = engine::CreateUIObject(name, &parent);
    UI::Place(root, {0.5f, 0.5f}, position, {360, 64});
    auto& back = root.AddComponent<engine::UIImage>();
    back.SetSprite(engine::Theme::buttonSprite());
    // Sliced drawing keeps the sprite's corners undistorted when it is stretched to 360 by 64.
    back.SetType(engine::UIImage::Type::Sliced);
    back.SetColor({0.10f, 0.12f, 0.16f, 0.8f});
    back.raycastTarget = false;
    engine::Text& label =
        UI::Label(root, "NameText", "", {0.5f, 0.5f}, {0, 0}, {340, 60}, engine::Theme::fontSizes().body,
                  engine::Theme::colors().textOnDark, engine::TextAnchor::MiddleCenter, true);
    label.raycastTarget = false;
    engine::GameObject& ready = engine::CreateUIObject("ReadyLabel", &root);
    // The centre lies 40 units inside the right edge, so the 70-unit mark spans 5 to 75 units from
    // that edge.
    UI::Place(ready, {1, 0.5f}, {-40, 0}, {70, 40});
    UI::Label(ready, "Text", "READY", {0.5f, 0.5f}, {0, 0}, {70, 40}, engine::Theme::fontSizes().small,
              engine::Theme::colors().success, engine::TextAnchor::MiddleCenter, true);
    ready.SetActive(false);
    auto& plate = root.AddComponent<JoinedUserComponentCtrl>();
    plate.NameText = &label;
    plate.ReadyLabel = &ready;
    return plate;
}

void JoinedUserComponentCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 64});
        // The component sits on the child "Plate", not on the template's root, so a lookup must
        // search the children.
        Build(root, "Plate", {0, 0});
    });
}
