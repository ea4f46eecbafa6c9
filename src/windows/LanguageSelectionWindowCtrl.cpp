/*
 * Lets the player pick a language from a list and closes once a choice is made. SetOptions fills
 * the list from the languages known to LocalizationController, a tapped row calls OnSelectLanguage
 * with its index, and that changes the language before closing. The window keeps no selection of
 * its own.
 */
#include "windows/LanguageSelectionWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/LocalizationController.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "windows/LanguageItemButtonCtrl.hpp"
#include "windows/SettingsGroupUi.hpp"

engine::Ref<LanguageSelectionWindowCtrl> LanguageSelectionWindowCtrl::instance;

void LanguageSelectionWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void LanguageSelectionWindowCtrl::OnDestroy() {
    // Leaves the reference alone if another window has already replaced this one.
    if (instance.get() == this) instance.reset();
}

void LanguageSelectionWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(std::move(record));
    DataListComponentCtrl* list = DataListComponent.get();
    const LocalizationController* localization = LocalizationController::instance.get();
    // Without a list or a controller there is nothing to show, and the window opens with its rows
    // unfilled.
    if (list == nullptr || localization == nullptr) return;
    list->SetData(
        LanguageItemButtonCtrl::ListOf(localization->localizedLanguages.size(), LanguageItemButton));
}

void LanguageSelectionWindowCtrl::OnClickHomeButton() {
    // Home only closes here and opens no other window, the same as back.
    Close();
}

void LanguageSelectionWindowCtrl::OnClickBackButton() {
    Close();
}

void LanguageSelectionWindowCtrl::OnSelectLanguage(int languageIndex) {
    // The window closes even when no controller exists to carry out the change.
    if (LocalizationController* localization = LocalizationController::instance.get())
        localization->ChangeLanguage(languageIndex);
    OnClickBackButton();
}

void LanguageSelectionWindowCtrl::RegisterTemplate() {
    // The row template is registered along with the window because the list creates its rows by
    // that name; without it the list would have nothing to build from.
    LanguageItemButtonCtrl::RegisterTemplate();
    engine::Templates::Register(UIController::LanguageSelectionWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "LANGUAGE", {700, 640});
        engine::GameObject& list = SettingsGroupUi::Column(frame.content->gameObject(), "DataListComponent",
                                                           {0.5f, 1}, {0, -260}, {560, 500}, 16);
        auto& languages = list.AddComponent<DataListComponentCtrl>();
        auto& window = root.AddComponent<LanguageSelectionWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.DataListComponent = &languages;
        // Holds the template's name, not an object; SetOptions passes it on with the records.
        window.LanguageItemButton = LanguageItemButtonCtrl::kTemplate;
        // The frame's close button goes through the back handler, so a change to what back does
        // also covers this button.
        frame.closeButton->onClick().AddPersistentListener(
            SettingsGroupUi::Call(window, &LanguageSelectionWindowCtrl::OnClickBackButton));
    });
}
