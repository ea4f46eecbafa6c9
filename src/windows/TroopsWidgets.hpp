#pragma once
// Pieces the templates of the troops, truck and deck windows share: a unit card's thumbnail, its
// selection frame and its corner marks (lock, level, upgrade, new), a small panel with a caption, and
// a horizontal scrolling row for item buttons and cards.

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class ScrollRect;
class Text;
class UIImage;
}  // namespace engine

struct TroopsWidgets {
    // Canvas units of one item button and of one deck card.
    static constexpr float kItemButtonSize = 132;
    static constexpr float kCardWidth = 150;
    static constexpr float kCardHeight = 176;

    struct Marks {
        engine::GameObject* lock = nullptr;
        engine::GameObject* newLabel = nullptr;
        engine::GameObject* newIndicator = nullptr;
        engine::GameObject* levelPanel = nullptr;
        engine::Text* levelText = nullptr;
        engine::GameObject* upgrade = nullptr;
    };

    // A frame of `color` around the whole of `parent` (hidden at first), drawn over its background.
    static engine::GameObject& Frame(engine::GameObject& parent, const std::string& name,
                                     engine::Color color);
    // The thumbnail image filling `parent` less `inset` on each side (aspect kept), named "Thumb".
    static engine::UIImage& Thumb(engine::GameObject& parent, float inset);
    // The marks in the corners of `parent`: the lock over the middle, the level bottom left, the upgrade
    // arrow top left, the "NEW" label and the new dot top right; all hidden at first.
    static Marks MakeMarks(engine::GameObject& parent);
    // A small text tag of `color` with `text`, placed like SettingsGroupUi::Place.
    static engine::GameObject& Tag(engine::GameObject& parent, const std::string& name,
                                   const std::string& text, engine::Color color, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size);
    // A horizontal scroll view of `size` at `position` (anchored at `anchor`) whose content lays its
    // children side by side, `spacing` apart, and grows with them; returns the content object.
    static engine::GameObject& ScrollRow(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 anchor, engine::Vector2 position,
                                         engine::Vector2 size, float spacing);
};
