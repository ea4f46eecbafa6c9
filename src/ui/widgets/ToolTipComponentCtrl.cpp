/*
 * Fills the two bubble kinds, which share BubbleSprites::Apply for their box sprite and pivot. The
 * tooltip places its box at once and lets a timer bring the text, while the popup is filled in one
 * go from its options record. Bubbles built by the templates here use one sprite for all four
 * directions, so there the direction shows in the pivot alone.
 */
#include "ui/widgets/ToolTipComponentCtrl.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "ui/widgets/DataListComponentCtrl.hpp"
#include "ui/widgets/WidgetTemplates.hpp"

namespace {

// "a^b" becomes two lines. Every caret is replaced, so a message cannot show one.
std::string WithLineBreaks(std::string_view message) {
    std::string text(message);
    for (char& ch : text)
        if (ch == '^') ch = '\n';
    return text;
}

// Call it after Theme::Init, as both templates do, since the sprite comes from the theme.
void GiveBubbleSprites(BubbleSprites& bubble) {
    // One rounded box serves every direction.
    bubble.boxBubbleLeft = bubble.boxBubbleRight = bubble.boxBubbleTop = bubble.boxBubbleBottom =
        engine::Theme::tooltipSprite();
}

}  // namespace

// The pivot lies on the edge facing the anchor, so the box extends the other way: for LEFT it is
// the middle of the right edge, and a 460 unit wide box reaches 460 units to the left of the
// anchor.
engine::Vector2 BubbleSprites::PivotOf(BubbleDirection direction) {
    switch (direction) {
        case BubbleDirection::LEFT:
            return {1, 0.5f};
        case BubbleDirection::RIGHT:
            return {0, 0.5f};
        case BubbleDirection::TOP:
            return {0.5f, 0};
        case BubbleDirection::BOTTOM:
            return {0.5f, 1};
    }
    // Reached only by a value outside the four enumerators, which centres the bubble.
    return {0.5f, 0.5f};
}

void BubbleSprites::Apply(engine::UIImage* box, UIBehaviour& bubble, BubbleDirection direction) const {
    const std::shared_ptr<engine::Sprite>& sprite = direction == BubbleDirection::LEFT    ? boxBubbleLeft
                                                    : direction == BubbleDirection::RIGHT ? boxBubbleRight
                                                    : direction == BubbleDirection::TOP   ? boxBubbleTop
                                                                                          : boxBubbleBottom;
    if (box != nullptr) box->SetSprite(sprite);
    engine::RectTransform& rect = engine::RectTransform::Ensure(bubble.gameObject());
    rect.SetPivot(PivotOf(direction));
    // A zero position puts the pivot itself on the anchor point, which is how the pivot chosen
    // above moves the box to its side.
    rect.SetAnchoredPosition({0, 0});
}

// ---- ToolTipComponentCtrl ----

void ToolTipComponentCtrl::SetData(std::string_view message, Direction direction) {
    // Without this, a second call within the delay would let the older message appear briefly
    // before the newer one.
    engine::Timer::Cancel(textTimer_);
    const engine::Ref<ToolTipComponentCtrl> self(this);
    // The closure owns a converted copy of the message, because the string_view may point to a
    // buffer that is gone when the timer fires. The timer is bound to this object and ends with
    // its destruction.
    textTimer_ = engine::Timer::Register(
        kTextDelay,
        [self, text = WithLineBreaks(message)] {
            // Set directly: a line break must survive (a localized label would drop it).
            if (ToolTipComponentCtrl* tip = self.get())
                if (engine::Text* label = tip->Text.get()) label->SetText(text);
        },
        nullptr, false, false, &gameObject(), engine::OwnerRule::EndOnDestruction);
    // Takes effect before the timer fires, so a reused tooltip shows its former text in the new
    // place for 0.05 seconds.
    Apply(BoxImage.get(), *this, direction);
}

void ToolTipComponentCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        // A box that grows with its text (up to 460 units wide).
        engine::RectTransform::Ensure(root).SetSizeDelta({460, 60});
        auto& box = root.AddComponent<engine::UIImage>();
        box.SetType(engine::UIImage::Type::Sliced);
        box.SetColor(c.tooltip);
        // The tooltip's box lets the pointer through to what lies beneath it.
        box.raycastTarget = false;
        auto& group = root.AddComponent<engine::HorizontalLayoutGroup>();
        // The side padding leaves 460 - 2 x 22 = 416 units for a line of text.
        group.padding = {22, 22, 14, 14};
        group.childControlWidth = true;
        group.childControlHeight = true;
        group.childForceExpandWidth = true;
        // Only the height is fitted to the text; the width stays as set on the root.
        root.AddComponent<engine::ContentSizeFitter>().verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        engine::Text& text =
            engine::UIBuilders::Label(root, "Text", "", engine::Theme::fontSizes().small, c.textOnDark);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        WidgetTemplates::KeepUntranslated(text);
        auto& tip = root.AddComponent<ToolTipComponentCtrl>();
        tip.BoxImage = &box;
        tip.Text = &text;
        GiveBubbleSprites(tip);
    });
}

// ---- PopupComponentCtrl ----

void PopupComponentCtrl::SetData(const std::shared_ptr<UIBehaviourOptions>& data) {
    // A null pointer and a record of another type both give null here, so the bubble and
    // `instance` stay unchanged.
    const auto options = std::dynamic_pointer_cast<PopupComponentOptions>(data);
    if (!options) return;
    instance = this;
    if (engine::Text* title = TitleText.get()) {
        // The title object is switched back on for a non-empty title, so a bubble filled earlier
        // without one can be reused.
        title->gameObject().SetActive(!options->title.empty());
        if (!options->title.empty()) title->SetText(options->title);
    }
    Apply(BoxImage.get(), *this, options->direction);
    if (DataListComponentCtrl* list = DataList.get()) list->SetData(options->listOptions);
    // Must come after Apply, which sets the anchored position to (0, 0) and would undo this
    // placement.
    gameObject().transform().SetPosition(options->position);
}

void PopupComponentCtrl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).SetSizeDelta({620, 260});
        auto& box = root.AddComponent<engine::UIImage>();
        box.SetType(engine::UIImage::Type::Sliced);
        box.SetColor(c.tooltip);
        engine::Text& title =
            engine::UIBuilders::Label(root, "TitleText", "", engine::Theme::fontSizes().body, c.textOnDark);
        // Takes the band from 12 to 56 units below the top edge, 16 units in from either side. The
        // list below starts 64 units down, which leaves a gap of 8.
        title.rectTransform().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -12}, {-32, 44});
        title.SetAlignment(engine::TextAnchor::MiddleCenter);
        title.SetFontStyle(engine::FontStyle::Bold);
        WidgetTemplates::KeepUntranslated(title);
        engine::GameObject& listObject = engine::CreateUIObject("DataList", &root);
        engine::RectTransform::Ensure(listObject).StretchToParent({20, 16}, {20, 64});
        auto& row = listObject.AddComponent<engine::HorizontalLayoutGroup>();
        row.spacing = 12;
        row.childAlignment = engine::TextAnchor::MiddleCenter;
        // Without forced expansion the entries keep together around the centre, 12 units apart,
        // instead of spreading over the row.
        row.childForceExpandWidth = false;
        row.childForceExpandHeight = false;
        auto& popup = root.AddComponent<PopupComponentCtrl>();
        popup.BoxImage = &box;
        popup.TitleText = &title;
        popup.DataList = &listObject.AddComponent<DataListComponentCtrl>();
        GiveBubbleSprites(popup);
    });
}
