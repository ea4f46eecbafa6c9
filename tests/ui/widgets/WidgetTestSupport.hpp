#pragma once
// What the widget tests share: a localization controller over two languages (English, German), as a
// change of language in the settings window meets the widgets.

#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/graphics/FontAsset.hpp"
#include "ui/LocalizationController.hpp"

namespace widget_test {

inline LocalizationController& MakeTwoLanguages() {
    engine::GameObject& object = engine::GameObject::Create("Localization", nullptr, false);
    auto& localization = object.AddComponent<LocalizationController>();
    localization.localizationData = "English,German\nLocked,Gesperrt\n";
    for (const char* name : {"English", "German"}) {
        LocalizationController::LocalizedLanguage language;
        language.language = language.systemLanguage = name;
        language.font = std::make_shared<engine::FontAsset>(std::string("font-") + name, "unused.ttf");
        localization.localizedLanguages.push_back(std::move(language));
    }
    object.SetActive(true);
    return localization;
}

}  // namespace widget_test
