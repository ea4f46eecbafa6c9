#pragma once
// The small pooled widgets that float above a battlefield item: its health bar and its raising texts
// (damage numbers, collected courage). They are world renderers (sprites and world text) placed in the
// item's widget container, so they draw in the lane's own order: a vehicle passing in front of a unit
// covers the unit's bar as it covers the unit.
//
// SceneItemUICtrl is the element type of the orchestrator's widget pools, which are looked up by the
// widget template's name ("RaisingTextPrefab", "HealthBarPrefab"). SceneItemUIHelperCtrl, a helper of the
// item, places the widgets:
// - A raising text is taken from the pool, put at (0, 0.25) in the container and shows its text for its
//   time, rising and fading; then it goes back to its pool. Its give-back runs on the orchestrator, so it
//   happens also when the item is unloaded first; each show has its own token, so a give-back of an
//   earlier show never takes back a text that has since been shown again (by this or another item).
// - The health bar is created on the first hit the item survives (none for a boss in a boss mission,
//   whose health the overlay's boss bar shows), at (0, 0.45) in the container, and shows the item's
//   health over the full health of its life (0 when that full health is 0). It goes back when the item
//   dies.
// - Unload gives back every widget still in the container.
// The container's local scale is (-1, 1, 1) for an enemy item (undoing the item's mirroring, so texts
// read the right way) and (1, 1, 1) for a player item, set anew in every life.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
class QuadRenderer;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class SceneItemBaseCtrl;

class SceneItemUICtrl : public engine::Component {};

class HealthBarPrefabCtrl : public SceneItemUICtrl {
public:
    static constexpr const char* kTemplate = "HealthBarPrefab";
    // The bar's inner width in world units; the filler grows from the left edge.
    static constexpr float kWidth = 0.28f;

    // Two quads on the bar's object: the dark background and the side's fill over it.
    engine::Ref<engine::QuadRenderer> Background;
    engine::Ref<engine::QuadRenderer> Filler;
    engine::Color enemyColor{0.87f, 0.24f, 0.2f, 1};
    engine::Color userColor{0.36f, 0.8f, 0.3f, 1};
    engine::Ref<SceneItemBaseCtrl> _parent;
    // The fraction shown, 0..1.
    float progress = 1;

    // Keeps the item, gives the filler its side's colour and refreshes.
    void SetData(SceneItemBaseCtrl* parent);
    // Shows the item's health over its full health.
    void Refresh();
    // Clamps to 0..1 (a NaN shows 0) and sizes the filler.
    void SetProgress(float value);
    void Return();

    static void BuildTemplate(engine::GameObject& root);
};

class RaisingTextPrefabCtrl : public SceneItemUICtrl {
public:
    static constexpr const char* kTemplate = "RaisingTextPrefab";
    static constexpr float kBigScale = 1.5f;
    // How far the text rises over its time.
    static constexpr float kRise = 0.25f;

    engine::Ref<engine::TextRenderer> Text;
    engine::Ref<engine::SpriteRenderer> Icon;
    // Counts shows and give-backs; a pending give-back acts only while it still matches.
    std::uint64_t token = 0;
    float shownAt = 0;
    float showTime = 0;
    float baseY = 0;
    engine::Color color = engine::Color::white();

    // Shows the text in the colour, with the interface sprite of that name beside it (none when empty or
    // unknown), at normal size, and gives the widget back after `time` seconds of game time. The text is
    // on the widget's own object: its scale and its rise are the widget's.
    void SetData(std::string_view text, engine::Color color, std::string_view iconName, float time);
    void SetAsBigger();
    // The rise and the fade of the last 40 % of the time.
    void LateUpdate() override;
    void OnDisable() override;

    static void BuildTemplate(engine::GameObject& root);

private:
    static engine::Routine _Return(engine::Ref<RaisingTextPrefabCtrl> text, std::uint64_t token, float time);
};

class SceneItemUIHelperCtrl : public engine::Component {
public:
    // Holds the item's widgets; set on the item's template.
    engine::Ref<engine::GameObject> UIContainer;
    engine::Ref<SceneItemBaseCtrl> _parent;
    engine::Ref<HealthBarPrefabCtrl> _healthBar;

    void SetParent(SceneItemBaseCtrl* parent);
    void Init();
    // The text in red of damage or the collected courage: see the header comment. Shows nothing when the
    // pool has no such widget.
    void ShowRaisingText(std::string_view text, engine::Color color, std::string_view iconName, float time,
                         bool isBig);
    void RefreshHealthBar();
    // The item died: its bar goes back.
    void OnUnitKilled();
    // Every widget still in the container goes back.
    void Unload();

private:
    // The local z that draws a widget just in front of its own item and behind the items in front of it.
    float WidgetZ() const;
};
