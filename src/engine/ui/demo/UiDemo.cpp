/*
 * Builds a demo scene in code: a canvas with a backdrop, a side column of widgets, and a window
 * holding a scrolling list and a pager. BuildUiDemo creates the tree and calls the list and page
 * helpers to fill the window's content. After that, an updater component animates the ring and
 * bar, while button listeners drive the window through the animator triggers "show" and "hide".
 * The window is deactivated rather than destroyed on closing, so the same objects are shown again.
 */
#include "engine/ui/demo/UiDemo.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/GradientEffect.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/ShineEffect.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Dropdown.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "engine/ui/widgets/PageScroller.hpp"
#include "engine/ui/widgets/PageTransitionEffect.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "engine/ui/widgets/Scrollbar.hpp"

namespace engine {
namespace {

// Sweeps the radial fill and the bar, on real time, and shows the percentage.
class DemoFiller : public Component {
public:
    // Update uses these pointers without null checks, so they must all be set before the first
    // Update, and the widgets must live as long as this component.
    UIImage* radial = nullptr;
    ProgressBarParts bar;
    Text* label = nullptr;
    Text* percent = nullptr;
    void Update() override {
        // A sawtooth from 0 up to 1 every 4 seconds: at 5 s the remainder is 1, so t = 0.25.
        const float t = std::fmod(Time::realtimeSinceStartup(), 4.0f) / 4.0f;
        // The ring starts at 5 percent so that it is never empty. With t = 0.25, r = 0.2875: the
        // ring's label shows 28% while the bar's shows 25%.
        const float r = 0.05f + t * 0.95f;
        radial->SetFillAmount(r);
        percent->SetText(std::to_string(static_cast<int>(r * 100)) + "%");
        bar.SetValue(t);
        label->SetText(std::to_string(static_cast<int>(t * 100)) + "%");
    }
};

// The window: "CloseEvent" at the end of "hide" deactivates it.
class DemoWindow : public Component {
public:
    // Deactivation waits for the event, so the closing animation can play out first.
    void Awake() override {
        RegisterAction("CloseEvent", [this] { gameObject().SetActive(false); });
    }
};

// Pages scale with their closeness to the front.
class DemoPage : public PageTransitionEffect {
public:
    // Closeness 1 gives full size, 0.5 gives 0.9 and 0 gives 0.8.
    void OnTransition(float closeness) override {
        const float s = 0.8f + 0.2f * closeness;
        transform().SetLocalScale({s, s, 1});
    }
};

// Anchors and pivot are all at the top left, so `pos` is the offset of the caption's top-left
// corner from the parent's, and y is negative going down.
Text& Caption(GameObject& parent, const std::string& text, Vector2 pos) {
    Text& t =
        UIBuilders::Label(parent, "Caption", text, Theme::fontSizes().small, Theme::colors().textOnDark);
    t.rectTransform().Set({0, 1}, {0, 1}, {0, 1}, pos, {420, 40});
    t.SetFontStyle(FontStyle::Bold);
    return t;
}

GameObject& BuildList(GameObject& parent) {
    const ThemeColors& c = Theme::colors();
    GameObject& view = CreateUIObject("List", &parent);
    RectTransform& vrt = RectTransform::Ensure(view);
    // Takes the left 55 percent of the parent less a 12 unit gap on the right: a parent 1000 wide
    // gives 550 - 12 = 538.
    vrt.Set({0, 0}, {0.55f, 1}, {0, 0.5f}, {0, 0}, {-12, 0});
    view.AddComponent<UIImage>().SetColor(c.barBackground);
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;

    GameObject& viewport = CreateUIObject("Viewport", &view);
    RectTransform& vp = RectTransform::Ensure(viewport);
    // The right inset of 28 leaves room for the 24 wide scrollbar and a gap of 4.
    vp.StretchToParent({0, 0}, {28, 0});
    viewport.AddComponent<RectMask>();
    viewport.AddComponent<UIImage>().SetColor(Color::clear());

    GameObject& content = CreateUIObject("Content", &viewport);
    RectTransform& crt = RectTransform::Ensure(content);
    // Spans the viewport's width and hangs from its top edge. The height starts at 0 and comes
    // from the fitter below; with the pivot at the top, it grows downwards.
    crt.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = true;
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 50; ++i) {
        // The index counts from 0 and the label from 1, so i = 2 gives "Row 3" with "75 pts". The
        // last argument is true for every second row.
        ListRowParts row = UIBuilders::ListRow(content, "Row " + std::to_string(i + 1), 64, i % 2 == 1);
        row.value->SetText(std::to_string((i + 1) * 25) + " pts");
    }
    scroll.SetViewport(&vp);
    scroll.SetContent(&crt);

    GameObject& bar = CreateUIObject("Scrollbar", &view);
    // A strip 24 wide along the right edge, over the full height of the view.
    RectTransform::Ensure(bar).Set({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {24, 0});
    bar.AddComponent<UIImage>().SetColor({0.7f, 0.72f, 0.76f, 1});
    GameObject& area = CreateUIObject("Sliding Area", &bar);
    RectTransform::Ensure(area).StretchToParent({2, 2}, {2, 2});
    GameObject& handle = CreateUIObject("Handle", &area);
    RectTransform& hrt = RectTransform::Ensure(handle);
    hrt.StretchToParent();
    UIImage& himg = handle.AddComponent<UIImage>();
    himg.SetSprite(Theme::barSprite());
    himg.SetType(UIImage::Type::Sliced);
    himg.SetColor(c.accent);
    auto& sb = bar.AddComponent<Scrollbar>();
    sb.SetDirection(Scrollbar::Direction::BottomToTop);
    sb.SetHandleRect(&hrt);
    sb.SetTargetGraphic(&himg);
    scroll.SetVerticalScrollbar(&sb);
    return view;
}

GameObject& BuildPages(GameObject& parent) {
    const ThemeColors& c = Theme::colors();
    GameObject& view = CreateUIObject("Pages", &parent);
    // Takes the right 45 percent, with the 12 unit gap on the left: in a parent 1000 wide the
    // width is 438 and the centre 781, so it spans 562 to 1000. The bottom 12 percent stays free
    // for the navigation row, which uses 10.
    RectTransform::Ensure(view).Set({0.55f, 0.12f}, {1, 1}, {0.5f, 0.5f}, {6, 0}, {-12, 0});
    view.AddComponent<UIImage>().SetColor({0.9f, 0.91f, 0.94f, 1});
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.movementType = ScrollRect::MovementType::Elastic;
    GameObject& content = CreateUIObject("Content", &view);
    scroll.SetContent(&RectTransform::Ensure(content));
    auto& pager = view.AddComponent<PageScroller>();
    const Color colors[3] = {c.accent, c.success, c.danger};
    // The loop count must match the size of `colors`, which is indexed by page.
    for (int i = 0; i < 3; ++i) {
        GameObject& page = CreateUIObject("Page " + std::to_string(i + 1), &content);
        UIImage& face = page.AddComponent<UIImage>();
        face.SetSprite(Theme::panelSprite());
        face.SetType(UIImage::Type::Sliced);
        face.SetColor(colors[i]);
        page.AddComponent<DemoPage>();
        Text& t = UIBuilders::Label(page, "Title", "Page " + std::to_string(i + 1), 56, c.textOnDark);
        t.rectTransform().StretchToParent();
        t.SetAlignment(TextAnchor::MiddleCenter);
        t.SetFontStyle(FontStyle::Bold);
    }
    // Called after the loop, when the pages exist.
    pager.GoToPage(0, true);

    GameObject& nav = CreateUIObject("Nav", &parent);
    RectTransform::Ensure(nav).Set({0.55f, 0}, {1, 0.1f}, {0.5f, 0.5f}, {6, 0}, {-12, 0});
    auto& row = nav.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 16;
    row.childAlignment = TextAnchor::MiddleCenter;
    ButtonParts prev = UIBuilders::MakeButton(nav, "<", {120, 64}, ButtonStyle::Secondary);
    ButtonParts next = UIBuilders::MakeButton(nav, ">", {120, 64}, ButtonStyle::Secondary);
    // The listeners outlive this function, so they hold a handle they can test; once the pager is
    // gone, a click does nothing.
    Ref<PageScroller> p(&pager);
    prev.button->onClick().AddListener([p] {
        if (p) p->PreviousPage();
    });
    next.button->onClick().AddListener([p] {
        if (p) p->NextPage();
    });
    return view;
}

}  // namespace

// Each call builds another canvas with its own widgets.
void BuildUiDemo() {
    // Must come first: the colours, fonts and sprites used below are all read from the theme.
    Theme::Init();
    const ThemeColors& c = Theme::colors();
    GameObject& canvasObject = CreateUIObject("UiDemoCanvas");
    canvasObject.AddComponent<Canvas>();

    GameObject& backdrop = CreateUIObject("Backdrop", &canvasObject);
    RectTransform::Ensure(backdrop).StretchToParent();
    UIImage& bg = backdrop.AddComponent<UIImage>();
    bg.SetColor(Color::white());
    backdrop.AddComponent<GradientEffect>().Set({0.10f, 0.14f, 0.22f, 1}, {0.22f, 0.30f, 0.45f, 1});

    // The side column.
    GameObject& side = CreateUIObject("Side", &canvasObject);
    // Pinned 40 units from the left edge, 440 wide. The size delta of -80 with a centred pivot
    // leaves 40 free above and below: a canvas 1080 high gives a column 1000 high.
    RectTransform::Ensure(side).Set({0, 0}, {0, 1}, {0, 0.5f}, {40, 0}, {440, -80});

    // The column is placed by hand, with each caption 50 units above its widget: -280 and -330,
    // -410 and -460, -560 and -610. Moving one means moving its partner too.
    Caption(side, "Radial fill", {0, 0});
    GameObject& radialObject = CreateUIObject("RadialFill", &side);
    RectTransform::Ensure(radialObject).Set({0, 1}, {0, 1}, {0, 1}, {40, -50}, {200, 200});
    UIImage& ring = radialObject.AddComponent<UIImage>();
    ring.SetSprite(Theme::circleSprite());
    // A faint full circle serves as the track; the Fill child covers it with the same sprite and
    // shows the amount.
    ring.SetColor({1, 1, 1, 0.15f});
    GameObject& fillObject = CreateUIObject("Fill", &radialObject);
    RectTransform::Ensure(fillObject).StretchToParent();
    UIImage& radial = fillObject.AddComponent<UIImage>();
    radial.SetSprite(Theme::circleSprite());
    radial.SetColor(c.barFill);
    // The fill amount set each frame by the updater needs this type; the sweep starts at the top.
    radial.SetType(UIImage::Type::Filled);
    radial.SetFillMethod(UIImage::FillMethod::Radial360);
    radial.SetFillOrigin(static_cast<int>(UIImage::Origin360::Top));
    Text& percent = UIBuilders::Label(radialObject, "Percent", "0%", 40, c.textOnDark);
    percent.rectTransform().StretchToParent();
    percent.SetAlignment(TextAnchor::MiddleCenter);
    percent.SetFontStyle(FontStyle::Bold);

    Caption(side, "Progress bar", {0, -280});
    ProgressBarParts bar = UIBuilders::ProgressBar(side, {400, 44});
    // Set replaces the size as well as the placement, so the builder's 400 by 44 has to be
    // repeated.
    RectTransform::Ensure(*bar.root).Set({0, 1}, {0, 1}, {0, 1}, {0, -330}, {400, 44});
    // The updater's fields are filled in here, before this function returns and ahead of its first
    // Update.
    auto& filler = side.AddComponent<DemoFiller>();
    filler.radial = &radial;
    filler.bar = bar;
    filler.label = bar.label;
    filler.percent = &percent;

    Caption(side, "Input field", {0, -410});
    GameObject& field = CreateUIObject("InputField", &side);
    RectTransform::Ensure(field).Set({0, 1}, {0, 1}, {0, 1}, {0, -460}, {400, 72});
    UIImage& fieldBg = field.AddComponent<UIImage>();
    fieldBg.SetSprite(Theme::buttonSprite());
    fieldBg.SetType(UIImage::Type::Sliced);
    Text& placeholder =
        UIBuilders::Label(field, "Placeholder", "Type a name...", Theme::fontSizes().body, c.textMuted);
    placeholder.rectTransform().StretchToParent({18, 6}, {18, 6});
    placeholder.SetAlignment(TextAnchor::MiddleLeft);
    Text& fieldText = UIBuilders::Label(field, "Text", "", Theme::fontSizes().body, c.text);
    // Same insets as the placeholder, so typed text starts where the hint stood.
    fieldText.rectTransform().StretchToParent({18, 6}, {18, 6});
    fieldText.SetAlignment(TextAnchor::MiddleLeft);
    // Overflow keeps a long entry on one line instead of wrapping it out of the field.
    fieldText.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    auto& input = field.AddComponent<InputField>();
    input.SetTextComponent(&fieldText);
    input.SetPlaceholder(&placeholder);
    input.characterLimit = 20;
    input.SetTargetGraphic(&fieldBg);

    Caption(side, "Drop-down", {0, -560});
    GameObject& dropObject = CreateUIObject("Dropdown", &side);
    RectTransform::Ensure(dropObject).Set({0, 1}, {0, 1}, {0, 1}, {0, -610}, {400, 72});
    UIImage& dropBg = dropObject.AddComponent<UIImage>();
    dropBg.SetSprite(Theme::buttonSprite());
    dropBg.SetType(UIImage::Type::Sliced);
    Text& caption = UIBuilders::Label(dropObject, "Label", "", Theme::fontSizes().body, c.text);
    // The right inset of 60 keeps the caption clear of the arrow, which is 40 wide and ends 16
    // from the edge, so it reaches 56 units in.
    caption.rectTransform().StretchToParent({18, 6}, {60, 6});
    caption.SetAlignment(TextAnchor::MiddleLeft);
    Text& arrow = UIBuilders::Label(dropObject, "Arrow", "\u25bc", Theme::fontSizes().small, c.textMuted);
    arrow.rectTransform().Set({1, 0}, {1, 1}, {1, 0.5f}, {-16, 0}, {40, 0});
    arrow.SetAlignment(TextAnchor::MiddleCenter);
    auto& dropdown = dropObject.AddComponent<Dropdown>();
    dropdown.SetTargetGraphic(&dropBg);
    dropdown.SetCaptionText(&caption);
    dropdown.style.listSprite = Theme::panelSprite();
    dropdown.style.checkSprite = Theme::checkSprite();
    dropdown.style.font = Theme::font();
    // The names use Latin, Greek and Cyrillic letters, so drawing them needs glyphs for all three.
    dropdown.AddOptions({"English", "Ελληνικά", "Русский", "Français", "Deutsch", "Español", "Italiano",
                         "Português", "Polski", "Українська"});

    ButtonParts open = UIBuilders::MakeButton(side, "Open window", {400, 90}, ButtonStyle::Success);
    // Anchored to the column's bottom-left corner, unlike the widgets above, so it stays at the
    // bottom whatever the canvas height.
    RectTransform::Ensure(*open.root).Set({0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 90});
    open.root->AddComponent<ShineEffect>();

    // The window.
    WindowFrameParts win = UIBuilders::WindowFrame(canvasObject, "UI toolkit", {1240, 860});
    win.root->SetName("DemoWindow");
    // Leaves the left 480 units free, which is the column's 40 margin plus its 440 width. On a
    // canvas 1920 wide the window root is 1440 wide, centred at 1200, and spans 480 to 1920, so
    // the open button stays uncovered.
    RectTransform::Ensure(*win.root).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {240, 0}, {-480, 0});
    win.dim->SetColor({0, 0, 0, 0.25f});
    // Belongs on the window's root, because the component deactivates the object it sits on.
    win.root->AddComponent<DemoWindow>();
    BuildList(*&win.content->gameObject());
    BuildPages(win.content->gameObject());

    Ref<Animator> animator(win.animator);
    Ref<GameObject> window(win.root);
    win.closeButton->onClick().AddListener([animator] {
        // Only starts the closing animation; the object stays active until "CloseEvent" arrives.
        if (animator) animator->SetTrigger("hide");
    });
    open.button->onClick().AddListener([animator, window] {
        if (!window) return;
        // Activation comes before the trigger because the UI phase updates only active animators.
        window->SetActive(true);
        if (animator) animator->SetTrigger("show");
    });
    // The window starts out active, so the demo opens by playing its "show" animation.
    win.animator->SetTrigger("show");
}

}  // namespace engine
