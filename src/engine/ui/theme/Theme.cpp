/*
 * Draws the shared UI sprites in code and hands them out together with the theme's colours, font
 * sizes and font. Init() fills pixel buffers through DrawBox or DrawCheck, and MakeSprite turns
 * each buffer into a registered sprite that is also kept in one static holder. The sprite getters
 * call Init() themselves, so callers need no set-up step. Colours and font sizes live in
 * file-level globals and play no part in the sprite pixels, so changing a colour needs no redraw.
 */
#include "engine/ui/theme/Theme.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/graphics/FontAsset.hpp"

namespace engine {
namespace {

ThemeColors g_colors;
ThemeFonts g_fonts;

std::uint32_t Pack(Color c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return (ch(c.r) << 24) | (ch(c.g) << 16) | (ch(c.b) << 8) | ch(c.a);
}

// Signed distance from a point to a rounded rectangle centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float hw, float hh, float r) {
    // Shrinks the box by r and measures from there. With hw 31.5 and r 22, the point (31.5, 0) has
    // qx = 22, and 22 - r gives 0, exactly on the edge.
    const float qx = std::fabs(px) - hw + r, qy = std::fabs(py) - hh + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The square root covers points beyond the shrunken box, where corners become arcs; the min()
    // term takes over inside it, where both q values are negative.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Sizes are in pixels. Init() fills this by position, so the field order matters.
struct BoxStyle {
    int width, height;
    float radius;
    float border;
    Color faceTop, faceBottom, borderColor;
    bool squareBottom = false;  // tabs: rounded at the top only
};

// Pixels top row first, as Texture::FromPixels wants.
std::vector<std::uint32_t> DrawBox(const BoxStyle& s) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(s.width * s.height));
    const float hw = s.width / 2.0f, hh = s.height / 2.0f;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            // Samples at pixel centres: a 64-pixel row runs from -31.5 to 31.5.
            const float cx = x + 0.5f - hw, cy = y + 0.5f - hh;  // cy grows downwards
            // The half-pixel inset puts the outermost pixel centres on the edge, where d is 0 and
            // coverage is 0.5.
            float d = RoundedBoxDistance(cx, cy, hw - 0.5f, hh - 0.5f, s.radius);
            // The lower half switches to a square box. Both formulas agree on the straight sides,
            // so no seam shows at the middle.
            if (s.squareBottom && cy > 0)
                d = std::max(std::fabs(cx) - (hw - 0.5f), std::fabs(cy) - (hh - 0.5f));
            const float coverage = Mathf::Clamp01(0.5f - d);
            // Runs from 0 on the top row to 1 on the bottom row; the max() avoids dividing by zero
            // for a one-row box.
            const float t = static_cast<float>(y) / static_cast<float>(std::max(1, s.height - 1));
            const Color face = Color::Lerp(s.faceTop, s.faceBottom, t);
            // Inside the frame band the border colour, blended smoothly into the face.
            const float inner = Mathf::Clamp01(-d - s.border + 0.5f);
            // With a border of 3 the blend is half way at d = -3. A border of 0 takes the face
            // alone, or the border colour would still tint the edge pixels.
            Color c = Color::Lerp(s.borderColor, face, s.border > 0 ? inner : 1.0f);
            c.a *= coverage;
            px[static_cast<std::size_t>(y * s.width + x)] = Pack(c);
        }
    }
    return px;
}

// `px` must hold w * h pixels. `border` is the nine-slice margin for all four sides and should
// cover the corner radius plus the frame, as 26 does for the panel's 22 + 3.
std::shared_ptr<Sprite> MakeSprite(const std::string& name, int w, int h,
                                   const std::vector<std::uint32_t>& px, float border) {
    auto tex = Texture::FromPixels(w, h, px.data());
    tex->name = name;
    tex->SetFilterMode(FilterMode::Bilinear);
    auto sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 100, {border, border, border, border});
    Sprites::Register(name, sprite);
    return sprite;
}

struct Sprites_ {
    std::shared_ptr<Sprite> panel, button, tab, bar, tooltip, circle, check, white;
};

Sprites_& S() {
    static Sprites_ s;
    return s;
}

std::vector<std::uint32_t> DrawCheck(int size) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(size * size), 0);
    // Two strokes: (0.18, 0.52) -> (0.42, 0.76) -> (0.84, 0.28), in fractions, y down.
    const float ax = 0.18f * size, ay = 0.52f * size, bx = 0.42f * size, by = 0.76f * size, cx = 0.84f * size,
                cy = 0.28f * size;
    // Half the stroke's thickness: 4.48 pixels at size 64.
    const float half = 0.07f * size;
    auto segDist = [](float px_, float py_, float x0, float y0, float x1, float y1) {
        const float vx = x1 - x0, vy = y1 - y0;
        // Clamping the projection to the segment gives the strokes round ends. The two end points
        // must differ, or this divides by zero.
        const float t = Mathf::Clamp01(((px_ - x0) * vx + (py_ - y0) * vy) / (vx * vx + vy * vy));
        const float dx = px_ - (x0 + vx * t), dy = py_ - (y0 + vy * t);
        return std::sqrt(dx * dx + dy * dy);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // The nearer stroke wins, which joins the two at their shared point.
            const float d = std::min(segDist(fx, fy, ax, ay, bx, by), segDist(fx, fy, bx, by, cx, cy)) - half;
            const float a = Mathf::Clamp01(0.5f - d);
            px[static_cast<std::size_t>(y * size + x)] = Pack({1, 1, 1, a});
        }
    return px;
}

}  // namespace

void Theme::Init() {
    Sprites_& s = S();
    // The panel stands for the whole set. If the table has lost it, all the sprites are made and
    // registered again.
    if (s.panel && Sprites::Has("ui/panel")) return;
    const Color white{1, 1, 1, 1};
    {
        BoxStyle b{64, 64, 22, 3, white, white, {0.78f, 0.80f, 0.85f, 1}};
        s.panel = MakeSprite("ui/panel", b.width, b.height, DrawBox(b), 26);
    }
    {
        BoxStyle b{64, 64, 16, 3, white, {0.86f, 0.87f, 0.90f, 1}, {0.55f, 0.57f, 0.62f, 1}};
        s.button = MakeSprite("ui/button", b.width, b.height, DrawBox(b), 20);
    }
    {
        BoxStyle b{64, 64, 16, 3, white, {0.90f, 0.91f, 0.93f, 1}, {0.60f, 0.62f, 0.66f, 1}, true};
        s.tab = MakeSprite("ui/tab", b.width, b.height, DrawBox(b), 20);
    }
    {
        // The radius is half the size, so this draws a disc; margins of 23 leave 2 pixels in the
        // middle to stretch into a pill.
        BoxStyle b{48, 48, 24, 0, white, white, white};
        s.bar = MakeSprite("ui/bar", b.width, b.height, DrawBox(b), 23);
    }
    {
        BoxStyle b{64, 64, 14, 2, white, white, {0.7f, 0.7f, 0.7f, 1}};
        s.tooltip = MakeSprite("ui/tooltip", b.width, b.height, DrawBox(b), 18);
    }
    {
        BoxStyle b{128, 128, 64, 0, white, white, white};
        s.circle = MakeSprite("ui/circle", b.width, b.height, DrawBox(b), 0);
    }
    s.check = MakeSprite("ui/check", 64, 64, DrawCheck(64), 0);
    {
        std::vector<std::uint32_t> px(16, 0xFFFFFFFFu);
        s.white = MakeSprite("ui/white", 4, 4, px, 0);
    }
}

const ThemeColors& Theme::colors() {
    return g_colors;
}
// Refers to the same object colors() returns, so a change shows at the next read.
ThemeColors& Theme::mutableColors() {
    return g_colors;
}
const ThemeFonts& Theme::fontSizes() {
    return g_fonts;
}
std::shared_ptr<FontAsset> Theme::font() {
    return FontAsset::Default();
}

// Like the other sprite getters, runs Init() first, so it works before any set-up and after the
// sprite table was cleared.
std::shared_ptr<Sprite> Theme::panelSprite() {
    Init();
    return S().panel;
}
std::shared_ptr<Sprite> Theme::buttonSprite() {
    Init();
    return S().button;
}
std::shared_ptr<Sprite> Theme::tabSprite() {
    Init();
    return S().tab;
}
std::shared_ptr<Sprite> Theme::barSprite() {
    Init();
    return S().bar;
}
std::shared_ptr<Sprite> Theme::tooltipSprite() {
    Init();
    return S().tooltip;
}
std::shared_ptr<Sprite> Theme::circleSprite() {
    Init();
    return S().circle;
}
std::shared_ptr<Sprite> Theme::checkSprite() {
    Init();
    return S().check;
}
std::shared_ptr<Sprite> Theme::whiteSprite() {
    Init();
    return S().white;
}

}  // namespace engine
