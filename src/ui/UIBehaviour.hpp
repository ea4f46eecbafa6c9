#pragma once
// The base of the game's interface behaviours (windows, list items, widgets fed with data).
//
// When it starts, and only while the build's localizationEnabled is on, it gives every label among its
// descendants (itself and inactive ones included) a LocalizationLabel unless the label has one, so each
// of them shows its text in the current language. A subclass that overrides Start calls
// UIBehaviour::Start() first.

#include "engine/core/Component.hpp"

class UIBehaviour : public engine::Component {
public:
    void Start() override;

    // The same for any subtree.
    static void AddLocalizationLabels(engine::GameObject& root);
};
