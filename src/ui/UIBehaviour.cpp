/*
 * Runs the one-time setup of a data-fed behaviour at its first enable, and offers the same label
 * pass for other subtrees; the base SetData shows nothing.
 */
#include "ui/UIBehaviour.hpp"

#include "common/Config.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/LocalizationLabel.hpp"

void UIBehaviour::OnEnable() {
    if (firstEnableDone_) return;
    // Raised for good, so hiding and showing the object again repeats neither step and leaves
    // rectTransform as first found.
    firstEnableDone_ = true;
    rectTransform = engine::RectTransform::Of(gameObject());
    if (Config::localizationEnabled) AddLocalizationLabels(gameObject());
}

void UIBehaviour::SetData(const std::shared_ptr<UIBehaviourOptions>&) {}

void UIBehaviour::Recenter() {
    if (engine::RectTransform* rect = engine::RectTransform::Of(gameObject()))
        rect->SetAnchoredPosition({0, 0});
}

void UIBehaviour::AddLocalizationLabels(engine::GameObject& root) {
    for (engine::Text* label : root.GetComponentsInChildren<engine::Text>(true)) {
        engine::GameObject& object = label->gameObject();
        if (object.GetComponent<LocalizationLabel>() == nullptr) object.AddComponent<LocalizationLabel>();
    }
}
