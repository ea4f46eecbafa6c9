/*
 * Turns an item id and a stat type into a short text and the widths of two fillers. Build creates
 * the objects, wires them to the component and stores the full bar width; SetData then reads the
 * player's level from the store and the limits from the item records. Both fills pass through
 * _SetProgress, which scales them by that stored width, so the width has to be known before
 * SetData runs.
 */
#include "windows/ConfigurationItemComponentCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Utils.hpp"
#include "data/Items.hpp"
#include "data/LevelRecords.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "store/LocalStore.hpp"
#include "windows/SettingsGroupUi.hpp"

namespace {

// A number as a player reads it: whole numbers without a point, others with up to two decimals.
std::string Decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s(text);
    // The format puts two decimals after the point, so trimming zeros stops at the point at the
    // latest and cannot eat into a whole number: 10 becomes "10.00", then "10.", then "10"; 2.5
    // becomes "2.50", then "2.5".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative value such as -0.001 prints as "-0.00" and would be left as "-0" after the
    // trimming.
    return s == "-0" ? "0" : s;
}

float Fraction(float value, float max) {
    // Without the test, 0 / 0 would give NaN, which std::clamp in _SetProgress passes on into the
    // width.
    return max > 0 ? value / max : 0.0f;
}

}  // namespace

void ConfigurationItemComponentCtrl::Awake() {
    // The bar's width as laid out; before the first layout, its size as built.
    if (engine::GameObject* object = ProgressBar.get()) {
        const engine::RectTransform& bar = engine::RectTransform::Ensure(*object);
        _barFullWidth = bar.rect().width > 0 ? bar.rect().width : bar.sizeDelta().x;
    }
}

std::string ConfigurationItemComponentCtrl::ValueString(Type type, float value) {
    // The tenfold value is cut, not rounded: a range of 1.25 gives 12.5 and shows "12".
    if (type == Type::RANGE) return std::to_string(static_cast<int>(std::floor(value * 10)));
    return Decimal(value);
}

void ConfigurationItemComponentCtrl::SetData(int itemId, Type type) {
    _type = type;
    const Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;
    // Without the records or the store the bar keeps its former text, fills and visibility.
    if (items == nullptr || store == nullptr) return;
    float value = 0, current = 0, next = 0;
    if (type == Type::DURATION) {
        _itemLevel = store->GetBoosterLevel(itemId);
        const auto booster = items->GetBoosterPackItem(itemId);
        if (!booster) {
            gameObject().SetActive(false);
            return;
        }
        // Ten upgrades span the whole way from duration to durationMax. With 5 and 10 the step is
        // 0.5; level 3 gives 6.5, floored to 6, so the current fill is 6 / 10 = 0.6. The next fill
        // adds the step to the floored value: 6.5 / 10 = 0.65.
        const float step = (booster->durationMax - booster->duration) / 10;
        value = std::floor(booster->duration + step * static_cast<float>(_itemLevel));
        current = Fraction(value, booster->durationMax);
        next = Fraction(value + step, booster->durationMax);
    } else {
        _itemLevel = store->GetItemLevel(itemId);
        const auto record = items->GetSceneItemById(itemId);
        if (!record) {
            gameObject().SetActive(false);
            return;
        }
        const int levels = static_cast<int>(items->GetUnitLevels().size());
        value = Utils::GetLevelItemValue(*record, _itemLevel, false, type);
        const float max = Utils::GetLevelItemValue(*record, levels, false, type);
        // At the top level this asks for one level beyond it; a fraction above 1 is cut in
        // _SetProgress.
        const float after = Utils::GetLevelItemValue(*record, _itemLevel + 1, false, type);
        current = Fraction(value, max);
        next = Fraction(after, max);
    }
    Utils::ChangeText(ValueText.get(), ValueString(type, value));
    _SetProgress(ProgressFiller.get(), current);
    _SetProgress(ProgressFillerNextLevel.get(), next);
    // This also brings back a bar that an earlier call had hidden, since one component may be
    // given another item.
    gameObject().SetActive(value > 0);
}

void ConfigurationItemComponentCtrl::_SetProgress(engine::GameObject* filler, float val) {
    if (filler == nullptr) return;
    engine::RectTransform& rect = engine::RectTransform::Ensure(*filler);
    // Only the width changes; the height stays as built. A fraction of 0.6 on a bar 200 wide gives
    // 120.
    rect.SetSizeDelta({std::clamp(val, 0.0f, 1.0f) * _barFullWidth, rect.sizeDelta().y});
}

ConfigurationItemComponentCtrl& ConfigurationItemComponentCtrl::Build(engine::GameObject& parent,
                                                                      const std::string& name,
                                                                      const std::string& caption,
                                                                      float width) {
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    const float small = engine::Theme::fontSizes().small;
    engine::GameObject& root = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Ensure(root).SetSizeDelta({width, 56});
    SettingsGroupUi::Label(root, "Caption", caption, {0, 0.5f}, {90, 0}, {180, 50}, small, c.text,
                           engine::TextAnchor::MiddleLeft, true);
    // The 300 covers what stands beside the bar: the caption fills 0 to 180 and the value the last
    // 100, with a gap of 10 on each side of the bar. For a width of 500 the bar is 200 wide, from
    // 190 to 390, and the value starts at 400. The width must therefore be above 300.
    const float barWidth = width - 300;
    engine::GameObject& barObject = engine::CreateUIObject("ProgressBar", &root);
    SettingsGroupUi::Place(barObject, {0, 0.5f}, {190 + barWidth / 2, 0}, {barWidth, 26});
    auto& back = barObject.AddComponent<engine::UIImage>();
    back.SetSprite(engine::Theme::barSprite());
    back.SetType(engine::UIImage::Type::Sliced);
    back.SetColor(c.barBackground);
    auto filler = [&](const char* fillerName, engine::Color color) -> engine::GameObject& {
        engine::GameObject& object = engine::CreateUIObject(fillerName, &barObject);
        engine::RectTransform& rect = engine::RectTransform::Ensure(object);
        // Both anchors lie on the left edge, so the horizontal size is the plain width that
        // _SetProgress writes, and the left pivot makes it grow to the right. Vertically the
        // anchors span the frame, so a size of 0 means full height.
        rect.Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        auto& image = object.AddComponent<engine::UIImage>();
        image.SetSprite(engine::Theme::barSprite());
        image.SetType(engine::UIImage::Type::Sliced);
        image.SetColor(color);
        image.raycastTarget = false;
        return object;
    };
    // Created first so that it is drawn behind the current filler; in the other order the longer
    // next-level fill would cover the current one.
    engine::GameObject& nextLevel = filler("ProgressFillerNextLevel", {0.95f, 0.78f, 0.25f, 1});
    engine::GameObject& currentLevel = filler("ProgressFiller", c.barFill);
    engine::Text& value = SettingsGroupUi::Label(root, "ValueText", "", {1, 0.5f}, {-50, 0}, {100, 50}, small,
                                                 c.text, engine::TextAnchor::MiddleRight, true);
    auto& item = root.AddComponent<ConfigurationItemComponentCtrl>();
    item.ProgressBar = &barObject;
    item.ProgressFiller = &currentLevel;
    item.ProgressFillerNextLevel = &nextLevel;
    item.ValueText = &value;
    // An Awake that runs inside AddComponent finds ProgressBar still unset and measures nothing,
    // so the width is stored here directly.
    item._barFullWidth = barWidth;
    return item;
}
