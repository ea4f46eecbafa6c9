#pragma once
// Builders of the themed pieces windows are made of. Each builds under `parent` and returns its parts.
// Sizes are canvas units (the canvas is laid out at 1920x1080).
//
// RegisterTemplates() also registers them as templates (built with their default texts):
// "ui/WindowFrame", "ui/Button", "ui/ListRow", "ui/ProgressBar", "ui/Tooltip".

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Animator;
class Button;
class RectTransform;
class Text;
class UIImage;

enum class ButtonStyle { Primary, Secondary, Success, Danger };

struct WindowFrameParts {
    GameObject* root = nullptr;      // full-canvas, with a CanvasGroup and a ShowHide animator
    UIImage* dim = nullptr;          // the darkened background; it blocks taps to what lies beneath
    RectTransform* panel = nullptr;  // the framed panel, centred
    Text* title = nullptr;
    Button* closeButton = nullptr;     // top-right corner
    RectTransform* content = nullptr;  // the panel's area below the title
    Animator* animator = nullptr;      // triggers "show" / "hide"; real time; end event "CloseEvent"
};

struct ButtonParts {
    GameObject* root = nullptr;
    Button* button = nullptr;
    UIImage* background = nullptr;
    Text* label = nullptr;
};

struct ListRowParts {
    GameObject* root = nullptr;
    UIImage* background = nullptr;
    Text* label = nullptr;
    Text* value = nullptr;  // right-aligned, empty by default
};

struct ProgressBarParts {
    GameObject* root = nullptr;
    UIImage* background = nullptr;
    UIImage* fill = nullptr;  // a framed bar whose width follows the value (see SetValue)
    Text* label = nullptr;    // centred over the bar
    // Sets the fill's width to `value` (0..1) of the bar; hidden at 0.
    void SetValue(float value) const;
};

struct TooltipParts {
    GameObject* root = nullptr;  // sizes itself to the text (up to `maxWidth`)
    UIImage* background = nullptr;
    Text* text = nullptr;
};

class UIBuilders {
public:
    static WindowFrameParts WindowFrame(GameObject& parent, const std::string& title,
                                        Vector2 panelSize = {1200, 800});
    static ButtonParts MakeButton(GameObject& parent, const std::string& label, Vector2 size = {320, 96},
                                  ButtonStyle style = ButtonStyle::Primary);
    static ListRowParts ListRow(GameObject& parent, const std::string& label, float height = 72,
                                bool odd = false);
    static ProgressBarParts ProgressBar(GameObject& parent, Vector2 size = {600, 48}, float value = 0);
    static TooltipParts Tooltip(GameObject& parent, const std::string& text, float maxWidth = 520);
    // A label with the theme's font.
    static Text& Label(GameObject& parent, const std::string& name, const std::string& text, float size,
                       Color color);

    static void RegisterTemplates();
};

}  // namespace engine
