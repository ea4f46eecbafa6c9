#pragma once
// What the settings, profile, feedback, language, rate, share, social and other-games windows share:
// the pieces their templates are built from (themed buttons that carry DefaultButtonCtrl, labels, a text
// field, a column list) and the three steps every promotion reward takes (the coins through the
// orchestrator's earned rewards, a configured reward amount, the main menu redrawn).
//
// Buttons: the action bound to a button runs through DefaultButtonCtrl, so a tap plays "button_tap",
// obeys a tutorial's button filter and sends the button's analytics event when it has one. An action
// bound to a window method holds the window by handle and does nothing once the window is gone.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/core/UITypes.hpp"
#include "engine/ui/theme/UIBuilders.hpp"

class TabComponentCtrl;

namespace engine {
class InputField;
class RectTransform;
class Text;
}  // namespace engine

struct SettingsGroupUi {
    // Places `object` inside its parent: anchors at `anchor` (min = max), pivot at the centre.
    static engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchor,
                                        engine::Vector2 position, engine::Vector2 size);
    // A themed button with DefaultButtonCtrl, named `name`, placed like Place.
    static engine::ButtonParts Button(engine::GameObject& parent, const std::string& name,
                                      const std::string& label, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size,
                                      engine::ButtonStyle style = engine::ButtonStyle::Primary);
    // A row of secondary-style tab buttons centred in `bar`, `step` apart centre to centre, each `size`:
    // added to `tabs` in order, tinted with the theme's accent while selected. A tap selects its tab.
    static void TabButtons(engine::GameObject& bar, TabComponentCtrl& tabs,
                           std::initializer_list<const char*> names, float step, engine::Vector2 size);
    // Runs `action` on every tap of a button built by Button (after the button's own listeners).
    static void OnTap(const engine::ButtonParts& button, std::function<void()> action);
    // The action that calls `method` on `window` while the window exists.
    template <class W, class Base>
    static std::function<void()> Call(W& window, void (Base::*method)()) {
        const engine::Ref<W> self(&window);
        return [self, method] {
            if (W* w = self.get()) (w->*method)();
        };
    }
    // A label in the theme's font, placed like Place.
    static engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                               float fontSize, engine::Color color,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                               bool bold = false);
    // A framed text field (placeholder shown while empty) that takes any text up to `characterLimit`
    // characters; `multiLine` lets Return start a new line. Its text label shows only what the player
    // typed: it is never translated.
    static engine::InputField& TextField(engine::GameObject& parent, const std::string& name,
                                         const std::string& placeholder, engine::Vector2 anchor,
                                         engine::Vector2 position, engine::Vector2 size, int characterLimit,
                                         bool multiLine);
    // An empty object that lays out its children one under another (`spacing` apart, each as wide as
    // the list), placed like Place.
    static engine::GameObject& Column(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                      float spacing);
    // The same side by side, centred, each child keeping its own size.
    static engine::GameObject& Row(engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                   float spacing);
    // Shows or hides the object; nothing for an unset handle.
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    // The integer at "data", "C", "v" of the GAME_CONFIGS item named `name`; 0 without a catalogue, an
    // item or the value.
    static int ConfiguredReward(std::string_view name);
    // Adds {coins: count} to the orchestrator's earned rewards and asks it to show them (the
    // collect-rewards window credits them). Nothing without an orchestrator.
    static void GrantCoins(int count);
    // The main menu redrawn, when it exists.
    static void RefreshMainMenu();
    // The analytics event, when the analytics front exists.
    static void Track(std::string_view eventName);
    // Registers the templates of the whole group (the windows and their list items).
    static void RegisterTemplates();

    // Opens a web link with the platform's opener (it refuses anything but http, https and mailto).
    static bool OpenURL(std::string_view url);
};
