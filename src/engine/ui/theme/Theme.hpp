#pragma once
// The look every window shares: generated nine-slice sprites, colours and fonts.
//
// Init() makes the sprites once (in code: anti-aliased rounded rectangles with borders) and
// registers them in the sprite table under these names:
//   "ui/panel"   white face, light grey frame; tint it with an image colour
//   "ui/button"  white-to-light-grey face, grey frame; tinted per button style
//   "ui/tab"     like the button, rounded at the top only
//   "ui/bar"     a pill for progress-bar backgrounds and fills
//   "ui/tooltip" a dark bubble
//   "ui/circle"  a filled disc (radial fills, badges)
//   "ui/check"   a check mark
//   "ui/white"   a plain white square
// All faces are white or grey so that an image colour tints them; borders keep their corners at any
// size. Fonts: DejaVu Sans, which covers the Latin, Greek and Cyrillic alphabets.

#include <memory>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

struct Sprite;
class FontAsset;

struct ThemeColors {
    Color dim{0, 0, 0, 0.55f};  // behind a modal window
    Color panel{0.97f, 0.97f, 0.99f, 1};
    Color header{0.20f, 0.36f, 0.62f, 1};
    Color accent{0.22f, 0.47f, 0.86f, 1};
    Color secondary{0.80f, 0.82f, 0.86f, 1};
    Color success{0.27f, 0.68f, 0.33f, 1};
    Color danger{0.86f, 0.30f, 0.27f, 1};
    Color text{0.12f, 0.13f, 0.16f, 1};
    Color textOnDark{1, 1, 1, 1};
    Color textMuted{0.45f, 0.47f, 0.52f, 1};
    Color rowEven{1, 1, 1, 1};
    Color rowOdd{0.93f, 0.94f, 0.97f, 1};
    Color barBackground{0.82f, 0.84f, 0.88f, 1};
    Color barFill{0.30f, 0.72f, 0.38f, 1};
    Color tooltip{0.12f, 0.13f, 0.16f, 0.94f};
};

struct ThemeFonts {
    float title = 44;
    float body = 30;
    float small = 24;
};

class Theme {
public:
    // Makes and registers the sprites (again after the sprite table was cleared). Cheap once made.
    static void Init();
    static const ThemeColors& colors();
    static ThemeColors& mutableColors();
    static const ThemeFonts& fontSizes();
    static std::shared_ptr<FontAsset> font();

    static std::shared_ptr<Sprite> panelSprite();
    static std::shared_ptr<Sprite> buttonSprite();
    static std::shared_ptr<Sprite> tabSprite();
    static std::shared_ptr<Sprite> barSprite();
    static std::shared_ptr<Sprite> tooltipSprite();
    static std::shared_ptr<Sprite> circleSprite();
    static std::shared_ptr<Sprite> checkSprite();
    static std::shared_ptr<Sprite> whiteSprite();
};

}  // namespace engine
