/*
 * Keeps a chosen index and its caption in step, and builds the pop-up list afresh at each opening.
 * Show() puts two objects under the root canvas, a full-canvas blocker and the list with a toggle
 * per option. A click on the blocker runs Hide(); a row runs Hide() and then SetValue(). Value
 * changes go through Set(), which clamps, refreshes the caption and notifies last. The rows are a
 * snapshot: options added while the list is open appear at the next opening.
 */
#include "engine/ui/widgets/Dropdown.hpp"

#include <algorithm>

#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "engine/ui/widgets/Toggle.hpp"

namespace engine {

// The cast holds because SetCaptionText is the only place that stores into caption_, and it takes
// a Text.
Text* Dropdown::captionText() const {
    return static_cast<Text*>(caption_.get());
}
void Dropdown::SetCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
}
UIImage* Dropdown::captionImage() const {
    return static_cast<UIImage*>(captionImage_.get());
}
void Dropdown::SetCaptionImage(UIImage* img) {
    captionImage_ = img;
    RefreshShownValue();
}

// The chosen index stays as it is and no event runs. Adding to an empty drop-down therefore shows
// option 0 at once.
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts)
        options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

// Puts the index back to 0 and blanks the caption without calling onValueChanged.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // The empty case comes first because the upper bound would be -1, and std::clamp needs low <=
    // high. With five options, 9 becomes 4 and -1 becomes 0.
    v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    // Value and caption are both updated before the event, so listeners already see the new state.
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // Null when there are no options, which clears the caption below.
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options_.size())
                              ? &options_[static_cast<std::size_t>(value_)]
                              : nullptr;
    if (Text* t = captionText()) t->SetText(o ? o->text : std::string());
    if (UIImage* img = captionImage()) {
        img->SetSprite(o ? o->image : nullptr);
        // An image without a sprite is switched off, so that it does not draw as a plain
        // rectangle.
        img->SetEnabled(o && o->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The list and blocker hang under the root canvas, not under this object, so disabling the
    // drop-down would leave them on screen.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    Hide();
}

// Does nothing when closed. Resetting the references here makes IsExpanded() false at once,
// whenever the objects themselves go away.
void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    list_.reset();
    blocker_.reset();
}

void Dropdown::Show() {
    if (IsExpanded() || options_.empty()) return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    Canvas& root = canvas->rootCanvas();
    RectTransform& rootRect = root.rectTransform();

    // A transparent blocker over the whole canvas closes the list.
    GameObject& blocker = CreateUIObject("Dropdown Blocker", &root.gameObject());
    RectTransform::Ensure(blocker).StretchToParent();
    // Invisible, but it gives the button a surface for the pointer to hit. The blocker is created
    // before the list, so the list lies above it and its rows still get their clicks.
    blocker.AddComponent<UIImage>().SetColor(Color::clear());
    blocker.AddComponent<Button>().onClick().AddListener([this] { Hide(); });
    blocker_ = &blocker;

    // The list, sized to the options, below the drop-down or above it.
    RectTransform& self = RectTransform::Ensure(gameObject());
    Vector3 corners[4];
    self.GetWorldCorners(corners);
    // Corners 0, 1 and 3 are bottom left, top left and bottom right. Working in the root's local
    // space gives the right width even when canvases or parents in between are scaled.
    const Vector3 bottomLeft = rootRect.InverseTransformPoint(corners[0]);
    const Vector3 topLeft = rootRect.InverseTransformPoint(corners[1]);
    const float width = rootRect.InverseTransformPoint(corners[3]).x - bottomLeft.x;
    // With the default style, five options need 5 * 56 + 12 = 292; eight need 460 and are cut to
    // 420, which makes the list scroll.
    const float contentHeight = style.itemHeight * static_cast<float>(options_.size()) + style.padding * 2;
    const float height = std::min(contentHeight, style.maxListHeight);
    const Rect rr = rootRect.rect();
    // Opens below when the list fits there, and also when it fits on neither side. For a root
    // spanning -540 to 540, a bottom edge at -300 and a height of 292 reach -592, so the list goes
    // above if there is room.
    const bool below = bottomLeft.y - height >= rr.yMin() || topLeft.y + height > rr.yMax();

    GameObject& list = CreateUIObject("Dropdown List", &root.gameObject());
    RectTransform& lrt = RectTransform::Ensure(list);
    // Local points are measured from the root's pivot, but a rectangle anchored at {0, 0} from its
    // lower left corner. With xMin at -960, a local x of -200 becomes 760.
    const Vector2 rootPivotOffset{-rr.xMin(), -rr.yMin()};
    // The pivot is the list's top left corner when below and its bottom left when above, so the
    // list grows away from the drop-down.
    lrt.Set({0, 0}, {0, 0}, below ? Vector2{0, 1} : Vector2{0, 0},
            below ? Vector2{bottomLeft.x + rootPivotOffset.x, bottomLeft.y + rootPivotOffset.y}
                  : Vector2{topLeft.x + rootPivotOffset.x, topLeft.y + rootPivotOffset.y},
            {width, height});
    UIImage& bg = list.AddComponent<UIImage>();
    // Slicing needs a sprite with borders; any other sprite, or none, is drawn simply.
    bg.SetSprite(style.listSprite);
    bg.SetType(style.listSprite && style.listSprite->border.x > 0 ? UIImage::Type::Sliced
                                                                  : UIImage::Type::Simple);
    bg.SetColor(style.listColor);
    list_ = &list;

    GameObject& viewport = CreateUIObject("Viewport", &list);
    RectTransform::Ensure(viewport).StretchToParent({style.padding, style.padding},
                                                    {style.padding, style.padding});
    viewport.AddComponent<RectMask>();
    viewport.AddComponent<UIImage>().SetColor(Color::clear());

    GameObject& content = CreateUIObject("Content", &viewport);
    RectTransform& crt = RectTransform::Ensure(content);
    // Hangs from the viewport's top edge at full width. The padding is taken off because the
    // viewport is already inset by it.
    crt.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, contentHeight - style.padding * 2});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.childControlWidth = true;
    group.childForceExpandWidth = true;
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.SetViewport(&RectTransform::Ensure(viewport));
    scroll.SetContent(&crt);
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;

    for (std::size_t i = 0; i < options_.size(); ++i) {
        const int index = static_cast<int>(i);
        GameObject& item = CreateUIObject("Item " + std::to_string(i) + ": " + options_[i].text, &content);
        RectTransform::Ensure(item).SetSizeDelta({width, style.itemHeight});
        UIImage& itemBg = item.AddComponent<UIImage>();
        itemBg.SetSprite(style.itemSprite);
        // A fully transparent item colour, the default, is swapped for white at alpha 0.001: still
        // invisible to the eye, but not zero.
        itemBg.SetColor(style.itemColor.a > 0 ? style.itemColor : Color{1, 1, 1, 0.001f});
        Toggle& toggle = item.AddComponent<Toggle>();
        toggle.SetTargetGraphic(&itemBg);
        toggle.colors.normalColor = Color::white();
        toggle.colors.highlightedColor = style.itemHighlightColor;
        toggle.colors.pressedColor = style.itemHighlightColor;

        GameObject& check = CreateUIObject("Item Checkmark", &item);
        // The mark is centred in a square as wide as the row is high: for 56, a 22.4 mark centred
        // 28 from the left, with the label starting at 56.
        RectTransform::Ensure(check).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {style.itemHeight * 0.5f, 0},
                                         {style.itemHeight * 0.4f, style.itemHeight * 0.4f});
        UIImage& checkImage = check.AddComponent<UIImage>();
        checkImage.SetSprite(style.checkSprite);
        checkImage.SetColor(style.checkColor);
        // Leaves the row's own image as the pointer's target.
        checkImage.raycastTarget = false;
        toggle.SetGraphic(&checkImage);
        // Ticks the current option silently. The listener is added further down, so building the
        // rows does not choose anything.
        toggle.SetIsOnWithoutNotify(index == value_);

        GameObject& label = CreateUIObject("Item Label", &item);
        RectTransform::Ensure(label).StretchToParent({style.itemHeight, 0}, {style.padding, 0});
        Text& text = label.AddComponent<Text>();
        text.SetFont(style.font);
        text.SetFontSize(style.fontSize);
        text.SetColor(style.textColor);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
        text.SetText(options_[i].text);

        // A row looks the drop-down up through this reference, so its callback does nothing once
        // the drop-down is gone.
        Ref<Dropdown> self_(this);
        // The toggle's new state is ignored: clicking the chosen row switches it off but still
        // closes the list, and SetValue with the same index raises no event.
        toggle.onValueChanged().AddListener([self_, index](bool) {
            if (Dropdown* d = self_.get()) {
                // Closes before setting the value, so onValueChanged listeners find the list
                // closed and may open it again.
                d->Hide();
                d->SetValue(index);
            }
        });
    }
    // Show the chosen option.
    if (contentHeight > height) {
        // Moves the content up until the chosen row is at the top, but not past the end. Ten
        // default rows give 572 - 420 = 152 of travel: option 1 scrolls by 56, option 7 would need
        // 392 and stops at 152.
        const float rowTop = style.itemHeight * static_cast<float>(value_);
        const float maxScroll = contentHeight - height;
        crt.SetAnchoredPositionY(std::min(rowTop, maxScroll));
    }
}

}  // namespace engine
