/*
 * Builds the line's template and runs its lifetime: the template makes the panel and its label,
 * SetMessage fills the label, and a coroutine started on enabling destroys the object.
 */
#include "ui/MessageLogItemCtrl.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"

void MessageLogItemCtrl::OnEnable() {
    // The lambda captures nothing on purpose. A coroutine copies its parameters into its frame,
    // while captures would live in the lambda object, which is gone once OnEnable returns.
    auto expire = [](MessageLogItemCtrl& self, float seconds) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(seconds);
        self.Remove();
    };
    // `lifetime` is read here, so changing it later does not alter a wait already running.
    StartCoroutine(expire(*this, lifetime), "MessageLogItemCtrl.Remove");
}

void MessageLogItemCtrl::SetMessage(std::string_view message, engine::Color color) {
    if (engine::Text* text = Text.get()) {
        text->SetText(std::string(message));
        text->SetColor(color);
    }
}

void MessageLogItemCtrl::Remove() {
    engine::Destroy(&gameObject());
}

void MessageLogItemCtrl::RegisterTemplate() {
    engine::Templates::Register("MessageLogItem", [](engine::GameObject& root) {
        engine::Theme::Init();
        engine::RectTransform::Ensure(root).SetSizeDelta({1100, 64});
        // Keep this equal to the height in the size delta above, so the line is equally high with
        // or without a layout group.
        root.AddComponent<engine::LayoutElement>().preferredHeightValue = 64;
        auto& face = root.AddComponent<engine::UIImage>();
        face.SetSprite(engine::Theme::tooltipSprite());
        face.SetType(engine::UIImage::Type::Sliced);
        face.SetColor(engine::Theme::colors().tooltip);
        face.raycastTarget = false;
        engine::Text& label = engine::UIBuilders::Label(root, "Text", "", engine::Theme::fontSizes().body,
                                                        engine::Theme::colors().textOnDark);
        label.rectTransform().StretchToParent({24, 0}, {24, 0});
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetFontStyle(engine::FontStyle::Bold);
        // The label is linked only after the component is added; OnEnable does not use it, so it
        // may run before this.
        root.AddComponent<MessageLogItemCtrl>().Text = &label;
    });
}
