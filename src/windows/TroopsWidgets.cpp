/*
 * Builds small UI pieces under an object the caller passes in and hands back references or raw
 * pointers to what was created. The two local helpers do the common part: one adds a tinted image,
 * the other a centred bold caption, and the tags and corner marks are put together from them.
 * Everything here runs once, while a template is being built; the selection frame and the marks
 * start hidden, and it is for the caller to switch them on later through the returned objects.
 */
#include "windows/TroopsWidgets.hpp"

#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RectMask.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "windows/SettingsGroupUi.hpp"

namespace {

// `sliced` picks the shape as well as the draw mode: true gives the tooltip sprite with its
// borders kept at any size, false the plain circle sprite. The image takes no raycasts, so a mark
// does not catch a tap meant for the card below it.
engine::UIImage& Fill(engine::GameObject& object, engine::Color color, bool sliced) {
    auto& image = object.AddComponent<engine::UIImage>();
    image.SetSprite(sliced ? engine::Theme::tooltipSprite() : engine::Theme::circleSprite());
    if (sliced) image.SetType(engine::UIImage::Type::Sliced);
    image.SetColor(color);
    image.raycastTarget = false;
    return image;
}

// The label is stretched over `parent` and centred in it, so the parent's size alone decides where
// the text sits.
engine::Text& Caption(engine::GameObject& parent, const std::string& text, float size, engine::Color color) {
    engine::Text& label = engine::UIBuilders::Label(parent, "Text", text, size, color);
    label.rectTransform().StretchToParent();
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.raycastTarget = false;
    return label;
}

}  // namespace

engine::GameObject& TroopsWidgets::Frame(engine::GameObject& parent, const std::string& name,
                                         engine::Color color) {
    engine::GameObject& frame = engine::CreateUIObject(name, &parent);
    // Negative insets push the frame 4 units past the parent on each side: a 150 by 176 card gets
    // a 158 by 184 frame.
    engine::RectTransform::Ensure(frame).StretchToParent({-4, -4}, {-4, -4});
    auto& image = frame.AddComponent<engine::UIImage>();
    image.SetSprite(engine::Theme::tabSprite());
    image.SetType(engine::UIImage::Type::Sliced);
    image.SetColor(color);
    image.raycastTarget = false;
    frame.SetActive(false);
    return frame;
}

engine::UIImage& TroopsWidgets::Thumb(engine::GameObject& parent, float inset) {
    engine::GameObject& object = engine::CreateUIObject("Thumb", &parent);
    // An inset of 10 in a 132 unit button leaves a square of 112.
    engine::RectTransform::Ensure(object).StretchToParent({inset, inset}, {inset, inset});
    auto& thumb = object.AddComponent<engine::UIImage>();
    thumb.SetPreserveAspect(true);
    thumb.raycastTarget = false;
    return thumb;
}

engine::GameObject& TroopsWidgets::Tag(engine::GameObject& parent, const std::string& name,
                                       const std::string& text, engine::Color color, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& tag = engine::CreateUIObject(name, &parent);
    SettingsGroupUi::Place(tag, anchor, position, size);
    Fill(tag, color, true);
    // The font size follows the tag's height: 36 units give 25.2, 30 units give 21.
    Caption(tag, text, size.y * 0.7f, engine::Theme::colors().textOnDark);
    return tag;
}

// The returned pointers do not own their objects and are good only while those objects exist.
TroopsWidgets::Marks TroopsWidgets::MakeMarks(engine::GameObject& parent) {
    const engine::ThemeColors& c = engine::Theme::colors();
    Marks marks;
    engine::GameObject& lock = engine::CreateUIObject("LockImage", &parent);
    engine::RectTransform::Ensure(lock).StretchToParent();
    Fill(lock, {0.1f, 0.1f, 0.12f, 0.55f}, true);
    engine::GameObject& padlock = engine::CreateUIObject("Padlock", &lock);
    // The padlock hangs under the lock's veil, so hiding or showing `marks.lock` takes both along
    // and the padlock needs no field of its own.
    SettingsGroupUi::Place(padlock, {0.5f, 0.5f}, {0, 0}, {56, 56});
    Fill(padlock, {0.95f, 0.78f, 0.25f, 1}, false);
    Caption(padlock, "X", 34, c.text);
    marks.lock = &lock;

    engine::GameObject& levelPanel = engine::CreateUIObject("LevelPanel", &parent);
    // Offsets run inward from the anchored corner: positive from the bottom left here, negative on
    // both axes for the marks at the top right.
    SettingsGroupUi::Place(levelPanel, {0, 0}, {26, 22}, {48, 36});
    Fill(levelPanel, c.header, true);
    marks.levelText = &Caption(levelPanel, "0", 26, c.textOnDark);
    marks.levelPanel = &levelPanel;

    marks.upgrade = &Tag(parent, "UpgradeNotification", "+", c.success, {0, 1}, {22, -22}, {36, 36});
    marks.newLabel = &Tag(parent, "NewLabel", "NEW", c.danger, {1, 1}, {-36, -18}, {68, 30});
    engine::GameObject& dot = engine::CreateUIObject("NewIndicator", &parent);
    SettingsGroupUi::Place(dot, {1, 1}, {-14, -14}, {22, 22});
    Fill(dot, c.danger, false);
    marks.newIndicator = &dot;
    for (engine::GameObject* o :
         {marks.lock, marks.levelPanel, marks.upgrade, marks.newLabel, marks.newIndicator})
        o->SetActive(false);
    return marks;
}

engine::GameObject& TroopsWidgets::ScrollRow(engine::GameObject& parent, const std::string& name,
                                             engine::Vector2 anchor, engine::Vector2 position,
                                             engine::Vector2 size, float spacing) {
    engine::GameObject& view = engine::CreateUIObject(name, &parent);
    SettingsGroupUi::Place(view, anchor, position, size);
    view.AddComponent<engine::UIImage>().SetColor({0, 0, 0, 0.06f});
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    engine::GameObject& content = engine::CreateUIObject("Content", &view);
    engine::RectTransform& rect = engine::RectTransform::Ensure(content);
    // Anchored to the view's left edge over its full height with the pivot on that edge, so the
    // row grows to the right. The starting width is the view's own.
    rect.Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {size.x, 0});
    auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    // Children keep the size they bring; the layout only positions them.
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    // The padding is whole units, so a spacing of 12.5 pads by 12.
    row.padding.left = static_cast<int>(spacing);
    row.padding.right = static_cast<int>(spacing);
    // Takes the width from the row: three 150 wide cards at spacing 10 make 10 + 450 + 20 + 10 =
    // 490.
    content.AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(&rect);
    return content;
}
