/*
 * Shows one label's source text through the current LocalizationController and repeats that when
 * the language changes. SetText and Awake decide the source text, and both lead to
 * RefreshLocalizationText, which picks the words, font and style. Awake also subscribes to the
 * controller, and OnDestroy undoes that.
 */
#include "ui/LocalizationLabel.hpp"

#include "common/Config.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/LocalizationController.hpp"

const std::string& LocalizationLabel::text() const {
    // A static empty string, so the returned reference stays valid when there is no source text.
    static const std::string kEmpty;
    return defaultWord ? *defaultWord : kEmpty;
}

std::string LocalizationLabel::StripLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            // Example: "a\nb<br>c" becomes "abc". Only this exact lower-case tag matches, and a
            // carriage return is kept.
            ++i;
        } else if (text.compare(i, 4, "<br>") == 0) {
            i += 4;
        } else {
            out += text[i++];
        }
    }
    return out;
}

void LocalizationLabel::SetText(std::string_view value) {
    defaultWord = StripLineBreaks(value);
    RefreshLocalizationText();
}

void LocalizationLabel::RefreshLocalizationText() {
    engine::Text* label = TextComponent.get();
    if (isDeactivated || label == nullptr) return;
    LocalizationController* controller = LocalizationController::instance.get();
    if (Config::localizationEnabled && controller != nullptr && defaultWord) {
        const int index = controller->GetCurrentLanguageIndex();
        label->SetText(controller->GetLocalizedWord(*defaultWord, index));
        if (index != 0) {
            // An entry without a font leaves the label's present font in place.
            if (auto font = controller->GetCurrentFont()) label->SetFont(std::move(font));
        } else {
            label->SetFont(defaultFont);
        }
        label->SetFontStyle(isUsingBold && controller->IsCurrentFontSupportsBold()
                                ? engine::FontStyle::Bold
                                : engine::FontStyle::Normal);
        return;
    }
    label->SetText(text());
}

void LocalizationLabel::Awake() {
    engine::Text* label = gameObject().GetComponent<engine::Text>();
    TextComponent = label;
    if (label != nullptr) {
        // A source text set before creation wins over the label's own; isUsingBold is then left as
        // it was.
        if (!defaultWord && !label->text().empty()) {
            defaultWord = StripLineBreaks(label->text());
            isUsingBold = label->fontStyle() == engine::FontStyle::Bold;
        }
        defaultFont = label->font();
    }
    LocalizationController* controller = LocalizationController::instance.get();
    if (Config::localizationEnabled && controller != nullptr) {
        following_ = controller;
        // `this` is passed as the owner, the key by which OnDestroy removes the listener.
        controller->OnChangeLanguage.Add([this] { RefreshLocalizationText(); }, this);
        RefreshLocalizationText();
    }
}

void LocalizationLabel::OnDestroy() {
    // Uses the controller subscribed to, since `instance` may be a different one by now.
    if (LocalizationController* controller = following_.get()) controller->OnChangeLanguage.RemoveOwner(this);
    following_.reset();
}
