#pragma once
// The companion of a label: keeps the label's source text and shows it in the current language, in that
// language's font, bold only where the language supports it; again whenever the language changes.
//
// Creation (Awake): takes the label on the same object; when no source text was set through this
// component before, the label's own text (line breaks and "<br>" removed) becomes the source text and
// the label's bold style is remembered; the label's font becomes the source language's font. With
// localization on and a controller present it follows the controller's language from then on (and
// shows itself at once); a label created while no controller exists shows its source text and follows
// nothing until its text is set again. Destruction stops following.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class FontAsset;
class Text;
}  // namespace engine

class LocalizationController;

class LocalizationLabel : public engine::Component {
public:
    // The label on the same object (found at creation).
    engine::Ref<engine::Text> TextComponent;
    // The source text; none until a text is known.
    std::optional<std::string> defaultWord;
    // The label's own font at creation: used in the source language.
    std::shared_ptr<engine::FontAsset> defaultFont;
    bool isUsingBold = false;
    bool isDeactivated = false;

    // The source text (empty while none is known).
    const std::string& text() const;
    // Makes `value` the source text, without line breaks and "<br>" (removed, not replaced by a space),
    // then shows it.
    void SetText(std::string_view value);
    // Shows the source text in the current language. Nothing once deactivated or without a label.
    void RefreshLocalizationText();
    // The label keeps what it shows; later refreshes do nothing.
    void Deactivate() { isDeactivated = true; }

    // Line breaks and "<br>" removed.
    static std::string StripLineBreaks(std::string_view text);

    void Awake() override;
    void OnDestroy() override;

private:
    // The controller this label follows, so the listener can be removed from it again.
    engine::Ref<LocalizationController> following_;
};
