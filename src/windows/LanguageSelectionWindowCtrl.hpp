#pragma once
// The language-selection window (template "LanguageSelectionWindow", a pop-up over the current window,
// opened by UIController::ShowLanguageSelectionWindow from the settings window): one
// LanguageItemButtonCtrl per language of the localization controller, each under its own name in its
// own font. A tap switches the language (nothing for the current one) and closes the window; back and
// home only close it.
//
// `instance` is set when the object is created and cleared when it is destroyed.

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class DataListComponentCtrl;

class LanguageSelectionWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<LanguageSelectionWindowCtrl> instance;

    // The template name of a language item.
    std::string LanguageItemButton;
    engine::Ref<DataListComponentCtrl> DataListComponent;

    void Awake() override;
    void OnDestroy() override;

    // The base, then the list filled with every language in order.
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void OnClickHomeButton() override;
    void OnClickBackButton() override;
    void OnSelectLanguage(int languageIndex);

    static void RegisterTemplate();
};
