#pragma once
// One stat bar of the stats panel: damage, health, range, speed (units and trucks) or duration
// (boosters), with the value at the item's level as text, a filler for the current value and one
// behind it for the value after the next upgrade, both as fractions of the highest value.
//
// SetData(itemId, type):
// - DURATION: the booster-pack record at the player's booster level; step = (durationMax - duration)
//   / 10; value = floor(duration + step x level), written as a number; fills value / durationMax and
//   (value + step) / durationMax.
// - DAMAGE, HEALTH, RANGE, SPEED: the battlefield-item record at the player's item level;
//   Utils::GetLevelItemValue at the level, at the top (the number of unit-level records) and at the
//   level + 1; the text is floor(value x 10) for RANGE and the value otherwise; fills value / top and
//   next / top.
// Without the record the bar hides; it shows only for a value above 0. A highest value of 0 leaves both
// fills empty. Fills are limited to 0..1 of the bar's full width (the width of ProgressBar when the
// component was created).

#include <string>

#include "common/DataTypes.hpp"
#include "engine/core/Object.hpp"
#include "ui/UIBehaviour.hpp"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class ConfigurationItemComponentCtrl : public UIBehaviour {
public:
    using Type = Data::ItemStatType;

    // Objects with rectangles: the bar's frame and its two fillers.
    engine::Ref<engine::GameObject> ProgressBar;
    engine::Ref<engine::GameObject> ProgressFiller;
    engine::Ref<engine::GameObject> ProgressFillerNextLevel;
    engine::Ref<engine::Text> ValueText;
    Type _type = Type::DAMAGE;
    int _itemLevel = 0;
    float _barFullWidth = 0;

    void Awake() override;
    void SetData(int itemId, Type type);
    void _SetProgress(engine::GameObject* filler, float val);

    // The text a value shows in a bar of that type.
    static std::string ValueString(Type type, float value);

    // Builds a bar named `name` with its caption under `parent` (its size `width` x 56).
    static ConfigurationItemComponentCtrl& Build(engine::GameObject& parent, const std::string& name,
                                                 const std::string& caption, float width);
};
