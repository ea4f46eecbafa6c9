/*
 * Turns a language index into a labelled button and sends that index back when tapped. ListOf
 * makes one record per language, the list gives each record to a row through SetData, and
 * OnClickThis looks up the hierarchy for the window that should act on the choice. The index is
 * the only link between row and language, so it must match the order used by
 * LocalizationController.
 */
#include "windows/LanguageItemButtonCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "ui/LocalizationController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "windows/LanguageSelectionWindowCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/SettingsWindowCtrl.hpp"

void LanguageItemButtonCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    UIBehaviour::SetData(data);
    const auto record = std::dynamic_pointer_cast<LanguageItemButtonOptions>(data);
    if (!record) return;
    // Stored before the label is checked, so a row without a label still reports the right
    // language when tapped.
    languageIndex = record->languageindex;
    engine::Text* label = Text.get();
    if (label == nullptr) return;
    const LocalizationController* localization = LocalizationController::instance.get();
    // Index 0 is the source language and needs no lookup. Index 2, for example, asks for the word
    // "ENGLISH" as translated in language 2. Without a controller each row falls back to
    // "ENGLISH".
    label->SetText(languageIndex == 0 || localization == nullptr
                       ? std::string("ENGLISH")
                       : localization->GetLocalizedWord("ENGLISH", languageIndex));
    if (localization != nullptr)
        if (auto font = localization->GetFont(languageIndex)) label->SetFont(std::move(font));
}

void LanguageItemButtonCtrl::OnClickThis() {
    // The search goes by parent type, so the same row works in both windows; with neither above
    // it, a tap does nothing.
    if (auto* window = gameObject().GetComponentInParent<LanguageSelectionWindowCtrl>()) {
        window->OnSelectLanguage(languageIndex);
    } else if (auto* settings = gameObject().GetComponentInParent<SettingsWindowCtrl>()) {
        settings->OnSelectLanguage(languageIndex);
    }
}

std::shared_ptr<DataListComponentOptions> LanguageItemButtonCtrl::ListOf(std::size_t count,
                                                                         const std::string& prefab) {
    auto options = std::make_shared<DataListComponentOptions>();
    options->prefab = prefab;
    // A count of 3 gives the indices 0, 1 and 2; a count of 0 gives an empty list.
    for (std::size_t i = 0; i < count; ++i) {
        auto item = std::make_shared<LanguageItemButtonOptions>();
        item->id = static_cast<int>(i);
        item->languageindex = static_cast<int>(i);
        options->list.push_back(std::move(item));
    }
    return options;
}

void LanguageItemButtonCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        engine::RectTransform::Ensure(root).SetSizeDelta({560, 96});
        auto& size = root.AddComponent<engine::LayoutElement>();
        // Gives the surrounding layout the row's height of 96.
        size.preferredHeightValue = 96;
        engine::ButtonParts button = SettingsGroupUi::Button(root, "Button", "ENGLISH", {0.5f, 0.5f}, {0, 0},
                                                             {560, 96}, engine::ButtonStyle::Secondary);
        // Replaces the fixed size given above, so the button follows the row when a layout changes
        // its width.
        engine::RectTransform::Ensure(*button.root).StretchToParent();
        // The label names its own language in its own font: a language change leaves it as it is.
        WidgetTemplates::KeepUntranslated(*button.label);
        auto& item = root.AddComponent<LanguageItemButtonCtrl>();
        item.Text = button.label;
        SettingsGroupUi::OnTap(button, SettingsGroupUi::Call(item, &LanguageItemButtonCtrl::OnClickThis));
    });
}
