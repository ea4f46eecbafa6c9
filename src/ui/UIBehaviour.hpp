#pragma once
// The base of the game's interface behaviours fed with data: list items (kept by a list widget under
// their record's `id`), windows (ClosableWindowCtrl) and a few widgets.
//
// The first time it is enabled (inside Instantiate, before any window receives its options):
// 1. `rectTransform` takes the object's rectangle (null on an object without one).
// 2. Only while the build's localizationEnabled is on: every label among its descendants (itself and
//    inactive ones included) gets a LocalizationLabel unless it has one, so texts set through
//    Utils::ChangeText show in the current language. Labels created later are not visited.
// A subclass that overrides OnEnable calls UIBehaviour::OnEnable() first.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class RectTransform;
}

// The record a UIBehaviour is fed with. Derived records add the fields of their item or widget.
struct UIBehaviourOptions {
    virtual ~UIBehaviourOptions() = default;
    // The key under which a list widget keeps the item built from this record.
    int id = 0;
};

class UIBehaviour : public engine::Component {
public:
    // The object's own rectangle (it lives as long as the object, and so as long as this component).
    engine::RectTransform* rectTransform = nullptr;

    void OnEnable() override;

    // Fills the behaviour from its record; empty in the base. A record of another type than the one a
    // subclass expects gives it no typed record (it then shows nothing new).
    virtual void SetData(const std::shared_ptr<UIBehaviourOptions>& data);
    // Sets the object's anchored position to (0, 0).
    void Recenter();

    // The localization pass of the first enable, for any subtree.
    static void AddLocalizationLabels(engine::GameObject& root);

private:
    bool firstEnableDone_ = false;
};
