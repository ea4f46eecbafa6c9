/*
 * Builds the overlay's template: a full-size root that carries the window component, and a message
 * strip as its only visible part. The strip and its text take no raycasts and the root has no
 * graphic, so the overlay itself catches no taps.
 */
#include "ui/GameOverlayWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "ui/PlaceholderWindowCtrl.hpp"
#include "ui/UIController.hpp"

void GameOverlayWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::GameOverlayWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::GameObject& strip = engine::CreateUIObject("Strip", &root);
        // Anchored and pivoted at the top centre: the strip's upper edge lies 136 below the top of
        // the root, and the strip is 900 wide and 72 high.
        engine::RectTransform::Ensure(strip).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -136}, {900, 72});
        auto& face = strip.AddComponent<engine::UIImage>();
        face.SetSprite(engine::Theme::tooltipSprite());
        face.SetType(engine::UIImage::Type::Sliced);
        face.SetColor(c.tooltip);
        face.raycastTarget = false;
        engine::Text& text =
            engine::UIBuilders::Label(strip, "Message", PlaceholderWindowCtrl::MessageFor("Battle Overlay"),
                                      engine::Theme::fontSizes().small, c.textOnDark);
        // Leaves a margin of 20 at the left and right, so the message does not touch the strip's
        // ends.
        text.rectTransform().StretchToParent({20, 0}, {20, 0});
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.raycastTarget = false;
        // Added without a WindowAnimator, so Close removes this window at once instead of waiting
        // for an end event.
        root.AddComponent<GameOverlayWindowCtrl>();
    });
}
