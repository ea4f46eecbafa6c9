#pragma once
// Small builders shared by the dialog, pause, result and collect-rewards templates: a label placed in a
// band of a panel, a button bound to one of a window's press actions, and showing an object.
//
// A bound press action is skipped while its window is leaving (isClosing) or gone, so a second tap on
// a closing window does nothing.

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace WindowParts {

// A centred label across `parent`, its top `top` units below the parent's top edge, `height` high.
inline engine::Text& BandLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                               float size, engine::Color color, float top, float height, bool bold = false) {
    engine::Text& label = engine::UIBuilders::Label(parent, name, text, size, color);
    label.rectTransform().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-24, height});
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    if (bold) label.SetFontStyle(engine::FontStyle::Bold);
    label.raycastTarget = false;
    return label;
}

// A button of `size` whose centre sits at `position` from the bottom centre of `parent`.
inline engine::ButtonParts BottomButton(engine::GameObject& parent, const std::string& name,
                                        const std::string& label, engine::Vector2 position,
                                        engine::Vector2 size,
                                        engine::ButtonStyle style = engine::ButtonStyle::Primary) {
    engine::ButtonParts parts = engine::UIBuilders::MakeButton(parent, label, size, style);
    parts.root->SetName(name);
    engine::RectTransform::Ensure(*parts.root).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, position, size);
    return parts;
}

// The button calls `action` on the window while the window exists and is not leaving.
template <class W>
void Bind(engine::Button* button, W& window, void (W::*action)()) {
    if (button == nullptr) return;
    const engine::Ref<W> self(&window);
    button->onClick().AddPersistentListener([self, action] {
        W* w = self.get();
        if (w != nullptr && !w->isClosing) (w->*action)();
    });
}

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

inline bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o != nullptr && o->activeSelf();
}

}  // namespace WindowParts
