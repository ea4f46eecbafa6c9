/*
 * Builds a full-screen dark backdrop with one bold caption in the middle, and closes the window on
 * a tap. RegisterTemplate hands over a builder that lays out the root object and ties the button's
 * click to Close. `instance` follows the window's life through Awake and OnDestroy.
 */
#include "windows/CompanyLogoWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/UIController.hpp"

engine::Ref<CompanyLogoWindowCtrl> CompanyLogoWindowCtrl::instance;

void CompanyLogoWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void CompanyLogoWindowCtrl::OnDestroy() {
    // The comparison matters when a newer window has already taken `instance` in Awake: the older
    // one then goes without clearing the newer one's reference.
    if (instance.get() == this) instance.reset();
}

void CompanyLogoWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::CompanyLogoWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        // The backdrop is the button: a tap anywhere on it closes the window.
        auto& backdrop = root.AddComponent<engine::UIImage>();
        backdrop.SetColor(engine::Color::FromRGBA8(20, 24, 18));
        auto& tap = root.AddComponent<engine::Button>();
        tap.SetTargetGraphic(&backdrop);

        engine::Text& name = engine::UIBuilders::Label(root, "LogoText", "LANEWAR", 120, c.textOnDark);
        name.rectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 160});
        name.SetFontStyle(engine::FontStyle::Bold);
        name.SetAlignment(engine::TextAnchor::MiddleCenter);
        auto& window = root.AddComponent<CompanyLogoWindowCtrl>();
        // The listener keeps a Ref, not a bare pointer, and asks it at each tap; when it yields
        // null the tap does nothing.
        const engine::Ref<CompanyLogoWindowCtrl> self(&window);
        tap.onClick().AddPersistentListener([self] {
            if (CompanyLogoWindowCtrl* w = self.get()) w->Close();
        });
    });
}
