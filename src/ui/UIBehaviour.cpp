#include "ui/UIBehaviour.hpp"

#include "common/Config.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/LocalizationLabel.hpp"

void UIBehaviour::Start() {
    if (Config::localizationEnabled) AddLocalizationLabels(gameObject());
}

void UIBehaviour::AddLocalizationLabels(engine::GameObject& root) {
    for (engine::Text* label : root.GetComponentsInChildren<engine::Text>(true)) {
        engine::GameObject& object = label->gameObject();
        if (object.GetComponent<LocalizationLabel>() == nullptr) object.AddComponent<LocalizationLabel>();
    }
}
