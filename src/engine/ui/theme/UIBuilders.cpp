/*
 * Assembles themed UI pieces as trees of objects and components. The composite builders make sure
 * the theme's sprites exist, create a root under the parent, add backgrounds through Sliced and
 * texts through Label, and return raw pointers to the parts for the caller to adjust. Those
 * pointers own nothing; the objects belong to the tree under the parent. WindowFrame reuses
 * MakeButton for its close button, and RegisterTemplates wraps the builders with default sizes and
 * texts.
 */
#include "engine/ui/theme/UIBuilders.hpp"

#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace engine {
namespace {

Color StyleColor(ButtonStyle s) {
    const ThemeColors& c = Theme::colors();
    switch (s) {
        case ButtonStyle::Primary:
            return c.accent;
        case ButtonStyle::Secondary:
            return c.secondary;
        case ButtonStyle::Success:
            return c.success;
        case ButtonStyle::Danger:
            return c.danger;
    }
    // Reached only by a value outside the enumerators. Leaving `default` out of the switch lets
    // the compiler warn when a new style has no case.
    return c.accent;
}

// Adds a nine-slice background. The sprite's white or grey face is tinted by `color`, so one
// sprite serves many looks.
UIImage& Sliced(GameObject& o, std::shared_ptr<Sprite> sprite, Color color) {
    UIImage& img = o.AddComponent<UIImage>();
    img.SetSprite(std::move(sprite));
    img.SetType(UIImage::Type::Sliced);
    img.SetColor(color);
    return img;
}

}  // namespace

// Leaves the rectangle and alignment alone; the builders below set them on the returned text.
Text& UIBuilders::Label(GameObject& parent, const std::string& name, const std::string& text, float size,
                        Color color) {
    GameObject& o = CreateUIObject(name, &parent);
    Text& t = o.AddComponent<Text>();
    t.SetFont(Theme::font());
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetText(text);
    return t;
}

// The root carries the CanvasGroup and the Animator, so one animation can cover the dimmed
// background and the panel together.
WindowFrameParts UIBuilders::WindowFrame(GameObject& parent, const std::string& title, Vector2 panelSize) {
    Theme::Init();
    const ThemeColors& c = Theme::colors();
    WindowFrameParts p;
    GameObject& root = CreateUIObject("Window", &parent);
    RectTransform::Ensure(root).StretchToParent();
    root.AddComponent<CanvasGroup>();
    p.root = &root;

    // Created before the panel, so it comes first among the root's children and lies behind the
    // panel. Its raycastTarget is left alone, unlike the progress bar's images, because it has to
    // catch taps.
    GameObject& dim = CreateUIObject("Dim", &root);
    RectTransform::Ensure(dim).StretchToParent();
    p.dim = &dim.AddComponent<UIImage>();
    p.dim->SetColor(c.dim);

    GameObject& panel = CreateUIObject("Panel", &root);
    p.panel = &RectTransform::Ensure(panel);
    p.panel->SetSizeDelta(panelSize);
    Sliced(panel, Theme::panelSprite(), c.panel);

    GameObject& header = CreateUIObject("Header", &panel);
    RectTransform& hrt = RectTransform::Ensure(header);
    // Anchored along the panel's top edge: 8 below it, 96 tall and 16 narrower than the panel,
    // which leaves 8 on each side. A 1200-wide panel gets a 1184-wide header.
    hrt.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-16, 96});
    Sliced(header, Theme::tabSprite(), c.header);

    p.title = &Label(header, "Title", title, Theme::fontSizes().title, c.textOnDark);
    // The right margin of 120 keeps the title clear of the close button, which takes up 14 + 72 =
    // 86 from the right edge.
    p.title->rectTransform().StretchToParent({32, 0}, {120, 0});
    p.title->SetAlignment(TextAnchor::MiddleLeft);
    p.title->SetFontStyle(FontStyle::Bold);
    // A long title stays on one line and runs on instead of wrapping out of the header.
    p.title->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);

    ButtonParts close = MakeButton(header, "\u00d7", {72, 72}, ButtonStyle::Danger);
    close.root->SetName("CloseButton");
    // MakeButton only sets a size, so the button is placed here, against the middle of the
    // header's right edge. Set() takes the size too, hence 72 x 72 again.
    RectTransform::Ensure(*close.root).Set({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-14, 0}, {72, 72});
    close.label->SetFontSize(48);
    p.closeButton = close.button;

    GameObject& content = CreateUIObject("Content", &panel);
    p.content = &RectTransform::Ensure(content);
    // The top margin of 120 clears the header, which ends at 8 + 96 = 104. In a 1200 x 800 panel
    // the content area is 1144 x 652.
    p.content->StretchToParent({28, 28}, {28, 120});

    Animator& animator = root.AddComponent<Animator>();
    // Unscaled time lets the window open and close even while game time is paused or slowed.
    animator.updateMode = Animator::UpdateMode::UnscaledTime;
    animator.SetController("ShowHide");
    p.animator = &animator;
    return p;
}

ButtonParts UIBuilders::MakeButton(GameObject& parent, const std::string& label, Vector2 size,
                                   ButtonStyle style) {
    Theme::Init();
    ButtonParts p;
    GameObject& root = CreateUIObject("Button", &parent);
    RectTransform::Ensure(root).SetSizeDelta(size);
    p.root = &root;
    p.background = &Sliced(root, Theme::buttonSprite(), StyleColor(style));
    p.button = &root.AddComponent<Button>();
    // The button's state colours act on the background, not on the label.
    p.button->SetTargetGraphic(p.background);
    p.button->colors.highlightedColor = {1.08f, 1.08f, 1.08f, 1};
    p.button->colors.pressedColor = {0.8f, 0.8f, 0.8f, 1};
    // The secondary style's light grey face needs dark text; the other faces are strong colours
    // that carry white.
    const Color textColor =
        style == ButtonStyle::Secondary ? Theme::colors().text : Theme::colors().textOnDark;
    p.label = &Label(root, "Label", label, Theme::fontSizes().body, textColor);
    p.label->rectTransform().StretchToParent({12, 4}, {12, 4});
    p.label->SetAlignment(TextAnchor::MiddleCenter);
    p.label->SetFontStyle(FontStyle::Bold);
    return p;
}

ListRowParts UIBuilders::ListRow(GameObject& parent, const std::string& label, float height, bool odd) {
    Theme::Init();
    const ThemeColors& c = Theme::colors();
    ListRowParts p;
    GameObject& root = CreateUIObject("Row", &parent);
    RectTransform::Ensure(root).SetSizeDelta({600, height});
    // The height is given twice: the size delta serves a plain parent, the preferred height a
    // layout group that asks its children for one.
    root.AddComponent<LayoutElement>().preferredHeightValue = height;
    p.root = &root;
    p.background = &root.AddComponent<UIImage>();
    p.background->SetSprite(Theme::whiteSprite());
    p.background->SetColor(odd ? c.rowOdd : c.rowEven);
    p.label = &Label(root, "Label", label, Theme::fontSizes().body, c.text);
    p.label->rectTransform().StretchToParent({24, 0}, {200, 0});
    p.label->SetAlignment(TextAnchor::MiddleLeft);
    p.label->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    p.value = &Label(root, "Value", "", Theme::fontSizes().body, c.textMuted);
    // A column 180 wide at full row height, 24 in from the right edge. It starts empty for the
    // caller to fill.
    p.value->rectTransform().Set({1, 0}, {1, 1}, {1, 0.5f}, {-24, 0}, {180, 0});
    p.value->SetAlignment(TextAnchor::MiddleRight);
    return p;
}

ProgressBarParts UIBuilders::ProgressBar(GameObject& parent, Vector2 size, float value) {
    Theme::Init();
    const ThemeColors& c = Theme::colors();
    ProgressBarParts p;
    GameObject& root = CreateUIObject("ProgressBar", &parent);
    RectTransform::Ensure(root).SetSizeDelta(size);
    p.root = &root;
    p.background = &Sliced(root, Theme::barSprite(), c.barBackground);
    // The bar only displays, so pointer events pass through to what lies behind it.
    p.background->raycastTarget = false;
    // The fill is anchored inside this inset area, so the margin of 4 stays the same at every
    // value.
    GameObject& area = CreateUIObject("FillArea", &root);
    RectTransform::Ensure(area).StretchToParent({4, 4}, {4, 4});
    GameObject& fill = CreateUIObject("Fill", &area);
    RectTransform::Ensure(fill).StretchToParent();
    p.fill = &Sliced(fill, Theme::barSprite(), c.barFill);
    p.fill->raycastTarget = false;
    p.label = &Label(root, "Label", "", Theme::fontSizes().small, c.text);
    p.label->rectTransform().StretchToParent();
    p.label->SetAlignment(TextAnchor::MiddleCenter);
    // Needs p.fill, so it comes after the fill is built.
    p.SetValue(value);
    return p;
}

// Can be const because it changes the image pointed to, not the struct. Does nothing on parts
// without a fill.
void ProgressBarParts::SetValue(float value) const {
    if (!fill) return;
    value = Mathf::Clamp01(value);
    RectTransform& rt = fill->rectTransform();
    // Width comes from the right anchor alone, as the fill was stretched without margins. At 0.25
    // a 600-wide bar has an area of 592 and a fill of 148.
    rt.SetAnchors({0, 0}, {value, 1});
    // Negative input was clamped to 0 above, so it hides the fill too.
    fill->SetEnabled(value > 0);
}

TooltipParts UIBuilders::Tooltip(GameObject& parent, const std::string& text, float maxWidth) {
    Theme::Init();
    const ThemeColors& c = Theme::colors();
    TooltipParts p;
    GameObject& root = CreateUIObject("Tooltip", &parent);
    RectTransform& rt = RectTransform::Ensure(root);
    // The height of 60 is only a starting value; the fitter below replaces it with the preferred
    // height.
    rt.SetSizeDelta({maxWidth, 60});
    p.root = &root;
    p.background = &Sliced(root, Theme::tooltipSprite(), c.tooltip);
    // Keeps the bubble from catching the pointer in place of the things under it.
    p.background->raycastTarget = false;
    // The group sizes the text inside the padding and reports text plus padding as its preferred
    // size, which the fitter applies to the height. Without the group the background would not
    // follow the text.
    auto& group = root.AddComponent<HorizontalLayoutGroup>();
    group.padding = {22, 22, 14, 14};
    group.childControlWidth = true;
    group.childControlHeight = true;
    auto& fitter = root.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    p.text = &Label(root, "Text", text, Theme::fontSizes().small, c.textOnDark);
    p.text->SetAlignment(TextAnchor::MiddleCenter);
    return p;
}

// Each lambda sizes the template's own root like the builder's default and builds the piece as a
// child, so the button sits one level below the root of "ui/Button". The returned parts are
// dropped; users of a template look the components up.
void UIBuilders::RegisterTemplates() {
    Templates::Register("ui/WindowFrame", [](GameObject& root) {
        RectTransform::Ensure(root).StretchToParent();
        WindowFrame(root, "Window");
    });
    Templates::Register("ui/Button", [](GameObject& root) {
        RectTransform::Ensure(root).SetSizeDelta({320, 96});
        MakeButton(root, "Button");
    });
    Templates::Register("ui/ListRow", [](GameObject& root) {
        RectTransform::Ensure(root).SetSizeDelta({600, 72});
        ListRow(root, "Row");
    });
    Templates::Register("ui/ProgressBar", [](GameObject& root) {
        RectTransform::Ensure(root).SetSizeDelta({600, 48});
        ProgressBar(root);
    });
    Templates::Register("ui/Tooltip", [](GameObject& root) {
        RectTransform::Ensure(root).SetSizeDelta({520, 60});
        Tooltip(root, "Tooltip");
    });
}

}  // namespace engine
